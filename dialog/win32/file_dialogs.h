#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The system's open-file dialogs. The filter is the language file's ("text|pattern|..."
// pairs); an empty one lists all files.
class FileDialogs {
 public:
  // One file; empty when cancelled. The dialog starts at the last
  // file chosen through it, as one shared dialog would.
  std::wstring PickFile(HWND owner, const std::wstring& filter);
  // Several pictures at once, with a preview beside the file list of the picture that
  // has the focus, or `no_preview_text` in `font` for a file it cannot show; empty when
  // cancelled.
  std::vector<std::wstring> PickPictures(HWND owner, const std::wstring& filter,
                                         const std::wstring& no_preview_text, HFONT font);

 private:
  std::wstring last_file_;
};
