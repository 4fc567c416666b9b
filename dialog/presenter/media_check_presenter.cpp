/*
 * Builds the media check window's data: translated captions, rows for each object's needed files
 * and web addresses, and a summary line. Check converts the presentation path and the entries to
 * the system code page, checks the list beside the presentation when its path can be spelled, then
 * makes the rows and the summary. The collection steps read the same list_, presentation_ and
 * unspellable_. Language texts are converted to UTF-8 from the language's code page, and file
 * names from the system code page.
 */
#include "dialog/presenter/media_check_presenter.h"

#include <utility>

#include "common/insert_kinds.h"
#include "common/language_reader.h"
#include "common/path.h"
#include "common/placeholders.h"
#include "common/player_template.h"
#include "common/ports/code_page_converter.h"

namespace {

struct StateText {
  NeedState state;
  LanguageKey key;
};
// Maps each NeedState to its language text. A state missing from this table gives FileState an
// empty text.
constexpr StateText kStateTexts[] = {
    {NeedState::kFound, kFoundState},
    {NeedState::kMissing, kMissingState},
    {NeedState::kOutsideFound, kOutsideFoundState},
    {NeedState::kOutsideMissing, kOutsideMissingState},
    {NeedState::kUnreadable, kUnreadableState},
    {NeedState::kRefused, kRefusedState},
};

struct ReasonText {
  NeedReason reason;
  LanguageKey key;
};
// kCannotOpen is told in the system's own words (the file's detail).
constexpr ReasonText kReasonTexts[] = {
    {NeedReason::kFolderNotFile, kFolderNotFileReason},
    {NeedReason::kFileNotFolder, kFileNotFolderReason},
    {NeedReason::kPictureListBroken, kPictureListBrokenReason},
    {NeedReason::kPictureListTooLarge, kPictureListTooLargeReason},
    {NeedReason::kParentFolder, kParentFolderReason},
    {NeedReason::kAbsolutePath, kAbsolutePathReason},
    {NeedReason::kNotFullyQualified, kNotFullyQualifiedReason},
    {NeedReason::kDeviceName, kDeviceNameReason},
    {NeedReason::kBadCharacter, kBadCharacterReason},
    {NeedReason::kTooLong, kTooLongReason},
    {NeedReason::kUnspellable, kUnspellableReason},
};

// The Flash movie's own kind unless the movie is one of the player templates.
InsertKind KindOfObject(const MediaObject& object) {
  // A media player control is its own kind, and a control other than Shockwave Flash has no kind.
  // A Flash control whose player file is a template takes that template's kind; any other movie
  // counts as FlashMovie.
  if (object.control == MediaControl::kMediaPlayer) return MediaPlayer;
  if (object.control != MediaControl::kShockwaveFlash) return None;
  const InsertKind player = KindOfPlayerFile(object.needs.player);
  return player == None ? FlashMovie : player;
}

// Both found states, inside or outside the folder, count as fine in the summary.
bool IsProblem(const NeededFile& file) {
  return file.state != NeedState::kFound && file.state != NeedState::kOutsideFound;
}

}  // namespace

MediaCheckPresenter::MediaCheckPresenter(const LanguageReader& language, FileSystem& files,
                                         CodePageConverter& converter, unsigned system_code_page)
    : language_(language),
      files_(files),
      converter_(converter),
      system_code_page_(system_code_page),
      language_code_page_(CodePageForCharSet(language.CharSet(), system_code_page)) {
  // The caption, columns, buttons and font are read once here. The other texts are read from
  // language_ when they are needed, converted through the code page that matches the language's
  // charset.
  ReadTexts();
}

std::string MediaCheckPresenter::Text(const LanguageKey& key) const {
  return converter_.ToUtf8(language_.GetText(key), language_code_page_);
}

std::string MediaCheckPresenter::SystemText(const std::string& text) const {
  return converter_.ToUtf8(text, system_code_page_);
}

std::string MediaCheckPresenter::ShownFile(const NeededFile& file) const {
  // Shows the resolved path when there is one; otherwise the text as written, which is already
  // UTF-8 when written_in_utf8 is set.
  if (!file.path.empty()) return SystemText(file.path);
  return file.written_in_utf8 ? file.written : SystemText(file.written);
}

void MediaCheckPresenter::ReadTexts() {
  data_.caption = Text(kCheckCaption);
  const LanguageKey columns[kMediaCheckColumns] = {kCheckPlaceColumn, kCheckKindColumn,
                                                   kCheckShapeColumn, kCheckFileColumn,
                                                   kCheckStateColumn};
  for (int column = 0; column < kMediaCheckColumns; ++column)
    data_.columns[column] = Text(columns[column]);
  data_.collect = Text(kCollectButton);
  data_.close = Text(kCloseButton);
  data_.font = ReadWindowFont(language_);
}

