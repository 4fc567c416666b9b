/*
 * Models PowerPoint's automation objects in memory and records every member call. Each call
 * appends "Member argument" to journal_, and Answer decides its HResult, which this class answers
 * with success. Every object handed out is a Part: a view holding the office plus indexes for a
 * presentation, a place, a shape and a design, so each object reads and changes the office's
 * presentations_. Presentation 0 is the active one. OpenPresentation adds others read from
 * copies_, which Save and SaveCopyAs write by path.
 */
#include "memory_office/recording_office.h"

#include <cstdio>
#include <cstdlib>

#include "common/ascii.h"

namespace {

constexpr char kFlashClass[] = "ShockwaveFlash.ShockwaveFlash.1";
constexpr char kMediaPlayerClass[] = "WMPlayer.OCX.7";

// Quotes the value for the journal without escaping it: a.swf becomes "a.swf".
std::string Text(const std::string& value) { return "\"" + value + "\""; }
std::string Flag(bool value) { return value ? "true" : "false"; }

// %g writes the shortest form: 100 stays "100" and 12.5 stays "12.5", so journal lines carry no
// trailing zeros.
std::string Points(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// The class a control answers for: the one it was made as, without its version.
bool SameControlClass(const std::string& made_as, const std::string& asked) {
  return ControlOfClass(made_as) == ControlOfClass(asked);
}

// A presentation's file is named with the system's separator; either is taken here.
std::size_t NameStart(const std::string& path) {
  // For C:\d\a.ppt this gives the index where "a.ppt" starts; a bare name gives 0.
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? 0 : separator + 1;
}

std::string FullNameOf(const RecordingOffice::PresentationState& state) {
  // With no folder the result is the bare name. A folder "C:\d" gets a backslash before "a.ppt",
  // while "C:\d\" keeps its own separator.
  if (state.folder.empty()) return state.file_name;
  const char last = state.folder.back();
  const bool ends_with_separator = last == '\\' || last == '/';
  return state.folder + (ends_with_separator ? "" : "\\") + state.file_name;
}

// What PowerPoint writes for each format it is given, and the extension that names such
// a body; the default is the version's own presentation body.
struct Body {
  int32_t format;
  const char* extension;
  bool open_xml;
};

// Each extension here is lower case, so it is matched against LowerExtension's result. A format
// missing from this table has no body and fits no name.
constexpr Body kBodies[] = {
    {1, ".ppt", false},   {5, ".pot", false},   {7, ".pps", false},
    {24, ".pptx", true},  {25, ".pptm", true},  {26, ".potx", true},
    {27, ".potm", true},  {28, ".ppsx", true},  {29, ".ppsm", true},
};
constexpr int32_t kDefaultFormat = 11;

std::string LowerExtension(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  // The extension keeps its dot and is lowered: "Deck.PPTX" gives ".pptx", and a name without a
  // dot gives "".
  std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  for (char& c : extension) c = AsciiLower(c);
  return extension;
}

const Body* BodyNamedBy(const std::string& extension) {
  for (const Body& body : kBodies)
    if (extension == body.extension) return &body;
  return nullptr;
}

const Body* BodyOfFormat(int32_t format) {
  for (const Body& body : kBodies)
    if (body.format == format) return &body;
  return nullptr;
}

// A name no format names takes any body, as a user may call a file what he likes.
bool BodyFitsName(const std::string& name, int32_t format, const std::string& version) {
  // atoi reads the leading number: "12.0" gives 12. An empty or non-numeric version gives 0, which
  // counts as not knowing the open XML formats.
  const bool open_xml_known = std::atoi(version.c_str()) >= 12;
  // With version "12.0" and format 11, the body is .pptx, so "a.pptx" and "a.dat" fit while
  // "a.ppt" does not. With version "11.0", format 24 fits no name at all.
  if (format == kDefaultFormat) format = open_xml_known ? 24 : 1;
  const Body* written = BodyOfFormat(format);
  if (!written || (written->open_xml && !open_xml_known)) return false;
  const Body* named = BodyNamedBy(LowerExtension(name));
  return !named || named == written;
}

}  // namespace

std::string JournalText(const RecordingOffice::PropertyValue& value) {
  // A flag is journaled bare and a string in quotes.
  if (const bool* flag = std::get_if<bool>(&value)) return Flag(*flag);
  return Text(std::get<std::string>(value));
}

bool SamePlace(const ObjectPlace& a, const ObjectPlace& b) {
  // Masters and layouts carry slide 0 and are told apart by name; slides are told apart by number
  // and have an empty name.
  return a.kind == b.kind && a.slide == b.slide && a.name == b.name;
}

// Every object of the model is a view on the office: on one of its presentations and,
// below that, on a place (a slide, master or layout), a design or one shape, by index.
// The office outlives them all.
struct RecordingOffice::Part {
  RecordingOffice* office;
  // This is an index into presentations_. Index 0 is the active presentation; later ones were
  // opened from copies.
  std::size_t presentation = 0;
  ObjectPlace place{ObjectPlaceKind::kSlide, 1, ""};
  // This indexes the presentation's shapes with deleted ones still counted, so it keeps pointing
  // at the same shape when others are deleted.
  std::size_t shape = 0;
  std::size_t design = 0;

