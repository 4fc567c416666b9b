#include "cli/tool_system.h"

#include <random>

#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"
#include "common/ports/registry.h"
#include "common/ports/template_store.h"
#include "common/seeded_random.h"

ToolSystem& RunningSystem() {
  // Seeded once per run, as the add-in seeds its generator once per session.
  static SeededRandom random{std::random_device{}()};
  static ToolSystem system{SystemFileSystem(), SystemTemplateStore(), SystemRegistry(),
                           SystemLocale(),     SystemCodePageConverter(), random};
  return system;
}
