#pragma once

#include <windows.h>

#include <functional>

// A label (a static control made with SS_NOTIFY) that acts as a link: the pointer over
// it is the hand, and entering and leaving it are told, so that its window can draw it
// lit. A click comes to the window as the label's STN_CLICKED.
class LinkLabel {
 public:
  LinkLabel() = default;
  ~LinkLabel();
  LinkLabel(const LinkLabel&) = delete;
  LinkLabel& operator=(const LinkLabel&) = delete;

  // Takes over `label`'s pointer; `hover_changed` is called with true on entering it
  // and false on leaving.
  void Attach(HWND label, std::function<void(bool hovered)> hover_changed);
  HWND handle() const { return label_; }
  bool hovered() const { return hovered_; }

 private:
  static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void SetHovered(bool hovered);

  HWND label_ = nullptr;
  bool hovered_ = false;
  std::function<void(bool)> hover_changed_;
};
