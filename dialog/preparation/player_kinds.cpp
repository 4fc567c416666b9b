#include "dialog/preparation/player_kinds.h"

#include "dialog/preparation/media_copy.h"
#include "dialog/preparation/request_fields.h"
#include "dialog/preparation/template_extraction.h"

namespace {

// The user's file brought into the folder, then the template: every check comes
// before the first write.
OkResult PrepareFileAndPlayer(Preparation& prep, const std::string& file,
                              const std::string& template_name, InsertKind kind,
                              TInsertRequest& staged) {
  MediaCopy copy;
  TemplateExtraction player;
  OkResult result = PlanMediaCopy(prep, file, &copy);
  if (result.ok()) result = PlanTemplate(prep, template_name, &player);
  if (result.ok()) result = RequireFits(prep, copy.media_path, kPathFieldSize);
  if (result.ok()) result = RequireFits(prep, player.path, kPathFieldSize);
  if (result.ok()) result = BringIntoFolder(prep, copy);
  if (result.ok()) result = ExtractTemplate(prep, player);
  if (!result.ok()) return result;
  staged.Kind = kind;
  SetField(staged.MediaPath, copy.media_path);
  SetField(staged.PlayerPath, player.path);
  return Prepared();
}

}  // namespace

OkResult Prepare(const FlashMoviePage& page, Preparation& prep, TInsertRequest& staged) {
  OkResult result = PrepareFileAndPlayer(prep, page.file, kSwfPlayerTemplate, FlashMovie, staged);
  if (result.ok()) staged.Embed = page.embed ? 1 : 0;
  return result;
}

OkResult Prepare(const FlvPlayerPage& page, Preparation& prep, TInsertRequest& staged) {
  return PrepareFileAndPlayer(prep, page.file, kFlvPlayerTemplate, FlvPlayer, staged);
}

OkResult Prepare(const Mp3PlayerPage& page, Preparation& prep, TInsertRequest& staged) {
  return PrepareFileAndPlayer(prep, page.file, Mp3PlayerTemplate(page.selected_style + 1),
                              Mp3Player, staged);
}

OkResult Prepare(const ClockPage& page, Preparation& prep, TInsertRequest& staged) {
  TemplateExtraction clock;
  OkResult result = PlanTemplate(prep, ClockTemplate(page.selected_clock + 1), &clock);
  if (result.ok()) result = RequireFits(prep, clock.path, kPathFieldSize);
  if (result.ok()) result = ExtractTemplate(prep, clock);
  if (!result.ok()) return result;
  staged.Kind = Clock;
  SetField(staged.PlayerPath, clock.path);
  return Prepared();
}

OkResult Prepare(const MediaPlayerPage& page, Preparation& prep, TInsertRequest& staged) {
  MediaCopy copy;
  OkResult result = PlanMediaCopy(prep, page.file, &copy);
  if (result.ok()) result = RequireFits(prep, copy.media_path, kPathFieldSize);
  if (result.ok()) result = BringIntoFolder(prep, copy);
  if (!result.ok()) return result;
  staged.Kind = MediaPlayer;
  SetField(staged.MediaPath, copy.media_path);
  return Prepared();
}
