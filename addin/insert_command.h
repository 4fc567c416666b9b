#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "addin/office/office_model.h"
#include "common/language_keys.h"
#include "common/ports/file_remover.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"
#include "common/ports/module_loader.h"
#include "common/ports/prompt.h"
#include "common/ports/random_source.h"
#include "common/ports/registry.h"

constexpr char kDialogLibraryName[] = "Vantorelle.dll";
// The add-in's only fixed texts: without the dialog library there is no language to
// speak in that the user chose.
constexpr char kFixedMessageCaption[] = "Message";
constexpr char kLibraryNotLoadedText[] = "Can not loading Vantorelle.dll";
constexpr char kShowFormMissingText[] = "Can not get function from Vantorelle.dll";

// A saved presentation's folder is at least a drive's root ("D:\"); shorter ones and
// roots are refused, so the object's files never land in a drive's root.
constexpr std::size_t kShortestUsableFolder = 4;

enum class CommandOutcome {
  kInserted,
  kNothingInserted,      // the dialog was cancelled, or the kind has nothing to insert
  kNoPresentation,       // no presentation is open: nothing to insert into
  kPresentationUnsaved,  // told to save first
  kNoSlide,              // the walk to the slide's shapes failed
  kLibraryNotLoaded,
  kShowFormMissing,
  kUnreadableMovie,
  kControlFailed,
  kAbandoned,            // the user abandoned the command at a failed guarded call
  kFailed,               // an unexpected error, stopped here so it never reaches PowerPoint
};

struct InsertCommandContext {
  FileSystem& file_system;
  FileRemover& file_remover;
  Registry& registry;
  Locale& locale;
  Prompt& prompt;
  ModuleLoader& module_loader;
  RandomSource& random;
};

class LanguageReader;

// The dialog library beside the add-in; null, having told the user in the fixed text,
// when it cannot be loaded.
std::unique_ptr<LoadedModule> LoadDialogLibrary(ModuleLoader& loader, Prompt& prompt);

// The folder of a presentation saved where the add-in may work (kShortestUsableFolder),
// with its separator; empty, having asked the user in their language (the text of
// `ask`, which says what the command would do) to save the presentation first, for one
// never saved or saved in a drive's root.
std::string UsableFolderOrAskToSave(office::Presentation& presentation, unsigned code_page,
                                    Prompt& prompt, const LanguageReader& language,
                                    const LanguageKey& ask);

// What a click on the add-in's command does: shows the insert dialog for the slide being
// edited and places the object the user confirmed. Never throws: an abandonment raised
// by a guarded call of the Office model ends here.
CommandOutcome RunInsertCommand(office::Application& application, InsertCommandContext& context);
