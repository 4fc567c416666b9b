#pragma once

#include <windows.h>
#include <commdlg.h>

class PicturePreview;

// Extends the system's open dialog `dialog` with the preview beside its file list: this
// library's template, and the hook that shows in `preview` the entry with the focus at
// each change of selection. `preview` must outlive the dialog.
void AddPicturePreview(OPENFILENAMEW& dialog, PicturePreview& preview);
