/*
 * Builds each message that refuses OK: the text is read from the language by its key, the path,
 * name or folder is filled into its placeholders, and the text is shown through the prompt. The
 * caller then gets back a refusal that ends the press. Every message gives a plain refusal except
 * the one about a file that is no movie, which marks the refusal as about the file so the window
 * can move the focus.
 */
#include "dialog/preparation/preparation_messages.h"

#include "common/language_keys.h"
#include "common/language_message.h"
#include "common/language_reader.h"
#include "common/placeholders.h"

namespace {

std::string ContentText(const Preparation& prep, const LanguageKey& key) {
  return prep.language.GetText(key);
}

// Whatever the prompt returns is ignored, since a message only informs, so every message gives a
// refusal.
OkResult Show(Preparation& prep, const std::string& text) {
  ShowLanguageMessage(prep.prompt, prep.language, text);
  return Refused();
}

}  // namespace

OkResult TellFileMissing(Preparation& prep) { return Show(prep, ContentText(prep, kFileMissingText)); }

OkResult TellCannotReplace(Preparation& prep, const std::string& path) {
  return Show(prep, FillPlaceholders(ContentText(prep, kCannotReplaceText), path));
}

OkResult TellCopyFailed(Preparation& prep, const std::string& name) {
  return Show(prep, FillPlaceholders(ContentText(prep, kCopyFailedText), name, prep.folder));
}

// The text is the one of a failed copy; its folder is the presentation's, where the
// album's folder was to be made, so that no placeholder is left showing.
OkResult TellFolderNotCreated(Preparation& prep, const std::string& folder_path) {
  return Show(prep, FillPlaceholders(ContentText(prep, kCopyFailedText), folder_path, prep.folder));
}

OkResult TellAlbumCopyFailed(Preparation& prep, const std::string& name,
                             const std::string& to_folder) {
  return Show(prep, FillPlaceholders(ContentText(prep, kAlbumCopyFailedText), name, to_folder));
}

OkResult TellNamesTaken(Preparation& prep, const std::string& first_name) {
  return Show(prep, FillPlaceholders(ContentText(prep, kNamesTakenText), first_name, prep.folder));
}

OkResult TellTooLong(Preparation& prep, const std::string& path) {
  return Show(prep, FillPlaceholders(ContentText(prep, kTooLongText), path));
}

OkResult TellFontNameTooLong(Preparation& prep, const std::string& font) {
  return Show(prep, FillPlaceholders(ContentText(prep, kFontNameTooLongText), font));
}

// Show's plain refusal is dropped for one that points the window at the file's box.
OkResult TellNotAMovie(Preparation& prep, const std::string& path) {
  Show(prep, FillPlaceholders(ContentText(prep, kNotAMovieText), path));
  return RefusedFile();
}
