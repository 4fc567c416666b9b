#pragma once

#include <windows.h>

#include "common/media_check_call.h"
#include "dialog/presenter/media_check_presenter.h"
#include "dialog/win32/modal_dialog.h"
#include "dialog/win32/window_handles.h"
#include "dialog/win32/window_prompt.h"

// The media check dialog: the list of the presentation's media objects and their files
// with their states, the line under it, "Collect into folder..." and "Close". What it
// shows is the presenter's; the collection runs on this thread with a progress window.
class MediaCheckDialog : public ModalDialog {
 public:
  MediaCheckDialog(MediaCheckPresenter& presenter, const MediaCheckCallbacks* callbacks);

  // Creates the dialog, hidden, owned by `owner` (the host's window, or none).
  void Create(HWND owner);
  // Shows the dialog modally until it is closed; true when a collection was completed.
  bool Run();

 private:
  void OnCommand(int id, int code, HWND control) override;
  HBRUSH OnLabelColor(HDC, HWND) override { return nullptr; }
  void CreateControls();
  void ShowTexts();
  void ShowRows();
  void CollectClicked();
  bool AnsweredNames(CollectStep* step);
  void RunCollection();

  MediaCheckPresenter& presenter_;
  const MediaCheckCallbacks* callbacks_;
  WindowPrompt prompt_;
  unique_gdi_object font_;
  HWND list_ = nullptr, summary_ = nullptr, collect_ = nullptr, close_ = nullptr;
  bool collected_ = false;
};
