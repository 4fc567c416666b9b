#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "addin/office/office_model.h"
#include "common/media_list.h"

// An in-memory PowerPoint, for running the add-in's work where there is no PowerPoint:
// the tool's dry run, the tests and the stand-in. Nothing reaches a disk unless a
// subclass keeps the copies there (WriteCopy, ReadCopy). Every call on any of its
// objects is written to a journal in the order made, as "Object.Member" or
// "Object.Member argument", and what the calls did is kept: the shapes added with their
// properties and sizes, the saves, the copies saved and opened.
//
// The active presentation has slides, masters (a design's or, for PowerPoint 2000, the
// slide and title masters) and custom layouts; shapes may be placed on any of them
// before the add-in runs. Shapes the add-in adds go on the current slide, the first.
//
// SaveCopyAs refuses a format whose body the copy's extension does not name (a ".ppt"
// given an Open XML body, as PowerPoint 2007 and later write by default), and the Open
// XML formats before PowerPoint 2007: a real save would leave a file that will not open.
//
// Every call succeeds and hands back its object unless a subclass decides otherwise
// (see the protected members), which is how tests make calls fail.
class RecordingOffice : public office::Application {
 public:
  using PropertyValue = std::variant<std::string, bool>;

  struct RecordedShape {
    office::OleObjectArguments creation;  // class_name is the ProgID
    std::vector<std::pair<std::string, PropertyValue>> properties;  // in the order set
    float width = 0;  // points, as created or as last set
    float height = 0;
    bool deleted = false;
    ObjectPlace place{ObjectPlaceKind::kSlide, 1, ""};
    std::string name;
    int32_t type = office::kOleControlObjectType;
    // False for a control that is not installed: OLEFormat.Object fails.
    bool loads = true;
  };

  struct DesignState {
    std::string name;
    std::vector<std::string> layouts;  // custom layouts' names, in order
    bool has_title_master = false;     // PowerPoint 2002 and 2003: the design's own
  };

  struct PresentationState {
    std::string folder;     // Path: empty when never saved
    std::string file_name;  // FullName is the folder and this
    int32_t slides = 1;
    bool has_title_master = false;
    std::vector<DesignState> designs{{"Office Theme", {}}};
    std::vector<RecordedShape> shapes;
    bool saved = true;
    std::size_t saves = 0;
    bool closed = false;
    // The PpSaveAsFileType that SaveCopyAs wrote this copy in; 0 when it did not write it.
    int32_t format = 0;
  };

  RecordingOffice();
  ~RecordingOffice() override;
  RecordingOffice(const RecordingOffice&) = delete;
  RecordingOffice& operator=(const RecordingOffice&) = delete;

  // The folder that Presentation.Path reports; empty for a presentation never saved.
  void set_presentation_path(std::string path) { presentations_[0].folder = std::move(path); }
  // What Application.Version reports.
  void set_version(std::string version) { version_ = std::move(version); }
  // The active presentation, to be given slides, masters, layouts and shapes; valid
  // until the next Presentations.Open.
  PresentationState& presentation() { return presentations_[0]; }
  const PresentationState& presentation() const { return presentations_[0]; }
  // Presentations opened by Presentations.Open, in the order opened.
  std::vector<const PresentationState*> opened() const;

  // Shared with other recorders, so that their calls fall into the same sequence.
  std::vector<std::string>& journal() { return journal_; }
  const std::vector<std::string>& journal() const { return journal_; }
  // Saves of the active presentation that succeeded.
  std::size_t saves() const { return presentations_[0].saves; }
  // Every shape of the active presentation, deleted ones included, in the order added.
  const std::vector<RecordedShape>& shapes() const { return presentations_[0].shapes; }

  office::HResult ActivePresentation(std::unique_ptr<office::Presentation>* out) override;
  office::HResult ActiveWindow(std::unique_ptr<office::DocumentWindow>* out) override;
  office::HResult Version(std::string* version) override;
  office::HResult OpenPresentation(const std::string& path, const office::OpenArguments& arguments,
                                   std::unique_ptr<office::Presentation>* out) override;

 protected:
  // What the call at `index` of the journal, a call of `member` ("Shape.Width"),
  // returns.
  virtual office::HResult Answer(const std::string& member, std::size_t index);
  // Whether a call of `member` that succeeds hands back its object.
  virtual bool HandsBackObject(const std::string& member);
  // IWMPPlayer4.settings, after its answer: the real model guards this call.
  virtual office::HResult SettingsAnswer(office::HResult status);
  // Where SaveCopyAs puts a copy and Presentations.Open finds it: in memory here.
  virtual bool WriteCopy(const std::string& path, const PresentationState& copy);
  virtual bool ReadCopy(const std::string& path, PresentationState* copy);

 private:
  struct Part;
  struct SettingsObject;
  struct MediaPlayerObject;
  struct FlashObject;
  struct ControlObjectImpl;
  struct OleFormatObject;
  struct ShapeObject;
  struct ShapesObject;
  struct PlaceObject;
  struct MasterObject;
  struct DesignObject;
  struct SlideRangeObject;
  struct SelectionObject;
  struct WindowObject;
  struct PresentationObject;

  office::HResult Call(const std::string& member, const std::string& argument);
  template <typename T, typename Out>
  office::HResult Give(const std::string& member, const std::string& argument, Out* out,
                       const Part& part);
  office::HResult SetProperty(const Part& part, const std::string& object,
                              const std::string& name, const PropertyValue& value);
  template <typename T>
  office::HResult GetProperty(const Part& part, const std::string& object,
                              const std::string& name, T* value);
  RecordedShape& ShapeOf(const Part& part);

  std::string version_ = "11.0";
  std::vector<PresentationState> presentations_{1};  // the active one first
  std::map<std::string, PresentationState> copies_;
  std::vector<std::string> journal_;
};

// A property value as the journal writes it: a text in double quotes, a flag as
// true or false.
std::string JournalText(const RecordingOffice::PropertyValue& value);

// The places of a shape compare equal when they are the same slide, master or layout.
bool SamePlace(const ObjectPlace& a, const ObjectPlace& b);
