#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "addin/guarded_call.h"
#include "addin/office/office_model.h"

// An in-memory PowerPoint with one presentation and one slide. Every call on any of
// its objects is written to a journal in the order made, as "Object.Member" or
// "Object.Member argument", so a test can compare the whole sequence. Any call can be
// made to fail: the n-th call of the run, or every call of a member; a member can also
// report success and hand back no object. Given a checker, the fake guards the calls
// that the real model's wrappers guard.
class FakeOffice : public office::Application {
 public:
  struct SlideShape {
    office::OleObjectArguments creation;
    std::vector<std::pair<std::string, std::string>> properties;  // in the order set
    float width = 0;
    float height = 0;
    bool deleted = false;
  };

  void set_presentation_path(std::string path) { path_ = std::move(path); }
  void GuardWith(GuardedCallChecker* checker) { guard_ = checker; }

  // The `index`-th call (0 for the first) returns a failure code.
  void FailCallAt(std::size_t index) { fail_at_ = index; }
  // Every call of `member` ("Shape.Width", "Presentation.Save") returns a failure code.
  void FailMember(const std::string& member) { failing_.insert(member); }
  // Every call of `member` succeeds but gives no object.
  void GiveNothingFrom(const std::string& member) { empty_.insert(member); }

  // Shared with other fakes, so that their calls fall into the same sequence.
  std::vector<std::string>& journal() { return journal_; }
  const std::vector<std::string>& journal() const { return journal_; }
  std::size_t saves() const { return saves_; }
  const std::vector<SlideShape>& all_shapes() const { return shapes_; }
  std::vector<SlideShape> shapes_on_slide() const {
    std::vector<SlideShape> live;
    for (const SlideShape& shape : shapes_)
      if (!shape.deleted) live.push_back(shape);
    return live;
  }

  office::HResult ActivePresentation(std::unique_ptr<office::Presentation>* out) override {
    return Give<PresentationObject>("Application.ActivePresentation", "", out);
  }
  office::HResult ActiveWindow(std::unique_ptr<office::DocumentWindow>* out) override {
    return Give<WindowObject>("Application.ActiveWindow", "", out);
  }

 private:
  office::HResult Call(const std::string& member, const std::string& argument) {
    std::size_t index = journal_.size();
    journal_.push_back(argument.empty() ? member : member + " " + argument);
    if (fail_at_ && *fail_at_ == index) return office::kFail;
    if (failing_.count(member)) return office::kFail;
    return office::kOk;
  }

  // Calls that hand back an object of type T, made with (this, shape).
  template <typename T, typename Out>
  office::HResult Give(const std::string& member, const std::string& argument, Out* out,
                       std::size_t shape = 0) {
    out->reset();
    office::HResult status = Call(member, argument);
    if (office::Failed(status) || empty_.count(member)) return status;
    *out = std::make_unique<T>(this, shape);
    return status;
  }

  static std::string Text(const std::string& value) { return "\"" + value + "\""; }
  static std::string Flag(bool value) { return value ? "true" : "false"; }
  static std::string Points(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }

  office::HResult SetProperty(std::size_t shape, const std::string& object,
                              const std::string& name, const std::string& value) {
    office::HResult status = Call(object + "." + name, value);
    if (!office::Failed(status)) shapes_[shape].properties.emplace_back(name, value);
    return status;
  }

  struct Part {
    Part(FakeOffice* office, std::size_t shape) : office(office), shape(shape) {}
    FakeOffice* office;
    std::size_t shape;
  };

