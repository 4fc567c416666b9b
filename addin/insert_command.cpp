#include "addin/insert_command.h"

#include <cstring>
#include <exception>
#include <memory>

#include "addin/guarded_call.h"
#include "addin/slide_insertion.h"
#include "common/insert_request.h"
#include "common/language_choice.h"
#include "common/language_reader.h"
#include "common/path.h"

namespace {

bool IsPathDelimiter(char c) { return c == '\\' || c == kPathSeparator; }

struct SlideObjects {
  std::unique_ptr<office::DocumentWindow> window;
  std::unique_ptr<office::Selection> selection;
  std::unique_ptr<office::SlideRange> range;
  std::unique_ptr<office::Shapes> shapes;

  // Released innermost first, as they were obtained the other way round.
  ~SlideObjects() {
    shapes.reset();
    range.reset();
    selection.reset();
    window.reset();
  }
};

bool WalkToShapes(office::Application& application, SlideObjects* slide) {
  return office::Gave(application.ActiveWindow(&slide->window), slide->window) &&
         office::Gave(slide->window->GetSelection(&slide->selection), slide->selection) &&
         office::Gave(slide->selection->GetSlideRange(&slide->range), slide->range) &&
         office::Gave(slide->range->GetShapes(&slide->shapes), slide->shapes);
}

// A Path that cannot be read leaves the folder empty: the user is asked to save, which
// is what makes a readable folder.
std::string ReadFolder(office::Presentation& presentation) {
  std::string path;
  if (office::Failed(presentation.Path(&path))) return std::string();
  return PresentationFolder(path);
}

// The dialog library is loaded for the dialog alone and freed before anything is
// inserted. False, with the reason in `failure`, when there was no dialog to show.
bool ShowInsertDialog(InsertCommandContext& context, const std::string& folder,
                      TInsertRequest* request, CommandOutcome* failure) {
  const std::string library = context.file_system.ModuleFolder() + kDialogLibraryName;
  std::unique_ptr<LoadedModule> module = context.module_loader.Load(library);
  if (!module) {
    context.prompt.ShowMessage(kFixedMessageCaption, kLibraryNotLoadedText);
    *failure = CommandOutcome::kLibraryNotLoaded;
    return false;
  }
  ShowFormEntry show_form = module->FindShowForm();
  if (!show_form) {
    context.prompt.ShowMessage(kFixedMessageCaption, kShowFormMissingText);
    *failure = CommandOutcome::kShowFormMissing;
    return false;
  }
  show_form(folder.c_str(), request);
  return true;
}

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
  const LanguageReader language(LanguageFilePath(
      context.file_system, ChooseLanguageFile(context.registry, context.locale)));

  std::unique_ptr<office::Presentation> presentation;
  if (!office::Gave(application.ActivePresentation(&presentation), presentation))
    return CommandOutcome::kNoPresentation;
  const std::string folder = ReadFolder(*presentation);
  if (folder.size() < kShortestUsableFolder) {
    context.prompt.ShowMessage(language.GetText(kCommonSection, kMessageCaptionKey),
                               language.GetText(kAddInSection, kPresentationUnsavedKey));
    return CommandOutcome::kPresentationUnsaved;
  }

  SlideObjects slide;
  if (!WalkToShapes(application, &slide)) return CommandOutcome::kNoSlide;

  TInsertRequest request;
  std::memset(&request, 0, sizeof request);
  CommandOutcome failure = CommandOutcome::kNothingInserted;
  if (!ShowInsertDialog(context, folder, &request, &failure)) return failure;
  if (!request.Confirmed) return CommandOutcome::kNothingInserted;

  SlideInsertionContext insertion{context.file_system, context.file_remover, context.random,
                                  context.prompt, language};
  return OutcomeOf(InsertSlideObject(request, *slide.shapes, *presentation, insertion));
}

}  // namespace

std::string PresentationFolder(const std::string& path) {
  if (path.empty() || IsPathDelimiter(path.back())) return path;
  return path + kPathSeparator;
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
