// Collects a presentation as the dialog will, for scripts/bench-collect.sh to time next to
// cp -r of the same files. Each object is a Media Player control playing one file, or a
// Flash control's movie with an optional Base:
//
//   collect_bench PRESENTATION TARGET [--player URL]... [--flash MOVIE [--base BASE]]...
//
// Prints the outcome, the files and the bytes copied; exits non-zero unless complete.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/collector.h"
#include "common/media_list.h"

namespace {

constexpr unsigned kCodePage = 65001;

// The deck's copy as PowerPoint would save it: here, a copy of the file.
class CopyingListener : public CollectListener {
 public:
  explicit CopyingListener(std::string presentation) : presentation_(std::move(presentation)) {}
  bool Continue(const CollectProgress&) override { return true; }
  bool SaveCopy(const std::string& path, std::string* error, bool* default_format) override {
    *default_format = false;
    return SystemFileSystem().CopyReplacing(presentation_, path, error) == CopyError::kNone;
  }
  bool SetCopyControls(const std::string&, const std::vector<PropertyRewrite>&,
                       std::string*) override {
    return true;
  }

 private:
  std::string presentation_;
};

MediaList ObjectsOf(int argc, char** argv) {
  MediaList list;
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--base") == 0 && !list.empty()) {
      list.back().properties.base = argv[i + 1];
      continue;
    }
    MediaObject object;
    const bool flash = std::strcmp(argv[i], "--flash") == 0;
    object.control = flash ? MediaControl::kShockwaveFlash : MediaControl::kMediaPlayer;
    (flash ? object.properties.movie : object.properties.url) = argv[i + 1];
    list.push_back(object);
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: collect_bench PRESENTATION TARGET [--player URL | --flash MOVIE [--base BASE]]...\n");
    return 2;
  }
  const std::string presentation = argv[1];
  MediaList list = ObjectsOf(argc, argv);
  NeedsContext context{SystemFileSystem(), SystemCodePageConverter(),
                       presentation.substr(0, presentation.rfind('/') + 1), kCodePage};
  CheckMediaList(list, context);
  const CollectionPlan plan = PlanCollection(list, {presentation, argv[2], kCodePage},
                                             SystemFileSystem(), SystemCodePageConverter());
  CopyingListener listener(presentation);
  const CollectReport report = Collect(plan, SystemFileSystem(), listener, {}, kCodePage);
  std::printf("%s: %zu files, %llu bytes, %zu left out%s%s\n", CollectOutcomeName(report.outcome),
              report.copied.size(), static_cast<unsigned long long>(plan.total_bytes),
              report.left_out.size(), report.error.empty() ? "" : ": ", report.error.c_str());
  return report.outcome == CollectOutcome::kComplete ? 0 : 1;
}
