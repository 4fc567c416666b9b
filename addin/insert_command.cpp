/*
 * Runs the insert command for one click. It opens the user's chosen language and requires an
 * active presentation saved in a usable folder, plus a slide to insert into. It then loads the
 * dialog library just to show its insert form and hands a confirmed request to the slide
 * insertion. Each early stop has its own CommandOutcome, and RunInsertCommand turns exceptions
 * into outcomes, so none leaves the click handler.
 */
#include "addin/insert_command.h"

#include <exception>
#include <memory>

#include "addin/guarded_call.h"
#include "addin/office/slide_shapes.h"
#include "addin/slide_insertion.h"
#include "common/insert_request.h"
#include "common/language_choice.h"
#include "common/language_keys.h"
#include "common/language_message.h"
#include "common/language_reader.h"
#include "common/path.h"

namespace {

// The dialog library is loaded for the dialog alone and freed before anything is
// inserted. False, with the reason in `failure`, when there was no dialog to show.
bool ShowInsertDialog(InsertCommandContext& context, const std::string& folder,
                      TInsertRequest* request, CommandOutcome* failure) {
  std::unique_ptr<LoadedModule> module = LoadDialogLibrary(context.module_loader, context.prompt);
  if (!module) {
    *failure = CommandOutcome::kLibraryNotLoaded;
    return false;
  }
  ShowFormEntry show_form = module->FindShowForm();
  if (!show_form) {
    context.prompt.ShowMessage(kFixedMessageCaption, kShowFormMissingText);
    *failure = CommandOutcome::kShowFormMissing;
    return false;
  }
  // The form gets the folder as a narrow C string and writes the user's choices into `request`.
  // Its Confirmed field tells whether they were accepted.
  show_form(folder.c_str(), request);
  return true;
}

// Only kNothingToInsert reaches the fallback after the switch, and it becomes kNothingInserted.
CommandOutcome OutcomeOf(InsertionOutcome outcome) {
  switch (outcome) {
    case InsertionOutcome::kInserted: return CommandOutcome::kInserted;
    case InsertionOutcome::kUnreadableMovie: return CommandOutcome::kUnreadableMovie;
    case InsertionOutcome::kControlFailed: return CommandOutcome::kControlFailed;
    case InsertionOutcome::kNothingToInsert: break;
  }
  return CommandOutcome::kNothingInserted;
}

CommandOutcome RunCommand(office::Application& application, InsertCommandContext& context) {
  const LanguageReader language =
      OpenChosenLanguage(context.file_system, context.registry, context.locale);

  std::unique_ptr<office::Presentation> presentation;
  if (!office::Gave(application.ActivePresentation(&presentation), presentation))
    return CommandOutcome::kNoPresentation;
  // The system code page is read once and shared by the folder check and the insertion, so both
  // spell paths the same way.
  const unsigned code_page = context.locale.SystemCodePage();
  const std::string folder =
      UsableFolderOrAskToSave(*presentation, code_page, context.prompt, language,
                              kPresentationUnsavedText);
  if (folder.empty()) return CommandOutcome::kPresentationUnsaved;

  office::SlideShapes slide;
  if (!office::WalkToShapes(application, &slide)) return CommandOutcome::kNoSlide;

  // The request starts zeroed, so Confirmed reads false unless the form sets it.
  TInsertRequest request = ZeroedRequest();
  // `failure` is read only when ShowInsertDialog returns false, and each of its false paths sets
  // it.
  CommandOutcome failure = CommandOutcome::kNothingInserted;
  if (!ShowInsertDialog(context, folder, &request, &failure)) return failure;
  if (!request.Confirmed) return CommandOutcome::kNothingInserted;

  SlideInsertionContext insertion{context.file_system, context.file_remover, context.random,
                                  context.prompt, language, code_page};
  return OutcomeOf(InsertSlideObject(request, *slide.shapes, *presentation, insertion));
}

}  // namespace

std::unique_ptr<LoadedModule> LoadDialogLibrary(ModuleLoader& loader, Prompt& prompt) {
  std::unique_ptr<LoadedModule> module = loader.LoadBesideThisModule(kDialogLibraryName);
  if (!module) prompt.ShowMessage(kFixedMessageCaption, kLibraryNotLoadedText);
  return module;
}

// A Path that cannot be read leaves the folder empty: the user is asked to save, which
// is what makes a readable folder.
std::string UsableFolderOrAskToSave(office::Presentation& presentation, unsigned code_page,
                                    Prompt& prompt, const LanguageReader& language,
                                    const LanguageKey& ask) {
  std::string path;
  // A failed Path read may have left partial text; clearing it makes the presentation count as
  // unsaved.
  if (office::Failed(presentation.Path(&path))) path.clear();
  const std::string folder = WithTrailingSeparator(path, code_page);
  // "D:\" has 3 characters and is refused, so the user is asked to save. "D:\a\" has 5 and is
  // used.
  if (folder.size() >= kShortestUsableFolder) return folder;
  ShowLanguageMessage(prompt, language, language.GetText(ask));
  return std::string();
}

CommandOutcome RunInsertCommand(office::Application& application, InsertCommandContext& context) {
  try {
    return RunCommand(application, context);
  } catch (const CommandAbandoned&) {
    return CommandOutcome::kAbandoned;
  } catch (const std::exception&) {
    return CommandOutcome::kFailed;
  }
}
