/*
 * Runs the add-in's slide insertion against an in-memory RecordingOffice instead of PowerPoint and
 * describes the first shape left on the slide as JSON. The description gives its class, position,
 * created and final sizes, properties, whether the presentation was saved, and the paths the
 * insertion deleted. Every string passes through the caller's ToJsonText. The result is JSON null
 * when the insertion does not report kInserted, or when every recorded shape was deleted.
 */
#include "cli/insertion_dry_run.h"

#include <cmath>
#include <memory>

#include "memory_office/recording_office.h"
#include "addin/office/slide_shapes.h"
#include "cli/recorded_removals.h"

namespace {

using Json = nlohmann::ordered_json;

// Points are whole numbers for every kind; one that is not stays a fraction.
Json PointsValue(float points) {
  // For example, 120.0f becomes the integer 120, while 12.5f stays 12.5.
  if (std::floor(points) == points) return static_cast<int64_t>(points);
  return points;
}

Json Pair(float width, float height) { return Json::array({PointsValue(width), PointsValue(height)}); }

Json PropertyValue(const RecordingOffice::PropertyValue& value, const ToJsonText& text) {
  // A property holds either a flag or text; any value that is not a bool is read as a string.
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  return text(std::get<std::string>(value));
}

Json Described(const RecordingOffice::RecordedShape& shape, bool saved,
               const std::vector<std::string>& deleted, const ToJsonText& text) {
  Json properties = Json::object();
  for (const auto& [name, value] : shape.properties) properties[name] = PropertyValue(value, text);
  Json deleted_paths = Json::array();
  for (const std::string& path : deleted) deleted_paths.push_back(text(path));
  Json insertion = Json::object();
  insertion["class"] = text(shape.creation.class_name);
  insertion["left"] = PointsValue(shape.creation.left);
  insertion["top"] = PointsValue(shape.creation.top);
  // created is the size asked for when the shape was made, and size is the shape's recorded size
  // afterwards.
  insertion["created"] = Pair(shape.creation.width, shape.creation.height);
  insertion["properties"] = std::move(properties);
  insertion["size"] = Pair(shape.width, shape.height);
  insertion["saved"] = saved;
  insertion["deleted"] = std::move(deleted_paths);
  return insertion;
}

}  // namespace

Json DryRunInsertion(const TInsertRequest& request, FileSystem& files,
                     RandomSource& random, Prompt& prompt, const LanguageReader& language,
                     unsigned code_page, const ToJsonText& text) {
  RecordingOffice office;
  // The in-memory model hands back every object it is asked for.
  std::unique_ptr<office::Presentation> presentation;
  office.ActivePresentation(&presentation);
  office::SlideShapes slide;
  office::WalkToShapes(office, &slide);

  // removals gathers the paths the insertion deletes, which are reported under deleted.
  RecordedRemovals removals;
  SlideInsertionContext context{files, removals, random, prompt, language, code_page};
  if (InsertSlideObject(request, *slide.shapes, *presentation, context) !=
      InsertionOutcome::kInserted)
    return nullptr;
  // Shapes are taken in recording order, skipping those the insertion deleted.
  for (const RecordingOffice::RecordedShape& shape : office.shapes())
    if (!shape.deleted) return Described(shape, office.saves() > 0, removals.paths(), text);
  return nullptr;
}
