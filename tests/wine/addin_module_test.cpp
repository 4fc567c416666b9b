// The add-in builds as an installer meets them: each copied to a folder whose path
// holds a space, registered with regsvr32 and read back from the registry, and loaded
// through COM. Runs under Wine (or Windows) with administrator rights: the five 32-bit
// builds under 32-bit Wine, the 64-bit build of the 2010 one under 64-bit Wine.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of cmake/AddinBuilds.cmake, handed over by the build.
struct Build {
  // The build's name, which is also the stem of its module file and of its ProgID.
  std::wstring name;
  std::wstring class_id;      // registry form, "{...}"
  // Like class_id, held in braces, the form StringFromGUID2 writes and the registry shows.
  std::wstring interface_id;
  std::wstring library_id;
  // For example, "Addlet14" gives "Addlet14.Vantorelle", which names both the ProgID key and the
  // add-in key.
  std::wstring ProgId() const { return name + L".Vantorelle"; }
  std::wstring AddinKey() const {
    // Every test here reads this key below HKEY_CURRENT_USER, the per-machine registration
    // included.
    return L"Software\\Microsoft\\Office\\PowerPoint\\Addins\\" + ProgId();
  }
};

// Widens each char to one wchar_t with no code-page conversion, so only plain ASCII text comes
// through unchanged.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// True in the 64-bit test binary, which has the single 64-bit module; ModuleOf and the build-count
// check depend on it.
constexpr bool k64Bit = sizeof(void*) == 8;

// Rows are split by commas and cells by bars: the row "A|b|c|C|I|L" becomes name A with class
// "{C}", interface "{I}" and library "{L}".
std::vector<Build> BuildsOfTable(const char* table) {
  std::vector<Build> builds;
  std::stringstream rows(table);
  std::string row;
  while (std::getline(rows, row, ',')) {
    std::vector<std::string> fields;
    std::stringstream cells(row);
    std::string cell;
    while (std::getline(cells, cell, '|')) fields.push_back(cell);
    // The braces are added here, so the table itself carries the identifiers bare.
    builds.push_back({Wide(fields[0]), L"{" + Wide(fields[3]) + L"}", L"{" + Wide(fields[4]) + L"}",
                      L"{" + Wide(fields[5]) + L"}"});
  }
  return builds;
}

// The builds this build makes.
std::vector<Build> Builds() { return BuildsOfTable(VANTORELLE_ADDIN_BUILDS); }

// Any row of the table, made here or not.
const Build& BuildNamed(const wchar_t* name) {
  // Parsed on the first call and kept for the whole run, so the reference returned below stays
  // valid.
  static const std::vector<Build> builds = BuildsOfTable(VANTORELLE_ADDIN_ALL_BUILDS);
  for (const Build& build : builds) {
    // An exact, case-sensitive match on the whole name.
    if (build.name == name) return build;
  }
  // A name missing from the table ends the test with an exception instead of returning a
  // reference.
  throw std::runtime_error("no such build");
}

// The module of the build `name`; the 64-bit build makes only PowerPoint 2010's, which
// stands in there for the others.
const Build& ModuleOf(const wchar_t* name) {
  // Under 64 bits any request, "Addlet11" for instance, resolves to Addlet14's row.
  return BuildNamed(k64Bit ? L"Addlet14" : name);
}

std::wstring TempFolder() {
  wchar_t path[MAX_PATH];
  // GetTempPathW's result ends in a backslash, which Install relies on when it appends a folder
  // name.
  GetTempPathW(MAX_PATH, path);
  return path;
}

