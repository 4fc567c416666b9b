#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/ports/template_store.h"

// One template compiled into the program (see cmake/TemplateTable.cmake). A table ends
// with an entry whose name is nullptr, so that a build without templates still has one.
struct EmbeddedTemplate {
  const char* name;
  const unsigned char* bytes;
  std::size_t size;
};

// Serves the templates of a compiled table.
class TableTemplateStore : public TemplateStore {
 public:
  explicit TableTemplateStore(const EmbeddedTemplate* table) : table_(table) {}
  std::optional<std::string> Read(const std::string& name) override;

 private:
  const EmbeddedTemplate* table_;
};
