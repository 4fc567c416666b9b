/*
 * Walks the compiled table up to its end entry with no name, comparing names without regard to
 * ASCII case, and copies the first match's bytes.
 */
#include "common/template_table.h"

#include "common/ascii.h"

std::optional<std::string> TableTemplateStore::Read(const std::string& name) {
  for (const EmbeddedTemplate* entry = table_; entry->name; ++entry) {
    if (EqualsIgnoringAsciiCase(entry->name, name))
      return std::string(reinterpret_cast<const char*>(entry->bytes), entry->size);
  }
  return std::nullopt;
}
