#include "common/ports/module_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/ports/file_system.h"
#include "support/temp_dir.h"

namespace {

TEST(ModuleLoader, AMissingLibraryDoesNotLoad) {
  TempDir folder;
  EXPECT_EQ(SystemModuleLoader().Load(folder.path() + "Vantorelle.dll"), nullptr);
}

TEST(ModuleLoader, AFileThatIsNoLibraryDoesNotLoad) {
  TempDir folder;
  std::string path = folder.WriteFile("Vantorelle.dll", "MZ but not really");
  EXPECT_EQ(SystemModuleLoader().Load(path), nullptr);
}

// Built beside the tests by their build.
std::string StandInLibrary() {
#ifdef _WIN32
  const char* suffix = ".dll";
#else
  const char* suffix = ".so";
#endif
  // The folder is joined with no separator in between, so this relies on ModuleFolder ending in
  // one.
  return SystemFileSystem().ModuleFolder() + "Vantorelle" + suffix;
}

TEST(ModuleLoader, ShowFormOfALoadedLibraryFillsTheRequest) {
  std::unique_ptr<LoadedModule> module = SystemModuleLoader().Load(StandInLibrary());
  ASSERT_NE(module, nullptr) << StandInLibrary();
  ShowFormEntry show_form = module->FindShowForm();
  ASSERT_TRUE(show_form);
  TInsertRequest request;
  // Zeroed first, so a field the entry point leaves unset reads as zero rather than as leftover
  // memory.
  std::memset(&request, 0, sizeof request);
  // The call must return 0 and put the given folder, followed by a file name whose "&" is kept as
  // it is, into MediaPath.
  EXPECT_EQ(show_form("D:\\Talks\\", &request), 0);
  EXPECT_EQ(request.Kind, FlvPlayer);
  EXPECT_STREQ(request.MediaPath, "D:\\Talks\\Tom & Jerry.flv");
  EXPECT_EQ(request.Confirmed, 1);
}

#ifdef _WIN32
// A library of the system that has no ShowForm: it loads, and the look-up finds nothing.
TEST(ModuleLoader, ALibraryWithoutShowFormGivesNoEntryPoint) {
  std::unique_ptr<LoadedModule> module =
      SystemModuleLoader().Load("C:\\windows\\system32\\version.dll");
  ASSERT_NE(module, nullptr);
  EXPECT_FALSE(module->FindShowForm());
}
#endif

}  // namespace
