/*
 * Turns an insert request into a plan, then carries the plan out on a slide. PlanInsertion draws a
 * position, reads the SWF headers the kind needs and fills an InsertionPlan with creation
 * arguments, property settings and a final size, all before any Office call. InsertSlideObject
 * then adds the OLE shape, sets its Flash or media-player properties in order and resizes it; for
 * a clock it also saves the presentation and removes the played file. PendingShape deletes a shape
 * whose configuration fails, so the slide only gains fully configured objects.
 */
#include "addin/slide_insertion.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "common/swf_header.h"
#include "common/ascii.h"
#include "common/insert_kinds.h"
#include "common/language_keys.h"
#include "common/language_message.h"
#include "common/path.h"
#include "common/placeholders.h"

namespace {

// Left and Top are each drawn into 10 to 109 points: the draw modulo kPositionRange, plus
// kPositionOffset.
constexpr int32_t kPositionRange = 100;
constexpr int32_t kPositionOffset = 10;
// Movies whose header version is at most this go into the Flash control directly; later ones go
// through the request's player movie.
constexpr int32_t kFlashVersionPlayedDirectly = 7;
constexpr float kAlbumWidth = 640;
constexpr float kAlbumHeight = 480;
constexpr float kVideoWidth = 480;
constexpr float kVideoHeight = 360;
constexpr float kAudioWidth = 200;
constexpr float kAudioHeight = 38;
// This Base is given to every Flash control; the movie addresses set below hold only file names,
// not folders.
constexpr char kBaseFolder[] = ".";
// Flash's own stage when a movie gives none: a frame of no size, or edges that
// sign-extend to a negative one, would make an object no one can see.
constexpr int32_t kDefaultStageWidth = 550;
constexpr int32_t kDefaultStageHeight = 400;

std::string Flag(uint8_t value) { return value ? "1" : "0"; }
std::string Number(int32_t value) { return std::to_string(value); }

float DrawPosition(RandomSource& random) {
  int32_t drawn = random.Next();
  if (drawn < 0) drawn = -(drawn + 1);  // a source that breaks its promise still lands on the slide
  // A negative draw is folded onto the non-negative range before the modulo: -1 becomes 0 and so
  // 10, and the minimum int32 becomes the maximum without overflowing the negation.
  return static_cast<float>(drawn % kPositionRange + kPositionOffset);
}

// The first SWF of an insertion that could not be read, or that is no movie.
struct HeaderFailure {
  // kReady here means nothing has failed yet; ReadHeader overwrites it on the first failure.
  PlanStatus status = PlanStatus::kReady;
  std::string path;
  std::string error;
  bool failed() const { return status != PlanStatus::kReady; }
};

// Succeeds only when the header was read and holds a whole frame rectangle. Otherwise it records
// which status applies and the path, and ReadSwfHeader's error text stays in failure->error.
bool ReadHeader(FileSystem& file_system, const std::string& path, SwfHeader* info,
                HeaderFailure* failure) {
  if (!ReadSwfHeader(file_system, path, info, &failure->error)) {
    failure->status = PlanStatus::kUnreadableMovie;
  } else if (!HoldsFrameRectangle(*info)) {
    // The file changed after the dialog had read it, or was never a movie.
    failure->status = PlanStatus::kNotAMovie;
  } else {
    return true;
  }
  failure->path = path;
  return false;
}

struct PixelSize {
  int32_t width;
  int32_t height;
};

PixelSize ShownSize(const SwfHeader& header) {
  // If either edge is non-positive, both are replaced: a 0 by 300 header is shown as 550 by 400.
  if (header.Width <= 0 || header.Height <= 0) return {kDefaultStageWidth, kDefaultStageHeight};
  return {header.Width, header.Height};
}

enum class MediaSize { kUnknown, kVideo, kAudio };

MediaSize MediaSizeOf(const std::string& media_name) {
  // The extension runs from the last dot, keeps the dot and is compared without ASCII case, so
  // clip.WMV is video, song.Mp3 is audio and a name without a dot is unknown.
  std::size_t dot = media_name.find_last_of('.');
  if (dot == std::string::npos) return MediaSize::kUnknown;
  const std::string extension = media_name.substr(dot);
  for (const char* video : {".wmv", ".asf", ".mpg", ".mpeg"})
    if (EqualsIgnoringAsciiCase(extension, video)) return MediaSize::kVideo;
  for (const char* audio : {".mp3", ".wma"})
    if (EqualsIgnoringAsciiCase(extension, audio)) return MediaSize::kAudio;
  return MediaSize::kUnknown;
}

// Left is drawn before Top, which takes two draws from the source per plan, and the OLE class to
// create is set.
void StartPlan(InsertionPlan* plan, RandomSource& random, const char* class_name) {
  plan->creation.left = DrawPosition(random);
  plan->creation.top = DrawPosition(random);
  plan->creation.class_name = class_name;
}

// The shape is created at the header's pixel size and later resized to 60 percent of it in points:
// 550 by 400 pixels end as 330 by 240.
void SizeFromHeader(InsertionPlan* plan, const SwfHeader& header) {
  const PixelSize size = ShownSize(header);
  plan->creation.width = static_cast<float>(size.width);
  plan->creation.height = static_cast<float>(size.height);
  plan->resize = true;
  plan->final_width = ScaledToPoints(size.width);
  plan->final_height = ScaledToPoints(size.height);
}

// This is the query appended to the player movie's file name for the kinds played through a
// player. Text values pass through EncodeQueryValue, and flags are written as 1 or 0.
std::string FlashQuery(const TInsertRequest& r, unsigned code_page) {
  const std::string media = FieldText(r.MediaPath);
  switch (static_cast<InsertKind>(r.Kind)) {
    case FlvPlayer:
    case Mp3Player:
      return "?file=" + EncodeQueryValue(FileNamePart(media, code_page));
    case ScrollingText:
      return "?file=" + EncodeQueryValue(FileNamePart(media, code_page)) +
             "&Font=" + EncodeQueryValue(FieldText(r.FontName)) + "&Bold=" + Flag(r.Bold) +
             "&Italic=" + Flag(r.Italic) + "&Size=" + Number(r.FontSize) +
             "&Leading=" + Number(r.Leading) +
             "&TextColor=" + Number(static_cast<int32_t>(r.TextColor));
    case Album:
      // The album's folder goes in as the full request path, while the music file is reduced to
      // its name.
      return "?folder=" + EncodeQueryValue(media) +
             "&music=" + EncodeQueryValue(FileNamePart(FieldText(r.MusicPath), code_page)) +
             "&trans=" + Number(r.Transition) + "&interval=" + Number(r.Interval) +
             "&ploop=" + Flag(r.PhotoLoop) + "&mloop=" + Flag(r.MusicLoop);
    case WebPage:
      return "?url=" + EncodeQueryValue(media);
    // No query: the Flash movie's address is PlanFlashMovie's, a clock plays as it is,
    // and the media player is no Flash movie.
    case None:
    case FlashMovie:
    case Clock:
    case MediaPlayer:
      break;
  }
  return std::string();
}

// Kind 1: a movie of version 7 or older plays in the control itself; a later one plays
// through the SWF player, which lays it out by its own size.
PlanResult PlanFlashMovie(const TInsertRequest& request, FileSystem& file_system,
                          unsigned code_page, InsertionPlan plan) {
  const std::string media = FieldText(request.MediaPath);
  const std::string player = FieldText(request.PlayerPath);
  HeaderFailure failure;
  SwfHeader movie;
  SwfHeader shown;
  // The player's header is read only for a movie newer than version 7, and only after the movie's
  // own header succeeded. Either failure lands in the one HeaderFailure checked below.
  if (ReadHeader(file_system, media, &movie, &failure) &&
      movie.Version > kFlashVersionPlayedDirectly)
    ReadHeader(file_system, player, &shown, &failure);
  if (failure.failed()) return {failure.status, InsertionPlan(), failure.path, failure.error};

  // For versions up to 7, the control plays the movie itself, is sized by it, and embeds it when
  // the request's Embed is 1.
  if (movie.Version <= kFlashVersionPlayedDirectly) {
    SizeFromHeader(&plan, movie);
    plan.properties = {{ControlProperty::kMovie, FileNamePart(media, code_page)},
                       {ControlProperty::kEmbedMovie, request.Embed == 1},
                       {ControlProperty::kBase, std::string(kBaseFolder)}};
  } else {
    // For later versions, the control shows the player, so the player's header sets the shape's
    // size and the movie's size travels in the address. For example, a 0 by 0 movie clip.swf in
    // player.swf gives player.swf?file=clip.swf&w=550&h=400.
    SizeFromHeader(&plan, shown);
    const PixelSize movie_size = ShownSize(movie);
    std::string movie_address = FileNamePart(player, code_page) + "?file=" +
                                EncodeQueryValue(FileNamePart(media, code_page)) +
                                "&w=" + Number(movie_size.width) + "&h=" + Number(movie_size.height);
    plan.properties = {{ControlProperty::kMovie, std::move(movie_address)},
                       {ControlProperty::kBase, std::string(kBaseFolder)}};
  }
  return {PlanStatus::kReady, std::move(plan), {}, {}};
}

PlanResult PlanPlayerMovie(const TInsertRequest& request, FileSystem& file_system,
                           unsigned code_page, InsertionPlan plan) {
  const std::string player = FieldText(request.PlayerPath);
  HeaderFailure failure;
  SwfHeader header;
  // Every player-based kind needs a readable player movie with a frame; if it is missing, the plan
  // stops with that path.
  if (!ReadHeader(file_system, player, &header, &failure))
    return {failure.status, InsertionPlan(), failure.path, failure.error};

  SizeFromHeader(&plan, header);
  plan.properties = {{ControlProperty::kMovie, FileNamePart(player, code_page) + FlashQuery(request, code_page)},
                     {ControlProperty::kBase, std::string(kBaseFolder)}};
  // An album is created at the player header's size but ends at a fixed 640 by 480 points instead
  // of the scaled size.
  if (request.Kind == Album) {
    plan.final_width = kAlbumWidth;
    plan.final_height = kAlbumHeight;
  }
  // Only a clock embeds its player, and only a clock sets removed_after_save, which
  // EmbedClockMovie acts on after the shape is kept.
  if (request.Kind == Clock) {
    plan.properties.push_back({ControlProperty::kEmbedMovie, true});
    plan.removed_after_save = player;
  }
  return {PlanStatus::kReady, std::move(plan), {}, {}};
}

PlanResult PlanMediaPlayer(const TInsertRequest& request, unsigned code_page, InsertionPlan plan) {
  const std::string name = FileNamePart(FieldText(request.MediaPath), code_page);
  MediaSize size = MediaSizeOf(name);
  // The media player needs no SWF and no resize. An extension it does not list ends the plan with
  // nothing to insert; otherwise the media type picks the creation size, and the shape keeps it.
  if (size == MediaSize::kUnknown) return {PlanStatus::kNothingToInsert, {}, {}, {}};
  plan.control = ControlKind::kMediaPlayer;
  plan.creation.width = size == MediaSize::kVideo ? kVideoWidth : kAudioWidth;
  plan.creation.height = size == MediaSize::kVideo ? kVideoHeight : kAudioHeight;
  plan.properties = {{ControlProperty::kUrl, name}, {ControlProperty::kAutoStart, false}};
  return {PlanStatus::kReady, std::move(plan), {}, {}};
}

// ------------------------------------------------------------------ applying a plan

// A shape just added: taken off the slide again unless it was fully configured.
class PendingShape {
 public:
  // The shape must be non-null; AddConfiguredShape passes one only after Gave has confirmed it.
  explicit PendingShape(std::unique_ptr<office::Shape> shape) : shape_(std::move(shape)) {}
  // This also runs while an exception unwinds, so a shape abandoned mid-configuration is deleted
  // before the exception passes on.
  ~PendingShape() {
    if (!kept_) shape_->Delete();
  }
  PendingShape(const PendingShape&) = delete;
  PendingShape& operator=(const PendingShape&) = delete;

