#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/insert_request.h"
#include "common/media_check_call.h"

// The dialog library's entry point is exported undecorated with the standard Windows
// calling convention; other systems have only one convention.
#ifdef _WIN32
#define VANTORELLE_STDCALL __stdcall
#else
#define VANTORELLE_STDCALL
#endif

constexpr char kShowFormExport[] = "ShowForm";

using ShowFormFunction = int(VANTORELLE_STDCALL*)(const char* folder, TInsertRequest* request);
using ShowFormEntry = std::function<int(const char* folder, TInsertRequest* request)>;

// A library loaded into the process; freed when the object goes.
class LoadedModule {
 public:
  virtual ~LoadedModule() = default;
  // The "ShowForm" export; empty when the library has none. Valid only while this
  // object lives.
  virtual ShowFormEntry FindShowForm() = 0;
  // The "ShowMediaCheck" export; null when the library has none. Valid only while this
  // object lives.
  virtual ShowMediaCheckFunction FindShowMediaCheck() = 0;
};

class ModuleLoader {
 public:
  virtual ~ModuleLoader() = default;
  // Loads the library at the full path `path`; nullptr when it cannot be loaded.
  virtual std::unique_ptr<LoadedModule> Load(const std::string& path) = 0;

  // Loads the library `file_name` from the folder of the module that holds this code
  // (the add-in's own), by full path. On Windows the folder is found and the library
  // loaded by their wide-character names, so an installation under a folder that the
  // ANSI code page cannot spell (another language's user name) still loads.
  virtual std::unique_ptr<LoadedModule> LoadBesideThisModule(const std::string& file_name) = 0;
};

// The running system's loader (chosen by the build).
ModuleLoader& SystemModuleLoader();
