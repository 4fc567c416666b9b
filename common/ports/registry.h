#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The per-user, machine and class registry as the core sees it. On Windows this is the
// real registry; elsewhere a human-readable settings store under the user's config
// folder. The machine's part is only read (administrators' policies).
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // An empty name reads the key's default value. nullopt when the value is absent
  // or is not a string.
  virtual std::optional<std::string> ReadString(const std::string& name) = 0;
  // nullopt when the value is absent or is not a 32-bit number (REG_DWORD).
  virtual std::optional<uint32_t> ReadDword(const std::string& name) = 0;
  virtual bool WriteString(const std::string& name, const std::string& value) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens a key for reading and writing; nullptr when it is absent (and not created)
  // or when access is refused.
  virtual std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const std::string& path,
                                               bool create) = 0;
  // Opens an existing key for reading only: a user who may read a key but not write it
  // (a class key on a machine the user does not administer) still gets its values.
  // nullptr when it is absent or cannot be read; the key's WriteString fails.
  virtual std::unique_ptr<RegistryKey> OpenKeyForReading(RegistryRoot root,
                                                         const std::string& path) = 0;
  // Read-only probe: true when the key exists and can be read.
  virtual bool KeyExists(RegistryRoot root, const std::string& path) = 0;
};

// The running system's registry (chosen by the build).
Registry& SystemRegistry();
