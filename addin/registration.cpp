/*
 * Builds the registry entries for an add-in build as ordered lists and writes them through a
 * RegistrationSystem port, stopping at the first failure. Registering writes the PowerPoint add-in
 * key first. It then reads the type library, writes the class keys and registers the library
 * twice. If any of that fails, the add-in key tree is deleted again. Unregistering deletes keys
 * and reports nothing.
 */
#include "addin/registration.h"

#include <cstdio>

namespace {

constexpr char kPluginText[] = "Vantorelle Plug-in";
constexpr uint32_t kLoadAtStartup = 3;

// Builds a string value with is_dword left false; Dword below sets it.
RegistryEntry Text(RegistrationRoot root, std::string key, std::string name, std::string text) {
  RegistryEntry entry;
  entry.root = root;
  entry.key = std::move(key);
  entry.name = std::move(name);
  entry.text = std::move(text);
  return entry;
}

RegistryEntry Dword(RegistrationRoot root, std::string key, std::string name, uint32_t value) {
  RegistryEntry entry;
  entry.root = root;
  entry.key = std::move(key);
  entry.name = std::move(name);
  entry.is_dword = true;
  entry.dword = value;
  return entry;
}

std::string ClassKey(const AddinNames& names) { return "CLSID\\" + names.class_id; }

std::string VersionText(const TypeLibraryFacts& facts) {
  char text[16];
  // The uint16_t fields promote to int for %d. The longest text, "65535.65535", fits the 16-byte
  // buffer.
  std::snprintf(text, sizeof text, "%d.%d", facts.major_version, facts.minor_version);
  return text;
}

office::HResult WriteAll(RegistrationSystem& system, const std::vector<RegistryEntry>& entries) {
  for (const RegistryEntry& entry : entries) {
    const office::HResult status = system.Write(entry);
    // Stops at the first failing write; entries written before it stay.
    if (office::Failed(status)) return status;
  }
  return office::kOk;
}

office::HResult RegisterClass(RegistrationSystem& system, const AddinNames& names,
                              const std::string& module_path) {
  TypeLibraryFacts facts;
  // Read first, because the class entries take their description, version and library id from it.
  office::HResult status = system.ReadTypeLibrary(&facts);
  if (office::Failed(status)) return status;
  status = WriteAll(system, ClassEntries(names, facts, module_path));
  if (office::Failed(status)) return status;
  status = system.RegisterTypeLibrary();
  if (office::Failed(status)) return status;
  return system.RegisterTypeLibraryWithHelpFolder();
}

}  // namespace

std::string PowerPointAddinKey(const std::string& prog_id) {
  return "Software\\Microsoft\\Office\\PowerPoint\\Addins\\" + prog_id;
}

std::vector<RegistryEntry> AddinKeyEntries(const std::string& prog_id) {
  const std::string key = PowerPointAddinKey(prog_id);
  const RegistrationRoot user = RegistrationRoot::kCurrentUser;
  // All three values go under the current user, whatever root the class keys use.
  return {Text(user, key, "Description", kPluginText), Text(user, key, "FriendlyName", kPluginText),
          Dword(user, key, "LoadBehavior", kLoadAtStartup)};
}

std::vector<RegistryEntry> ClassEntries(const AddinNames& names, const TypeLibraryFacts& facts,
                                        const std::string& module_path) {
  const RegistrationRoot classes = RegistrationRoot::kClasses;
  const std::string class_key = ClassKey(names);
  const std::string server_key = class_key + "\\InprocServer32";
  // The class key's description, its server path and threading model, the ProgID key and its link
  // to the class, then the ProgID, Version and Typelib subkeys.
  return {
      Text(classes, class_key, "", facts.class_description),
      Text(classes, server_key, "", module_path),
      Text(classes, server_key, "ThreadingModel", "Apartment"),
      Text(classes, names.prog_id, "", facts.class_description),
      Text(classes, names.prog_id + "\\CLSID", "", names.class_id),
      Text(classes, class_key + "\\ProgID", "", names.prog_id),
      Text(classes, class_key + "\\Version", "", VersionText(facts)),
      Text(classes, class_key + "\\Typelib", "", facts.library_id),
  };
}

office::HResult RegisterAddin(RegistrationSystem& system, const AddinNames& names,
                              const std::string& module_path) {
  const std::string addin_key = PowerPointAddinKey(names.prog_id);
  office::HResult status = WriteAll(system, AddinKeyEntries(names.prog_id));
  if (!office::Failed(status)) status = RegisterClass(system, names, module_path);
  // One tree deletion undoes the add-in key for a failure at any step.
  if (office::Failed(status)) system.DeleteTree(RegistrationRoot::kCurrentUser, addin_key);
  return status;
}

void UnregisterAddin(RegistrationSystem& system, const AddinNames& names,
                     bool remove_type_library) {
  system.DeleteTree(RegistrationRoot::kCurrentUser, PowerPointAddinKey(names.prog_id));
  TypeLibraryFacts facts;
  // Without the type library facts, the class keys and the library registration are left.
  if (office::Failed(system.ReadTypeLibrary(&facts))) return;
  system.DeleteTree(RegistrationRoot::kClasses, ClassKey(names));
  system.DeleteTree(RegistrationRoot::kClasses, names.prog_id);
  if (remove_type_library) system.UnregisterTypeLibrary(facts);
}
