#include "dialog/preparation/preparation_messages.h"

#include "common/language_reader.h"
#include "common/placeholders.h"
#include "common/ports/prompt.h"

namespace {

std::string ContentText(const Preparation& prep, const char* key) {
  return prep.language.GetText("Content", key);
}

OkResult Show(Preparation& prep, const std::string& text) {
  prep.prompt.ShowMessage(prep.language.GetText("Common", "Message"), text);
  return Refused();
}

}  // namespace

OkResult TellFileMissing(Preparation& prep) { return Show(prep, ContentText(prep, "String002")); }

OkResult TellCannotReplace(Preparation& prep, const std::string& path) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String003"), path));
}

OkResult TellCopyFailed(Preparation& prep, const std::string& name) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String004"), name, prep.folder));
}

// The text is the one of a failed copy; its folder is the presentation's, where the
// album's folder was to be made, so that no placeholder is left showing.
OkResult TellFolderNotCreated(Preparation& prep, const std::string& folder_path) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String004"), folder_path, prep.folder));
}

OkResult TellAlbumCopyFailed(Preparation& prep, const std::string& name,
                             const std::string& to_folder) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String005"), name, to_folder));
}

OkResult TellNamesTaken(Preparation& prep, const std::string& first_name) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String006"), first_name, prep.folder));
}

OkResult TellTooLong(Preparation& prep, const std::string& path) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String007"), path));
}

OkResult TellFontNameTooLong(Preparation& prep, const std::string& font) {
  return Show(prep, FillPlaceholders(ContentText(prep, "String008"), font));
}
