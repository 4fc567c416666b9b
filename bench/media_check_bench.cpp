// The time the media check dialog takes to check a presentation of 100 media objects
// before it shows: the add-in's list made the core's in the system code page, every
// object's files looked up on the disk (a picture list read for each album), and the rows
// and the summary worded in the user's language. The deck's folder is made at run time:
// 25 Flash movies, 25 FLV players with their clips, 25 albums of 10 pictures each and 25
// Media Player controls whose files lie outside the folder; one file in ten is missing.
//
// Figures are printed, never checked: this is a measurement, not a test.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/language_reader.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "dialog/presenter/media_check_presenter.h"
#include "support/temp_dir.h"

namespace {

constexpr unsigned kCodePage = 65001;
constexpr int kEachKind = 25;

std::string Numbered(const char* stem, int n, const char* extension) {
  return stem + std::to_string(n) + extension;
}

MediaCheckEntry Flash(int slide, std::string movie) {
  MediaCheckEntry entry;
  entry.slide = slide;
  entry.shape_name = "Shockwave Flash Object " + std::to_string(slide);
  entry.prog_id = "ShockwaveFlash.ShockwaveFlash.10";
  entry.movie = std::move(movie);
  return entry;
}

MediaCheckEntry Player(int slide, std::string url) {
  MediaCheckEntry entry;
  entry.slide = slide;
  entry.shape_name = "Windows Media Player";
  entry.prog_id = "WMPlayer.OCX.7";
  entry.url = std::move(url);
  return entry;
}

void MakeAlbum(const TempDir& dir, int n) {
  std::filesystem::create_directories(dir.path() + "talk/album" + std::to_string(n));
  std::string list = "<images>\r\n";
  for (int picture = 1; picture <= 10; ++picture) {
    const std::string name = Numbered("Pic", picture, ".jpg");
    list += "  <image name=\"" + name + "\"></image>\r\n";
    dir.WriteFile("talk/album" + std::to_string(n) + "/" + name, "jpeg");
  }
  dir.WriteFile("talk/album" + std::to_string(n) + "/images.xml", list + "</images>\r\n");
}

// The presentation's folder and the add-in's list of its 100 objects.
std::vector<MediaCheckEntry> MakePresentation(const TempDir& dir) {
  std::filesystem::create_directories(dir.path() + "talk");
  std::filesystem::create_directories(dir.path() + "elsewhere");
  dir.WriteFile("talk/Talk.ppt", "deck");
  dir.WriteFile("talk/FLVPlayer.swf", "player");
  dir.WriteFile("talk/Album.swf", "album player");
  std::vector<MediaCheckEntry> entries;
  for (int n = 1; n <= kEachKind; ++n) {
    const bool kept = n % 10 != 0;  // one in ten missing
    if (kept) dir.WriteFile("talk/" + Numbered("movie", n, ".swf"), "movie");
    if (kept) dir.WriteFile("talk/" + Numbered("clip", n, ".flv"), "clip");
    if (kept) dir.WriteFile("elsewhere/" + Numbered("video", n, ".wmv"), "video");
    MakeAlbum(dir, n);
    entries.push_back(Flash(n, Numbered("movie", n, ".swf")));
    entries.push_back(Flash(n, "FLVPlayer.swf?file=" + Numbered("clip", n, ".flv")));
    entries.push_back(Flash(n, "Album.swf?folder=album" + std::to_string(n)));
    entries.push_back(Player(n, dir.path() + "elsewhere/" + Numbered("video", n, ".wmv")));
  }
  return entries;
}

void CheckOf100Objects(benchmark::State& state) {
  const TempDir dir;
  const std::vector<MediaCheckEntry> entries = MakePresentation(dir);
  dir.WriteFile("English.ini", ReadWholeFile(std::string(VANTORELLE_LANGUAGES) + "/English.ini"));
  const LanguageReader language(SystemFileSystem(), dir.path() + "English.ini");
  MediaCheckPresenter presenter(language, SystemFileSystem(), SystemCodePageConverter(), kCodePage);
  for (auto _ : state) {
    presenter.Check(dir.path() + "talk/Talk.ppt", entries);
    benchmark::DoNotOptimize(presenter.data().rows.data());
  }
  state.counters["rows"] = static_cast<double>(presenter.data().rows.size());
}
BENCHMARK(CheckOf100Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
