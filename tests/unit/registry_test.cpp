// The running system's registry: the real one under Windows (and Wine), beneath a key
// of the tests' own that is removed afterwards; on other systems the settings store,
// kept in a temporary config folder.
#include "common/ports/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/temp_dir.h"
#include "unit/named_pipe.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>

#include <vector>
#endif

namespace {

// Every key the tests touch lies under kTestKey, and kSettingsKey one level deeper checks that a
// parent is made along with its child.
const std::string kTestKey = "Software\\Quillmere\\VantorelleTest";
const std::string kSettingsKey = kTestKey + "\\Settings";

#ifdef _WIN32

// Each test starts and ends with the test key gone, so a run after a crashed one still begins
// clean.
class RegistryAdapter : public ::testing::Test {
 protected:
  void SetUp() override { DeleteTestKey(); }
  void TearDown() override {
    DeleteTestKey();
    // The vendor's key goes too, but only while it is empty: a real install keeps it.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Quillmere");
  }
  static void DeleteTestKey() { RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey.c_str()); }
};

#else

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
 public:
  // Remembers whether the variable was set at all, so an unset variable comes back unset and not
  // empty.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // Nested objects for one name restore correctly only when destroyed in reverse order, as
  // automatic objects are.
  ~ScopedEnvironment() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // A null value unsets the variable, and the overwrite flag 1 replaces any value already there.
  void Set(const char* value) {
    if (value)
      ::setenv(name_, value, 1);
    else
      ::unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// Each test gets its own empty config folder, with XDG_CONFIG_HOME pointing at it for the test's
// life. config_ is declared first, so it exists before the environment member reads its path and
// is destroyed after the variable is put back.
class RegistryAdapter : public ::testing::Test {
 protected:
  // The path is joined by plain concatenation, which relies on path() ending in a separator.
  std::string StoreFile() const { return config_.path() + "vantorelle/HKEY_CURRENT_USER.reg"; }

  TempDir config_;
  ScopedEnvironment xdg_config_home_{"XDG_CONFIG_HOME", config_.path().c_str()};
};

#endif

// Taken once and shared by every test, so each test relies on it finding the store again from the
// current environment rather than from anything it kept.
Registry& registry = SystemRegistry();

// A second write to a value replaces it, and creating a key also creates its missing parent.
TEST_F(RegistryAdapter, CreatesAKeyAndReadsBackWhatWasWritten) {
  ASSERT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, kTestKey)) << "the parent comes too";

  EXPECT_TRUE(key->WriteString("LanguageFile", "ChineseGB.ini"));
  EXPECT_TRUE(key->WriteString("LanguageFile", "English.ini"));
  EXPECT_EQ(key->ReadString("LanguageFile"), "English.ini");

  // Reopening without create shows that the value was stored, not just held by the first handle.
  std::unique_ptr<RegistryKey> reopened =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->ReadString("LanguageFile"), "English.ini");
}

// Key paths and value names both match regardless of case, and a write under another case replaces
// the value rather than adding a second one.
TEST_F(RegistryAdapter, MatchesKeysAndValueNamesWithoutRegardToCase) {
  ASSERT_TRUE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true)
                  ->WriteString("LanguageFile", "English.ini"));
  const std::string shouted = "SOFTWARE\\QUILLMERE\\VANTORELLETEST\\SETTINGS";
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, shouted));
  std::unique_ptr<RegistryKey> key = registry.OpenKey(RegistryRoot::CurrentUser, shouted, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadString("languagefile"), "English.ini");
  EXPECT_TRUE(key->WriteString("LANGUAGEFILE", "ChineseBig5.ini"));
  EXPECT_EQ(key->ReadString("LanguageFile"), "ChineseBig5.ini");
}

// The empty name is the key's default value. It reads as nullopt until it is set, and setting it
// leaves the named value unset.
TEST_F(RegistryAdapter, AMissingValueReadsAsNothing) {
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadString("LanguageFile"), std::nullopt);
  EXPECT_EQ(key->ReadString(""), std::nullopt);
  EXPECT_TRUE(key->WriteString("", "the default value"));
  EXPECT_EQ(key->ReadString(""), "the default value");
  EXPECT_EQ(key->ReadString("LanguageFile"), std::nullopt);
}

