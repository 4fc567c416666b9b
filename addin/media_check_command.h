#pragma once

// "Check media": the add-in walks the presentation (presentation_walk.h) and hands the
// list to the dialog library's ShowMediaCheck, with the two things only it can do for
// the collection (presentation_copy.h) lent as callbacks. Texts cross as wide texts;
// the model's are in the system code page.

#include "addin/insert_command.h"
#include "addin/office/office_model.h"
#include "common/ports/code_page_converter.h"

enum class MediaCheckOutcome {
  kClosed,               // the dialog was shown and closed
  kCollected,            // the user collected the presentation
  kNoPresentation,       // no presentation is open
  kPresentationUnsaved,  // told to save first
  kPresentationUnspellable,  // told its path cannot be spelled in the system code page
  kLibraryNotLoaded,
  kExportMissing,
  kNotShown,             // the dialog library could not show its dialog
  kAbandoned,            // the user abandoned the command at a failed guarded call
  kFailed,               // an unexpected error, stopped here
};

struct MediaCheckCommandContext {
  FileSystem& file_system;
  Registry& registry;
  Locale& locale;
  Prompt& prompt;
  ModuleLoader& module_loader;
  CodePageConverter& converter;
};

// Never throws, like the insert command.
MediaCheckOutcome RunMediaCheckCommand(office::Application& application,
                                       MediaCheckCommandContext& context);
