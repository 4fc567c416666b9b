#pragma once

// What registering an add-in build writes and removes, in order, and what it does when
// a step fails. The system behind it (the registry, the embedded type library) is a
// port, so the same rules run against the real registry and against a recording fake.

#include <cstdint>
#include <string>
#include <vector>

#include "addin/office/office_model.h"

// Where a key lies. The classes root is HKEY_CLASSES_ROOT when registering for the
// machine and the current user's classes when registering for the user alone.
enum class RegistrationRoot { kCurrentUser, kClasses };

struct RegistryEntry {
  RegistrationRoot root = RegistrationRoot::kClasses;
  std::string key;
  std::string name;  // empty for the key's default value
  std::string text;
  bool is_dword = false;
  uint32_t dword = 0;
};

// What a build is registered as: its ProgID ("Addlet11.Vantorelle") and its class
// identifier in registry form ("{...}", upper-case digits).
struct AddinNames {
  std::string prog_id;
  std::string class_id;
};

// What the embedded type library says of the class and of itself.
struct TypeLibraryFacts {
  std::string class_description;
  uint16_t major_version = 0;
  uint16_t minor_version = 0;
  std::string library_id;  // registry form
};

class RegistrationSystem {
 public:
  virtual ~RegistrationSystem() = default;
  // Creates the key if need be and sets the value.
  virtual office::HResult Write(const RegistryEntry& entry) = 0;
  // Removes the key with everything below it; a missing key is no failure.
  virtual void DeleteTree(RegistrationRoot root, const std::string& key) = 0;
  // Loads the module's type library and finds the class in it.
  virtual office::HResult ReadTypeLibrary(TypeLibraryFacts* facts) = 0;
  // The system's type-library registration: the first without a help folder, the
  // second from the module's own file name with its folder as help folder.
  virtual office::HResult RegisterTypeLibrary() = 0;
  virtual office::HResult RegisterTypeLibraryWithHelpFolder() = 0;
  virtual void UnregisterTypeLibrary(const TypeLibraryFacts& facts) = 0;
};

// "Software\Microsoft\Office\PowerPoint\Addins\<ProgID>", under the current user.
std::string PowerPointAddinKey(const std::string& prog_id);

// The add-in key's values, then the class keys, each list in the order written.
std::vector<RegistryEntry> AddinKeyEntries(const std::string& prog_id);
std::vector<RegistryEntry> ClassEntries(const AddinNames& names, const TypeLibraryFacts& facts,
                                        const std::string& module_path);

// Registers the build; returns the first failure or kOk. When any step after the add-in
// key fails, the add-in key is removed again, so PowerPoint never lists an add-in whose
// class cannot be created.
office::HResult RegisterAddin(RegistrationSystem& system, const AddinNames& names,
                              const std::string& module_path);

// Removes the add-in key and, when the type library can be read, the class keys.
// Never fails. The type library stays registered unless `remove_type_library`.
void UnregisterAddin(RegistrationSystem& system, const AddinNames& names,
                     bool remove_type_library);