// Opening a missing key without create returns null and makes neither the key nor its parent.
TEST_F(RegistryAdapter, OpeningAMissingKeyWithoutCreatingItFails) {
  EXPECT_EQ(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false), nullptr);
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kTestKey));
}

// What the edition check needs: a key read without asking to write it, and never made.
TEST_F(RegistryAdapter, AKeyOpenedForReadingReadsButNeitherWritesNorIsCreated) {
  // A missing key comes back null and is not created.
  EXPECT_EQ(registry.OpenKeyForReading(RegistryRoot::CurrentUser, kSettingsKey), nullptr);
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  ASSERT_TRUE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true)
                  ->WriteString("", "PowerPoint.Application.12"));
  std::unique_ptr<RegistryKey> key =
      registry.OpenKeyForReading(RegistryRoot::CurrentUser, kSettingsKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadString(""), "PowerPoint.Application.12");
  // A write through a handle opened for reading fails and leaves the value as it was.
  EXPECT_FALSE(key->WriteString("", "PowerPoint.Application.14"));
  EXPECT_EQ(key->ReadString(""), "PowerPoint.Application.12");
}

// The handle opened first reads a value written later through the second handle, so a handle keeps
// no private copy of the values.
TEST_F(RegistryAdapter, AKeyOpenedEarlierSeesLaterWrites) {
  std::unique_ptr<RegistryKey> reader =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  std::unique_ptr<RegistryKey> writer =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false);
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(reader->ReadString("LanguageFile"), std::nullopt);
  ASSERT_TRUE(writer->WriteString("LanguageFile", "ChineseGB.ini"));
  EXPECT_EQ(reader->ReadString("LanguageFile"), "ChineseGB.ini");
}

TEST_F(RegistryAdapter, ValuesWithQuotesBackslashesAndEqualsSignsRoundTrip) {
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  ASSERT_NE(key, nullptr);
  // Each value also forms part of its own value name, so quotes, backslashes, brackets, equals
  // signs, an empty string and bytes outside ASCII are checked in names too.
  const std::string values[] = {"C:\\Program Files\\Vantorelle\\",
                                "say \"hi\"",
                                "a=b=\"c\"",
                                "\\\"\\",
                                "[Section]",
                                "@",
                                "",
                                "\xb2\xe2\xca\xd4"};
  for (const std::string& value : values) {
    const std::string name = "name " + value;
    ASSERT_TRUE(key->WriteString(name, value)) << value;
    EXPECT_EQ(key->ReadString(name), value);
  }
  // Rereading everything after all the writes catches a later write that damaged an earlier value.
  for (const std::string& value : values) EXPECT_EQ(key->ReadString("name " + value), value);
}

#ifdef _WIN32

// Creates the settings key with the raw API, bypassing the adapter, to store value types and
// lengths the adapter cannot write; if creation fails, key_ stays null and the first Set reports
// it.
class RawTestKey {
 public:
  RawTestKey() {
    RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key_, nullptr);
  }
  ~RawTestKey() {
    if (key_) RegCloseKey(key_);
  }
  RawTestKey(const RawTestKey&) = delete;
  RawTestKey& operator=(const RawTestKey&) = delete;
  // An ASSERT inside a void helper returns only from the helper, so the test goes on after a
  // failed Set.
  void Set(const char* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  }
  // The type is preset, so a failed query reads as REG_NONE.
  DWORD TypeOf(const char* name) {
    DWORD type = REG_NONE;
    RegQueryValueExA(key_, name, nullptr, &type, nullptr, nullptr);
    return type;
  }

 private:
  HKEY key_ = nullptr;
};

