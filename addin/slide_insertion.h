#pragma once

#include <string>
#include <variant>
#include <vector>

#include "addin/office/office_model.h"
#include "common/insert_request.h"
#include "common/language_reader.h"
#include "common/ports/file_remover.h"
#include "common/ports/file_system.h"
#include "common/ports/prompt.h"
#include "common/ports/random_source.h"

constexpr char kFlashClassName[] = "ShockwaveFlash.ShockwaveFlash.1";
constexpr char kMediaPlayerClassName[] = "WMPlayer.OCX.7";

enum class ControlKind { kShockwaveFlash, kMediaPlayer };

// The control properties the add-in sets, named as the controls publish them.
enum class ControlProperty { kMovie, kEmbedMovie, kBase, kUrl, kAutoStart };
const char* ControlPropertyName(ControlProperty property);

struct PropertySetting {
  ControlProperty property;
  std::variant<std::string, bool> value;
};

// Everything the insertion will do to the slide, worked out before the first Office
// call, so that it can also be shown as a dry run.
struct InsertionPlan {
  ControlKind control = ControlKind::kShockwaveFlash;
  office::OleObjectArguments creation;        // class, position, size as created
  std::vector<PropertySetting> properties;    // in the order they are set
  bool resize = false;                        // the shape is resized after configuration
  float final_width = 0;                      // points
  float final_height = 0;
  // A clock's movie is embedded into the presentation: after the presentation has been
  // saved, this file is no longer needed and is deleted. Empty for the other kinds.
  std::string removed_after_save;
};

enum class PlanStatus {
  kReady,
  kNothingToInsert,  // a kind outside 1-8, or a media file the player does not know
  kUnreadableMovie,  // a SWF named by the request cannot be opened or read
  kNotAMovie,        // a SWF named by the request has no signature or no whole frame
};

struct PlanResult {
  PlanStatus status = PlanStatus::kNothingToInsert;
  InsertionPlan plan;
  std::string unreadable_path;  // kUnreadableMovie, kNotAMovie: the SWF in question
  std::string error;            // kUnreadableMovie: the system's reason
};

// The part of `path` after its last separator or colon, cut by whole characters of
// `code_page`.
std::string FileNamePart(const std::string& path, unsigned code_page);

// A value as it goes into a movie address: "%", "&", "#" and "+" percent-encoded, so
// that a name holding them reaches the player whole; every other byte as it is.
std::string EncodeQueryValue(const std::string& value);

// (v * 60) / 100 with integer truncation: the pixel size of a movie as points.
float ScaledToPoints(int32_t pixels);

// Draws Left and Top (10 to 109) for kinds 1 to 8 and reads the SWF headers the kind
// needs.
PlanResult PlanInsertion(const TInsertRequest& request, FileSystem& file_system,
                         RandomSource& random, unsigned code_page);

enum class InsertionOutcome {
  kInserted,
  kNothingToInsert,
  kUnreadableMovie,  // a movie unreadable or no movie: the user was told; nothing was added
  kControlFailed,    // the user was told; a shape that had been added was deleted again
};

struct SlideInsertionContext {
  FileSystem& file_system;
  FileRemover& file_remover;
  RandomSource& random;
  Prompt& prompt;
  const LanguageReader& language;
  unsigned code_page;  // of the request's paths
};

// Places the object of a confirmed request on the slide whose shapes are `shapes`. A
// shape is either fully configured and sized, or not left on the slide at all: an
// exception from the Office model (the abandonment that a guarded call may raise) takes
// its shape away too before it passes on.
InsertionOutcome InsertSlideObject(const TInsertRequest& request, office::Shapes& shapes,
                                   office::Presentation& presentation,
                                   SlideInsertionContext& context);
