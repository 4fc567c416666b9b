#pragma once

#include <windows.h>

#include "platform/win32/window_base.h"
#include "vanhost/host_ribbon.h"
#include "vanhost/powerpoint_versions.h"

// The stand-in's ribbon, for the versions that have one: the tab row with Insert chosen,
// then the Insert tab's own groups (named only) and, at its end, the groups the add-in
// added, with each button's picture and label. Pressing an add-in button calls back.
class RibbonView : public WindowBase {
 public:
  static constexpr int kHeight = 120;

  RibbonView(const PowerPointVersion& version, HostRibbon& ribbon)
      : version_(version), ribbon_(ribbon) {}
  ~RibbonView() override;
  RibbonView(const RibbonView&) = delete;
  RibbonView& operator=(const RibbonView&) = delete;

  // A child of `parent`, kHeight high; the parent places it.
  bool Create(HWND parent);

  // A user's click on the `index`th button (from 0) of the add-in's groups, as the view
  // is painted now; false when it shows no such button.
  bool ClickButton(std::size_t index);

  void set_on_press(void (*press)(void* context, std::size_t group, std::size_t button),
                    void* context) {
    press_ = press;
    press_context_ = context;
  }

 private:
  struct Box {
    RECT rect;
    std::size_t group;
    std::size_t button;
  };

  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
  void Paint(HDC dc);
  int PaintTabs(HDC dc, const RECT& client);
  int PaintGroup(HDC dc, int left, int top, int bottom, const char* label, int width);
  int PaintAddinGroup(HDC dc, int left, int top, int bottom, std::size_t group);
  void PaintButton(HDC dc, const RECT& box, std::size_t group, std::size_t button);
  void PressAt(POINT point);

  const PowerPointVersion& version_;
  HostRibbon& ribbon_;
  HFONT font_ = nullptr;
  std::vector<Box> buttons_;  // where the add-in's buttons were painted
  void (*press_)(void*, std::size_t, std::size_t) = nullptr;
  void* press_context_ = nullptr;
};