// "Unterminated" is stored without its trailing NUL and "TwoNuls" with two, and both must read as
// the text alone. Number and binary values read as nullopt, and an expandable string comes back
// unexpanded.
TEST_F(RegistryAdapter, ReadsStringTypesAsStoredAndNothingElse) {
  RawTestKey raw;
  const DWORD number = 1;
  raw.Set("Number", REG_DWORD, &number, sizeof number);
  raw.Set("Binary", REG_BINARY, "abc", 3);
  raw.Set("Expandable", REG_EXPAND_SZ, "%WINDIR%\\Languages", 20);
  raw.Set("Unterminated", REG_SZ, "English.ini", 11);
  raw.Set("TwoNuls", REG_SZ, "English.ini\0\0", 13);

  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadString("Number"), std::nullopt);
  EXPECT_EQ(key->ReadString("Binary"), std::nullopt);
  EXPECT_EQ(key->ReadString("Expandable"), "%WINDIR%\\Languages");
  EXPECT_EQ(key->ReadString("Unterminated"), "English.ini");
  EXPECT_EQ(key->ReadString("TwoNuls"), "English.ini");

  // Writing over a DWORD value replaces it with a string value, as the raw type shows.
  EXPECT_TRUE(key->WriteString("Number", "7"));
  EXPECT_EQ(raw.TypeOf("Number"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(key->ReadString("Number"), "7");
}

// Only a four-byte DWORD reads as a number. A QWORD holding the same number, decimal text and a
// two-byte binary all read as nullopt, and the value name matches regardless of case.
TEST_F(RegistryAdapter, ReadsDwordsAndNothingElseAsNumbers) {
  RawTestKey raw;
  const DWORD flags = 0x400;
  const unsigned long long wide = 0x400;
  raw.Set("Flags", REG_DWORD, &flags, sizeof flags);
  raw.Set("Wide", REG_QWORD, &wide, sizeof wide);
  raw.Set("Text", REG_SZ, "1024", 5);
  raw.Set("Short", REG_BINARY, "\x00\x04", 2);

  std::unique_ptr<RegistryKey> key =
      registry.OpenKeyForReading(RegistryRoot::CurrentUser, kSettingsKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadDword("Flags"), 0x400u);
  EXPECT_EQ(key->ReadDword("flags"), 0x400u);
  EXPECT_EQ(key->ReadDword("Wide"), std::nullopt);
  EXPECT_EQ(key->ReadDword("Text"), std::nullopt);
  EXPECT_EQ(key->ReadDword("Short"), std::nullopt);
  EXPECT_EQ(key->ReadDword("Missing"), std::nullopt);
}

#else

// The store is text in registry export form: a bracketed key line, then "name"="value" lines, with
// quotes and backslashes escaped by a backslash. For example, say "C:\x" is written as "say
// \"C:\\x\"".
TEST_F(RegistryAdapter, KeepsAReadableFileInTheConfigFolder) {
  ASSERT_TRUE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true)
                  ->WriteString("LanguageFile", "say \"C:\\x\""));
  const std::string text = ReadWholeFile(StoreFile());
  EXPECT_NE(text.find("[Software\\Quillmere\\VantorelleTest\\Settings]\n"
                      "\"LanguageFile\"=\"say \\\"C:\\\\x\\\"\"\n"),
            std::string::npos)
      << text;
  // The store's folder must have no group permission bits.
  EXPECT_EQ(std::filesystem::status(config_.path() + "vantorelle").permissions() &
                std::filesystem::perms::group_all,
            std::filesystem::perms::none);
}

// A config home that does not exist yet is created, with the store inside it.
TEST_F(RegistryAdapter, CreatesTheConfigFoldersThatAreMissing) {
  const std::string nested = config_.path() + "not/yet";
  ScopedEnvironment elsewhere("XDG_CONFIG_HOME", nested.c_str());
  ASSERT_NE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true), nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(nested + "/vantorelle/HKEY_CURRENT_USER.reg"));
}

// An unset, empty or relative XDG_CONFIG_HOME is ignored and HOME's .config folder is used
// instead. Each round gets its own home, so a file left by one round cannot make a later one pass.
TEST_F(RegistryAdapter, FallsBackToTheHomeConfigFolder) {
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    TempDir home;
    ScopedEnvironment home_variable("HOME", home.path().c_str());
    ScopedEnvironment xdg_variable("XDG_CONFIG_HOME", xdg);
    ASSERT_NE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true), nullptr);
    EXPECT_TRUE(std::filesystem::exists(home.path() + ".config/vantorelle/HKEY_CURRENT_USER.reg"))
        << (xdg ? xdg : "unset");
  }
}

