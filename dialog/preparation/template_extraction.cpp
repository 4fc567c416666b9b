#include "dialog/preparation/template_extraction.h"

#include <optional>

#include "common/insert_kinds.h"
#include "common/ports/file_system.h"
#include "common/ports/template_store.h"

namespace {

std::string Numbered(const char* stem, int style) {
  return stem + std::string(style <= 9 ? "0" : "") + std::to_string(style);
}

}  // namespace

std::string PlayerTemplate(InsertKind kind, int style) {
  const InsertKindRow& row = KindRow(kind);
  return row.player_styles > 0 ? Numbered(row.player, style) : row.player;
}

OkResult PlanTemplate(Preparation& prep, const std::string& name, TemplateExtraction* plan) {
  plan->path = prep.folder + name + ".swf";
  plan->present = prep.files.FileExists(plan->path);
  if (plan->present) return Prepared();
  std::optional<std::string> bytes = prep.templates.Read(name);
  if (!bytes) return Failed("The player template \"" + name + "\" is not part of this build.");
  plan->bytes = std::move(*bytes);
  return Prepared();
}

OkResult ExtractTemplate(Preparation& prep, const TemplateExtraction& plan) {
  if (plan.present) return Prepared();
  std::string error;
  if (prep.files.WriteWholeFile(plan.path, plan.bytes, &error)) return Prepared();
  return Failed("Cannot write \"" + plan.path + "\": " + error);
}
