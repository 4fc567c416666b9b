/*
 * Tests DispatchCommandBars, the late-bound wrappers over command bars, against a tree of
 * FakeDispatch objects. The tree runs from the application to CommandBars (Item 1 is the menu bar,
 * Item 2 is "Standard") to Controls collections whose Add returns one button fake, with a fourth
 * menu that accepts the popup interface. Most handlers return Fail(member), so setting failing_
 * makes only that member fail with E_FAIL, and the GuardedCallChecker then puts a question
 * carrying the call's text to the prompt. The button logs every property put into set_ and exposes
 * FakeButtonEvents as its connection point container.
 */
#include "addin/win32/command_bars_dispatch.h"

#include <gtest/gtest.h>
#include <ocidl.h>

#include <string>
#include <vector>

#include "common/ports/error_text.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_prompt.h"
#include "platform/win32/com/com_ptr.h"
#include "support/fake_button_events.h"
#include "support/fake_dispatch.h"

namespace {

// CommandBarPopup: the interface a menu answers and a button does not.
const IID kIidCommandBarPopup = {0x000C030A, 0x0000, 0x0000,
                                 {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

using namespace office;

// Builds a getter that returns S_OK with a copy of the captured value.
FakeDispatch::Member Returning(Variant value) {
  return [value](const std::vector<Variant>&, Variant* result) {
    *result = value;
    return S_OK;
  };
}

// Office's command bars: "Standard" and the menu bar, whose fourth menu takes new items.
class CommandBarsDispatchTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    auto button = MakeCom<FakeDispatch>();
    // button_ does not own the fake. Ownership travels through owned_button, which the Add handler
    // captures.
    button_ = button.get();
    // Each put is logged as "Name=text". A value that fails to convert is still logged, with empty
    // text.
    for (const char* property : {"Caption", "TooltipText", "Tag", "Visible", "Enabled", "Style"})
      button->OnPut(property, [this, property](const Variant& value) {
        std::string text;
        value.ToAnsi(&text);
        set_.push_back(std::string(property) + "=" + text);
        return S_OK;
      });
    button->OnCall("PasteFace", [this](const std::vector<Variant>&, Variant*) {
      set_.push_back("PasteFace");
      return S_OK;
    });
    // QueryInterface for IConnectionPointContainer on the button answers events_, which the advise
    // test reads back.
    button->Expose(IID_IConnectionPointContainer, static_cast<IConnectionPointContainer*>(&events_));
    ComPtr<IDispatch> owned_button = button;

    auto items = MakeCom<FakeDispatch>();
    // The handlers capture ComPtr copies, so each fake keeps its children alive and the whole tree
    // goes when application_ is reset.
    items->OnCall("Add", [this, owned_button](const std::vector<Variant>& args, Variant* result) {
      add_args_ = args;
      *result = Variant(owned_button.get());
      // The result is written before Fail decides the code, so a failing Add still comes with a
      // value set.
      return Fail("Add");
    });
    ComPtr<IDispatch> owned_items = items;
    auto popup = MakeCom<FakeDispatch>();
    // Only the popup accepts kIidCommandBarPopup, so IsPopup is true for it and false for the
    // button.
    popup->AcceptInterface(kIidCommandBarPopup);
    popup->OnGet("Control", Returning(Variant(popup.get())))
        .OnGet("Controls", [this, owned_items](const std::vector<Variant>&, Variant* result) {
          *result = Variant(owned_items.get());
          return Fail("Controls");
        });
    ComPtr<IDispatch> owned_popup = popup;

    auto menus = MakeCom<FakeDispatch>();
    menus->OnGet("Count", Returning(Variant(int32_t{4})));
    menus->OnGet("Item", [this, owned_popup](const std::vector<Variant>& args, Variant* result) {
      int32_t position = 0;
      // Only the one-based index 4 is served, and anything else is E_INVALIDARG.
      if (args.size() != 1 || !args[0].ToInt32(&position) || position != 4) return E_INVALIDARG;
      *result = Variant(owned_popup.get());
      return Fail("Item");
    });
    ComPtr<IDispatch> owned_menus = menus;

    // Both bars come from this factory. Standard gets the same items collection as the popup, so
    // an Add on either returns the button fake.
    auto bar = [this](const char* name, ComPtr<IDispatch> controls) {
      auto b = MakeCom<FakeDispatch>();
      std::string bar_name = name;
      b->OnGet("Name", [this, bar_name](const std::vector<Variant>&, Variant* result) {
           *result = Variant(bar_name);
           return Fail("Name");
         })
          .OnGet("Controls", [this, controls](const std::vector<Variant>&, Variant* result) {
            *result = Variant(controls.get());
            return Fail("Controls");
          });
      return ComPtr<IDispatch>(b);
    };
    ComPtr<IDispatch> standard = bar("Standard", owned_items);
    ComPtr<IDispatch> menu_bar = bar("Menu Bar", owned_menus);

    auto bars = MakeCom<FakeDispatch>();
    bars->OnGet("Count", [this](const std::vector<Variant>&, Variant* result) {
           *result = Variant(int32_t{2});
           return Fail("Count");
         })
        .OnGet("Item",
               [standard, menu_bar](const std::vector<Variant>& args, Variant* result) {
                 int32_t index = 0;
                 if (args.size() != 1 || !args[0].ToInt32(&index)) return E_INVALIDARG;
                 if (index == 1) *result = Variant(menu_bar.get());
                 else if (index == 2) *result = Variant(standard.get());
                 else return E_INVALIDARG;
                 return S_OK;
               })
        .OnGet("ActiveMenuBar", Returning(Variant(menu_bar.get())));
    ComPtr<IDispatch> owned_bars = bars;
    auto application = MakeCom<FakeDispatch>();
    application->OnGet("CommandBars", Returning(Variant(owned_bars.get())));
    application_ = application;
  }
  void TearDown() override {
    application_.reset();
    CoUninitialize();
  }

  // E_FAIL comes only for the member named by failing_. While it is empty, every member succeeds.
  HRESULT Fail(const std::string& member) { return member == failing_ ? E_FAIL : S_OK; }

  std::unique_ptr<CommandBars> Bars() {
    std::unique_ptr<CommandBars> bars;
    // The fixture's checker_ uses prompt_, which the tests expect to stay unasked while nothing
    // fails.
    EXPECT_EQ(DispatchCommandBars(application_.get(), checker_, &bars), kOk);
    return bars;
  }

  FakeButtonEvents events_;
  ComPtr<IDispatch> application_;
  FakeDispatch* button_ = nullptr;
  std::vector<Variant> add_args_;
  std::vector<std::string> set_;
  std::string failing_;
  FakePrompt prompt_;
  FakeDebugger debugger_;
  // Declared after prompt_ and debugger_, so both are already constructed when checker_ binds to
  // them.
  GuardedCallChecker checker_{prompt_, SystemErrorText(), debugger_};
};

}  // namespace