// Replacing the file from outside, with key and name in another case, changes what an already open
// key reads, so the store is read again rather than kept in memory.
TEST_F(RegistryAdapter, SeesWhatAnotherProcessWrote) {
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  ASSERT_TRUE(key->WriteString("LanguageFile", "English.ini"));
  config_.WriteFile("vantorelle/HKEY_CURRENT_USER.reg",
                    "[software\\quillmere\\vantorelletest\\settings]\n"
                    "\"languagefile\"=\"ChineseBig5.ini\"\n");
  EXPECT_EQ(key->ReadString("LanguageFile"), "ChineseBig5.ini");
}

// Each root has its own file named after it, and a key written under one root does not exist under
// another.
TEST_F(RegistryAdapter, KeepsTheRootsApart) {
  ASSERT_TRUE(registry.OpenKey(RegistryRoot::ClassesRoot, kSettingsKey, true)
                  ->WriteString("LanguageFile", "English.ini"));
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::ClassesRoot, kSettingsKey));
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  EXPECT_TRUE(std::filesystem::exists(config_.path() + "vantorelle/HKEY_CLASSES_ROOT.reg"));
}

// The machine's settings (Office's policies) are only read: a store of their own, with
// numbers as a registry export writes them.
TEST_F(RegistryAdapter, ReadsTheMachinesStoreWithItsNumbers) {
  // A dword value in hex reads through ReadDword but not as a string. Opening under the
  // local-machine root creates nothing under the current user.
  std::filesystem::create_directory(config_.path() + "vantorelle");
  config_.WriteFile("vantorelle/HKEY_LOCAL_MACHINE.reg",
                    "[Software\\Microsoft\\Office\\Common\\COM Compatibility\\{X}]\n"
                    "\"Compatibility Flags\"=dword:00000400\n");
  std::unique_ptr<RegistryKey> key = registry.OpenKeyForReading(
      RegistryRoot::LocalMachine, "Software\\Microsoft\\Office\\Common\\COM Compatibility\\{X}");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadDword("Compatibility Flags"), 0x400u);
  EXPECT_EQ(key->ReadString("Compatibility Flags"), std::nullopt);
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser,
                                  "Software\\Microsoft\\Office\\Common\\COM Compatibility\\{X}"));
}

TEST_F(RegistryAdapter, ADamagedStoreReadsAsFarAsItCanAndLosesNothing) {
  std::filesystem::create_directory(config_.path() + "vantorelle");
  // sizeof minus one keeps the leading NUL, which the C-string constructor of std::string would
  // stop at.
  const char binary[] = "\0\xff\xfe garbage [ \"\n";
  const std::string damaged = std::string(binary, sizeof binary - 1) +
                              "[Software\\Quillmere\\VantorelleTest\\Settings\n"
                              "\"LanguageFile\"=\"unclosed\n"
                              "[Software\\Quillmere\\VantorelleTest\\Settings]\n"
                              "\"LanguageFile\"=\"half";
  config_.WriteFile("vantorelle/HKEY_CURRENT_USER.reg", damaged);

  // Text before any valid header, an unclosed header and an unclosed quote give no value, yet the
  // key still opens because the last header is well formed.
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadString("LanguageFile"), std::nullopt);
  ASSERT_TRUE(key->WriteString("LanguageFile", "English.ini"));
  EXPECT_EQ(key->ReadString("LanguageFile"), "English.ini");
  std::string text = ReadWholeFile(StoreFile());
  const std::string added = "\"LanguageFile\"=\"English.ini\"\n";
  ASSERT_NE(text.find(added), std::string::npos) << text;
  // Once the added line is taken out, the only change left is a newline ending the last damaged
  // line.
  text.erase(text.find(added), added.size());
  EXPECT_EQ(text, damaged + "\n") << "the old lines stay as they were";
}