  office::Shape& get() { return *shape_; }
  void Keep() { kept_ = true; }

 private:
  std::unique_ptr<office::Shape> shape_;
  bool kept_ = false;
};

office::HResult FetchControl(office::Shape& shape, std::unique_ptr<office::ControlObject>* control) {
  std::unique_ptr<office::OleFormat> format;
  office::HResult status = shape.GetOleFormat(&format);
  // A call that reports success but yields no object is turned into kFail, so callers only need to
  // check Failed.
  if (!office::Gave(status, format)) return office::Failed(status) ? status : office::kFail;
  status = format->Object(control);
  if (!office::Gave(status, *control)) return office::Failed(status) ? status : office::kFail;
  return office::kOk;
}

// Only the three Flash properties are mapped; any other property fails the configuration.
office::HResult SetFlashProperty(office::ShockwaveFlash& flash, const PropertySetting& setting) {
  switch (setting.property) {
    case ControlProperty::kMovie:
      return flash.SetMovie(std::get<std::string>(setting.value));
    case ControlProperty::kBase:
      return flash.SetBase(std::get<std::string>(setting.value));
    case ControlProperty::kEmbedMovie:
      return flash.SetEmbedMovie(std::get<bool>(setting.value));
    default:
      return office::kFail;
  }
}

bool ConfigureFlash(office::ControlObject& control, const InsertionPlan& plan) {
  std::unique_ptr<office::ShockwaveFlash> flash;
  if (!office::Gave(control.QueryShockwaveFlash(&flash), flash)) return false;
  for (const PropertySetting& setting : plan.properties)
    if (office::Failed(SetFlashProperty(*flash, setting))) return false;
  return true;
}

bool SetMediaPlayerAutoStart(office::MediaPlayer& player, bool auto_start) {
  std::unique_ptr<office::MediaPlayerSettings> settings;
  if (!office::Gave(player.Settings(&settings), settings)) return false;
  return !office::Failed(settings->SetAutoStart(auto_start));
}

bool ConfigureMediaPlayer(office::ControlObject& control, const InsertionPlan& plan) {
  std::unique_ptr<office::MediaPlayer> player;
  if (!office::Gave(control.QueryMediaPlayer(&player), player)) return false;
  for (const PropertySetting& setting : plan.properties) {
    bool done = false;
    if (setting.property == ControlProperty::kUrl)
      done = !office::Failed(player->SetUrl(std::get<std::string>(setting.value)));
    if (setting.property == ControlProperty::kAutoStart)
      done = SetMediaPlayerAutoStart(*player, std::get<bool>(setting.value));
    // Each setting must be a URL or autoStart one and must succeed; anything else leaves done
    // false and fails the whole configuration.
    if (!done) return false;
  }
  return true;
}

bool ConfigureShape(office::Shape& shape, const InsertionPlan& plan) {
  std::unique_ptr<office::ControlObject> control;
  if (office::Failed(FetchControl(shape, &control))) return false;
  bool configured = plan.control == ControlKind::kMediaPlayer
                        ? ConfigureMediaPlayer(*control, plan)
                        : ConfigureFlash(*control, plan);
  // Resizing comes only after every property is set. Width is set before height, and a failure in
  // either counts as a failed configuration.
  if (!configured || !plan.resize) return configured;
  return !office::Failed(shape.SetWidth(plan.final_width)) &&
         !office::Failed(shape.SetHeight(plan.final_height));
}

bool AddConfiguredShape(const InsertionPlan& plan, office::Shapes& shapes) {
  std::unique_ptr<office::Shape> added;
  if (!office::Gave(shapes.AddOleObject(plan.creation, &added), added)) return false;
  PendingShape shape(std::move(added));
  // Returning false here, or an exception from the calls inside, lets PendingShape delete the
  // shape; only a full success reaches Keep.
  if (!ConfigureShape(shape.get(), plan)) return false;
  shape.Keep();
  return true;
}

// The clock's movie is embedded in the presentation only once the presentation is
// saved; until then the file beside it is the only copy, so a failed save keeps it.
void EmbedClockMovie(const InsertionPlan& plan, office::Presentation& presentation,
                     FileRemover& file_remover) {
  // Nothing happens for plans without a file to remove. A failed save leaves the file in place,
  // and a failed removal is ignored, so the insertion still counts as done.
  if (plan.removed_after_save.empty()) return;
  if (office::Failed(presentation.Save())) return;
  std::string ignored;
  file_remover.RemoveFile(plan.removed_after_save, &ignored);
}

void Tell(SlideInsertionContext& context, const std::string& text) {
  ShowLanguageMessage(context.prompt, context.language, text);
}

}  // namespace

