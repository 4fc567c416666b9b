#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "platform/win32/com/com_ptr.h"
#include "vanhost/powerpoint_versions.h"
#include "vanhost/ribbon_reader.h"

// The add-in's part of the stand-in's ribbon, as Office plays it: asks the add-in for
// IRibbonExtensibility, takes its customUI for PowerPoint's ribbon and reads it
// (ribbon_reader.h), fetches each button's picture through its getImage callback, and
// presses a button by calling its onAction, each callback by name through the add-in's
// IDispatch with a stand-in IRibbonControl.
class HostRibbon {
 public:
  // Nothing is asked of an add-in without IRibbonExtensibility, nor for a version
  // without a ribbon. `context` is what a control's Context gives: the window.
  void Load(IUnknown* addin, const PowerPointVersion& version, IDispatch* context);

  bool loaded() const { return loaded_; }
  const RibbonSeen& seen() const { return seen_; }
  // The picture getImage gave a button, or null.
  HBITMAP Picture(std::size_t group, std::size_t button) const;

  // Calls the button's onAction and gives its outcome; false when there is no such button.
  bool Press(std::size_t group, std::size_t button, HRESULT* outcome);
  // Lets go of the add-in's callbacks and pictures; what was read stays.
  void ReleaseAddin() {
    callbacks_.reset();
    context_.reset();
    pictures_.clear();
  }

  // The first button of the add-in's groups.
  bool PressFirst(HRESULT* outcome) { return Press(0, 0, outcome); }

 private:
  HRESULT Call(const std::string& callback, const RibbonButtonSeen& button, VARIANT* result);
  void FetchPictures();

  bool loaded_ = false;
  ComPtr<IDispatch> callbacks_;
  ComPtr<IDispatch> context_;
  RibbonSeen seen_;
  std::vector<std::vector<ComPtr<IPicture>>> pictures_;
};
