/*
 * Planning tests whether the template's file already exists and reads the template's bytes only
 * when it does not, so a template missing from the build fails before any write. Extraction then
 * writes those bytes, or does nothing when the file was already present.
 */
#include "dialog/preparation/template_extraction.h"

#include <optional>

#include "common/ports/file_system.h"
#include "common/ports/template_store.h"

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
