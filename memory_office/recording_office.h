#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "addin/office/office_model.h"

// An in-memory PowerPoint with one presentation and one slide, for running the add-in's
// work where there is no PowerPoint: the tool's dry run and the tests. Nothing reaches
// a disk. Every call on any of its objects is written to a journal in the order made,
// as "Object.Member" or "Object.Member argument", and what the calls did is kept: the
// shapes added with their properties and sizes, and the saves.
//
// Every call succeeds and hands back its object unless a subclass decides otherwise
// (see the protected members), which is how tests make calls fail.
class RecordingOffice : public office::Application {
 public:
  using PropertyValue = std::variant<std::string, bool>;

  struct RecordedShape {
    office::OleObjectArguments creation;
    std::vector<std::pair<std::string, PropertyValue>> properties;  // in the order set
    float width = 0;  // points, as created or as last set
    float height = 0;
    bool deleted = false;
  };

  RecordingOffice();
  ~RecordingOffice() override;
  RecordingOffice(const RecordingOffice&) = delete;
  RecordingOffice& operator=(const RecordingOffice&) = delete;

  // The folder that Presentation.Path reports; empty for a presentation never saved.
  void set_presentation_path(std::string path) { path_ = std::move(path); }

  // Shared with other recorders, so that their calls fall into the same sequence.
  std::vector<std::string>& journal() { return journal_; }
  const std::vector<std::string>& journal() const { return journal_; }
  // Saves that succeeded.
  std::size_t saves() const { return saves_; }
  // Every shape ever added, deleted ones included, in the order added.
  const std::vector<RecordedShape>& shapes() const { return shapes_; }

  office::HResult ActivePresentation(std::unique_ptr<office::Presentation>* out) override;
  office::HResult ActiveWindow(std::unique_ptr<office::DocumentWindow>* out) override;

 protected:
  // What the call at `index` of the journal, a call of `member` ("Shape.Width"),
  // returns.
  virtual office::HResult Answer(const std::string& member, std::size_t index);
  // Whether a call of `member` that succeeds hands back its object.
  virtual bool HandsBackObject(const std::string& member);
  // IWMPPlayer4.settings, after its answer: the real model guards this call.
  virtual office::HResult SettingsAnswer(office::HResult status);

 private:
  struct Part;
  struct SettingsObject;
  struct MediaPlayerObject;
  struct FlashObject;
  struct ControlObjectImpl;
  struct OleFormatObject;
  struct ShapeObject;
  struct ShapesObject;
  struct SlideRangeObject;
  struct SelectionObject;
  struct WindowObject;
  struct PresentationObject;

  office::HResult Call(const std::string& member, const std::string& argument);
  template <typename T, typename Out>
  office::HResult Give(const std::string& member, const std::string& argument, Out* out,
                       std::size_t shape = 0);
  office::HResult SetProperty(std::size_t shape, const std::string& object,
                              const std::string& name, const PropertyValue& value);

  std::string path_;
  std::vector<std::string> journal_;
  std::size_t saves_ = 0;
  std::vector<RecordedShape> shapes_;
};

// A property value as the journal writes it: a text in double quotes, a flag as
// true or false.
std::string JournalText(const RecordingOffice::PropertyValue& value);