TEST_F(CommandBarsDispatchTest, FindsTheStandardBarAndAddsATemporaryButtonAtItsEnd) {
  std::unique_ptr<CommandBars> bars = Bars();
  ASSERT_NE(bars, nullptr);
  int32_t count = 0;
  ASSERT_EQ(bars->Count(&count), kOk);
  ASSERT_EQ(count, 2);
  std::unique_ptr<CommandBar> bar;
  std::string name;
  ASSERT_EQ(bars->Item(2, &bar), kOk);
  ASSERT_EQ(bar->Name(&name), kOk);
  EXPECT_EQ(name, "Standard");

  std::unique_ptr<CommandBarControls> controls;
  std::unique_ptr<CommandBarControl> button;
  ASSERT_EQ(bar->GetControls(&controls), kOk);
  ASSERT_EQ(controls->Add(kButtonControlType, true, &button), kOk);
  ASSERT_NE(button, nullptr);
  // Add gets five arguments: the type, three that are left out, and Temporary.
  ASSERT_EQ(add_args_.size(), 5u) << "Type, Id, Parameter, Before, Temporary";
  int32_t type = 0;
  EXPECT_TRUE(add_args_[0].ToInt32(&type) && type == 1);
  for (int i = 1; i <= 3; ++i) {
    // Left-out optional arguments travel as VT_ERROR with DISP_E_PARAMNOTFOUND, the automation
    // convention for a missing argument.
    EXPECT_EQ(add_args_[i].type(), VT_ERROR) << i;
    EXPECT_EQ(add_args_[i].get().scode, DISP_E_PARAMNOTFOUND) << i << " is left out";
  }
  EXPECT_EQ(add_args_[4].type(), VT_I2) << "Temporary is a 2-byte integer";
  // -1 is VARIANT_TRUE carried as a VT_I2.
  EXPECT_EQ(add_args_[4].get().iVal, -1);

  EXPECT_EQ(button->SetCaption("Vantorelle"), kOk);
  EXPECT_EQ(button->SetTooltipText("Insert Flash, Player or Explorer"), kOk);
  EXPECT_EQ(button->SetStyle(kIconAndCaptionStyle), kOk);
  EXPECT_EQ(button->PasteFace(), kOk);
  // Only the members actually set appear, in call order, and kIconAndCaptionStyle arrives as 3.
  EXPECT_EQ(set_, (std::vector<std::string>{"Caption=Vantorelle",
                                            "TooltipText=Insert Flash, Player or Explorer",
                                            "Style=3", "PasteFace"}));
  EXPECT_TRUE(prompt_.questions().empty());
}