bool KeyExists(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  // Opened for reading only to test presence; a key that cannot be opened counts as absent.
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Every value below a key as "subkey [name]=data", sorted; a dword is "dword:N".
void DumpInto(HKEY root, const std::wstring& path, const std::wstring& relative,
              std::vector<std::wstring>* lines) {
  HKEY key = nullptr;
  // A missing key adds no lines at all, so the dump of an absent key is empty and never equals an
  // expected table.
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  // Each key adds its own line ending in a backslash: the root gives "\" and a subkey
  // InprocServer32 gives "\InprocServer32\", so empty keys still show.
  lines->push_back(relative + L"\\");
  // The sizes are reset on each pass because RegEnumValueW overwrites both lengths; the loop stops
  // at the first call that does not succeed.
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD name_length = 256;
    BYTE data[2048];
    DWORD data_size = sizeof data;
    DWORD type = 0;
    if (RegEnumValueW(key, i, name, &name_length, nullptr, &type, data, &data_size) !=
        ERROR_SUCCESS)
      break;
    std::wstring value;
    if (type == REG_SZ) {
      value = reinterpret_cast<const wchar_t*>(data);
    } else if (type == REG_DWORD) {
      // A LoadBehavior of 3 reads "dword:3".
      value = L"dword:" + std::to_wstring(*reinterpret_cast<const DWORD*>(data));
    } else {
      // Other types show only their type number, so their data takes no part in the comparison.
      value = L"type:" + std::to_wstring(type);
    }
    // The default value has an empty name and so appears as " []=...", as the expected tables
    // write it.
    lines->push_back(relative + L" [" + std::wstring(name, name_length) + L"]=" + value);
  }
  // Subkey names are gathered and the key closed before recursing, so no handle is held while the
  // children are read.
  std::vector<std::wstring> children;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD name_length = 256;
    if (RegEnumKeyExW(key, i, name, &name_length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    children.emplace_back(name, name_length);
  }
  RegCloseKey(key);
  // Each child extends both the full path used to open it and the relative prefix used in its
  // lines.
  for (const std::wstring& child : children)
    DumpInto(root, path + L"\\" + child, relative + L"\\" + child, lines);
}

std::vector<std::wstring> Dump(HKEY root, const std::wstring& path) {
  std::vector<std::wstring> lines;
  // An empty prefix makes every line relative to the dumped key, so one expectation fits
  // HKEY_CLASSES_ROOT and the user's Software\Classes alike.
  DumpInto(root, path, L"", &lines);
  // Sorting removes any dependence on the order in which the registry enumerates values and
  // subkeys.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The expected tables are sorted the same way as Dump's output so that EXPECT_EQ compares like
// with like.
std::vector<std::wstring> Sorted(std::vector<std::wstring> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// What registration leaves, as the add-in's registration table gives it.
std::vector<std::wstring> ExpectedAddinKey() {
  // Each string follows DumpInto's format: "\" is the key itself and " [Name]=value" a value on
  // it.
  return Sorted({L"\\", L" [Description]=Vantorelle Plug-in",
                 L" [FriendlyName]=Vantorelle Plug-in", L" [LoadBehavior]=dword:3"});
}
// module_path is what InprocServer32 is expected to hold: the short path for a spaced folder, the
// path as given otherwise.
std::vector<std::wstring> ExpectedClassKey(const Build& build, const std::wstring& module_path) {
  return Sorted({L"\\", L" []=Vantorelle Object", L"\\InprocServer32\\",
                 L"\\InprocServer32 []=" + module_path,
                 L"\\InprocServer32 [ThreadingModel]=Apartment", L"\\ProgID\\",
                 L"\\ProgID []=" + build.ProgId(), L"\\Version\\", L"\\Version []=1.0",
                 L"\\Typelib\\", L"\\Typelib []=" + build.library_id});
}
// The ProgID key points back to the class through its CLSID subkey.
std::vector<std::wstring> ExpectedProgIdKey(const Build& build) {
  return Sorted({L"\\", L" []=Vantorelle Object", L"\\CLSID\\", L"\\CLSID []=" + build.class_id});
}

// regsvr32's exit code; 0 is success.
DWORD RunRegsvr32(const std::wstring& arguments) {
  // /s keeps regsvr32 from showing message boxes, so the run never waits for a click.
  std::wstring command = L"regsvr32.exe /s " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write into its command-line buffer, so it gets the string's own storage; a
  // failed launch returns all bits set, which no check for 0 accepts.
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return static_cast<DWORD>(-1);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = static_cast<DWORD>(-1);
  // If the exit code cannot be read, code keeps all bits set and the caller's check for 0 fails.
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// Quoting keeps a path holding a space as one argument for regsvr32.
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

std::wstring ShortPathOf(const std::wstring& path) {
  wchar_t short_path[MAX_PATH];
  // On success the length excludes the terminator; on failure it is 0 and the result is empty,
  // which differs from any real path.
  const DWORD length = GetShortPathNameW(path.c_str(), short_path, MAX_PATH);
  return std::wstring(short_path, length);
}

// Wine's per-user type-library registration registers for the machine instead.
bool UnderWine() {
  // Wine's ntdll exports wine_get_version and Windows' does not, so its presence marks a run under
  // Wine.
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

bool TypeLibraryRegistered(const Build& build) {
  GUID library;
  CLSIDFromString(build.library_id.c_str(), &library);
  BSTR path = nullptr;
  // Looks up version 1.0 at locale 1033, the version and locale the type-library test expects of
  // each module.
  const HRESULT hr = QueryPathOfRegTypeLib(library, 1, 0, 1033, &path);
  // Only the result matters; the path is freed whether or not the lookup found one.
  SysFreeString(path);
  return SUCCEEDED(hr);
}

// Copies of the built modules in a folder of their own, and a clean registry around
// each test.
class AddinModule : public testing::Test {
 protected:
  void SetUp() override {
    // COM is started for each test and stopped again in TearDown.
    CoInitialize(nullptr);
    // Clears what an earlier or aborted run left, so each test starts with no build registered.
    UnregisterEverything();
  }
  void TearDown() override {
    // Unregistering before deleting keeps no registry entry pointing at a removed copy.
    UnregisterEverything();
    // Files go before folders because RemoveDirectoryW removes only empty folders; folders are
    // removed newest first.
    for (const std::wstring& file : copies_) DeleteFileW(file.c_str());
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
      RemoveDirectoryW(folder->c_str());
    CoUninitialize();
  }

  // The build's module copied into `folder` (below the temporary folder).
  std::wstring Install(const Build& build, const std::wstring& folder = L"Vantorelle Add-in") {
    // The default folder name holds a space, the case whose registration is expected to record the
    // short path.
    const std::wstring target_folder = TempFolder() + folder;
    // A folder that already exists is not recorded, so TearDown removes only the folders this test
    // made.
    if (CreateDirectoryW(target_folder.c_str(), nullptr)) folders_.push_back(target_folder);
    const std::wstring target = target_folder + L"\\" + build.name + L".dll";
    const std::wstring source = Wide(VANTORELLE_ADDIN_FOLDER) + L"\\" + build.name + L".dll";
    // FALSE lets the copy overwrite a file left by an earlier run.
    EXPECT_TRUE(CopyFileW(source.c_str(), target.c_str(), FALSE)) << "copy " << source.size();
    copies_.push_back(target);
    return target;
  }

  static void UnregisterEverything() {
    // Only the builds this binary makes are cleared, in both class roots.
    for (const Build& build : Builds()) {
      // The per-user form writes below HKEY_CURRENT_USER's Software\Classes, so both roots are
      // cleared; deleting a missing tree just fails, and the result is not checked.
      for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER}) {
        const std::wstring prefix = root == HKEY_CURRENT_USER ? L"Software\\Classes\\" : L"";
        RegDeleteTreeW(root, (prefix + L"CLSID\\" + build.class_id).c_str());
        RegDeleteTreeW(root, (prefix + build.ProgId()).c_str());
        RegDeleteTreeW(root, (prefix + L"TypeLib\\" + build.library_id).c_str());
        RegDeleteTreeW(root, (prefix + L"Interface\\" + build.interface_id).c_str());
      }
      // The add-in key is a single per-user key whichever form registered it.
      RegDeleteTreeW(HKEY_CURRENT_USER, build.AddinKey().c_str());
    }
  }

  static void ExpectMachineRegistration(const Build& build, const std::wstring& module_path) {
    // The per-machine registration is expected to write the add-in key below HKEY_CURRENT_USER as
    // well.
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, build.AddinKey()), ExpectedAddinKey());
    EXPECT_EQ(Dump(HKEY_CLASSES_ROOT, L"CLSID\\" + build.class_id),
              ExpectedClassKey(build, module_path));
    EXPECT_EQ(Dump(HKEY_CLASSES_ROOT, build.ProgId()), ExpectedProgIdKey(build));
    // The type library and interface are checked for presence only, not dumped line by line.
    EXPECT_TRUE(TypeLibraryRegistered(build));
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, L"Interface\\" + build.interface_id));
  }

  // Paths of the copied modules in Install order; the side-by-side test indexes it by a build's
  // position.
  std::vector<std::wstring> copies_;
  // Only folders this fixture created, in creation order.
  std::vector<std::wstring> folders_;
};

