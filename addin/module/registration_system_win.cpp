/*
 * Writes and removes the add-in's registry keys and registers its type library, for the whole
 * machine or for the current user. Scope decides both the root and the key path. Machine class
 * keys go under HKEY_CLASSES_ROOT, while user class keys and every other root go under
 * HKEY_CURRENT_USER, with "Software\Classes\" prefixed for user class keys. ReadTypeLibrary must
 * run before UnregisterTypeLibrary, because it keeps the loaded library that unregistration reads
 * the GUID, locale and kind from. Every access carries kOwnView, so keys are created, read and
 * deleted in the same registry view.
 */
#include "addin/module/registration_system_win.h"

#include <cwctype>
#include <vector>

#include "platform/win32/com/result_macros.h"
#include "platform/win32/this_module.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

// The per-user type-library registration is in oleaut32 since Windows Vista; mingw-w64
// declares neither function.
extern "C" {
HRESULT WINAPI RegisterTypeLibForUser(ITypeLib* library, OLECHAR* path, OLECHAR* help_folder);
HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID library_id, WORD major, WORD minor, LCID locale,
                                        SYSKIND kind);
}

namespace {

constexpr wchar_t kUserClasses[] = L"Software\\Classes\\";

// A 64-bit PowerPoint reads only the 64-bit registry view, so the 64-bit build names it.
// The 32-bit build keeps the default, its own view: Windows 2000 refuses the view flags
// and has no RegDeleteKeyExW.
#ifdef _WIN64
constexpr REGSAM kOwnView = KEY_WOW64_64KEY;
// Deletes in the 64-bit view, the one where the keys were created.
LONG DeleteKeyInOwnView(HKEY parent, const wchar_t* name) {
  return RegDeleteKeyExW(parent, name, kOwnView, 0);
}
#else
constexpr REGSAM kOwnView = 0;
// Deletes in the module's own default view, as the keys were created.
LONG DeleteKeyInOwnView(HKEY parent, const wchar_t* name) { return RegDeleteKeyW(parent, name); }
#endif

// Converts through the ANSI code page, the same one Ansi uses.
std::wstring Wide(const std::string& ansi) { return WideFromBytes(ansi, CP_ACP); }

// `spelled`, when given, tells whether every character has a place in the code page.
std::string Ansi(const std::wstring& wide, bool* spelled = nullptr) {
  bool defaulted = false;
  // With look-alike substitution, `defaulted` is set when some character had to be replaced.
  std::string ansi = BytesFromWide(wide, CP_ACP, Unspellable::kLookAlike, &defaulted);
  if (spelled) *spelled = !defaulted;
  return ansi;
}

std::string RegistryForm(const GUID& id) {
  wchar_t text[40];
  // The braced form is 38 characters plus the terminator, which fits the 40-character buffer.
  StringFromGUID2(id, text, 40);
  return Ansi(text);
}

std::wstring ModuleFileName(HMODULE module) {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    // A result equal to the buffer size means the name was cut short. The buffer then doubles,
    // from 260 to 520 and so on, and the call is tried again.
    const DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::wstring();
    if (length < name.size()) return std::wstring(name.data(), length);
    name.resize(name.size() * 2);
  }
}

std::wstring ShortPath(const std::wstring& path) {
  // The first call returns the size needed including the terminator; a zero result keeps the long
  // path.
  const DWORD length = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (length == 0) return path;
  std::wstring short_path(length, L'\0');
  const DWORD written = GetShortPathNameW(path.c_str(), &short_path[0], length);
  // The second call returns the length without the terminator. A result of zero or one not below
  // the first size means the path changed between calls, so the long path is kept.
  if (written == 0 || written >= length) return path;
  short_path.resize(written);
  return short_path;
}