// A presentation whose path the code page cannot spell cannot be looked beside: its
// objects are listed unchecked, and the line under them says why.
void MediaCheckPresenter::Check(const std::string& presentation,
                                const std::vector<MediaCheckEntry>& entries) {
  // A path that cannot be spelled becomes empty, and empty means unchecked below: no lookup, the
  // unspellable summary, and Collect disabled.
  presentation_ = converter_.FromUtf8(presentation, system_code_page_).value_or("");
  CodePageList converted = ListInCodePage(entries, converter_, system_code_page_);
  list_ = std::move(converted.list);
  unspellable_ = std::move(converted.unspellable);
  if (!presentation_.empty()) {
    NeedsContext context{files_, converter_,
                         SplitFolderAndName(presentation_, system_code_page_).folder,
                         system_code_page_};
    // Files are looked for relative to the presentation's folder.
    CheckMediaList(list_, context);
  }
  MakeRows(entries);
  data_.summary = presentation_.empty() ? Text(kUnspellablePresentationText) : SummaryText();
  data_.collect_enabled = !presentation_.empty();
}

void MediaCheckPresenter::MakeRows(const std::vector<MediaCheckEntry>& entries) {
  data_.rows.clear();
  // Rows index entries with the same index as list_, which relies on ListInCodePage building one
  // object per entry, in order.
  for (std::size_t index = 0; index < list_.size(); ++index) {
    const MediaObject& object = list_[index];
    const MediaCheckRow head{PlaceText(entries[index]), KindText(object),
                             entries[index].shape_name, "", ""};
    auto add = [&](std::string file, std::string state) {
      MediaCheckRow row = head;
      row.file = std::move(file);
      row.state = std::move(state);
      data_.rows.push_back(std::move(row));
    };
    // An unspellable object is also not readable, so it is tested first; otherwise its row would
    // show the add-in's empty reason instead of the code-page one.
    if (unspellable_[index]) {
      add("", FillPlaceholders(Text(kUnreadableObjectState), Text(kUnspellableReason)));
    } else if (!object.readable) {
      add("", FillPlaceholders(Text(kUnreadableObjectState), entries[index].unreadable_reason));
    } else if (object.needs.files.empty() && object.needs.web_addresses.empty()) {
      // When nothing is needed and the presentation was not checked, the state is left blank.
      add("", presentation_.empty() ? "" : Text(kNoFileState));
    }
    // Where the file is looked for, so that an album's picture reads "Images001\Pic1.jpg",
    // not its bare name.
    for (const NeededFile& file : object.needs.files) add(ShownFile(file), FileState(file));
    for (const std::string& address : object.needs.web_addresses)
      add(SystemText(address), Text(kWebAddressState));
  }
}

std::string MediaCheckPresenter::PlaceText(const MediaCheckEntry& entry) const {
  switch (entry.place) {
    case ObjectPlaceKind::kSlide:
      // Example: slide 3 gives kSlidePlace filled with "3".
      return FillPlaceholders(Text(kSlidePlace), std::to_string(entry.slide));
    case ObjectPlaceKind::kMaster:
      // A named design master gets the design text, and an unnamed one gets the plain master text.
      return entry.place_name.empty() ? Text(kMasterPlace)
                                      : FillPlaceholders(Text(kDesignMasterPlace), entry.place_name);
    case ObjectPlaceKind::kTitleMaster:
      return entry.place_name.empty()
                 ? Text(kTitleMasterPlace)
                 : FillPlaceholders(Text(kDesignTitleMasterPlace), entry.place_name);
    case ObjectPlaceKind::kLayout: return FillPlaceholders(Text(kLayoutPlace), entry.place_name);
  }
  // This is reached only for a place value outside the cases above.
  return "";
}

std::string MediaCheckPresenter::KindText(const MediaObject& object) const {
  const InsertKind kind = KindOfObject(object);
  if (kind == None) return Text(kOtherControlKind);
  // None is handled first, so only a page's kind reaches the table, which is read at kind - 1.
  return Text(kInsertKinds[kind - 1].page_entry);
}

std::string MediaCheckPresenter::FileState(const NeededFile& file) const {
  for (const StateText& state : kStateTexts) {
    if (state.state != file.state) continue;
    const std::string text = Text(state.key);
    // Only the unreadable and refused states carry a reason, filled into their text.
    const bool explained = file.state == NeedState::kUnreadable || file.state == NeedState::kRefused;
    return explained ? FillPlaceholders(text, ReasonText(file)) : text;
  }
  return "";
}

std::string MediaCheckPresenter::ReasonText(const NeededFile& file) const {
  // A cannot-open reason shows the system's own detail text. A reason found in neither place gives
  // an empty text.
  if (file.reason == NeedReason::kCannotOpen) return SystemText(file.detail);
  for (const auto& reason : kReasonTexts)
    if (reason.reason == file.reason) return Text(reason.key);
  return "";
}

std::string MediaCheckPresenter::SummaryText() const {
  const MediaSummary summary = SummarizeMediaList(list_);
  const std::string counts = FillPlaceholders(Text(kCheckSummary), std::to_string(summary.objects),
                                              std::to_string(summary.files));
  // When everything is found, only the counts and the all-found text are shown.
  if (summary.AllFound()) return counts + " " + Text(kAllFoundSummary);
  // Problems are the unreadable objects plus each file found neither inside nor outside. For
  // example, an object with two missing files adds 2.
  std::size_t problems = summary.unreadable_objects;
  for (const MediaObject& object : list_)
    for (const NeededFile& file : object.needs.files) problems += IsProblem(file) ? 1 : 0;
  return counts + " " + FillPlaceholders(Text(kNotAllFoundSummary), std::to_string(problems));
}