TEST_F(AddinModule, EachBuildRegistersTheTableUnderTheShortPathOfItsSpacedFolder) {
  for (const Build& build : Builds()) {
    // The wide name is narrowed char by char for gtest's trace.
    SCOPED_TRACE(std::string(build.name.begin(), build.name.end()));
    const std::wstring module = Install(build);
    const std::wstring short_path = ShortPathOf(module);
    // A short path equal to the long one would leave no way to tell which form registration wrote,
    // so the test stops here.
    ASSERT_NE(short_path, module);
    ASSERT_EQ(short_path.find(L' '), std::wstring::npos);
    // Registered through the long, quoted path; the module is expected to record the short one.
    ASSERT_EQ(RunRegsvr32(Quoted(module)), 0u);
    ExpectMachineRegistration(build, short_path);
    // The machine's registration leaves the user's classes alone.
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\Classes\\CLSID\\" + build.class_id));
    // Office's shared add-in interface is not claimed by our type library.
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, L"Interface\\{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}"));
  }
}

TEST_F(AddinModule, APathWithoutWhiteSpaceIsRegisteredAsItStands) {
  // Addlet11's module, or Addlet14's in the 64-bit binary.
  const Build& build = ModuleOf(L"Addlet11");
  // A folder name without a space, so the path is expected in the registry exactly as given.
  const std::wstring module = Install(build, L"VantorelleAddinFolder");
  ASSERT_EQ(RunRegsvr32(Quoted(module)), 0u);
  ExpectMachineRegistration(build, module);
}

