/*
 * Builds the JSON record of one host run from the recording model, the command-bar model and the
 * outcome flags. HostRecord assembles an ordered object, so members come out in the order written
 * here, using helpers for the added controls, the live shapes of the main presentation and of each
 * opened copy, and, only when the outcome carries one, the ribbon. Texts from the two models pass
 * through the given to_utf8 before entering the JSON, while the ribbon's strings go in as they
 * are. The result is indented by two spaces and ends with a newline.
 */
#include "vanhost/host_record.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "vanhost/host_shapes.h"

namespace {

using Json = nlohmann::ordered_json;

// Each button's picture becomes [width, height, bits per pixel] only when a positive width was
// read; a width of 0 is written as null.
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
  // errors is written even when empty, so an accepted ribbon and a dropped one read differently.
  return {{"namespace", ribbon.namespace_uri},
          {"tab", ribbon.tab},
          {"groups", groups},
          {"errors", ribbon.errors}};
}

using ToUtf8 = std::string (*)(const std::string& ansi);

// The controls the add-in put on the command bars, in the order it added them.
Json ControlsRecord(const CommandBarModel& bars, ToUtf8 to_utf8) {
  Json controls = Json::array();
  for (const AddedControl& added : bars.AddedControls()) {
    const CommandBarControlState& c = *added.control;
    Json face = nullptr;
    // has_face alone chooses between [width, height] and null; no other face data is recorded.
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
  return controls;
}

// The shapes a presentation still holds; deleted ones are gone as they are in PowerPoint.
Json ShapesRecord(const RecordingOffice::PresentationState& presentation, ToUtf8 to_utf8) {
  Json shapes = Json::array();
  // Deleted shapes are skipped, not flagged, so a position in this array need not match the
  // model's shape list.
  for (const RecordingOffice::RecordedShape& shape : presentation.shapes)
    if (!shape.deleted) shapes.push_back(ShapeJson(shape, to_utf8));
  return shapes;
}

// The presentations the add-in opened: the copies that a collection saves.
Json CopiesRecord(const RecordingOffice& office, ToUtf8 to_utf8) {
  Json copies = Json::array();
  // Copies follow the order opened() gives, and each one's shapes pass the same deleted-shape
  // filter as the main presentation's.
  for (const RecordingOffice::PresentationState* copy : office.opened())
    copies.push_back({{"folder", to_utf8(copy->folder)},
                      {"file", to_utf8(copy->file_name)},
                      {"format", copy->format},
                      {"saves", copy->saves},
                      {"closed", copy->closed},
                      {"shapes", ShapesRecord(*copy, to_utf8)}});
  return copies;
}

}  // namespace

std::string HostRecord(const RecordingOffice& office, const CommandBarModel& bars,
                       const HostOutcome& outcome,
                       std::string (*to_utf8)(const std::string& ansi)) {
  Json record = {{"controls", ControlsRecord(bars, to_utf8)},
                 {"shapes", ShapesRecord(office.presentation(), to_utf8)},
                 {"saves", office.saves()},
                 {"saved", office.presentation().saved},
                 {"copies", CopiesRecord(office, to_utf8)},
                 {"connected", outcome.connected},
                 {"disconnected", outcome.disconnected}};
  // Without a ribbon the record has no ribbon member at all, rather than a null one.
  if (outcome.ribbon) record["ribbon"] = RibbonRecord(*outcome.ribbon);
  return record.dump(2) + "\n";
}