  // The presentation is looked up by index on each use, so a view stays valid when
  // OpenPresentation grows presentations_.
  PresentationState& state() const { return office->presentations_[presentation]; }
  Part AtShape(std::size_t index) const {
    // Views are copied and then narrowed, never changed in place.
    Part part = *this;
    part.shape = index;
    return part;
  }
  Part AtPlace(ObjectPlace at, std::size_t design_index = 0) const {
    Part part = *this;
    part.place = std::move(at);
    part.design = design_index;
    return part;
  }
  // What the object model answers for an item that is not there.
  template <typename Out>
  office::HResult Missing(const std::string& member, Out* out) const {
    // The call is journaled but its answer is ignored, so a missing item fails even when Answer
    // would succeed.
    office->Call(member, "");
    out->reset();
    return office::kFail;
  }
};

struct RecordingOffice::SettingsObject : Part, office::MediaPlayerSettings {
  explicit SettingsObject(const Part& part) : Part(part) {}
  office::HResult SetAutoStart(bool value) override {
    // Stored on the control's shape under "autoStart", beside the player's own properties.
    return office->SetProperty(*this, "Settings", "autoStart", value);
  }
};

struct RecordingOffice::MediaPlayerObject : Part, office::MediaPlayer {
  explicit MediaPlayerObject(const Part& part) : Part(part) {}
  office::HResult SetUrl(const std::string& url) override {
    return office->SetProperty(*this, "MediaPlayer", "URL", url);
  }
  office::HResult Url(std::string* url) override {
    return office->GetProperty(*this, "MediaPlayer", "URL", url);
  }
  office::HResult Settings(std::unique_ptr<office::MediaPlayerSettings>* out) override {
    // Give's result passes through SettingsAnswer, which in this class returns it unchanged.
    return office->SettingsAnswer(
        office->Give<SettingsObject>("MediaPlayer.settings", "", out, *this));
  }
};

struct RecordingOffice::FlashObject : Part, office::ShockwaveFlash {
  explicit FlashObject(const Part& part) : Part(part) {}
  office::HResult SetMovie(const std::string& movie) override {
    return office->SetProperty(*this, "Flash", "Movie", movie);
  }
  office::HResult SetBase(const std::string& base) override {
    return office->SetProperty(*this, "Flash", "Base", base);
  }
  office::HResult SetEmbedMovie(bool embed) override {
    return office->SetProperty(*this, "Flash", "EmbedMovie", embed);
  }
  office::HResult Movie(std::string* movie) override {
    return office->GetProperty(*this, "Flash", "Movie", movie);
  }
  office::HResult Base(std::string* base) override {
    return office->GetProperty(*this, "Flash", "Base", base);
  }
  office::HResult EmbedMovie(bool* embed) override {
    return office->GetProperty(*this, "Flash", "EmbedMovie", embed);
  }
  office::HResult FlashVars(std::string* flash_vars) override {
    return office->GetProperty(*this, "Flash", "FlashVars", flash_vars);
  }
};

// A control answers only for the interface of the class it was created as.
struct RecordingOffice::ControlObjectImpl : Part, office::ControlObject {
  explicit ControlObjectImpl(const Part& part) : Part(part) {}
  office::HResult QueryShockwaveFlash(std::unique_ptr<office::ShockwaveFlash>* out) override {
    return Query<FlashObject>("IShockwaveFlash", kFlashClass, out);
  }
  office::HResult QueryMediaPlayer(std::unique_ptr<office::MediaPlayer>* out) override {
    return Query<MediaPlayerObject>("IWMPPlayer4", kMediaPlayerClass, out);
  }
  template <typename T, typename Out>
  office::HResult Query(const std::string& name, const std::string& class_name, Out* out) {
    // The call is journaled and the object is made before the class is checked. A control made as
    // the Flash class and asked for IWMPPlayer4 loses that object and gets kNoInterface, while a
    // failed call keeps its own status.
    office::HResult status = office->Give<T>("Control.QueryInterface", name, out, *this);
    if (office::Failed(status) ||
        SameControlClass(office->ShapeOf(*this).creation.class_name, class_name))
      return status;
    out->reset();
    return office::kNoInterface;
  }
};

struct RecordingOffice::OleFormatObject : Part, office::OleFormat {
  explicit OleFormatObject(const Part& part) : Part(part) {}
  // Reaching a control loads it, which marks the presentation changed.
  office::HResult Object(std::unique_ptr<office::ControlObject>* out) override {
    // A shape not marked as loading is journaled and fails without going through Give.
    if (!office->ShapeOf(*this).loads) {
      office->Call("OLEFormat.Object", "");
      out->reset();
      return office::kFail;
    }
    const office::HResult status =
        office->Give<ControlObjectImpl>("OLEFormat.Object", "", out, *this);
    // Only a control that is actually reached marks its presentation unsaved.
    if (!office::Failed(status)) state().saved = false;
    return status;
  }
  office::HResult ProgId(std::string* prog_id) override {
    const office::HResult status = office->Call("OLEFormat.ProgID", "");
    *prog_id = office::Failed(status) ? "" : office->ShapeOf(*this).creation.class_name;
    return status;
  }
};

struct RecordingOffice::ShapeObject : Part, office::Shape {
  explicit ShapeObject(const Part& part) : Part(part) {}
  office::HResult GetOleFormat(std::unique_ptr<office::OleFormat>* out) override {
    return office->Give<OleFormatObject>("Shape.OLEFormat", "", out, *this);
  }
  office::HResult Type(int32_t* type) override {
    const office::HResult status = office->Call("Shape.Type", "");
    *type = office::Failed(status) ? 0 : office->ShapeOf(*this).type;
    return status;
  }
  office::HResult Name(std::string* name) override {
    const office::HResult status = office->Call("Shape.Name", "");
    *name = office::Failed(status) ? "" : office->ShapeOf(*this).name;
    return status;
  }
  office::HResult SetWidth(float points) override {
    office::HResult status = office->Call("Shape.Width", Points(points));
    // The size is kept only when the call succeeds. The journal shows it as Points writes it, for
    // example "Shape.Width 100".
    if (!office::Failed(status)) office->ShapeOf(*this).width = points;
    return status;
  }
  office::HResult SetHeight(float points) override {
    office::HResult status = office->Call("Shape.Height", Points(points));
    if (!office::Failed(status)) office->ShapeOf(*this).height = points;
    return status;
  }
  office::HResult Delete() override {
    office::HResult status = office->Call("Shape.Delete", "");
    // The shape stays in the vector and is only flagged, so other views' indexes stay right; Here
    // leaves it out.
    if (!office::Failed(status)) office->ShapeOf(*this).deleted = true;
    return status;
  }
};

// The shapes of one place, in the order they were placed; deleted ones are gone.
struct RecordingOffice::ShapesObject : Part, office::Shapes {
  explicit ShapesObject(const Part& part) : Part(part) {}
  office::HResult AddOleObject(const office::OleObjectArguments& a,
                               std::unique_ptr<office::Shape>* out) override {
    // These values are joined into the journal's argument, for example: 10, 20, 100, 50,
    // "ShockwaveFlash.ShockwaveFlash.1", "", false, "", 0, "", false.
    std::string arguments = Points(a.left) + ", " + Points(a.top) + ", " + Points(a.width) +
                            ", " + Points(a.height) + ", " + Text(a.class_name) + ", " +
                            Text(a.file_name) + ", " + Flag(a.display_as_icon) + ", " +
                            Text(a.icon_file_name) + ", " + std::to_string(a.icon_index) +
                            ", " + Text(a.icon_label) + ", " + Flag(a.link);
    std::vector<RecordedShape>& shapes = state().shapes;
    office::HResult status =
        office->Give<ShapeObject>("Shapes.AddOLEObject", arguments, out, AtShape(shapes.size()));
    // Nothing is recorded when the call fails or no object is handed back.
    if (office::Failed(status) || !*out) return status;
    RecordedShape added;
    added.creation = a;
    added.width = a.width;
    added.height = a.height;
    added.place = place;
    // The number counts every shape of the presentation, including deleted ones and shapes on
    // other places: with two already recorded anywhere, this one is "Object 3".
    added.name = "Object " + std::to_string(shapes.size() + 1);
    shapes.push_back(added);
    return status;
  }
  office::HResult Count(int32_t* count) override {
    const office::HResult status = office->Call("Shapes.Count", "");
    *count = office::Failed(status) ? 0 : static_cast<int32_t>(Here().size());
    return status;
  }
  office::HResult Item(int32_t index, std::unique_ptr<office::Shape>* out) override {
    // The index is 1-based over this place's live shapes: with shape 0 deleted and shapes 1 and 2
    // here, Item(1) gives shape 1.
    const std::vector<std::size_t> here = Here();
    if (index < 1 || static_cast<std::size_t>(index) > here.size()) {
      office->Call("Shapes.Item", std::to_string(index));
      out->reset();
      return office::kFail;
    }
    return office->Give<ShapeObject>("Shapes.Item", std::to_string(index), out,
                                     AtShape(here[index - 1]));
  }
  std::vector<std::size_t> Here() const {
    std::vector<std::size_t> here;
    const std::vector<RecordedShape>& shapes = state().shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (!shapes[i].deleted && SamePlace(shapes[i].place, place)) here.push_back(i);
    return here;
  }
};

// A slide or a custom layout: what its place names it.
struct RecordingOffice::PlaceObject : Part, office::ShapeHolder {
  PlaceObject(const Part& part, const char* kind) : Part(part), kind(kind) {}
  // Slide places journal as "Slide" and layout places as "CustomLayout"; masters pass their own
  // kind through the other constructor.
  explicit PlaceObject(const Part& part)
      : PlaceObject(part, part.place.kind == ObjectPlaceKind::kSlide ? "Slide" : "CustomLayout") {}
  office::HResult GetShapes(std::unique_ptr<office::Shapes>* out) override {
    return office->Give<ShapesObject>(std::string(kind) + ".Shapes", "", out, *this);
  }
  office::HResult Name(std::string* name) override {
    const office::HResult status = office->Call(std::string(kind) + ".Name", "");
    *name = office::Failed(status) ? "" : place.name;
    return status;
  }
  const char* kind;
};

struct RecordingOffice::MasterObject : PlaceObject, office::Master {
  explicit MasterObject(const Part& part) : PlaceObject(part, "Master") {}
  office::HResult GetShapes(std::unique_ptr<office::Shapes>* out) override {
    // Forwarded so that the Master interface's members journal through PlaceObject under the kind
    // "Master".
    return PlaceObject::GetShapes(out);
  }
  office::HResult Name(std::string* name) override { return PlaceObject::Name(name); }
  office::HResult CustomLayoutCount(int32_t* count) override {
    const office::HResult status = office->Call("Master.CustomLayouts.Count", "");
    *count = office::Failed(status) ? 0 : static_cast<int32_t>(Layouts().size());
    return status;
  }
  office::HResult CustomLayout(int32_t index, std::unique_ptr<office::ShapeHolder>* out) override {
    const std::string argument = std::to_string(index);
    if (index < 1 || static_cast<std::size_t>(index) > Layouts().size()) {
      office->Call("Master.CustomLayouts.Item", argument);
      out->reset();
      return office::kFail;
    }
    // A layout place has slide 0 and keeps the design index, so its shapes are the ones placed
    // under that layout name.
    const ObjectPlace layout{ObjectPlaceKind::kLayout, 0, Layouts()[index - 1]};
    return office->Give<PlaceObject>("Master.CustomLayouts.Item", argument, out,
                                     AtPlace(layout, design));
  }
  // The title master and the masters of the designs without layouts have none.
  std::vector<std::string> Layouts() const {
    // The presentation's own SlideMaster carries design 0, so it lists the first design's layouts
    // when there is a first design.
    if (place.kind != ObjectPlaceKind::kMaster || design >= state().designs.size()) return {};
    return state().designs[design].layouts;
  }
};

struct RecordingOffice::DesignObject : Part, office::Design {
  explicit DesignObject(const Part& part) : Part(part) {}
  office::HResult Name(std::string* name) override {
    const office::HResult status = office->Call("Design.Name", "");
    *name = office::Failed(status) ? "" : state().designs[design].name;
    return status;
  }
  office::HResult SlideMaster(std::unique_ptr<office::Master>* out) override {
    // The master is named after its design, so its shapes stay apart from those of the
    // presentation's master, whose name is empty.
    const ObjectPlace master{ObjectPlaceKind::kMaster, 0, state().designs[design].name};
    return office->Give<MasterObject>("Design.SlideMaster", "", out, AtPlace(master, design));
  }
  office::HResult HasTitleMaster(bool* has) override {
    const office::HResult status = office->Call("Design.HasTitleMaster", "");
    *has = !office::Failed(status) && state().designs[design].has_title_master;
    return status;
  }
  office::HResult TitleMaster(std::unique_ptr<office::Master>* out) override {
    // Journals the call and returns kFail with no object when the design has no title master.
    if (!state().designs[design].has_title_master) return Missing("Design.TitleMaster", out);
    const ObjectPlace master{ObjectPlaceKind::kTitleMaster, 0, state().designs[design].name};
    return office->Give<MasterObject>("Design.TitleMaster", "", out, AtPlace(master, design));
  }
};

struct RecordingOffice::SlideRangeObject : Part, office::SlideRange {
  explicit SlideRangeObject(const Part& part) : Part(part) {}
  office::HResult GetShapes(std::unique_ptr<office::Shapes>* out) override {
    // Selection, window and range all pass the part along unchanged, so the selected shapes are
    // those of its place: slide 1 for a view reached from ActiveWindow.
    return office->Give<ShapesObject>("SlideRange.Shapes", "", out, *this);
  }
};

struct RecordingOffice::SelectionObject : Part, office::Selection {
  explicit SelectionObject(const Part& part) : Part(part) {}
  office::HResult GetSlideRange(std::unique_ptr<office::SlideRange>* out) override {
    return office->Give<SlideRangeObject>("Selection.SlideRange", "", out, *this);
  }
};

struct RecordingOffice::WindowObject : Part, office::DocumentWindow {
  explicit WindowObject(const Part& part) : Part(part) {}
  office::HResult GetSelection(std::unique_ptr<office::Selection>* out) override {
    return office->Give<SelectionObject>("DocumentWindow.Selection", "", out, *this);
  }
};

struct RecordingOffice::PresentationObject : Part, office::Presentation {
  explicit PresentationObject(const Part& part) : Part(part) {}
  office::HResult Path(std::string* path) override {
    office::HResult status = office->Call("Presentation.Path", "");
    // The path is cleared first, so a failed call leaves it empty.
    path->clear();
    if (!office::Failed(status)) *path = state().folder;
    return status;
  }
  office::HResult FullName(std::string* full_name) override {
    office::HResult status = office->Call("Presentation.FullName", "");
    *full_name = office::Failed(status) ? "" : FullNameOf(state());
    return status;
  }
  // A copy opened from its file is written back there.
  office::HResult Save() override {
    office::HResult status = office->Call("Presentation.Save", "");
    if (office::Failed(status)) return status;
    // Only an opened presentation (index above 0) is written back, under its full name. A failed
    // write returns kFail before the save is counted.
    if (presentation > 0 && !office->WriteCopy(FullNameOf(state()), state()))
      return office::kFail;
    ++state().saves;
    state().saved = true;
    return status;
  }
  office::HResult SaveCopyAs(const std::string& path, int32_t format) override {
    office::HResult status =
        office->Call("Presentation.SaveCopyAs", Text(path) + ", " + std::to_string(format));
    if (office::Failed(status)) return status;
    // The call is journaled before the check, so a rejected name still shows in the journal and
    // returns kInvalidArgument.
    if (!BodyFitsName(path.substr(NameStart(path)), format, office->version_))
      return office::kInvalidArgument;
    // The copy carries the current state but is marked saved with no saves, and the presentation
    // itself keeps its own saved flag.
    PresentationState copy = state();
    copy.format = format;
    // The folder drops the trailing separator: C:\d\a.pptx gives "C:\d" and "a.pptx", and a bare
    // name gives an empty folder.
    copy.folder = path.substr(0, NameStart(path) > 0 ? NameStart(path) - 1 : 0);
    copy.file_name = path.substr(NameStart(path));
    copy.saved = true;
    copy.saves = 0;
    return office->WriteCopy(path, copy) ? status : office::kFail;
  }
  office::HResult Close() override {
    office::HResult status = office->Call("Presentation.Close", "");
    // Closing only sets a flag; the view and its state stay usable.
    if (!office::Failed(status)) state().closed = true;
    return status;
  }
  office::HResult Saved(bool* saved) override {
    office::HResult status = office->Call("Presentation.Saved", "");
    *saved = !office::Failed(status) && state().saved;
    return status;
  }
  office::HResult SetSaved(bool saved) override {
    office::HResult status = office->Call("Presentation.Saved", Flag(saved));
    if (!office::Failed(status)) state().saved = saved;
    return status;
  }
  office::HResult SlideCount(int32_t* count) override {
    office::HResult status = office->Call("Presentation.Slides.Count", "");
    *count = office::Failed(status) ? 0 : state().slides;
    return status;
  }
  office::HResult Slide(int32_t index, std::unique_ptr<office::ShapeHolder>* out) override {
    // Slides are counted, not stored: any number from 1 to slides is valid, and each has an empty
    // name.
    if (index < 1 || index > state().slides) return Missing("Presentation.Slides.Item", out);
    return office->Give<PlaceObject>("Presentation.Slides.Item", std::to_string(index), out,
                                     AtPlace({ObjectPlaceKind::kSlide, index, ""}));
  }
  office::HResult SlideMaster(std::unique_ptr<office::Master>* out) override {
    return office->Give<MasterObject>("Presentation.SlideMaster", "", out,
                                      AtPlace({ObjectPlaceKind::kMaster, 0, ""}));
  }
  office::HResult HasTitleMaster(bool* has) override {
    office::HResult status = office->Call("Presentation.HasTitleMaster", "");
    *has = !office::Failed(status) && state().has_title_master;
    return status;
  }
  office::HResult TitleMaster(std::unique_ptr<office::Master>* out) override {
    if (!state().has_title_master) return Missing("Presentation.TitleMaster", out);
    return office->Give<MasterObject>("Presentation.TitleMaster", "", out,
                                      AtPlace({ObjectPlaceKind::kTitleMaster, 0, ""}));
  }
  office::HResult DesignCount(int32_t* count) override {
    office::HResult status = office->Call("Presentation.Designs.Count", "");
    *count = office::Failed(status) ? 0 : static_cast<int32_t>(state().designs.size());
    return status;
  }
  office::HResult Design(int32_t index, std::unique_ptr<office::Design>* out) override {
    if (index < 1 || static_cast<std::size_t>(index) > state().designs.size())
      return Missing("Presentation.Designs.Item", out);
    // The current place is kept and the 0-based design index is stored.
    return office->Give<DesignObject>("Presentation.Designs.Item", std::to_string(index), out,
                                      AtPlace(place, index - 1));
  }
};

RecordingOffice::RecordingOffice() = default;
RecordingOffice::~RecordingOffice() = default;

std::vector<const RecordingOffice::PresentationState*> RecordingOffice::opened() const {
  std::vector<const PresentationState*> opened;
  // Index 0, the active presentation, is left out. The pointers last until the next
  // OpenPresentation grows the vector.
  for (std::size_t i = 1; i < presentations_.size(); ++i) opened.push_back(&presentations_[i]);
  return opened;
}

office::HResult RecordingOffice::ActivePresentation(std::unique_ptr<office::Presentation>* out) {
  // Part{this} points at presentation 0, which state() reads without a check, so the office must
  // hold one before these objects are used.
  return Give<PresentationObject>("Application.ActivePresentation", "", out, Part{this});
}

office::HResult RecordingOffice::ActiveWindow(std::unique_ptr<office::DocumentWindow>* out) {
  return Give<WindowObject>("Application.ActiveWindow", "", out, Part{this});
}

office::HResult RecordingOffice::Version(std::string* version) {
  office::HResult status = Call("Application.Version", "");
  *version = office::Failed(status) ? "" : version_;
  return status;
}

office::HResult RecordingOffice::OpenPresentation(const std::string& path,
                                                  const office::OpenArguments& a,
                                                  std::unique_ptr<office::Presentation>* out) {
  // The output is cleared first, so every failure leaves no object.
  out->reset();
  const office::HResult status =
      Call("Presentations.Open", Text(path) + ", " + Flag(a.read_only) + ", " +
                                     Flag(a.untitled) + ", " + Flag(a.with_window));
  PresentationState state;
  if (office::Failed(status)) return status;
  // A path never written by WriteCopy fails after the call is journaled, and nothing is added.
  if (!ReadCopy(path, &state)) return office::kFail;
  state.closed = false;
  state.saves = 0;
  presentations_.push_back(state);
  // The presentation is added even when no object is handed back. The new view takes the last
  // index.
  if (HandsBackObject("Presentations.Open"))
    *out = std::make_unique<PresentationObject>(Part{this, presentations_.size() - 1});
  return status;
}

// Every call succeeds here; the index passed is the call's position in the journal.
office::HResult RecordingOffice::Answer(const std::string&, std::size_t) { return office::kOk; }

bool RecordingOffice::HandsBackObject(const std::string&) { return true; }

office::HResult RecordingOffice::SettingsAnswer(office::HResult status) { return status; }

// A later copy to the same path replaces the earlier one.
bool RecordingOffice::WriteCopy(const std::string& path, const PresentationState& copy) {
  copies_[path] = copy;
  return true;
}

bool RecordingOffice::ReadCopy(const std::string& path, PresentationState* copy) {
  auto found = copies_.find(path);
  if (found == copies_.end()) return false;
  *copy = found->second;
  return true;
}

office::HResult RecordingOffice::Call(const std::string& member, const std::string& argument) {
  // The entry's position is taken before pushing, so Answer gets the index of this very call.
  std::size_t index = journal_.size();
  journal_.push_back(argument.empty() ? member : member + " " + argument);
  return Answer(member, index);
}

template <typename T, typename Out>
office::HResult RecordingOffice::Give(const std::string& member, const std::string& argument,
                                      Out* out, const Part& part) {
  // The output is null on every path that does not reach the end.
  out->reset();
  office::HResult status = Call(member, argument);
  if (office::Failed(status) || !HandsBackObject(member)) return status;
  *out = std::make_unique<T>(part);
  return status;
}

RecordingOffice::RecordedShape& RecordingOffice::ShapeOf(const Part& part) {
  // The part's indexes are not checked, so they must name a recorded shape.
  return presentations_[part.presentation].shapes[part.shape];
}

office::HResult RecordingOffice::SetProperty(const Part& part, const std::string& object,
                                             const std::string& name,
                                             const PropertyValue& value) {
  office::HResult status = Call(object + "." + name, JournalText(value));
  if (office::Failed(status)) return status;
  // Each set is appended rather than replaced, so every set stays in order, and any set marks the
  // presentation unsaved.
  ShapeOf(part).properties.emplace_back(name, value);
  part.state().saved = false;
  return status;
}

// The value last set, or the control's default when none was.
template <typename T>
office::HResult RecordingOffice::GetProperty(const Part& part, const std::string& object,
                                             const std::string& name, T* value) {
  office::HResult status = Call(object + "." + name, "");
  *value = T();
  if (office::Failed(status)) return status;
  // The last set of that name and type wins: a URL set to "a" and then "b" reads "b". A value of
  // another type is skipped, and with no match the result stays T(), that is "" or false.
  for (const auto& [set_name, set_value] : ShapeOf(part).properties)
    if (set_name == name && std::holds_alternative<T>(set_value)) *value = std::get<T>(set_value);
  return status;
}
