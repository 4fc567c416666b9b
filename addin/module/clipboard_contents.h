#pragma once

#include <windows.h>

#include <vector>

// A copy of what the clipboard holds in memory-based formats and as bitmaps, so that
// the add-in can borrow the clipboard for its button picture and give the user's data
// back. Formats that hold other handles (metafiles, palettes, owner display) are not
// copied.
class ClipboardContents {
 public:
  ClipboardContents() = default;
  ClipboardContents(const ClipboardContents&) = delete;
  ClipboardContents& operator=(const ClipboardContents&) = delete;
  ~ClipboardContents();

  // False when the clipboard cannot be opened.
  bool Take();
  // Empties the clipboard and hands it the copies; they belong to it from then on.
  void PutBack();

 private:
  struct Entry {
    UINT format;
    HANDLE data;
  };
  void Free();
  std::vector<Entry> entries_;
};