const char* ControlPropertyName(ControlProperty property) {
  switch (property) {
    case ControlProperty::kMovie: return "Movie";
    case ControlProperty::kEmbedMovie: return "EmbedMovie";
    case ControlProperty::kBase: return "Base";
    case ControlProperty::kUrl: return "URL";
    case ControlProperty::kAutoStart: return "autoStart";
  }
  return "";
}

std::string FileNamePart(const std::string& path, unsigned code_page) {
  return SplitFolderAndName(path, code_page).name;
}

// Replaces byte by byte: a&b%c.swf becomes a%26b%25c.swf, while spaces, ? and = stay as they are.
std::string EncodeQueryValue(const std::string& value) {
  std::string encoded;
  encoded.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '%': encoded += "%25"; break;
      case '&': encoded += "%26"; break;
      case '#': encoded += "%23"; break;
      case '+': encoded += "%2B"; break;
      default: encoded += c;
    }
  }
  return encoded;
}

// Truncates toward zero: 101 pixels give 60 points (60.6), and -5 gives -3.
float ScaledToPoints(int32_t pixels) {
  // Widened so that a hostile header's size cannot overflow; the quotient fits again.
  return static_cast<float>(static_cast<int32_t>(int64_t{pixels} * 60 / 100));
}

PlanResult PlanInsertion(const TInsertRequest& request, FileSystem& file_system,
                         RandomSource& random, unsigned code_page) {
  // A kind that FindInsertKind does not know stops before any draw from the random source.
  if (!FindInsertKind(request.Kind)) return {PlanStatus::kNothingToInsert, {}, {}, {}};
  const auto kind = static_cast<InsertKind>(request.Kind);
  InsertionPlan plan;
  // Position and class are set for every known kind before the kind's own planner runs, so a media
  // file later found unknown has still used two draws.
  StartPlan(&plan, random, kind == MediaPlayer ? kMediaPlayerClassName : kFlashClassName);
  switch (kind) {
    case MediaPlayer: return PlanMediaPlayer(request, code_page, std::move(plan));
    case FlashMovie: return PlanFlashMovie(request, file_system, code_page, std::move(plan));
    case FlvPlayer:
    case Mp3Player:
    case ScrollingText:
    case Album:
    case Clock:
    case WebPage:
      return PlanPlayerMovie(request, file_system, code_page, std::move(plan));
    case None: break;
  }
  return {PlanStatus::kNothingToInsert, {}, {}, {}};
}

