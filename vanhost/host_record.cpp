#include "vanhost/host_record.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Points as a whole number when they are one, as the add-in's sizes mostly are.
Json Points(float value) {
  const double points = value;
  if (std::floor(points) == points && std::fabs(points) < 1e9)
    return static_cast<int64_t>(points);
  return points;
}

Json RibbonRecord(const RibbonSeen& ribbon) {
  Json groups = Json::array();
  for (const RibbonGroupSeen& group : ribbon.groups) {
    Json buttons = Json::array();
    for (const RibbonButtonSeen& b : group.buttons) {
      Json picture = nullptr;
      if (b.picture_width > 0)
        picture = Json::array({b.picture_width, b.picture_height, b.picture_bits});
      buttons.push_back({{"id", b.id},
                         {"label", b.label},
                         {"size", b.size},
                         {"screentip", b.screentip},
                         {"supertip", b.supertip},
                         {"picture", picture}});
    }
    groups.push_back({{"id", group.id}, {"label", group.label}, {"buttons", buttons}});
  }
  return {{"namespace", ribbon.namespace_uri},
          {"tab", ribbon.tab},
          {"groups", groups},
          {"errors", ribbon.errors}};
}

}  // namespace

std::string HostRecord(const RecordingOffice& office, const CommandBarModel& bars,
                       const HostOutcome& outcome,
                       std::string (*to_utf8)(const std::string& ansi)) {
  Json controls = Json::array();
  for (const AddedControl& added : bars.AddedControls()) {
    const CommandBarControlState& c = *added.control;
    Json face = nullptr;
    if (c.has_face()) face = Json::array({c.face_width, c.face_height});
    controls.push_back({{"bar", to_utf8(added.bar)},
                        {"caption", to_utf8(c.caption)},
                        {"tooltip", to_utf8(c.tooltip)},
                        {"tag", to_utf8(c.tag)},
                        {"style", c.style},
                        {"visible", c.visible},
                        {"enabled", c.enabled},
                        {"face", face}});
  }
  Json shapes = Json::array();
  for (const RecordingOffice::RecordedShape& shape : office.shapes()) {
    if (shape.deleted) continue;
    Json properties = Json::object();
    for (const auto& [name, value] : shape.properties) {
      if (const bool* flag = std::get_if<bool>(&value))
        properties[name] = *flag;
      else
        properties[name] = to_utf8(std::get<std::string>(value));
    }
    shapes.push_back({{"class", to_utf8(shape.creation.class_name)},
                      {"left", Points(shape.creation.left)},
                      {"top", Points(shape.creation.top)},
                      {"width", Points(shape.width)},
                      {"height", Points(shape.height)},
                      {"properties", properties}});
  }
  Json record = {{"controls", controls},
                 {"shapes", shapes},
                 {"saves", office.saves()},
                 {"connected", outcome.connected},
                 {"disconnected", outcome.disconnected}};
  if (outcome.ribbon) record["ribbon"] = RibbonRecord(*outcome.ribbon);
  return record.dump(2) + "\n";
}
