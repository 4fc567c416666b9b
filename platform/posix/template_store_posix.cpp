#include "common/template_table.h"

// Generated from the build's list of templates (cmake/TemplateTable.cmake).
extern const EmbeddedTemplate kBuiltTemplates[];

TemplateStore& SystemTemplateStore() {
  static TableTemplateStore store(kBuiltTemplates);
  return store;
}