TEST_F(AddinModule, RegisteringTwiceLeavesWhatRegisteringOnceLeaves) {
  const Build& build = ModuleOf(L"Addlet10");
  const std::wstring module = Install(build);
  // Joins the add-in key with the four class-side keys; each dump is sorted and the join order is
  // fixed, so two calls compare line by line.
  const auto everything = [&build] {
    std::vector<std::wstring> all = Dump(HKEY_CURRENT_USER, build.AddinKey());
    for (const std::wstring& key : {L"CLSID\\" + build.class_id, build.ProgId(),
                                    L"TypeLib\\" + build.library_id,
                                    L"Interface\\" + build.interface_id}) {
      const std::vector<std::wstring> lines = Dump(HKEY_CLASSES_ROOT, key);
      all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
  };
  ASSERT_EQ(RunRegsvr32(Quoted(module)), 0u);
  const std::vector<std::wstring> once = everything();
  ASSERT_EQ(RunRegsvr32(Quoted(module)), 0u);
  // A second registration must neither add, drop nor change any value.
  EXPECT_EQ(everything(), once);
  ExpectMachineRegistration(build, ShortPathOf(module));
}

TEST_F(AddinModule, UnregisteringRemovesTheThreeKeysAndLeavesTheTypeLibrary) {
  const Build& build = ModuleOf(L"Addlet12");
  const std::wstring module = Install(build);
  ASSERT_EQ(RunRegsvr32(Quoted(module)), 0u);
  // /u runs the module's unregistration with the same quoted path.
  ASSERT_EQ(RunRegsvr32(L"/u " + Quoted(module)), 0u);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, build.AddinKey()));
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, L"CLSID\\" + build.class_id));
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, build.ProgId()));
  // The per-machine unregistration is expected to leave the type library registered, unlike the
  // per-user one below.
  EXPECT_TRUE(TypeLibraryRegistered(build));
  // Unregistering what is not registered still succeeds.
  EXPECT_EQ(RunRegsvr32(L"/u " + Quoted(module)), 0u);
}

TEST_F(AddinModule, ThePerUserFormRegistersIntoTheUsersClassesAndRemovesAllAgain) {
  const Build& build = ModuleOf(L"Addlet14");
  const std::wstring module = Install(build);
  // /n skips DllRegisterServer and /i:user passes "user" to DllInstall, so the module's install
  // entry alone does the registration.
  ASSERT_EQ(RunRegsvr32(L"/n /i:user " + Quoted(module)), 0u);
  const std::wstring user_classes = L"Software\\Classes\\";
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, build.AddinKey()), ExpectedAddinKey());
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, user_classes + L"CLSID\\" + build.class_id),
            ExpectedClassKey(build, ShortPathOf(module)));
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, user_classes + build.ProgId()), ExpectedProgIdKey(build));
  // The per-user form must write nothing into the machine's classes.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"Software\\Classes\\CLSID\\" + build.class_id));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"Software\\Classes\\" + build.ProgId()));
  EXPECT_TRUE(TypeLibraryRegistered(build));
  // Under Wine the type library lands machine-wide (see UnderWine), so the user's TypeLib key is
  // checked on Windows alone.
  if (!UnderWine()) {
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, user_classes + L"TypeLib\\" + build.library_id));
  }

  ASSERT_EQ(RunRegsvr32(L"/u /n /i:user " + Quoted(module)), 0u);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, build.AddinKey()));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, user_classes + L"CLSID\\" + build.class_id));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, user_classes + build.ProgId()));
  // Unlike the per-machine unregistration, the per-user one is expected to remove the type library
  // as well.
  EXPECT_FALSE(TypeLibraryRegistered(build));
}