// After five writes the folder holds nothing but the store, so no temporary file used in replacing
// it stays behind.
TEST_F(RegistryAdapter, ReplacesTheStoreWholeAndLeavesNoTemporaryFile) {
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(key->WriteString("Value" + std::to_string(i), "x"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(config_.path() + "vantorelle")) {
    EXPECT_EQ(entry.path().filename(), "HKEY_CURRENT_USER.reg");
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(RegistryAdapter, WritersInSeveralProcessesLoseNoValue) {
  // The key is made before forking, so each child only opens it.
  ASSERT_NE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true), nullptr);
  const int kWriters = 4, kValuesEach = 15;
  std::vector<pid_t> children;
  // Four children write fifteen values each. A writer that replaced the store from an out-of-date
  // copy would lose another's values, so all sixty are read back.
  for (int writer = 0; writer < kWriters; ++writer) {
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      std::unique_ptr<RegistryKey> key =
          registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false);
      bool all_written = key != nullptr;
      for (int i = 0; i < kValuesEach && all_written; ++i)
        all_written = key->WriteString(std::to_string(writer) + "-" + std::to_string(i), "x");
      ::_exit(all_written ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, false);
  ASSERT_NE(key, nullptr);
  for (int writer = 0; writer < kWriters; ++writer)
    for (int i = 0; i < kValuesEach; ++i)
      EXPECT_EQ(key->ReadString(std::to_string(writer) + "-" + std::to_string(i)), "x");
}

// When the store path is a symbolic link, the write goes to the link's target, the link stays, and
// the target's own comment line is kept.
TEST_F(RegistryAdapter, WritesThroughALinkedStore) {
  namespace fs = std::filesystem;
  fs::create_directory(config_.path() + "vantorelle");
  const std::string target = config_.WriteFile("dotfiles.reg", "; mine\n");
  fs::create_symlink(target, StoreFile());

  ASSERT_TRUE(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true)
                  ->WriteString("LanguageFile", "English.ini"));
  EXPECT_TRUE(fs::is_symlink(StoreFile()));
  EXPECT_NE(ReadWholeFile(target).find("; mine\n"), std::string::npos);
  EXPECT_NE(ReadWholeFile(target).find("\"LanguageFile\"=\"English.ini\""), std::string::npos);
}

TEST_F(RegistryAdapter, RefusesKeyPathsThatWouldBreakTheStore) {
  // A "]" and a newline in the key path would close the header and start a new section, so the
  // open fails and no such key appears.
  EXPECT_EQ(registry.OpenKey(RegistryRoot::CurrentUser, kTestKey + "]\n[Injected", true), nullptr);
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, "Injected"));
}

// A new store is readable and writable by its owner alone, and when rewritten it keeps permissions
// widened since, rather than resetting them.
TEST_F(RegistryAdapter, ANewStoreIsTheUsersAloneAndAReplacedOneKeepsItsPermissions) {
  namespace fs = std::filesystem;
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(fs::status(StoreFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(StoreFile(), shared);
  ASSERT_TRUE(key->WriteString("LanguageFile", "English.ini"));
  EXPECT_EQ(fs::status(StoreFile()).permissions(), shared);
}

// A pipe in the store's place would hold every read until some writer came; it is no
// store, and is neither read nor replaced.
TEST_F(RegistryAdapter, AStoreThatIsNoRegularFileIsNeitherReadNorReplaced) {
  std::filesystem::create_directory(config_.path() + "vantorelle");
  NamedPipe pipe(StoreFile());
  ASSERT_TRUE(pipe.created());
  // OpenKey must return null without blocking, leave the pipe in place, and report no key.
  EXPECT_EQ(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true), nullptr);
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  EXPECT_TRUE(std::filesystem::is_fifo(StoreFile()));
  EXPECT_FALSE(pipe.waited()) << "the registry waited for a writer on the named pipe";
}

TEST_F(RegistryAdapter, AStoreThatCannotBeReadIsNotOverwritten) {
  // A link to itself: the store is there but cannot be read, whoever runs the test.
  std::filesystem::create_directory(config_.path() + "vantorelle");
  std::filesystem::create_symlink(StoreFile(), StoreFile());
  // A store that cannot be read makes OpenKey fail rather than start a fresh store over it, and
  // the link is left as it was.
  EXPECT_EQ(registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKey, true), nullptr);
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kSettingsKey));
  EXPECT_TRUE(std::filesystem::is_symlink(StoreFile()));
}

#endif

}  // namespace
