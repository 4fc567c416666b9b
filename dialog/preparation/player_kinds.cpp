#include "dialog/preparation/player_kinds.h"

#include "common/swf_header.h"
#include "dialog/preparation/media_copy.h"
#include "dialog/preparation/preparation_messages.h"
#include "dialog/preparation/request_fields.h"
#include "dialog/preparation/template_extraction.h"

namespace {

// What a kind asks of the user's file once it is known to be there.
using FileCheck = OkResult (*)(Preparation& prep, const std::string& file);

OkResult AnyFile(Preparation&, const std::string&) { return Prepared(); }

// A file that is no movie, or one cut inside its frame, would be copied and inserted as
// an object of no size that shows nothing.
OkResult RequireMovie(Preparation& prep, const std::string& file) {
  SwfHeader header;
  std::string error;
  if (!ReadSwfHeader(prep.files, file, &header, &error)) return Failed(error);
  if (!HoldsFrameRectangle(header)) return TellNotAMovie(prep, file);
  return Prepared();
}

// The user's file brought into the folder, then the template: every check comes
// before the first write.
OkResult PrepareFileAndPlayer(Preparation& prep, const std::string& file, InsertKind kind,
                              int style, TInsertRequest& staged, FileCheck check = AnyFile) {
  MediaCopy copy;
  TemplateExtraction player;
  RETURN_IF_STOPPED(PlanMediaCopy(prep, file, &copy));
  RETURN_IF_STOPPED(check(prep, copy.source));
  RETURN_IF_STOPPED(PlanTemplate(prep, PlayerTemplate(kind, style), &player));
  RETURN_IF_STOPPED(RequireFits(prep, copy.media_path, kPathFieldSize));
  RETURN_IF_STOPPED(RequireFits(prep, player.path, kPathFieldSize));
  RETURN_IF_STOPPED(BringIntoFolder(prep, copy));
  RETURN_IF_STOPPED(ExtractTemplate(prep, player));
  staged.Kind = kind;
  SetField(staged.MediaPath, copy.media_path);
  SetField(staged.PlayerPath, player.path);
  return Prepared();
}

}  // namespace

OkResult Prepare(const FlashMoviePage& page, Preparation& prep, TInsertRequest& staged) {
  RETURN_IF_STOPPED(PrepareFileAndPlayer(prep, page.file, FlashMovie, 0, staged, RequireMovie));
  staged.Embed = page.embed ? 1 : 0;
  return Prepared();
}

OkResult Prepare(const FlvPlayerPage& page, Preparation& prep, TInsertRequest& staged) {
  return PrepareFileAndPlayer(prep, page.file, FlvPlayer, 0, staged);
}

OkResult Prepare(const Mp3PlayerPage& page, Preparation& prep, TInsertRequest& staged) {
  return PrepareFileAndPlayer(prep, page.file, Mp3Player, page.selected_style + 1, staged);
}

OkResult Prepare(const ClockPage& page, Preparation& prep, TInsertRequest& staged) {
  TemplateExtraction clock;
  RETURN_IF_STOPPED(PlanTemplate(prep, PlayerTemplate(Clock, page.selected_clock + 1), &clock));
  RETURN_IF_STOPPED(RequireFits(prep, clock.path, kPathFieldSize));
  RETURN_IF_STOPPED(ExtractTemplate(prep, clock));
  staged.Kind = Clock;
  SetField(staged.PlayerPath, clock.path);
  return Prepared();
}

OkResult Prepare(const MediaPlayerPage& page, Preparation& prep, TInsertRequest& staged) {
  MediaCopy copy;
  RETURN_IF_STOPPED(PlanMediaCopy(prep, page.file, &copy));
  RETURN_IF_STOPPED(RequireFits(prep, copy.media_path, kPathFieldSize));
  RETURN_IF_STOPPED(BringIntoFolder(prep, copy));
  staged.Kind = MediaPlayer;
  SetField(staged.MediaPath, copy.media_path);
  return Prepared();
}
