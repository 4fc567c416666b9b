/*
 * Keeps file contents, folder paths and per-folder listings in separate containers. AddFile and
 * AddDirectory fill a store and, through AddToFolder, the parent's listing. Lookups first pass a
 * path through Real to resolve one alias step, while fault sets are checked against paths as
 * written. Every write goes through Store, and RenameFolder rewrites the keys of all three
 * containers with Moved so contents follow their folder.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/ports/file_system.h"

// An in-memory file system. Folders are listed in insertion order, as a real
// directory listing need not be sorted. Paths are compared exactly as written, except
// those declared aliases of another path (a short name, a link). Faults are set per
// path: a file that stays read-only, a target that cannot be written.
class FakeFileSystem : public FileSystem {
 public:
  // Stored under the path as written; only the parent's listing is touched, so ListDirectory on
  // that parent stays empty until the parent is added as a directory.
  void AddFile(const std::string& path, std::string contents) {
    files_[path] = std::move(contents);
    AddToFolder(path, false);
  }
  // CreateFolder calls this only for a new folder, so each created folder is listed once.
  void AddDirectory(const std::string& path) {
    directories_.insert(path);
    AddToFolder(path, true);
  }
  // IsReadOnly resolves aliases before looking up the mark, so an alias of this path reads as
  // read-only too.
  void AddReadOnlyFile(const std::string& path, std::string contents) {
    AddFile(path, std::move(contents));
    read_only_.insert(path);
  }
  // `alias` names the file or folder at `real`.
  void AddAlias(const std::string& alias, const std::string& real) { aliases_[alias] = real; }
  // The file's read-only mark cannot be cleared (as for a file in use or not ours).
  void LockFile(const std::string& path) { locked_.insert(path); }
  // Writing a file at `path` fails, as on a full disk.
  void FailWritesTo(const std::string& path) { failing_writes_.insert(path); }
  void FailFolderCreation(const std::string& path) { failing_folders_.insert(path); }
  // Opening the file at `path` fails with `reason`, as for a file another program holds.
  void FailOpening(const std::string& path, std::string reason) {
    // Checked before aliases are resolved and before existence, so this spelling fails even for an
    // existing file.
    failing_opens_[path] = std::move(reason);
  }
  void FailRenameOf(const std::string& path) { failing_renames_.insert(path); }
  // CopyInChunks moves this many bytes between two questions to its caller.
  void set_copy_chunk(std::size_t bytes) { copy_chunk_ = bytes; }

  // nullopt for a missing path and for a folder, since folders have no entry in files_.
  std::optional<std::string> Contents(const std::string& path) const {
    auto it = files_.find(Real(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  std::size_t file_count() const { return files_.size(); }
  std::size_t directory_count() const { return directories_.size(); }

  void set_windows_folder(std::string folder) { windows_folder_ = std::move(folder); }
  void set_module_folder(std::string folder) { module_folder_ = std::move(folder); }
  void set_current_folder(std::string folder) { current_folder_ = std::move(folder); }

  // The file holds its own copy of the contents, so later writes do not change what it reads.
  std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) override {
    if (auto failing = failing_opens_.find(path); failing != failing_opens_.end()) {
      if (error) *error = failing->second;
      return nullptr;
    }
    auto it = files_.find(Real(path));
    if (it == files_.end()) {
      if (error) *error = "The system cannot find the file specified";
      return nullptr;
    }
    return std::make_unique<MemoryFile>(it->second);
  }
  // Only folders added by AddDirectory or CreateFolder, or moved by RenameFolder, count, not one
  // implied by a file's path.
  bool DirectoryExists(const std::string& path) override {
    return directories_.count(Real(path)) > 0;
  }
  bool FileExists(const std::string& path) override { return files_.count(Real(path)) > 0; }
  bool IsReadOnly(const std::string& path) override {
    return FileExists(path) && read_only_.count(Real(path)) > 0;
  }
  // Also succeeds for an existing file that had no mark; only a missing or locked file fails.
  bool ClearReadOnly(const std::string& path, std::string* error) override {
    if (!FileExists(path) || locked_.count(Real(path))) {
      if (error) *error = "Access is denied";
      return false;
    }
    read_only_.erase(Real(path));
    return true;
  }
  // A missing source is reported as kReading before any target fault; unlike CopyInChunks, the
  // target's folder need not exist.
  CopyError CopyReplacing(const std::string& source, const std::string& target,
                          std::string* error) override {
    if (!FileExists(source)) return Fail("The system cannot find the file specified",
                                         CopyError::kReading, error);
    if (failing_writes_.count(target)) return Fail("There is not enough space on the disk",
                                                   CopyError::kWriting, error);
    if (IsReadOnly(target) || DirectoryExists(target))
      return Fail("Access is denied", CopyError::kReplacing, error);
    Store(target, files_[Real(source)]);
    return CopyError::kNone;
  }
  // As CopyReplacing, and a target whose folder is not there cannot be written, as on
  // a disk: a caller that forgets to make a folder is caught.
  CopyError CopyInChunks(const std::string& source, const std::string& target,
                         CopyProgress& progress, std::string* error) override {
    if (!FileExists(source)) return Fail("The system cannot find the file specified",
                                         CopyError::kReading, error);
    // Either separator ends the folder part: for C:\out\a.bin the folder C:\out must exist, while
    // a target with no separator skips the check.
    const std::size_t cut = target.find_last_of("\\/");
    if (cut != std::string::npos && !DirectoryExists(target.substr(0, cut)))
      return Fail("The system cannot find the path specified", CopyError::kWriting, error);
    if (failing_writes_.count(target)) return Fail("There is not enough space on the disk",
                                                   CopyError::kWriting, error);
    if (IsReadOnly(target) || DirectoryExists(target))
      return Fail("Access is denied", CopyError::kReplacing, error);
    // Progress is a running total: 2.5 MiB with the default chunk gives Continue(1048576),
    // Continue(2097152), Continue(2621440). An empty source never calls Continue; a cancel leaves
    // the target unwritten.
    const std::string data = files_[Real(source)];
    for (std::size_t done = 0; done < data.size();) {
      done = std::min(data.size(), done + copy_chunk_);
      if (!progress.Continue(done)) return CopyError::kCancelled;
    }
    Store(target, data);
    return CopyError::kNone;
  }
  std::optional<std::uint64_t> FileSize(const std::string& path) override {
    auto it = files_.find(Real(path));
    if (it == files_.end()) return std::nullopt;
    return it->second.size();
  }
  // Moves the folder with everything below it.
  bool RenameFolder(const std::string& from, const std::string& to, std::string* error) override {
    // All four refusals share one message; an existing file or folder at the destination is never
    // overwritten.
    if (!DirectoryExists(from) || FileExists(to) || DirectoryExists(to) ||
        failing_renames_.count(from)) {
      if (error) *error = "Cannot create a file when that file already exists";
      return false;
    }
    // Moving changes map keys, so each container is rebuilt instead of edited in place.
    std::map<std::string, std::string> files;
    for (auto& [path, contents] : files_) files[Moved(path, from, to)] = std::move(contents);
    files_ = std::move(files);
    std::set<std::string> directories;
    for (const std::string& path : directories_) directories.insert(Moved(path, from, to));
    directories_ = std::move(directories);
    std::map<std::string, std::vector<DirectoryEntry>> listing;
    for (auto& [path, entries] : listing_) listing[Moved(path, from, to)] = std::move(entries);
    listing_ = std::move(listing);
    // The new name is added before the old name is removed by name, so a folder renamed within one
    // parent keeps one entry.
    listing_[to.substr(0, to.find_last_of("\\/"))].push_back(
        {to.substr(to.find_last_of("\\/") + 1), true});
    auto& parent = listing_[from.substr(0, from.find_last_of("\\/"))];
    const std::string old_name = from.substr(from.find_last_of("\\/") + 1);
    parent.erase(std::remove_if(parent.begin(), parent.end(),
                                [&old_name](const DirectoryEntry& e) { return e.name == old_name; }),
                 parent.end());
    return true;
  }
  // Every file's path, for comparing a whole disk before and after.
  std::map<std::string, std::string> AllFiles() const { return files_; }
  std::set<std::string> AllDirectories() const { return directories_; }

  bool WriteWholeFile(const std::string& path, const std::string& contents,
                      std::string* error) override {
    // Unlike CopyInChunks, the target's folder is not checked; every refusal reads Access is
    // denied.
    if (failing_writes_.count(path) || IsReadOnly(path) || DirectoryExists(path)) {
      if (error) *error = "Access is denied";
      return false;
    }
    Store(path, contents);
    return true;
  }
  bool CreateFolder(const std::string& path, std::string* error) override {
    // A folder already there succeeds without being listed again; the parent need not exist.
    if (failing_folders_.count(path) || FileExists(path)) {
      if (error) *error = "Access is denied";
      return false;
    }
    if (!DirectoryExists(path)) AddDirectory(path);
    return true;
  }
  bool IsSameFile(const std::string& a, const std::string& b) override {
    auto exists = [this](const std::string& path) {
      return FileExists(path) || DirectoryExists(path);
    };
    // Both must exist; each is resolved one alias step, so an alias and its real path compare
    // equal.
    return exists(a) && exists(b) && Real(a) == Real(b);
  }
  std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                            const std::string& pattern) override {
    std::vector<DirectoryEntry> result;
    // Entries come in the order added, kept when WildcardMatch accepts the name; the listing is
    // looked up under folder as written.
    if (!DirectoryExists(folder)) return result;
    for (const DirectoryEntry& entry : listing_[folder])
      if (WildcardMatch(pattern, entry.name)) result.push_back(entry);
    return result;
  }
  std::string WindowsFolder() override { return windows_folder_; }
  std::optional<FileVersionNumber> FileVersion(const std::string& path) override {
    // Looked up by the path exactly as given; aliases are not resolved.
    auto found = versions_.find(path);
    if (found == versions_.end()) return std::nullopt;
    return found->second;
  }
  // The version resource of the file at `path`.
  void SetFileVersion(const std::string& path, int major, int minor) {
    versions_[path] = {major, minor};
  }
  std::string ModuleFolder() override { return module_folder_; }
  std::string CurrentFolder() override { return current_folder_; }

 private:
  // Reads forward from its own copy; error() stays empty because nothing sets error_.
  class MemoryFile : public InputFile {
   public:
    explicit MemoryFile(const std::string& data) : data_(data) {}
    std::size_t Read(void* buffer, std::size_t size) override {
      // offset_ never passes the size, so this cannot wrap; at the end Read returns 0.
      std::size_t n = std::min(size, data_.size() - offset_);
      std::memcpy(buffer, data_.data() + offset_, n);
      offset_ += n;
      return n;
    }
    const std::string& error() const override { return error_; }

   private:
    std::string data_;
    std::size_t offset_ = 0;
    std::string error_;
  };

  static CopyError Fail(const char* reason, CopyError where, std::string* error) {
    if (error) *error = reason;
    return where;
  }
  // One lookup only: an alias of an alias is not followed, and a path that is no alias comes back
  // unchanged.
  std::string Real(const std::string& path) const {
    auto it = aliases_.find(path);
    return it == aliases_.end() ? path : it->second;
  }
  // An existing file or alias of one is overwritten at its real path; only a new file gains a
  // listing entry.
  void Store(const std::string& path, const std::string& contents) {
    if (FileExists(path)) {
      files_[Real(path)] = contents;
    } else {
      AddFile(path, contents);
    }
  }

  static std::string Moved(const std::string& path, const std::string& from,
                           const std::string& to) {
    if (path == from) return to;
    // Under from C:\a, the path C:\a\b becomes to plus \b, while C:\ab stays, because the
    // character after from must be a separator.
    const bool below = path.size() > from.size() && path.compare(0, from.size(), from) == 0 &&
                       (path[from.size()] == '\\' || path[from.size()] == '/');
    return below ? to + path.substr(from.size()) : path;
  }

  void AddToFolder(const std::string& path, bool is_directory) {
    std::size_t cut = path.find_last_of("\\/");
    // A path with no separator is in no listing; C:\data\a.txt adds {a.txt, false} under C:\data.
    if (cut == std::string::npos) return;
    listing_[path.substr(0, cut)].push_back({path.substr(cut + 1), is_directory});
  }

  // Keyed by real path; std::map keeps them sorted, unlike the insertion-ordered listing_.
  std::map<std::string, std::string> files_;
  std::set<std::string> directories_;
  // Parent folder to its entries in the order added; read by ListDirectory, edited by
  // RenameFolder.
  std::map<std::string, std::vector<DirectoryEntry>> listing_;
  std::set<std::string> read_only_;
  std::map<std::string, std::string> aliases_;
  std::set<std::string> locked_;
  std::set<std::string> failing_writes_;
  std::set<std::string> failing_folders_;
  std::map<std::string, std::string> failing_opens_;
  std::set<std::string> failing_renames_;
  // 1 << 20, so one mebibyte per chunk until set_copy_chunk changes it.
  std::size_t copy_chunk_ = std::size_t{1} << 20;
  std::string windows_folder_;
  std::map<std::string, FileVersionNumber> versions_;
  std::string module_folder_;
  std::string current_folder_;
};