#ifdef _WIN64
// The view flag picks the 64-bit or the 32-bit registry view explicitly, whatever view the process
// would use on its own.
bool KeyExistsInView(HKEY root, const std::wstring& path, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// A 64-bit PowerPoint looks in the 64-bit view alone; the 32-bit view, where a 32-bit
// PowerPoint looks, must not name a class whose module it cannot load.
TEST_F(AddinModule, The64BitBuildRegistersInThe64BitViewAlone) {
  const Build& build = ModuleOf(L"Addlet14");
  const std::wstring module = Install(build);
  // Wine, unlike Windows 7 and later, shares the user's classes between the views.
  const struct {
    const char* form;
    std::wstring arguments;
    HKEY root;
    std::wstring classes;
    // False where the two views share the classes, since the 32-bit view would then show the
    // 64-bit entry too.
    bool views_apart;
  } forms[] = {
      {"per machine", Quoted(module), HKEY_LOCAL_MACHINE, L"Software\\Classes\\", true},
      {"per user", L"/n /i:user " + Quoted(module), HKEY_CURRENT_USER, L"Software\\Classes\\",
       !UnderWine()},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.form);
    // Both keys sit below the form's classes root, which differs between the two forms only in its
    // root key.
    const std::wstring class_key = form.classes + L"CLSID\\" + build.class_id;
    const std::wstring prog_id_key = form.classes + build.ProgId();
    ASSERT_EQ(RunRegsvr32(form.arguments), 0u);
    EXPECT_TRUE(KeyExistsInView(form.root, class_key, KEY_WOW64_64KEY));
    EXPECT_TRUE(KeyExistsInView(form.root, prog_id_key, KEY_WOW64_64KEY));
    // The class is the key the views keep apart (a ProgID both share).
    if (form.views_apart) {
      // Checked only where the views are apart; elsewhere the key would be found in both.
      EXPECT_FALSE(KeyExistsInView(form.root, class_key, KEY_WOW64_32KEY));
    }
    // Prefixing "/u " to the form's own arguments gives its uninstall, for example "/u /n /i:user"
    // and the quoted path.
    ASSERT_EQ(RunRegsvr32(L"/u " + form.arguments), 0u);
    EXPECT_FALSE(KeyExistsInView(form.root, class_key, KEY_WOW64_64KEY));
    // The add-in key must go too, whichever form registered it.
    EXPECT_FALSE(KeyExistsInView(HKEY_CURRENT_USER, build.AddinKey(), KEY_WOW64_64KEY));
  }
}
#endif

TEST_F(AddinModule, AnUnknownInstallCommandLineIsRefused) {
  const std::wstring module = Install(ModuleOf(L"Addlet09"));
  // "user" is accepted as shown above; "machine" is expected to be refused, which regsvr32 reports
  // as a nonzero exit.
  EXPECT_NE(RunRegsvr32(L"/n /i:machine " + Quoted(module)), 0u);
  // A refused install must write no add-in key.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, ModuleOf(L"Addlet09").AddinKey()));
}

TEST_F(AddinModule, AllBuildsRegisterSideBySideWithDistinctIdentifiers) {
  std::set<std::wstring> identifiers;
  const std::vector<Build> builds = Builds();
  // Five 32-bit builds or one 64-bit build, matching k64Bit.
  ASSERT_EQ(builds.size(), k64Bit ? 1u : 5u);
  // All are registered before any is checked, so one build's keys overwriting another's would
  // show.
  for (const Build& build : builds) ASSERT_EQ(RunRegsvr32(Quoted(Install(build))), 0u);
  for (const Build& build : builds) {
    SCOPED_TRACE(std::string(build.name.begin(), build.name.end()));
    // &build - &builds[0] is the build's index, which matches copies_ because each build was
    // installed once, in this order.
    ExpectMachineRegistration(build, ShortPathOf(copies_[&build - &builds[0]]));
    // Three identifiers per build; the set drops duplicates, so the size check below fails if any
    // two identifiers anywhere coincide.
    identifiers.insert({build.class_id, build.interface_id, build.library_id});
    // Each ProgID names its own class, and that class its own module.
    CLSID class_id;
    // The lookup reads the ProgID key just registered, so the class found is the one the registry
    // names.
    ASSERT_EQ(CLSIDFromProgID(build.ProgId().c_str(), &class_id), S_OK);
    wchar_t text[40];
    // The braced text is 38 characters plus the terminator, within the 40 given.
    StringFromGUID2(class_id, text, 40);
    EXPECT_EQ(text, build.class_id);
  }
  EXPECT_EQ(identifiers.size(), 3 * builds.size());
}

TEST_F(AddinModule, CoCreateInstanceByProgIdMakesTheObject) {
  for (const Build& build : Builds()) {
    SCOPED_TRACE(std::string(build.name.begin(), build.name.end()));
    ASSERT_EQ(RunRegsvr32(Quoted(Install(build))), 0u);
    CLSID class_id;
    ASSERT_EQ(CLSIDFromProgID(build.ProgId().c_str(), &class_id), S_OK);
    IUnknown* object = nullptr;
    // In-process only: the module registered above is loaded into this test process.
    ASSERT_EQ(CoCreateInstance(class_id, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&object)),
              S_OK);
    IID own_interface;
    IIDFromString(build.interface_id.c_str(), &own_interface);
    IDispatch* own = nullptr;
    // The build's own interface is taken as IDispatch, which the type-library test expects of its
    // dual interface.
    EXPECT_EQ(object->QueryInterface(own_interface, reinterpret_cast<void**>(&own)), S_OK);
    // Released only if the query handed out a pointer.
    if (own) own->Release();
    object->Release();
  }
}

