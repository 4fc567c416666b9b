#pragma once

// PowerPoint, its presentation and slide objects, and the two ActiveX controls that the
// add-in places on a slide, as the add-in uses them. Windows reaches the real objects by
// late binding; tests and the headless tool use an in-memory model. Every call can fail:
// it returns a status as COM does, and objects come back through out-parameters, owned
// by the caller and released when it lets them go. Texts are ANSI bytes; the adapters
// convert them at the COM edge. Only a guarded call (MediaPlayer::Settings) may throw,
// when the user abandons the command at its failure; Shape::Delete, which runs while
// such an abandonment unwinds, never does.

#include <cstdint>
#include <memory>
#include <string>

namespace office {

using HResult = int32_t;

constexpr HResult kOk = 0;
constexpr HResult kFail = static_cast<HResult>(0x80004005u);         // E_FAIL
constexpr HResult kNoInterface = static_cast<HResult>(0x80004002u);  // E_NOINTERFACE
constexpr HResult kInvalidArgument = static_cast<HResult>(0x80070057u);  // E_INVALIDARG
// HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION): a text that names a file holds a
// character the system code page cannot spell.
constexpr HResult kUnspellableText = static_cast<HResult>(0x80070459u);

inline bool Failed(HResult status) { return status < 0; }

// A call "gave" an object only when it succeeded and the object is there: a server may
// report success and still hand back nothing.
template <typename T>
bool Gave(HResult status, const std::unique_ptr<T>& object) {
  return !Failed(status) && object != nullptr;
}

// Windows Media Player's IWMPSettings.
class MediaPlayerSettings {
 public:
  virtual ~MediaPlayerSettings() = default;
  virtual HResult SetAutoStart(bool auto_start) = 0;
};

// Windows Media Player's IWMPPlayer4.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  virtual HResult SetUrl(const std::string& url) = 0;
  virtual HResult Url(std::string* url) = 0;
  virtual HResult Settings(std::unique_ptr<MediaPlayerSettings>* settings) = 0;
};

// The Shockwave Flash control's IShockwaveFlash.
class ShockwaveFlash {
 public:
  virtual ~ShockwaveFlash() = default;
  virtual HResult SetMovie(const std::string& movie) = 0;
  virtual HResult SetBase(const std::string& base) = 0;
  virtual HResult SetEmbedMovie(bool embed) = 0;
  virtual HResult Movie(std::string* movie) = 0;
  virtual HResult Base(std::string* base) = 0;
  virtual HResult EmbedMovie(bool* embed) = 0;
  // The variables the movie reads when its address has no query (Flash Player 6 on).
  virtual HResult FlashVars(std::string* flash_vars) = 0;
};

// The automation object of the control that a shape holds (OLEFormat.Object), asked
// for the interface of the control the add-in expects there.
class ControlObject {
 public:
  virtual ~ControlObject() = default;
  virtual HResult QueryShockwaveFlash(std::unique_ptr<ShockwaveFlash>* flash) = 0;
  virtual HResult QueryMediaPlayer(std::unique_ptr<MediaPlayer>* player) = 0;
};

class OleFormat {
 public:
  virtual ~OleFormat() = default;
  virtual HResult Object(std::unique_ptr<ControlObject>* object) = 0;
  // The class the object was made as, versioned as the installer registered it.
  virtual HResult ProgId(std::string* prog_id) = 0;
};

// Shape.Type of an ActiveX control (msoOLEControlObject).
constexpr int32_t kOleControlObjectType = 12;

class Shape {
 public:
  virtual ~Shape() = default;
  virtual HResult GetOleFormat(std::unique_ptr<OleFormat>* format) = 0;
  virtual HResult Type(int32_t* type) = 0;
  virtual HResult Name(std::string* name) = 0;
  virtual HResult SetWidth(float points) = 0;
  virtual HResult SetHeight(float points) = 0;
  // Removes the shape from its slide.
  virtual HResult Delete() = 0;
};

// The arguments of Shapes.AddOLEObject, in the order the call takes them.
struct OleObjectArguments {
  float left = 0;    // points
  float top = 0;
  float width = 0;
  float height = 0;
  std::string class_name;  // a ProgID
  std::string file_name;
  bool display_as_icon = false;
  std::string icon_file_name;
  int32_t icon_index = 0;
  std::string icon_label;
  bool link = false;
};

