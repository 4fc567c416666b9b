#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/ascii.h"
#include "common/ports/template_store.h"

// Templates held in memory under the names given, found without regard to case.
class FakeTemplateStore : public TemplateStore {
 public:
  void Add(const std::string& name, std::string bytes) { templates_[name] = std::move(bytes); }

  std::optional<std::string> Read(const std::string& name) override {
    for (const auto& [stored, bytes] : templates_)
      if (EqualsIgnoringAsciiCase(stored, name)) return bytes;
    return std::nullopt;
  }

 private:
  std::map<std::string, std::string> templates_;
};
