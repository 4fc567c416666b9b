#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "platform/win32/com/com_ptr.h"
#include "support/fake_dispatch.h"

// PowerPoint as far as the add-in reaches it, built from automation objects of the
// test's own: the application, its presentation and window, the walk to the slide's
// shapes, the shapes that AddOLEObject makes and the two controls inside them.
class FakePowerPoint {
 public:
  struct Added {
    std::vector<Variant> arguments;  // of AddOLEObject, in order
    std::vector<std::string> properties;  // "Movie=...", "Width=330", in the order set
    bool deleted = false;
  };

  FakePowerPoint();
  FakePowerPoint(const FakePowerPoint&) = delete;
  FakePowerPoint& operator=(const FakePowerPoint&) = delete;

  IDispatch* application() const { return application_.get(); }

  std::string path;           // what Presentation.Path answers
  std::wstring full_name;     // what Presentation.FullName answers
  HRESULT save_result = S_OK;
  int saves = 0;
  // "Object.Member" names whose calls fail with E_FAIL: "Window.Selection",
  // "Control.settings", ...
  std::set<std::string> failing;

  // Every call in order, as "Get Presentation.Path", "Call Shapes.AddOLEObject".
  std::vector<std::string> log;
  std::vector<Added> added;

 private:
  ComPtr<IDispatch> Control(const std::string& class_name, std::size_t shape);
  ComPtr<IDispatch> Shape(std::size_t index, const std::string& class_name);
  HRESULT Enter(const std::string& call);

  ComPtr<IDispatch> application_;
};
