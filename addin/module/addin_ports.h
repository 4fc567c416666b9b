#pragma once

#include <windows.h>

#include "addin/guarded_call.h"
#include "common/ports/clock.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/debugger.h"
#include "common/ports/error_text.h"
#include "common/ports/file_remover.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"
#include "common/ports/module_loader.h"
#include "common/ports/prompt.h"
#include "common/ports/registry.h"

// What the add-in object uses of the machine: the ports of the insert command and of
// the guarded calls, the clock that seeds the generator, and the module whose picture
// goes on the buttons. Tests give their own.
struct AddinPorts {
  class Clock& clock;  // "class": InsertKind's Clock would hide the name
  Prompt& prompt;
  ErrorText& error_text;
  Debugger& debugger;
  FileSystem& file_system;
  FileRemover& file_remover;
  Registry& registry;
  Locale& locale;
  ModuleLoader& module_loader;
  HMODULE picture_module;
  CodePageConverter& converter;  // the texts handed to the dialog library
};

// The running system's.
AddinPorts SystemAddinPorts();
