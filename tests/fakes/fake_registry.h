#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "common/ports/registry.h"

// An in-memory registry. Key paths and value names are matched without regard to case,
// as Windows does. A key can be marked as refusing write access, as HKCR keys do for
// users who are not administrators: it then opens for reading only. Every value
// written is counted.
class FakeRegistry : public Registry {
 public:
  using Values = std::map<std::string, std::string>;
  using Dwords = std::map<std::string, uint32_t>;

  void SetString(RegistryRoot root, const std::string& path, const std::string& name,
                 const std::string& value) {
    keys_[MakeId(root, path)][Lower(name)] = value;
  }
  void SetDword(RegistryRoot root, const std::string& path, const std::string& name,
                uint32_t value) {
    keys_[MakeId(root, path)];
    dwords_[MakeId(root, path)][Lower(name)] = value;
  }
  void AddKey(RegistryRoot root, const std::string& path) { keys_[MakeId(root, path)]; }
  void DenyWrite(RegistryRoot root, const std::string& path) { denied_.insert(MakeId(root, path)); }

  // How many keys were made and values written through opened keys.
  int writes() const { return writes_; }

  // nullopt when the value or the key is absent.
  std::optional<std::string> Get(RegistryRoot root, const std::string& path,
                                 const std::string& name) const {
    auto key = keys_.find(MakeId(root, path));
    if (key == keys_.end()) return std::nullopt;
    auto value = key->second.find(Lower(name));
    if (value == key->second.end()) return std::nullopt;
    return value->second;
  }

  std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const std::string& path,
                                       bool create) override {
    Id id = MakeId(root, path);
    if (denied_.count(id)) return nullptr;
    if (!keys_.count(id)) {
      if (!create) return nullptr;
      keys_[id];
      ++writes_;  // a key made is as much a write as a value
    }
    return std::make_unique<Key>(keys_[id], dwords_[id], &writes_);
  }
  std::unique_ptr<RegistryKey> OpenKeyForReading(RegistryRoot root,
                                                 const std::string& path) override {
    auto key = keys_.find(MakeId(root, path));
    if (key == keys_.end()) return nullptr;
    return std::make_unique<Key>(key->second, dwords_[key->first], nullptr);
  }
  bool KeyExists(RegistryRoot root, const std::string& path) override {
    return keys_.count(MakeId(root, path)) > 0;
  }

 private:
  using Id = std::pair<RegistryRoot, std::string>;

  class Key : public RegistryKey {
   public:
    // `writes` is null for a key opened for reading only.
    Key(Values& values, Dwords& dwords, int* writes)
        : values_(values), dwords_(dwords), writes_(writes) {}
    std::optional<std::string> ReadString(const std::string& name) override {
      auto it = values_.find(Lower(name));
      if (it == values_.end()) return std::nullopt;
      return it->second;
    }
    std::optional<uint32_t> ReadDword(const std::string& name) override {
      auto it = dwords_.find(Lower(name));
      if (it == dwords_.end()) return std::nullopt;
      return it->second;
    }
    bool WriteString(const std::string& name, const std::string& value) override {
      if (!writes_) return false;
      values_[Lower(name)] = value;
      ++*writes_;
      return true;
    }

   private:
    Values& values_;
    Dwords& dwords_;
    int* writes_;
  };

  static std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  }
  static Id MakeId(RegistryRoot root, const std::string& path) { return {root, Lower(path)}; }

  std::map<Id, Values> keys_;
  std::map<Id, Dwords> dwords_;
  std::set<Id> denied_;
  int writes_ = 0;
};