// Index -1 names the library itself, other indexes a type; the result reads "name|doc", with a
// missing string left empty.
std::wstring Documentation(ITypeLib* library, INT index) {
  BSTR name = nullptr;
  BSTR doc = nullptr;
  library->GetDocumentation(index, &name, &doc, nullptr, nullptr);
  std::wstring text = std::wstring(name ? name : L"") + L"|" + (doc ? doc : L"");
  SysFreeString(name);
  SysFreeString(doc);
  return text;
}

// The braced form, so GUIDs read from the type library compare directly with the table's strings.
std::wstring RegistryForm(const GUID& id) {
  wchar_t text[40];
  StringFromGUID2(id, text, 40);
  return text;
}

// Each module's type library: the library, IVantorelle and the coclass, and nothing else.
TEST_F(AddinModule, EachTypeLibraryHoldsTheLibraryItsInterfaceAndItsClassAlone) {
  for (const Build& build : Builds()) {
    SCOPED_TRACE(std::string(build.name.begin(), build.name.end()));
    ITypeLib* library = nullptr;
    // REGKIND_NONE loads the library from the copied module without registering it, so nothing is
    // left to clean up.
    ASSERT_EQ(LoadTypeLibEx(Install(build).c_str(), REGKIND_NONE, &library), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_EQ(RegistryForm(attributes->guid), build.library_id);
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    // The same locale TypeLibraryRegistered looks up.
    EXPECT_EQ(attributes->lcid, 1033u);
    library->ReleaseTLibAttr(attributes);
    EXPECT_EQ(Documentation(library, -1), build.name + L"|" + build.name + L" Library");
    // Exactly two types: the interface at index 0 and the coclass at index 1.
    ASSERT_EQ(library->GetTypeInfoCount(), 2u);
    EXPECT_EQ(Documentation(library, 0), L"IVantorelle|Dispatch interface for Vantorelle Object");
    EXPECT_EQ(Documentation(library, 1), L"Vantorelle|Vantorelle Object");

    ITypeInfo* interface_info = nullptr;
    ASSERT_EQ(library->GetTypeInfo(0, &interface_info), S_OK);
    TYPEATTR* type = nullptr;
    ASSERT_EQ(interface_info->GetTypeAttr(&type), S_OK);
    EXPECT_EQ(RegistryForm(type->guid), build.interface_id);
    EXPECT_EQ(type->typekind, TKIND_DISPATCH);
    // The dual flag is why a vtable half can be reached below.
    EXPECT_TRUE(type->wTypeFlags & TYPEFLAG_FDUAL);
    EXPECT_EQ(type->wMajorVerNum, 1);
    EXPECT_EQ(type->cFuncs, 7) << "IUnknown's and IDispatch's, none of its own";
    interface_info->ReleaseTypeAttr(type);
    // The table half of the dual interface: OLE automation, derived from IDispatch.
    HREFTYPE table_half = 0;
    ITypeInfo* table_info = nullptr;
    // For a dual dispinterface, implemented type -1 yields its vtable interface.
    ASSERT_EQ(interface_info->GetRefTypeOfImplType(-1, &table_half), S_OK);
    ASSERT_EQ(interface_info->GetRefTypeInfo(table_half, &table_info), S_OK);
    ASSERT_EQ(table_info->GetTypeAttr(&type), S_OK);
    EXPECT_EQ(type->typekind, TKIND_INTERFACE);
    EXPECT_TRUE(type->wTypeFlags & TYPEFLAG_FOLEAUTOMATION);
    // The vtable half declares no methods of its own, matching the seven inherited ones above.
    EXPECT_EQ(type->cFuncs, 0);
    table_info->ReleaseTypeAttr(type);
    HREFTYPE base = 0;
    ITypeInfo* base_info = nullptr;
    // Its single base is expected to be IDispatch itself.
    ASSERT_EQ(table_info->GetRefTypeOfImplType(0, &base), S_OK);
    ASSERT_EQ(table_info->GetRefTypeInfo(base, &base_info), S_OK);
    ASSERT_EQ(base_info->GetTypeAttr(&type), S_OK);
    EXPECT_TRUE(IsEqualIID(type->guid, IID_IDispatch));
    base_info->ReleaseTypeAttr(type);
    // Each type info is released once it has been read, innermost first.
    base_info->Release();
    table_info->Release();
    interface_info->Release();

    ITypeInfo* class_info = nullptr;
    ASSERT_EQ(library->GetTypeInfo(1, &class_info), S_OK);
    ASSERT_EQ(class_info->GetTypeAttr(&type), S_OK);
    EXPECT_EQ(RegistryForm(type->guid), build.class_id);
    EXPECT_EQ(type->typekind, TKIND_COCLASS);
    // Creatable, so CoCreateInstance may make it.
    EXPECT_TRUE(type->wTypeFlags & TYPEFLAG_FCANCREATE);
    // One implemented interface, which must be marked the default below.
    EXPECT_EQ(type->cImplTypes, 1);
    class_info->ReleaseTypeAttr(type);
    INT flags = 0;
    EXPECT_EQ(class_info->GetImplTypeFlags(0, &flags), S_OK);
    EXPECT_TRUE(flags & IMPLTYPEFLAG_FDEFAULT);
    class_info->Release();
    library->Release();
  }
}

// The button picture: 16 x 16 at 24 bits, on the classic button face's grey, loaded as the
// buttons load it. LR_LOADMAP3DCOLORS maps the greys of a colour table only, so a picture
// of 24 bits keeps that grey as it is: a ground left transparent in the drawing would come
// out black.
TEST_F(AddinModule, EachModuleCarriesA16By16PictureOf24Bits) {
  for (const Build& build : Builds()) {
    SCOPED_TRACE(std::string(build.name.begin(), build.name.end()));
    // Loaded as a data file: its resources can be read, but none of its code runs.
    HMODULE module = LoadLibraryExW(Install(build).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC resource = FindResourceW(module, L"IDB_BTNPIC", MAKEINTRESOURCEW(2));  // RT_BITMAP
    ASSERT_NE(resource, nullptr);
    // A bitmap resource's data starts with its BITMAPINFOHEADER, with no file header before it.
    const auto* header =
        static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, resource)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, 16);
    EXPECT_EQ(header->biHeight, 16);
    // At 24 bits there is no colour table, so LR_LOADMAP3DCOLORS has nothing to remap.
    EXPECT_EQ(header->biBitCount, 24);

    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageW(module, L"IDB_BTNPIC", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    ASSERT_NE(picture, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap is selected into a memory DC so GetPixel can read it; the old object is put back
    // before the DC is deleted.
    HGDIOBJ old = SelectObject(dc, picture);
    const COLORREF face = RGB(192, 192, 192);
    // Two opposite corners must show the ground grey and a pixel near the centre must not.
    EXPECT_EQ(GetPixel(dc, 0, 0), face) << "the ground";
    EXPECT_EQ(GetPixel(dc, 15, 15), face) << "the ground";
    EXPECT_NE(GetPixel(dc, 8, 9), face) << "the picture";
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(picture);
    FreeLibrary(module);
  }
}

// The module's entry points, called directly.
class LoadedModule : public AddinModule {
 protected:
  using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
  using CanUnloadNow = HRESULT(WINAPI*)();

  void SetUp() override {
    AddinModule::SetUp();
    // Addlet11's module, or Addlet14's in the 64-bit binary, loaded straight into the process
    // without any registration.
    build_ = &ModuleOf(L"Addlet11");
    module_ = LoadLibraryW(Install(*build_).c_str());
    ASSERT_NE(module_, nullptr);
    get_class_object_ = Export<GetClassObject>("DllGetClassObject");
    can_unload_now_ = Export<CanUnloadNow>("DllCanUnloadNow");
    ASSERT_NE(get_class_object_, nullptr);
    ASSERT_NE(can_unload_now_, nullptr);
    // Both identifiers are parsed once here for every test of this fixture.
    CLSIDFromString(build_->class_id.c_str(), &class_id_);
    IIDFromString(build_->interface_id.c_str(), &own_interface_);
  }
  void TearDown() override {
    // Freed before AddinModule::TearDown deletes the copy, since Windows refuses to delete the
    // file of a loaded module.
    if (module_) FreeLibrary(module_);
    AddinModule::TearDown();
  }

  template <class Function>
  Function Export(const char* name) const {
    // The export is converted from GetProcAddress's result through void*; a missing export gives
    // null, which SetUp asserts against.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

  // EXPECT rather than ASSERT, so the helper can return a value; callers that go on to use the
  // factory check it for null.
  IClassFactory* Factory() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(get_class_object_(class_id_, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
    return factory;
  }

  const Build* build_ = nullptr;
  HMODULE module_ = nullptr;
  GetClassObject get_class_object_ = nullptr;
  CanUnloadNow can_unload_now_ = nullptr;
  CLSID class_id_ = {};
  IID own_interface_ = {};
};

// An outer object that counts what its aggregated inner object delegates to it.
class CountingOuter : public IUnknown {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    // Every query is counted, including those the inner object delegates outward.
    ++queries;
    *out = nullptr;
    // IUnknown is answered by the outer itself, keeping the aggregate's identity the outer's.
    if (IsEqualIID(riid, IID_IUnknown)) {
      *out = this;
      AddRef();
      return S_OK;
    }
    // Other interfaces are passed on to the inner object once it is set; before that they are
    // refused.
    return inner ? inner->QueryInterface(riid, out) : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
  // Never deletes: the object lives on the test's stack and its count is only read back.
  STDMETHODIMP_(ULONG) Release() override { return --references; }
  // Starts at 1 for the test's own hold, so it returns to 1 once every delegated reference is
  // dropped.
  ULONG references = 1;
  int queries = 0;
  IUnknown* inner = nullptr;
};

TEST_F(LoadedModule, DllGetClassObjectAnswersAsTheServerProtocolSays) {
  // A null out pointer must be refused with E_POINTER.
  EXPECT_EQ(get_class_object_(class_id_, IID_IClassFactory, nullptr), E_POINTER);

  CLSID other_build;
  CLSIDFromString(BuildNamed(L"Addlet10").class_id.c_str(), &other_build);
  // Primed non-null so the check below shows that a refusal clears it.
  void* out = reinterpret_cast<void*>(1);
  // Another build's class identifier must be refused by this module.
  EXPECT_EQ(get_class_object_(other_build, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);

  out = reinterpret_cast<void*>(1);
  // A class object asked for an interface other than IClassFactory must refuse it and clear out.
  EXPECT_EQ(get_class_object_(class_id_, IID_IDispatch, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);

  // One factory, made once and kept.
  IClassFactory* first = Factory();
  IClassFactory* second = Factory();
  EXPECT_EQ(first, second);
  // Each Factory call yielded a reference, so both are released.
  first->Release();
  second->Release();
}

TEST_F(LoadedModule, CreateInstanceAnswersAsTheServerProtocolSays) {
  IClassFactory* factory = Factory();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);

  CountingOuter outer;
  void* out = reinterpret_cast<void*>(1);
  // Under COM's aggregation rule an outer may ask only for IUnknown, so IDispatch with an outer
  // must be refused and out cleared.
  EXPECT_EQ(factory->CreateInstance(&outer, IID_IDispatch, &out), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);

  // An interface the object lacks: the object is gone again at once.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // S_OK shows that the object made for the refused request is already gone.
  EXPECT_EQ(can_unload_now_(), S_OK);

  // Aggregated: the inner IUnknown is the object's own, the rest delegate outward.
  IUnknown* inner = nullptr;
  // The outer passes itself; the pointer returned is the inner's own IUnknown, which does not
  // delegate.
  ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
  // Wired in only now, so the outer's QueryInterface can forward to the inner object from here on.
  outer.inner = inner;
  IDispatch* own = nullptr;
  ASSERT_EQ(inner->QueryInterface(own_interface_, reinterpret_cast<void**>(&own)), S_OK);
  // references was 1; handing out own AddRefs the outer, giving 2.
  EXPECT_EQ(outer.references, 2u);
  IUnknown* identity = nullptr;
  // own delegates to the outer: queries becomes 1, identity is the outer, and references reaches
  // 3.
  ASSERT_EQ(own->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
  EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
  EXPECT_EQ(outer.queries, 1);
  identity->Release();
  own->Release();
  // Releasing identity takes references from 3 to 2, and releasing own takes it back to 1.
  EXPECT_EQ(outer.references, 1u);
  // The inner object is still alive, so the module must not be unloaded.
  EXPECT_EQ(can_unload_now_(), S_FALSE);
  // The inner count reaches 0, destroying the object, after which the module may be unloaded.
  EXPECT_EQ(inner->Release(), 0u);
  EXPECT_EQ(can_unload_now_(), S_OK);

  factory->Release();
}

TEST_F(LoadedModule, DllCanUnloadNowWaitsForEveryObjectAndLock) {
  IClassFactory* factory = Factory();
  ASSERT_NE(factory, nullptr);
  // The factory itself does not hold the module.
  EXPECT_EQ(can_unload_now_(), S_OK);

  IUnknown* first = nullptr;
  IUnknown* second = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&second)), S_OK);
  // Two calls must give two distinct objects, each counted on its own.
  EXPECT_NE(first, second);
  EXPECT_EQ(can_unload_now_(), S_FALSE);
  first->Release();
  // One object is still alive, so unloading must still be refused.
  EXPECT_EQ(can_unload_now_(), S_FALSE);
  second->Release();
  EXPECT_EQ(can_unload_now_(), S_OK);

  // A lock holds the module by itself, with no object alive.
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(can_unload_now_(), S_FALSE);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(can_unload_now_(), S_OK);
  factory->Release();
}

}  // namespace