InsertionOutcome InsertSlideObject(const TInsertRequest& request, office::Shapes& shapes,
                                   office::Presentation& presentation,
                                   SlideInsertionContext& context) {
  // Planning reads files but touches no Office object, so every early return below leaves the
  // slide unchanged.
  PlanResult planned = PlanInsertion(request, context.file_system, context.random, context.code_page);
  if (planned.status == PlanStatus::kNothingToInsert) return InsertionOutcome::kNothingToInsert;
  if (planned.status == PlanStatus::kUnreadableMovie || planned.status == PlanStatus::kNotAMovie) {
    // Both SWF failures fill the message's placeholder with the file's path only.
    const LanguageKey& text =
        planned.status == PlanStatus::kNotAMovie ? kNotAMovieText : kUnreadableMovieText;
    Tell(context, FillPlaceholders(context.language.GetText(text), planned.unreadable_path));
    return InsertionOutcome::kUnreadableMovie;
  }
  if (!AddConfiguredShape(planned.plan, shapes)) {
    Tell(context, context.language.GetText(kControlFailedText));
    return InsertionOutcome::kControlFailed;
  }
  // This runs only once the shape has been kept, so a clock whose control failed never saves the
  // presentation.
  EmbedClockMovie(planned.plan, presentation, context.file_remover);
  return InsertionOutcome::kInserted;
}