  struct SettingsObject : Part, office::MediaPlayerSettings {
    using Part::Part;
    office::HResult SetAutoStart(bool value) override {
      return office->SetProperty(shape, "Settings", "autoStart", Flag(value));
    }
  };
  struct MediaPlayerObject : Part, office::MediaPlayer {
    using Part::Part;
    office::HResult SetUrl(const std::string& url) override {
      return office->SetProperty(shape, "MediaPlayer", "URL", Text(url));
    }
    office::HResult Settings(std::unique_ptr<office::MediaPlayerSettings>* out) override {
      office::HResult status = office->Give<SettingsObject>("MediaPlayer.settings", "", out, shape);
      if (!office->guard_) return status;
      return VANTORELLE_GUARDED(*office->guard_, "this->get_settings(&ppSettings)", status);
    }
  };
  struct FlashObject : Part, office::ShockwaveFlash {
    using Part::Part;
    office::HResult SetMovie(const std::string& movie) override {
      return office->SetProperty(shape, "Flash", "Movie", Text(movie));
    }
    office::HResult SetBase(const std::string& base) override {
      return office->SetProperty(shape, "Flash", "Base", Text(base));
    }
    office::HResult SetEmbedMovie(bool embed) override {
      return office->SetProperty(shape, "Flash", "EmbedMovie", Flag(embed));
    }
  };
  struct ControlObjectImpl : Part, office::ControlObject {
    using Part::Part;
    office::HResult QueryShockwaveFlash(std::unique_ptr<office::ShockwaveFlash>* out) override {
      return Query<FlashObject>("IShockwaveFlash", "ShockwaveFlash.ShockwaveFlash.1", out);
    }
    office::HResult QueryMediaPlayer(std::unique_ptr<office::MediaPlayer>* out) override {
      return Query<MediaPlayerObject>("IWMPPlayer4", "WMPlayer.OCX.7", out);
    }
    template <typename T, typename Out>
    office::HResult Query(const std::string& name, const std::string& class_name, Out* out) {
      office::HResult status = office->Give<T>("Control.QueryInterface", name, out, shape);
      if (office::Failed(status) || office->shapes_[shape].creation.class_name == class_name)
        return status;
      out->reset();
      return office::kNoInterface;
    }
  };
  struct OleFormatObject : Part, office::OleFormat {
    using Part::Part;
    office::HResult Object(std::unique_ptr<office::ControlObject>* out) override {
      return office->Give<ControlObjectImpl>("OLEFormat.Object", "", out, shape);
    }
  };
  struct ShapeObject : Part, office::Shape {
    using Part::Part;
    office::HResult GetOleFormat(std::unique_ptr<office::OleFormat>* out) override {
      return office->Give<OleFormatObject>("Shape.OLEFormat", "", out, shape);
    }
    office::HResult SetWidth(float points) override {
      office::HResult status = office->Call("Shape.Width", Points(points));
      if (!office::Failed(status)) office->shapes_[shape].width = points;
      return status;
    }
    office::HResult SetHeight(float points) override {
      office::HResult status = office->Call("Shape.Height", Points(points));
      if (!office::Failed(status)) office->shapes_[shape].height = points;
      return status;
    }
    office::HResult Delete() override {
      office::HResult status = office->Call("Shape.Delete", "");
      if (!office::Failed(status)) office->shapes_[shape].deleted = true;
      return status;
    }
  };
  struct ShapesObject : Part, office::Shapes {
    using Part::Part;
    office::HResult AddOleObject(const office::OleObjectArguments& a,
                                 std::unique_ptr<office::Shape>* out) override {
      std::string arguments = Points(a.left) + ", " + Points(a.top) + ", " + Points(a.width) +
                              ", " + Points(a.height) + ", " + Text(a.class_name) + ", " +
                              Text(a.file_name) + ", " + Flag(a.display_as_icon) + ", " +
                              Text(a.icon_file_name) + ", " + std::to_string(a.icon_index) +
                              ", " + Text(a.icon_label) + ", " + Flag(a.link);
      std::size_t index = office->shapes_.size();
      office::HResult status =
          office->Give<ShapeObject>("Shapes.AddOLEObject", arguments, out, index);
      if (office::Failed(status) || !*out) return status;
      SlideShape added;
      added.creation = a;
      added.width = a.width;
      added.height = a.height;
      office->shapes_.push_back(added);
      return status;
    }
  };
  struct SlideRangeObject : Part, office::SlideRange {
    using Part::Part;
    office::HResult GetShapes(std::unique_ptr<office::Shapes>* out) override {
      return office->Give<ShapesObject>("SlideRange.Shapes", "", out);
    }
  };
  struct SelectionObject : Part, office::Selection {
    using Part::Part;
    office::HResult GetSlideRange(std::unique_ptr<office::SlideRange>* out) override {
      return office->Give<SlideRangeObject>("Selection.SlideRange", "", out);
    }
  };
  struct WindowObject : Part, office::DocumentWindow {
    using Part::Part;
    office::HResult GetSelection(std::unique_ptr<office::Selection>* out) override {
      return office->Give<SelectionObject>("DocumentWindow.Selection", "", out);
    }
  };
  struct PresentationObject : Part, office::Presentation {
    using Part::Part;
    office::HResult Path(std::string* path) override {
      office::HResult status = office->Call("Presentation.Path", "");
      path->clear();
      if (!office::Failed(status)) *path = office->path_;
      return status;
    }
    office::HResult Save() override {
      office::HResult status = office->Call("Presentation.Save", "");
      if (!office::Failed(status)) ++office->saves_;
      return status;
    }
  };

  std::string path_;
  GuardedCallChecker* guard_ = nullptr;
  std::vector<std::string> journal_;
  std::optional<std::size_t> fail_at_;
  std::set<std::string> failing_;
  std::set<std::string> empty_;
  std::size_t saves_ = 0;
  std::vector<SlideShape> shapes_;
};
