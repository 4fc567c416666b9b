// The media check's collection: the folder's refusals, the one question about names
// already there, the progress line and the end report.

#include "common/path.h"
#include "common/placeholders.h"
#include "common/ports/code_page_converter.h"
#include "dialog/presenter/media_check_presenter.h"

namespace {

// A step that ends the collection with a message for the user.
CollectStep Stop(std::string message) { return {CollectStep::kStop, std::move(message)}; }

}  // namespace

// Each choice of folder starts over: the options go back to their defaults, the folder is put into
// the system code page, and a new plan is made from the current list. A folder that the code page
// cannot spell, or that converts to an empty text, is refused before any plan is made.
CollectStep MediaCheckPresenter::ChooseFolder(const std::string& folder) {
  options_ = CollectOptions();
  const std::optional<std::string> target = converter_.FromUtf8(folder, system_code_page_);
  if (!target || target->empty()) return Stop(Text(kUnspellableTargetText));
  request_ = CollectionRequest{presentation_, *target, system_code_page_};
  // The plan holds the refusal and which names are taken. ReplaceNames, MoveToNewFolder and
  // CollectionFolder read it later, so it has to stay as set here.
  plan_ = PlanCollection(list_, request_, files_, converter_);
  switch (plan_.refusal) {
    case PlanRefusal::kNone: break;
    // This message names the folder as the user gave it, in UTF-8; the free-folder refusal names
    // request_.target converted back instead.
    case PlanRefusal::kNoTarget: return Stop(FillPlaceholders(Text(kNoTargetText), folder));
    // Both refusals show the same text.
    case PlanRefusal::kOwnFolder:
    case PlanRefusal::kInsideOwnFolder: return Stop(Text(kOwnFolderText));
    case PlanRefusal::kNoFreeFolder:
      return Stop(FillPlaceholders(Text(kNoFreeFolderText), SystemText(request_.target)));
  }
  // When neither the folder nor the incomplete folder is taken, the collection can start without a
  // question. Otherwise the user is asked once, with the folder from CollectionFolder and the
  // first existing name, or the plan's name when the list of existing names is empty.
  if (!plan_.folder_taken && !plan_.incomplete_taken) return {CollectStep::kReady, ""};
  const std::string first = plan_.existing.empty() ? plan_.name : plan_.existing.front();
  return {CollectStep::kAsk,
          FillPlaceholders(Text(kNamesThereText), CollectionFolder(), SystemText(first))};
}

// The answer to kAsk that keeps the folder and replaces the names that are already there.
CollectStep MediaCheckPresenter::ReplaceNames() {
  options_.existing = ExistingNames::kReplace;
  return {CollectStep::kReady, ""};
}

CollectStep MediaCheckPresenter::MoveToNewFolder() {
  // MoveToFreeFolder changes plan_ in place. When it finds no free folder, the step stops with the
  // same message as PlanRefusal::kNoFreeFolder.
  if (!MoveToFreeFolder(&plan_, request_, files_))
    return Stop(FillPlaceholders(Text(kNoFreeFolderText), SystemText(request_.target)));
  // In the new folder, a name that is already there is refused rather than replaced.
  options_.existing = ExistingNames::kRefuse;
  return {CollectStep::kReady, ""};
}

// The folder that holds the names: the final one when it is there, else the incomplete.
std::string MediaCheckPresenter::CollectionFolder() const {
  // Example: if the final folder is taken, plan_.folder is used; if only the incomplete one is
  // taken, incomplete_folder; if neither is taken, plan_.folder.
  return SystemText(plan_.folder_taken || !plan_.incomplete_taken ? plan_.folder
                                                                  : plan_.incomplete_folder);
}

std::string MediaCheckPresenter::ProgressText(const CollectProgress& progress) const {
  return FillPlaceholders(Text(kCopyingText), SystemText(progress.destination));
}

// Builds the report line by line, each line joined with CRLF: a headline chosen by the outcome,
// the count of copied files, one line per failed copy, a note about the default format, the
// left-out files and the state of the controls. A refused collection returns its headline alone.
std::string MediaCheckPresenter::ReportText(const CollectReport& report) const {
  const std::string folder = SystemText(report.folder);
  std::string text;
  switch (report.outcome) {
    case CollectOutcome::kComplete: text = FillPlaceholders(Text(kCompleteReport), folder); break;
    case CollectOutcome::kCancelled: text = FillPlaceholders(Text(kCancelledReport), folder); break;
    case CollectOutcome::kFailed:
      text = FillPlaceholders(Text(kFailedReport), SystemText(report.error), folder);
      break;
    case CollectOutcome::kRefused:
      return FillPlaceholders(Text(kRefusedReport), SystemText(report.error));
  }
  // Example: with three copied files, the copied line is filled with "3".
  text += "\r\n" + FillPlaceholders(Text(kCopiedReport), std::to_string(report.copied.size()));
  for (const FailedCopy& failed : report.failed)
    text += "\r\n" + FillPlaceholders(Text(kCopyFailedReport), SystemText(failed.source),
                                      SystemText(failed.reason));
  if (report.copy_in_default_format)
    text += "\r\n" + FillPlaceholders(Text(kDefaultFormatReport),
                                      SystemText(SplitFolderAndName(presentation_, system_code_page_).name));
  text += LeftOutLines(report);
  // A controls error wins over the success line. The success line appears only for a complete
  // collection that has rewrites.
  if (!report.controls_set && !report.controls_error.empty())
    text += "\r\n" + FillPlaceholders(Text(kControlsNotSetReport), SystemText(report.controls_error));
  else if (report.outcome == CollectOutcome::kComplete && !report.rewrites.empty())
    text += "\r\n" + Text(kControlsSetReport);
  return text;
}

// Gives one line per left-out file, each starting with CRLF so that it appends to the report; the
// result is empty when nothing was left out.
std::string MediaCheckPresenter::LeftOutLines(const CollectReport& report) const {
  std::string lines;
  for (const LeftOut& left : report.left_out) {
    const std::string name = ShownFile(left.file);
    lines += "\r\n" + FillPlaceholders(Text(kLeftOutReport), name, FileState(left.file));
  }
  return lines;
}
