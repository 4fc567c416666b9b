#include "memory_office/recording_office.h"

#include <cstdio>

namespace {

constexpr char kFlashClass[] = "ShockwaveFlash.ShockwaveFlash.1";
constexpr char kMediaPlayerClass[] = "WMPlayer.OCX.7";

std::string Text(const std::string& value) { return "\"" + value + "\""; }
std::string Flag(bool value) { return value ? "true" : "false"; }

std::string Points(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string JournalText(const RecordingOffice::PropertyValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return Flag(*flag);
  return Text(std::get<std::string>(value));
}

// Every object of the model is a view on the office and, below the shapes, on one
// shape of it, by index: the office outlives them all.
struct RecordingOffice::Part {
  Part(RecordingOffice* office, std::size_t shape) : office(office), shape(shape) {}
  RecordingOffice* office;
  std::size_t shape;
};

struct RecordingOffice::SettingsObject : Part, office::MediaPlayerSettings {
  using Part::Part;
  office::HResult SetAutoStart(bool value) override {
    return office->SetProperty(shape, "Settings", "autoStart", value);
  }
};

struct RecordingOffice::MediaPlayerObject : Part, office::MediaPlayer {
  using Part::Part;
  office::HResult SetUrl(const std::string& url) override {
    return office->SetProperty(shape, "MediaPlayer", "URL", url);
  }
  office::HResult Settings(std::unique_ptr<office::MediaPlayerSettings>* out) override {
    return office->SettingsAnswer(
        office->Give<SettingsObject>("MediaPlayer.settings", "", out, shape));
  }
};

struct RecordingOffice::FlashObject : Part, office::ShockwaveFlash {
  using Part::Part;
  office::HResult SetMovie(const std::string& movie) override {
    return office->SetProperty(shape, "Flash", "Movie", movie);
  }
  office::HResult SetBase(const std::string& base) override {
    return office->SetProperty(shape, "Flash", "Base", base);
  }
  office::HResult SetEmbedMovie(bool embed) override {
    return office->SetProperty(shape, "Flash", "EmbedMovie", embed);
  }
};

// A control answers only for the interface of the class it was created as.
struct RecordingOffice::ControlObjectImpl : Part, office::ControlObject {
  using Part::Part;
  office::HResult QueryShockwaveFlash(std::unique_ptr<office::ShockwaveFlash>* out) override {
    return Query<FlashObject>("IShockwaveFlash", kFlashClass, out);
  }
  office::HResult QueryMediaPlayer(std::unique_ptr<office::MediaPlayer>* out) override {
    return Query<MediaPlayerObject>("IWMPPlayer4", kMediaPlayerClass, out);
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

struct RecordingOffice::OleFormatObject : Part, office::OleFormat {
  using Part::Part;
  office::HResult Object(std::unique_ptr<office::ControlObject>* out) override {
    return office->Give<ControlObjectImpl>("OLEFormat.Object", "", out, shape);
  }
};

struct RecordingOffice::ShapeObject : Part, office::Shape {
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

struct RecordingOffice::ShapesObject : Part, office::Shapes {
  using Part::Part;
  office::HResult AddOleObject(const office::OleObjectArguments& a,
                               std::unique_ptr<office::Shape>* out) override {
    std::string arguments = Points(a.left) + ", " + Points(a.top) + ", " + Points(a.width) +
                            ", " + Points(a.height) + ", " + Text(a.class_name) + ", " +
                            Text(a.file_name) + ", " + Flag(a.display_as_icon) + ", " +
                            Text(a.icon_file_name) + ", " + std::to_string(a.icon_index) +
                            ", " + Text(a.icon_label) + ", " + Flag(a.link);
    std::size_t index = office->shapes_.size();
    office::HResult status = office->Give<ShapeObject>("Shapes.AddOLEObject", arguments, out, index);
    if (office::Failed(status) || !*out) return status;
    RecordedShape added;
    added.creation = a;
    added.width = a.width;
    added.height = a.height;
    office->shapes_.push_back(added);
    return status;
  }
};

struct RecordingOffice::SlideRangeObject : Part, office::SlideRange {
  using Part::Part;
  office::HResult GetShapes(std::unique_ptr<office::Shapes>* out) override {
    return office->Give<ShapesObject>("SlideRange.Shapes", "", out);
  }
};

struct RecordingOffice::SelectionObject : Part, office::Selection {
  using Part::Part;
  office::HResult GetSlideRange(std::unique_ptr<office::SlideRange>* out) override {
    return office->Give<SlideRangeObject>("Selection.SlideRange", "", out);
  }
};

struct RecordingOffice::WindowObject : Part, office::DocumentWindow {
  using Part::Part;
  office::HResult GetSelection(std::unique_ptr<office::Selection>* out) override {
    return office->Give<SelectionObject>("DocumentWindow.Selection", "", out);
  }
};

struct RecordingOffice::PresentationObject : Part, office::Presentation {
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

RecordingOffice::RecordingOffice() = default;
RecordingOffice::~RecordingOffice() = default;

office::HResult RecordingOffice::ActivePresentation(std::unique_ptr<office::Presentation>* out) {
  return Give<PresentationObject>("Application.ActivePresentation", "", out);
}

office::HResult RecordingOffice::ActiveWindow(std::unique_ptr<office::DocumentWindow>* out) {
  return Give<WindowObject>("Application.ActiveWindow", "", out);
}

office::HResult RecordingOffice::Answer(const std::string&, std::size_t) { return office::kOk; }

bool RecordingOffice::HandsBackObject(const std::string&) { return true; }

office::HResult RecordingOffice::SettingsAnswer(office::HResult status) { return status; }

office::HResult RecordingOffice::Call(const std::string& member, const std::string& argument) {
  std::size_t index = journal_.size();
  journal_.push_back(argument.empty() ? member : member + " " + argument);
  return Answer(member, index);
}

template <typename T, typename Out>
office::HResult RecordingOffice::Give(const std::string& member, const std::string& argument,
                                      Out* out, std::size_t shape) {
  out->reset();
  office::HResult status = Call(member, argument);
  if (office::Failed(status) || !HandsBackObject(member)) return status;
  *out = std::make_unique<T>(this, shape);
  return status;
}

office::HResult RecordingOffice::SetProperty(std::size_t shape, const std::string& object,
                                             const std::string& name,
                                             const PropertyValue& value) {
  office::HResult status = Call(object + "." + name, JournalText(value));
  if (!office::Failed(status)) shapes_[shape].properties.emplace_back(name, value);
  return status;
}
