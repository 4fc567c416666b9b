#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

#include "addin/module/this_build.h"
#include "addin/registration.h"
#include "platform/win32/com/com_ptr.h"

// Whom a registration serves: the whole machine (HKEY_CLASSES_ROOT, administrators)
// or the current user alone (the user's own classes, no administrator rights needed).
enum class RegistrationScope { kMachine, kUser };

// The real registry and type-library registration for this module.
class WindowsRegistrationSystem final : public RegistrationSystem {
 public:
  WindowsRegistrationSystem(RegistrationScope scope, HMODULE module, const AddinBuild& build);

  // The path COM is given for the module: its name as the system reports it, or the
  // short form where that holds white space (or a character the ANSI code page cannot
  // spell), which some hosts split or lose.
  std::string RegisteredModulePath() const;

  office::HResult Write(const RegistryEntry& entry) override;
  void DeleteTree(RegistrationRoot root, const std::string& key) override;
  office::HResult ReadTypeLibrary(TypeLibraryFacts* facts) override;
  office::HResult RegisterTypeLibrary() override;
  office::HResult RegisterTypeLibraryWithHelpFolder() override;
  void UnregisterTypeLibrary(const TypeLibraryFacts& facts) override;

 private:
  HKEY RootKey(RegistrationRoot root) const;
  std::wstring KeyPath(RegistrationRoot root, const std::string& key) const;
  HRESULT RegisterLibraryFrom(const std::wstring& path, const wchar_t* help_folder);

  RegistrationScope scope_;
  const AddinBuild& build_;
  std::wstring module_name_;       // as the system reports it
  std::wstring registered_path_;   // what COM is given
  ComPtr<ITypeLib> library_;       // the last library read
};

// DllRegisterServer, DllUnregisterServer and DllInstall's two forms.
HRESULT RegisterThisModule(RegistrationScope scope);
HRESULT UnregisterThisModule(RegistrationScope scope);