TEST_F(CommandBarsDispatchTest, ReachesTheItemsOfTheFourthMenu) {
  std::unique_ptr<CommandBar> menu_bar;
  std::unique_ptr<CommandBarControls> menus, items;
  std::unique_ptr<CommandBarControl> menu, popup;
  ASSERT_EQ(Bars()->ActiveMenuBar(&menu_bar), kOk);
  ASSERT_EQ(menu_bar->GetControls(&menus), kOk);
  int32_t count = 0;
  EXPECT_EQ(menus->Count(&count), kOk);
  EXPECT_EQ(count, 4);
  // Item 4 of the menus returns the popup, and GetControl then reads its Control getter, which
  // returns the popup itself.
  ASSERT_EQ(menus->Item(4, &menu), kOk);
  ASSERT_EQ(menu->GetControl(&popup), kOk);
  EXPECT_TRUE(popup->IsPopup());
  ASSERT_EQ(popup->GetControls(&items), kOk);
  std::unique_ptr<CommandBarControl> item;
  // The popup's Controls is the shared items collection, so Add yields the button fake, which
  // refuses the popup interface.
  EXPECT_EQ(items->Add(kButtonControlType, true, &item), kOk);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->IsPopup()) << "a button is no menu";
}

TEST_F(CommandBarsDispatchTest, TheGuardedCallsReportTheirOwnCallText) {
  const struct {
    const char* member;
    const char* call_text;
  } cases[] = {
      {"Count", "this->get_Count((int*)&pcToolbars)"},
      {"Name", "this->get_Name((BSTR*)&pbstrName)"},
      {"Controls", "this->get_Controls(&ppcbcs)"},
      {"Add", "this->Add(Type, Id, Parameter, Before, Temporary, "
              "(Office_tlb::CommandBarControl**)&ppcbc)"},
      {"Item", "this->get_Item(Index, (Office_tlb::CommandBarControl**)&ppcbc)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    failing_ = c.member;
    // A fresh prompt and checker for each case keep one member's questions out of the next case.
    FakePrompt prompt;
    for (int i = 0; i < 3; ++i) prompt.QueueAnswer(PromptAnswer::kNo);
    GuardedCallChecker checker(prompt, SystemErrorText(), debugger_);
    std::unique_ptr<CommandBars> bars;
    ASSERT_EQ(DispatchCommandBars(application_.get(), checker, &bars), kOk);
    int32_t count = 0;
    std::string name;
    std::unique_ptr<CommandBar> bar, menu_bar;
    std::unique_ptr<CommandBarControls> controls, menus;
    std::unique_ptr<CommandBarControl> added, menu;
    // Return codes are ignored here, because only the question texts are checked afterwards.
    bars->Count(&count);
    bars->Item(2, &bar);
    bar->Name(&name);
    // GetControls is checked because, when failing_ is "Controls", it fails and there is no
    // collection to call Add or Item on.
    if (SUCCEEDED(bar->GetControls(&controls))) controls->Add(kButtonControlType, true, &added);
    bars->ActiveMenuBar(&menu_bar);
    if (SUCCEEDED(menu_bar->GetControls(&menus))) menus->Item(4, &menu);
    ASSERT_FALSE(prompt.questions().empty());
    for (const FakePrompt::Message& question : prompt.questions()) {
      // Each question must begin with the quoted call text and a colon, and must name the source
      // file after " @ ".
      const std::string start = std::string("'") + c.call_text + "': ";
      EXPECT_EQ(question.text.compare(0, start.size(), start), 0) << question.text;
      EXPECT_NE(question.text.find(" @ command_bars_dispatch.cpp/"), std::string::npos);
    }
  }
}

TEST_F(CommandBarsDispatchTest, ConnectsAndDisconnectsTheButtonsClick) {
  std::unique_ptr<CommandBar> bar;
  std::unique_ptr<CommandBarControls> controls;
  std::unique_ptr<CommandBarControl> button;
  std::unique_ptr<CommandBars> bars = Bars();
  ASSERT_EQ(bars->Item(2, &bar), kOk);
  ASSERT_EQ(bar->GetControls(&controls), kOk);
  ASSERT_EQ(controls->Add(kButtonControlType, true, &button), kOk);

  ComPtr<IDispatch> owned_sink = MakeCom<FakeDispatch>();
  DWORD cookie = 0;
  // Advising finds the button's connection point container, events_, which records the sink, and
  // unadvising with the cookie clears it.
  ASSERT_EQ(AdviseButtonEvents(*button, owned_sink.get(), &cookie), S_OK);
  EXPECT_EQ(events_.sink, owned_sink.get());
  EXPECT_EQ(UnadviseButtonEvents(*button, cookie), S_OK);
  EXPECT_EQ(events_.sink, nullptr);
}
