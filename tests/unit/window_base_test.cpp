// The one window base: messages reach the object the window was made for until the
// window's end, the object takes a window still there with it, and an exception from a
// handler becomes the error box while the window stays.
#include "platform/win32/window_base.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "gtest/gtest.h"
#include "platform/win32/this_module.h"

namespace {

constexpr wchar_t kClass[] = L"VantorelleWindowBaseTest";
constexpr UINT kAsk = WM_APP + 7;   // answered with 42
constexpr UINT kFail = WM_APP + 8;  // its handler throws

class TestWindow : public WindowBase {
 public:
  HWND Create() { return CreateOwnWindow({kClass, WS_POPUP, 0, {0, 0, 40, 30}}); }
  int gone = 0;

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kAsk) return 42;
    if (message == kFail) throw std::runtime_error("The handler failed.");
    return Default(message, wparam, lparam);
  }
  void OnWindowGone() override { ++gone; }
};

class WindowBaseTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(RegisterWindowBaseClass(kClass, nullptr), 0); }
  void TearDown() override { UnregisterClassW(kClass, ThisModule()); }
};

// The text of the error box that comes over `owner`, which is then closed with OK; empty
// when none comes within a few seconds.
std::wstring ErrorBoxTextThenOk(HWND owner) {
  for (int waited = 0; waited < 5000; waited += 20, Sleep(20)) {
    HWND box = FindWindowW(L"#32770", L"Vantorelle");
    wchar_t text[256] = L"";
    if (!box || GetWindow(box, GW_OWNER) != owner || !GetDlgItemTextW(box, 0xFFFF, text, 256))
      continue;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return text;
  }
  return std::wstring();
}

TEST_F(WindowBaseTest, MessagesReachTheObjectUntilTheWindowsEnd) {
  TestWindow window;
  HWND handle = window.Create();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(window.handle(), handle);
  EXPECT_EQ(SendMessageW(handle, kAsk, 0, 0), 42);
  DestroyWindow(handle);
  EXPECT_EQ(window.handle(), nullptr);
  EXPECT_EQ(window.gone, 1);
}

TEST_F(WindowBaseTest, TheObjectTakesItsWindowWithIt) {
  HWND handle = nullptr;
  {
    TestWindow window;
    handle = window.Create();
    ASSERT_NE(handle, nullptr);
  }
  EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WindowBaseTest, AnExceptionBecomesTheErrorBoxAndTheWindowStays) {
  TestWindow window;
  HWND handle = window.Create();
  ASSERT_NE(handle, nullptr);
  std::wstring told;
  std::thread closer([&] { told = ErrorBoxTextThenOk(handle); });
  EXPECT_EQ(SendMessageW(handle, kFail, 0, 0), 0);
  closer.join();
  EXPECT_EQ(told, L"The handler failed.");
  EXPECT_EQ(SendMessageW(handle, kAsk, 0, 0), 42);
  EXPECT_EQ(window.gone, 0);
}

}  // namespace
