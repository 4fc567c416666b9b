#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "addin/guarded_call.h"
#include "memory_office/recording_office.h"

// The in-memory PowerPoint of the add-in, made to misbehave: any call can fail (the
// n-th call of the run, or every call of a member), a member can report success and
// hand back no object, and given a checker the fake guards the calls that the real
// model's wrappers guard. Shapes are seen with their properties as the journal writes
// them, so a test compares them as text.
class FakeOffice : public RecordingOffice {
 public:
  struct SlideShape {
    office::OleObjectArguments creation;
    std::vector<std::pair<std::string, std::string>> properties;  // in the order set
    float width = 0;
    float height = 0;
    bool deleted = false;
  };

  void GuardWith(GuardedCallChecker* checker) { guard_ = checker; }

  // The `index`-th call (0 for the first) returns a failure code.
  void FailCallAt(std::size_t index) { fail_at_ = index; }
  // Every call of `member` ("Shape.Width", "Presentation.Save") returns a failure code.
  void FailMember(const std::string& member, office::HResult status = office::kFail) {
    failing_[member] = status;
  }
  // Every call of `member` succeeds but gives no object.
  void GiveNothingFrom(const std::string& member) { empty_.insert(member); }

  // Valid until the next call.
  const std::vector<SlideShape>& all_shapes() const {
    all_shapes_.clear();
    for (const RecordedShape& shape : shapes()) all_shapes_.push_back(AsText(shape));
    return all_shapes_;
  }
  std::vector<SlideShape> shapes_on_slide() const {
    std::vector<SlideShape> live;
    for (const RecordedShape& shape : shapes())
      if (!shape.deleted) live.push_back(AsText(shape));
    return live;
  }

 protected:
  office::HResult Answer(const std::string& member, std::size_t index) override {
    if (fail_at_ && *fail_at_ == index) return office::kFail;
    if (const auto failing = failing_.find(member); failing != failing_.end())
      return failing->second;
    return office::kOk;
  }
  bool HandsBackObject(const std::string& member) override { return !empty_.count(member); }
  office::HResult SettingsAnswer(office::HResult status) override {
    if (!guard_) return status;
    return VANTORELLE_GUARDED(*guard_, "this->get_settings(&ppSettings)", status);
  }

 private:
  static SlideShape AsText(const RecordedShape& shape) {
    SlideShape text{shape.creation, {}, shape.width, shape.height, shape.deleted};
    for (const auto& [name, value] : shape.properties)
      text.properties.emplace_back(name, JournalText(value));
    return text;
  }

  GuardedCallChecker* guard_ = nullptr;
  std::optional<std::size_t> fail_at_;
  std::map<std::string, office::HResult> failing_;
  std::set<std::string> empty_;
  mutable std::vector<SlideShape> all_shapes_;
};