bool HoldsWhiteSpace(const std::wstring& path) {
  for (wchar_t c : path) {
    if (std::iswspace(c)) return true;
  }
  return false;
}

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  // A path with no separator has no folder and gives an empty string.
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// Depth first: the first subkey is removed until none is left, then the key itself.
void DeleteKeyTree(HKEY parent, const std::wstring& name) {
  HKEY opened = nullptr;
  const REGSAM access = KEY_READ | KEY_WRITE | kOwnView;
  // A key that cannot be opened is left alone, as if already gone.
  if (RegOpenKeyExW(parent, name.c_str(), 0, access, &opened) != ERROR_SUCCESS) return;
  unique_hkey key(opened);
  for (;;) {
    wchar_t child[256];
    DWORD child_length = 256;
    // The first subkey is always read at index 0, because each pass removes the one found before.
    if (RegEnumKeyExW(key.get(), 0, child, &child_length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    const std::wstring child_name(child, child_length);
    DeleteKeyTree(key.get(), child_name);
    // A subkey that cannot go would be found first for ever.
    HKEY still = nullptr;
    const REGSAM read = KEY_READ | kOwnView;
    // Stops when the subkey still exists after the recursive delete, since index 0 would return it
    // again forever.
    if (RegOpenKeyExW(key.get(), child_name.c_str(), 0, read, &still) == ERROR_SUCCESS) {
      RegCloseKey(still);
      break;
    }
  }
  // The handle is closed before the key itself is deleted.
  key.reset();
  DeleteKeyInOwnView(parent, name.c_str());
}

}  // namespace

WindowsRegistrationSystem::WindowsRegistrationSystem(RegistrationScope scope, HMODULE module,
                                                     const AddinBuild& build)
    : scope_(scope), build_(build), module_name_(ModuleFileName(module)) {
  // Ansi is called here only for its `spelled` flag; its result is discarded.
  bool spelled = true;
  Ansi(module_name_, &spelled);
  registered_path_ =
      HoldsWhiteSpace(module_name_) || !spelled ? ShortPath(module_name_) : module_name_;
}

std::string WindowsRegistrationSystem::RegisteredModulePath() const {
  return Ansi(registered_path_);
}

HKEY WindowsRegistrationSystem::RootKey(RegistrationRoot root) const {
  if (root == RegistrationRoot::kClasses && scope_ == RegistrationScope::kMachine)
    return HKEY_CLASSES_ROOT;
  return HKEY_CURRENT_USER;
}

std::wstring WindowsRegistrationSystem::KeyPath(RegistrationRoot root,
                                                const std::string& key) const {
  if (root == RegistrationRoot::kClasses && scope_ == RegistrationScope::kUser)
    return kUserClasses + Wide(key);
  return Wide(key);
}

office::HResult WindowsRegistrationSystem::Write(const RegistryEntry& entry) {
  HKEY created = nullptr;
  LONG status = RegCreateKeyExW(RootKey(entry.root), KeyPath(entry.root, entry.key).c_str(), 0,
                                nullptr, 0, KEY_SET_VALUE | kOwnView, nullptr, &created, nullptr);
  if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
  unique_hkey key(created);
  const std::wstring name = Wide(entry.name);
  // An empty name writes the key's default value.
  const wchar_t* value_name = entry.name.empty() ? nullptr : name.c_str();
  if (entry.is_dword) {
    const DWORD value = entry.dword;
    status = RegSetValueExW(key.get(), value_name, 0, REG_DWORD,
                            reinterpret_cast<const BYTE*>(&value), sizeof value);
  } else {
    const std::wstring text = Wide(entry.text);
    status = RegSetValueExW(key.get(), value_name, 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
}

void WindowsRegistrationSystem::DeleteTree(RegistrationRoot root, const std::string& key) {
  DeleteKeyTree(RootKey(root), KeyPath(root, key));
}

office::HResult WindowsRegistrationSystem::ReadTypeLibrary(TypeLibraryFacts* facts) {
  // REGKIND_NONE: reading the library must not register it behind our back.
  RETURN_IF_FAILED(LoadTypeLibEx(registered_path_.c_str(), REGKIND_NONE, library_.put()));
  ComPtr<ITypeInfo> class_info;
  // Fails when the library has no type information for the build's class id.
  RETURN_IF_FAILED(library_->GetTypeInfoOfGuid(build_.class_id, class_info.put()));
  BSTR description = nullptr;
  RETURN_IF_FAILED(class_info->GetDocumentation(MEMBERID_NIL, nullptr, &description, nullptr,
                                                nullptr));
  // The BSTR is read by its own length, so embedded nulls are kept; a null description gives an
  // empty string.
  facts->class_description = description ? Ansi(std::wstring(description, SysStringLen(description)))
                                         : std::string();
  SysFreeString(description);
  TLIBATTR* attributes = nullptr;
  RETURN_IF_FAILED(library_->GetLibAttr(&attributes));
  facts->major_version = attributes->wMajorVerNum;
  facts->minor_version = attributes->wMinorVerNum;
  facts->library_id = RegistryForm(attributes->guid);
  library_->ReleaseTLibAttr(attributes);
  return S_OK;
}

HRESULT WindowsRegistrationSystem::RegisterLibraryFrom(const std::wstring& path,
                                                       const wchar_t* help_folder) {
  ComPtr<ITypeLib> library;
  RETURN_IF_FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put()));
  // The copies exist because the registration functions take non-const OLECHAR pointers.
  std::wstring path_copy = path;
  std::wstring help_copy = help_folder ? help_folder : L"";
  OLECHAR* help = help_folder ? &help_copy[0] : nullptr;
  // User scope uses the per-user registration, which needs no administrator rights.
  if (scope_ == RegistrationScope::kUser)
    return RegisterTypeLibForUser(library.get(), &path_copy[0], help);
  return RegisterTypeLib(library.get(), &path_copy[0], help);
}

office::HResult WindowsRegistrationSystem::RegisterTypeLibrary() {
  return RegisterLibraryFrom(registered_path_, nullptr);
}

office::HResult WindowsRegistrationSystem::RegisterTypeLibraryWithHelpFolder() {
  const std::wstring folder = FolderOf(module_name_);
  // Tries the library embedded in the module, using its long name and its folder as the help
  // folder.
  HRESULT hr = RegisterLibraryFrom(module_name_, folder.c_str());
  if (FAILED(hr)) {
    // A library shipped beside the module, "<module>.tlb".
    std::wstring beside = module_name_;
    const size_t dot = beside.find_last_of(L'.');
    // Only strips a dot that comes after the last separator, so "C:\dir.x\addin" becomes
    // "C:\dir.x\addin.tlb".
    if (dot != std::wstring::npos && dot > beside.find_last_of(L"\\/")) beside.resize(dot);
    hr = RegisterLibraryFrom(beside + L".tlb", folder.c_str());
  }
  return hr;
}

void WindowsRegistrationSystem::UnregisterTypeLibrary(const TypeLibraryFacts& facts) {
  // Without an earlier successful ReadTypeLibrary there is no library, and nothing is
  // unregistered.
  if (!library_) return;
  TLIBATTR* attributes = nullptr;
  if (FAILED(library_->GetLibAttr(&attributes))) return;
  if (scope_ == RegistrationScope::kUser) {
    // The version comes from `facts`, while the GUID, locale and system kind come from the loaded
    // library.
    UnRegisterTypeLibForUser(attributes->guid, facts.major_version, facts.minor_version,
                             attributes->lcid, attributes->syskind);
  } else {
    UnRegisterTypeLib(attributes->guid, facts.major_version, facts.minor_version,
                      attributes->lcid, attributes->syskind);
  }
  library_->ReleaseTLibAttr(attributes);
}

namespace {

AddinNames NamesOf(const AddinBuild& build) {
  return AddinNames{build.prog_id, RegistryForm(build.class_id)};
}

}  // namespace

HRESULT RegisterThisModule(RegistrationScope scope) {
  WindowsRegistrationSystem system(scope, ThisModule(), kThisBuild);
  return RegisterAddin(system, NamesOf(kThisBuild), system.RegisteredModulePath());
}

HRESULT UnregisterThisModule(RegistrationScope scope) {
  WindowsRegistrationSystem system(scope, ThisModule(), kThisBuild);
  // Any failure during removal is not reported; this always returns S_OK.
  UnregisterAddin(system, NamesOf(kThisBuild), scope == RegistrationScope::kUser);
  return S_OK;
}
