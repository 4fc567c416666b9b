/*
 * Lets tests drive command-bar code against an in-memory tree of bars, menus and controls held in
 * one Model. Every wrapper the fakes hand out shares that Model, and each call goes through
 * Model::Step. Step logs the call's line and throws CommandAbandoned when the line equals
 * `abandoned`; otherwise it returns the HResult listed for that line in `failures`, or kOk.
 * Wrappers point at shared Controls lists, so a control added through one wrapper is seen through
 * every other one and in the Model.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addin/guarded_call.h"
#include "addin/office/command_bars.h"

// Office's command bars in memory. Every call is written to one log as
// "<object>.<member>[=value]" in the order made; a call can be made to fail, or to be
// abandoned by the user as a failed guarded call is. Controls that Add makes are named
// "control1", "control2", ... in the order made.
class FakeCommandBars : public office::CommandBars {
 public:
  struct Controls;
  struct Control {
    std::string name;
    bool is_popup = false;
    std::shared_ptr<Controls> items;  // a menu's
  };
  // A list of controls with the name that begins its log lines: the bar's or the menu's name.
  struct Controls {
    std::string owner;
    std::vector<std::shared_ptr<Control>> controls;
  };
  struct Bar {
    std::string name;
    std::shared_ptr<Controls> controls;
  };
  // Held through shared_ptr, so the test and every wrapper read and change the same state.
  struct Model {
    std::vector<Bar> bars;
    Bar menu_bar;
    // False makes ActiveMenuBar succeed without handing out a bar.
    bool has_menu_bar = true;
    std::vector<std::string> log;
    std::map<std::string, office::HResult> failures;
    std::string abandoned;  // the call the user gives up at
    // Numbers the controls that Add makes, counted across all lists.
    int made = 0;

    // The line is logged before the abandon check, so an abandoned call is still the log's last
    // line.
    office::HResult Step(const std::string& line) {
      log.push_back(line);
      if (line == abandoned) throw CommandAbandoned(line);
      auto failure = failures.find(line);
      return failure == failures.end() ? office::kOk : failure->second;
    }
  };

  // PowerPoint's bars: a few toolbars, "Standard" the second of them, and a menu bar
  // whose fourth menu is "Insert" with two items.
  static std::shared_ptr<Model> PowerPointModel() {
    auto model = std::make_shared<Model>();
    for (const char* name : {"Menu Bar", "Standard", "Formatting"})
      model->bars.push_back({name, std::make_shared<Controls>(Controls{name, {}})});
    // The menu bar shares the controls list of bars[0], so menus reached through Item(1) and
    // through ActiveMenuBar are the same objects.
    model->menu_bar = {"Menu Bar", model->bars[0].controls};
    // Insert is fourth in this order; each menu, not only Insert, gets the same two items.
    for (const char* name : {"File", "Edit", "View", "Insert", "Format"}) {
      auto menu = std::make_shared<Control>(Control{name, true, nullptr});
      menu->items = std::make_shared<Controls>(Controls{name, {}});
      for (const char* item : {"New Slide", "Picture"})
        menu->items->controls.push_back(std::make_shared<Control>(Control{item, false, nullptr}));
      model->menu_bar.controls->controls.push_back(menu);
    }
    return model;
  }

  explicit FakeCommandBars(std::shared_ptr<Model> model) : model_(std::move(model)) {}

  office::HResult Count(int32_t* count) override {
    *count = static_cast<int32_t>(model_->bars.size());
    // The count is written before Step, so it is set even when the call is made to fail.
    return model_->Step("CommandBars.Count");
  }
  office::HResult Item(int32_t index, std::unique_ptr<office::CommandBar>* bar) override {
    // Indexes are 1-based; an index out of range is logged first and then fails with kFail.
    const office::HResult status = model_->Step("CommandBars.Item=" + std::to_string(index));
    if (office::Failed(status) || index < 1 || index > static_cast<int32_t>(model_->bars.size()))
      return office::Failed(status) ? status : office::kFail;
    *bar = std::make_unique<FakeBar>(model_, model_->bars[index - 1]);
    return status;
  }
  office::HResult ActiveMenuBar(std::unique_ptr<office::CommandBar>* bar) override {
    const office::HResult status = model_->Step("CommandBars.ActiveMenuBar");
    // A failed call leaves *bar untouched.
    if (!office::Failed(status) && model_->has_menu_bar)
      *bar = std::make_unique<FakeBar>(model_, model_->menu_bar);
    return status;
  }

 private:
  class FakeControls;

  class FakeControl : public office::CommandBarControl {
   public:
    FakeControl(std::shared_ptr<Model> model, std::shared_ptr<Control> control)
        : model_(std::move(model)), control_(std::move(control)) {}
    const std::string& name() const { return control_->name; }

    office::HResult SetCaption(const std::string& text) override { return Set("Caption", text); }
    office::HResult SetTooltipText(const std::string& text) override {
      return Set("TooltipText", text);
    }
    office::HResult SetTag(const std::string& tag) override { return Set("Tag", tag); }
    office::HResult SetVisible(bool visible) override { return Set("Visible", Flag(visible)); }
    office::HResult SetEnabled(bool enabled) override { return Set("Enabled", Flag(enabled)); }
    office::HResult SetStyle(int32_t style) override { return Set("Style", std::to_string(style)); }
    office::HResult PasteFace() override { return model_->Step(name() + ".PasteFace"); }
    office::HResult GetControl(std::unique_ptr<office::CommandBarControl>* control) override {
      const office::HResult status = model_->Step(name() + ".Control");
      // The result is a new wrapper on the same Control.
      if (!office::Failed(status)) *control = std::make_unique<FakeControl>(model_, control_);
      return status;
    }
    office::HResult GetControls(std::unique_ptr<office::CommandBarControls>* controls) override {
      const office::HResult status = model_->Step(name() + ".Controls");
      // A control made without items, such as any control from Add, fails here with kFail.
      if (office::Failed(status) || !control_->items)
        return office::Failed(status) ? status : office::kFail;
      *controls = std::make_unique<FakeControls>(model_, control_->items);
      return status;
    }
    bool IsPopup() override {
      // The result of Step is ignored: a configured failure does not change the answer, and only
      // abandoning the call stops it.
      model_->Step(name() + ".IsPopup");
      return control_->is_popup;
    }

   private:
    static std::string Flag(bool value) { return value ? "true" : "false"; }
    office::HResult Set(const char* property, const std::string& value) {
      return model_->Step(name() + "." + property + "=" + value);
    }
    std::shared_ptr<Model> model_;
    std::shared_ptr<Control> control_;
  };

  class FakeControls : public office::CommandBarControls {
   public:
    FakeControls(std::shared_ptr<Model> model, std::shared_ptr<Controls> controls)
        : model_(std::move(model)), controls_(std::move(controls)) {}
    office::HResult Count(int32_t* count) override {
      *count = static_cast<int32_t>(controls_->controls.size());
      return model_->Step(controls_->owner + ".Controls.Count");
    }
    office::HResult Item(int32_t position,
                         std::unique_ptr<office::CommandBarControl>* control) override {
      const office::HResult status =
          model_->Step(controls_->owner + ".Controls.Item=" + std::to_string(position));
      if (office::Failed(status)) return status;
      if (position < 1 || position > static_cast<int32_t>(controls_->controls.size()))
        return office::kFail;
      *control = std::make_unique<FakeControl>(model_, controls_->controls[position - 1]);
      return status;
    }
    office::HResult Add(int32_t type, bool temporary,
                        std::unique_ptr<office::CommandBarControl>* control) override {
      const office::HResult status =
          model_->Step(controls_->owner + ".Controls.Add=" + std::to_string(type) +
                       (temporary ? ",temporary" : ""));
      if (office::Failed(status)) return status;
      // The counter is incremented first, so the first control made is "control1". It is appended
      // to the shared list and is never a popup.
      auto made = std::make_shared<Control>(
          Control{"control" + std::to_string(++model_->made), false, nullptr});
      controls_->controls.push_back(made);
      *control = std::make_unique<FakeControl>(model_, made);
      return status;
    }

   private:
    std::shared_ptr<Model> model_;
    std::shared_ptr<Controls> controls_;
  };

  class FakeBar : public office::CommandBar {
   public:
    // The Bar is copied, but its controls list is shared, so controls added through this bar reach
    // the Model.
    FakeBar(std::shared_ptr<Model> model, Bar bar) : model_(std::move(model)), bar_(std::move(bar)) {}
    office::HResult Name(std::string* name) override {
      *name = bar_.name;
      // As with Count, the name is written even when the call is made to fail.
      return model_->Step(bar_.name + ".Name");
    }
    office::HResult GetControls(std::unique_ptr<office::CommandBarControls>* controls) override {
      const office::HResult status = model_->Step(bar_.name + ".Controls");
      if (!office::Failed(status)) *controls = std::make_unique<FakeControls>(model_, bar_.controls);
      return status;
    }
    office::HResult SetVisible(bool visible) override {
      return model_->Step(bar_.name + ".Visible=" + (visible ? "true" : "false"));
    }

   private:
    std::shared_ptr<Model> model_;
    Bar bar_;
  };

  std::shared_ptr<Model> model_;
};