class Shapes {
 public:
  virtual ~Shapes() = default;
  virtual HResult AddOleObject(const OleObjectArguments& arguments,
                               std::unique_ptr<Shape>* shape) = 0;
  virtual HResult Count(int32_t* count) = 0;
  // The shape at `index`, from 1.
  virtual HResult Item(int32_t index, std::unique_ptr<Shape>* shape) = 0;
};

// What holds shapes: a slide, a master or a custom layout.
class ShapeHolder {
 public:
  virtual ~ShapeHolder() = default;
  virtual HResult GetShapes(std::unique_ptr<Shapes>* shapes) = 0;
  virtual HResult Name(std::string* name) = 0;
};

// A slide master or a title master; the masters of PowerPoint 2007 and later hold
// custom layouts (Master.CustomLayouts, folded into Count and Item here).
class Master : public ShapeHolder {
 public:
  virtual HResult CustomLayoutCount(int32_t* count) = 0;
  // The custom layout at `index`, from 1.
  virtual HResult CustomLayout(int32_t index, std::unique_ptr<ShapeHolder>* layout) = 0;
};

// A design of PowerPoint 2002 and later: a slide master with its name.
class Design {
 public:
  virtual ~Design() = default;
  virtual HResult Name(std::string* name) = 0;
  virtual HResult SlideMaster(std::unique_ptr<Master>* master) = 0;
  // PowerPoint 2002 and 2003 give each design its own title master.
  virtual HResult HasTitleMaster(bool* has) = 0;
  virtual HResult TitleMaster(std::unique_ptr<Master>* master) = 0;
};

class SlideRange {
 public:
  virtual ~SlideRange() = default;
  virtual HResult GetShapes(std::unique_ptr<Shapes>* shapes) = 0;
};

class Selection {
 public:
  virtual ~Selection() = default;
  virtual HResult GetSlideRange(std::unique_ptr<SlideRange>* range) = 0;
};

class DocumentWindow {
 public:
  virtual ~DocumentWindow() = default;
  virtual HResult GetSelection(std::unique_ptr<Selection>* selection) = 0;
};

class Presentation {
 public:
  virtual ~Presentation() = default;
  // The folder of the presentation's file, empty when it was never saved.
  virtual HResult Path(std::string* path) = 0;
  // The folder and the file's name; the name alone when it was never saved.
  virtual HResult FullName(std::string* full_name) = 0;
  virtual HResult Save() = 0;
  // Saves a copy at `path` in `file_format` (a PpSaveAsFileType), leaving the
  // presentation as it was (its name, its Saved state).
  virtual HResult SaveCopyAs(const std::string& path, int32_t file_format) = 0;
  virtual HResult Close() = 0;
  // Whether nothing changed since the last save (Saved, an MsoTriState).
  virtual HResult Saved(bool* saved) = 0;
  virtual HResult SetSaved(bool saved) = 0;

  // Slides.Count and Slides.Item(index), from 1.
  virtual HResult SlideCount(int32_t* count) = 0;
  virtual HResult Slide(int32_t index, std::unique_ptr<ShapeHolder>* slide) = 0;
  virtual HResult SlideMaster(std::unique_ptr<Master>* master) = 0;
  virtual HResult HasTitleMaster(bool* has) = 0;
  virtual HResult TitleMaster(std::unique_ptr<Master>* master) = 0;
  // Designs.Count and Designs.Item(index), from 1 (PowerPoint 2002 and later).
  virtual HResult DesignCount(int32_t* count) = 0;
  virtual HResult Design(int32_t index, std::unique_ptr<office::Design>* design) = 0;
};

// How Presentations.Open opens a file: for changing a copy the user does not see.
struct OpenArguments {
  bool read_only = false;
  bool untitled = false;
  bool with_window = false;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual HResult ActivePresentation(std::unique_ptr<Presentation>* presentation) = 0;
  virtual HResult ActiveWindow(std::unique_ptr<DocumentWindow>* window) = 0;
  // "9.0" for PowerPoint 2000 ... "14.0" for 2010.
  virtual HResult Version(std::string* version) = 0;
  // Presentations.Open.
  virtual HResult OpenPresentation(const std::string& path, const OpenArguments& arguments,
                                   std::unique_ptr<Presentation>* presentation) = 0;
};

}  // namespace office
