/*
 * Reads and writes the JSON form of a presentation and its shapes. ReadPresentationJson parses the
 * text and fills a fresh PresentationState through ReadShape and ReadPlace. Only on success does
 * it copy that state over the caller's, keeping the caller's folder. Any error from the JSON
 * library, or an unknown place kind, comes back as the error text. ShapeJson and PresentationJson
 * go the other way, leaving out deleted shapes and members at their defaults. Texts pass through
 * the functions given: to ANSI when reading, to UTF-8 when writing.
 */
#include "vanhost/host_shapes.h"

#include <cmath>
#include <cstdint>

namespace {

using Json = nlohmann::ordered_json;

// One table serves both directions, so a kind PlaceJson writes reads back through ReadPlace.
constexpr struct {
  ObjectPlaceKind kind;
  const char* name;
} kPlaceKinds[] = {{ObjectPlaceKind::kSlide, "slide"},
                   {ObjectPlaceKind::kMaster, "master"},
                   {ObjectPlaceKind::kTitleMaster, "title master"},
                   {ObjectPlaceKind::kLayout, "layout"}};

// Points as a whole number when they are one, as the add-in's sizes mostly are.
Json Points(float value) {
  const double points = value;
  // E.g. 72.0 is written as 72 and 72.5 stays 72.5; the 1e9 bound keeps the cast to int64_t in
  // range, and an infinite value fails it and stays a double.
  if (std::floor(points) == points && std::fabs(points) < 1e9) return static_cast<int64_t>(points);
  return points;
}

Json PlaceJson(const ObjectPlace& place, TextConversion to_utf8) {
  Json json = Json::object();
  for (const auto& known : kPlaceKinds)
    if (known.kind == place.kind) json["kind"] = known.name;
  // Only a slide place carries a number; other kinds are told apart by kind and name.
  if (place.kind == ObjectPlaceKind::kSlide) json["slide"] = place.slide;
  if (!place.name.empty()) json["name"] = to_utf8(place.name);
  return json;
}

ObjectPlace ReadPlace(const Json& json, TextConversion to_ansi) {
  ObjectPlace place;
  // A place without kind is a slide place, and without slide it is slide 1; every other kind
  // stores slide 0.
  const std::string kind = json.value("kind", "slide");
  bool known_kind = false;
  for (const auto& known : kPlaceKinds)
    if (kind == known.name) place.kind = known.kind, known_kind = true;
  // Thrown inside ReadPresentationJson's try, so an unknown kind fails the whole read with this
  // message.
  if (!known_kind) throw std::invalid_argument("unknown place kind \"" + kind + "\"");
  place.slide = place.kind == ObjectPlaceKind::kSlide ? json.value("slide", 1) : 0;
  place.name = to_ansi(json.value("name", ""));
  return place;
}

RecordingOffice::RecordedShape ReadShape(const Json& json, TextConversion to_ansi) {
  RecordingOffice::RecordedShape shape;
  shape.creation.class_name = to_ansi(json.value("class", ""));
  shape.creation.left = json.value("left", 0.0f);
  shape.creation.top = json.value("top", 0.0f);
  // The read size is both the creation size and the current size, as if never resized; left and
  // top go only into creation.
  shape.width = shape.creation.width = json.value("width", 0.0f);
  shape.height = shape.creation.height = json.value("height", 0.0f);
  shape.place = ReadPlace(json.value("place", Json::object()), to_ansi);
  shape.name = to_ansi(json.value("name", ""));
  shape.type = json.value("type", office::kOleControlObjectType);
  shape.loads = json.value("loads", true);
  const Json properties = json.value("properties", Json::object());
  // Properties keep the file's order; a boolean stays bool, and any other value must be a string,
  // since a number or null makes get<std::string> throw and fails the whole read.
  for (const auto& [name, value] : properties.items()) {
    if (value.is_boolean())
      shape.properties.emplace_back(name, value.get<bool>());
    else
      shape.properties.emplace_back(name, to_ansi(value.get<std::string>()));
  }
  return shape;
}

}  // namespace

Json ShapeJson(const RecordingOffice::RecordedShape& shape, TextConversion to_utf8) {
  Json properties = Json::object();
  for (const auto& [name, value] : shape.properties) {
    if (const bool* flag = std::get_if<bool>(&value))
      properties[name] = *flag;
    else
      properties[name] = to_utf8(std::get<std::string>(value));
  }
  Json json = {{"class", to_utf8(shape.creation.class_name)},
               {"left", Points(shape.creation.left)},
               {"top", Points(shape.creation.top)},
               {"width", Points(shape.width)},
               {"height", Points(shape.height)},
               {"properties", properties},
               {"place", PlaceJson(shape.place, to_utf8)},
               {"name", to_utf8(shape.name)}};
  // type and loads are written only when they differ from ReadShape's defaults, so they read back
  // to the same values.
  if (shape.type != office::kOleControlObjectType) json["type"] = shape.type;
  if (!shape.loads) json["loads"] = false;
  return json;
}

bool ReadPresentationJson(const std::string& text, TextConversion to_ansi,
                          RecordingOffice::PresentationState* state, std::string* error) {
  try {
    const Json json = Json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    RecordingOffice::PresentationState read;
    read.file_name = to_ansi(json.value("file", "Presentation.ppt"));
    read.slides = json.value("slides", 1);
    read.has_title_master = json.value("title_master", false);
    read.format = json.value("format", 0);
    // Designs are cleared only when the file lists them: an empty array gives no designs, while an
    // absent key keeps whatever a new PresentationState holds.
    if (json.contains("designs")) read.designs.clear();
    for (const Json& design : json.value("designs", Json::array())) {
      RecordingOffice::DesignState d{to_ansi(design.value("name", "")), {},
                                     design.value("title_master", false)};
      for (const Json& layout : design.value("layouts", Json::array()))
        d.layouts.push_back(to_ansi(layout.get<std::string>()));
      read.designs.push_back(d);
    }
    for (const Json& shape : json.value("shapes", Json::array()))
      read.shapes.push_back(ReadShape(shape, to_ansi));
    // The folder is not in the JSON; the caller's is carried over before the assignment replaces
    // everything else.
    read.folder = state->folder;
    *state = read;
    return true;
  } catch (const std::exception& failure) {
    *error = failure.what();
    return false;
  }
}

std::string PresentationJson(const RecordingOffice::PresentationState& state,
                             TextConversion to_utf8) {
  Json designs = Json::array();
  for (const RecordingOffice::DesignState& design : state.designs) {
    Json layouts = Json::array();
    for (const std::string& layout : design.layouts) layouts.push_back(to_utf8(layout));
    Json json = {{"name", to_utf8(design.name)}, {"layouts", layouts}};
    // A design's title_master is written only when true, whereas the presentation's own is always
    // written.
    if (design.has_title_master) json["title_master"] = true;
    designs.push_back(json);
  }
  Json shapes = Json::array();
  for (const RecordingOffice::RecordedShape& shape : state.shapes)
    if (!shape.deleted) shapes.push_back(ShapeJson(shape, to_utf8));
  Json json = {{"file", to_utf8(state.file_name)},
               {"slides", state.slides},
               {"title_master", state.has_title_master},
               {"designs", designs},
               {"shapes", shapes}};
  // Left out at 0, matching the reader's default of 0.
  if (state.format != 0) json["format"] = state.format;
  return json.dump(2) + "\n";
}
