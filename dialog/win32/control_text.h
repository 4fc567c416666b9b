#pragma once

#include <windows.h>

#include <string>

// The texts of standard controls, between the core's bytes and the window system's
// UTF-16.

std::wstring WideTextOf(HWND control);
// In the system's code page.
std::string TextOf(HWND control);
// A path box's text as the core spells its paths: the short form where the system's
// code page cannot spell the name.
std::string PathTextOf(HWND control);
void SetText(HWND control, const std::string& text, unsigned code_page);

void SetCheck(HWND box, bool checked);
bool IsChecked(HWND box);

// Sets a flag for the life of the scope and puts back what it held: the controls are
// being set from the data, so their notifications are echoes.
class UpdatingControls {
 public:
  explicit UpdatingControls(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
  ~UpdatingControls() { flag_ = outer_; }
  UpdatingControls(const UpdatingControls&) = delete;
  UpdatingControls& operator=(const UpdatingControls&) = delete;

 private:
  bool& flag_;
  bool outer_;
};
