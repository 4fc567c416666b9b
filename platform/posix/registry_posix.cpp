// The registry stand-in: one text file per root in the user's config folder,
// "$XDG_CONFIG_HOME/vantorelle/HKEY_CURRENT_USER.reg" (or "$HOME/.config/..."), in the
// format of RegistryText. Every call reads the file anew, since another process may
// have changed it; every change is written to a temporary file that then replaces the
// store (platform/posix/pending_file.h), so a reader never sees half a file.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "common/ports/registry.h"
#include "common/registry_text.h"
#include "platform/posix/open_regular_file.h"
#include "platform/posix/pending_file.h"
#include "platform/posix/unique_fd.h"

namespace {

constexpr char kNewStoreHeader[] =
    "; Vantorelle settings: a [key] line, then its \"name\"=\"value\" lines.\n";

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = ::getpwuid(::getuid());
  return (user && user->pw_dir) ? user->pw_dir : "";
}

// Empty when the user has no home to keep settings in. A relative XDG_CONFIG_HOME is
// ignored, as the XDG rules ask.
std::string StoreFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return WithSlash(config) + "vantorelle/";
  const std::string home = HomeFolder();
  if (home.empty()) return std::string();
  return WithSlash(home) + ".config/vantorelle/";
}

const char* StoreFileName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT.reg";
    case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER.reg";
    case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE.reg";
  }
  return "HKEY_CURRENT_USER.reg";
}

bool MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing file reads as empty; false only when the file is there but unreadable.
bool ReadStore(const std::string& path, std::string* text) {
  text->clear();
  int error = 0;
  unique_fd file = OpenRegularFile(path, &error);
  if (!file) return error == ENOENT;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text->append(buffer, static_cast<std::size_t>(n));
  }
}

// Keeps two processes from both changing the store at once and losing one change.
// Where the file system cannot lock, the change goes ahead unlocked.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_.valid())
      while (::flock(folder_.get(), LOCK_EX) != 0 && errno == EINTR) {
      }
  }

 private:
  unique_fd folder_;  // closing it releases the lock
};

// Reads, changes and writes back one root's store under the lock. A store that exists
// but cannot be read is left alone: writing would drop what it holds.
bool ChangeStore(RegistryRoot root, const std::function<void(RegistryText&)>& change) {
  const std::string folder = StoreFolder();
  if (folder.empty() || !MakeFolders(folder)) return false;
  FolderLock lock(folder);
  const std::string path = folder + StoreFileName(root);
  std::string text;
  if (!ReadStore(path, &text)) return false;
  RegistryText store(text.empty() ? kNewStoreHeader : text);
  change(store);
  return WriteWholeFile(path, store.ToString(), Replacement::kSettingsStore, nullptr);
}

// nullopt when there is no store folder or the store cannot be read.
std::optional<RegistryText> LoadStore(RegistryRoot root) {
  const std::string folder = StoreFolder();
  if (folder.empty()) return std::nullopt;
  std::string text;
  if (!ReadStore(folder + StoreFileName(root), &text)) return std::nullopt;
  return RegistryText(text);
}

class PosixRegistryKey : public RegistryKey {
 public:
  PosixRegistryKey(RegistryRoot root, std::string path, bool writable)
      : root_(root), path_(std::move(path)), writable_(writable) {}

  std::optional<std::string> ReadString(const std::string& name) override {
    std::optional<RegistryText> store = LoadStore(root_);
    if (!store) return std::nullopt;
    return store->ReadString(path_, name);
  }

  std::optional<uint32_t> ReadDword(const std::string& name) override {
    std::optional<RegistryText> store = LoadStore(root_);
    if (!store) return std::nullopt;
    return store->ReadDword(path_, name);
  }

  bool WriteString(const std::string& name, const std::string& value) override {
    if (!writable_) return false;
    return ChangeStore(root_, [&](RegistryText& store) { store.WriteString(path_, name, value); });
  }

 private:
  RegistryRoot root_;
  std::string path_;
  bool writable_;
};

class PosixRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const std::string& path,
                                       bool create) override {
    if (!RegistryText::IsStorableKeyPath(path)) return nullptr;
    const bool present =
        KeyExists(root, path) ||
        (create && ChangeStore(root, [&](RegistryText& store) { store.AddKey(path); }));
    if (!present) return nullptr;
    return std::make_unique<PosixRegistryKey>(root, path, /*writable=*/true);
  }

  std::unique_ptr<RegistryKey> OpenKeyForReading(RegistryRoot root,
                                                 const std::string& path) override {
    if (!RegistryText::IsStorableKeyPath(path) || !KeyExists(root, path)) return nullptr;
    return std::make_unique<PosixRegistryKey>(root, path, /*writable=*/false);
  }

  bool KeyExists(RegistryRoot root, const std::string& path) override {
    std::optional<RegistryText> store = LoadStore(root);
    return store && store->HasKey(path);
  }
};

}  // namespace

Registry& SystemRegistry() {
  static PosixRegistry registry;
  return registry;
}
