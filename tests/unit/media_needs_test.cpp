/*
 * Tests FindObjectNeeds, which takes a control's kind and properties and lists each file the
 * object needs, with its state, role, reason and where its name is written, along with any web
 * addresses. First it checks objects that the dialog and the add-in really prepare on a temporary
 * disk, where the needs must equal the files written. Then it works on a fake disk with ordinary,
 * hostile and damaged values and with names the code page cannot write. ControlOfClass is checked
 * last. Lines turns each result into one string per file, so a whole case compares at once.
 */
#include "common/media_needs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "addin/slide_insertion.h"
#include "common/path.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_random.h"
#include "support/preparation_fixture.h"
#include "support/swf_movie.h"
#include "support/temp_dir.h"
#include "unit/named_pipe.h"

namespace {

// Delegates to WithSystemSeparators.
std::string P(const std::string& path) { return WithSystemSeparators(path); }

// ---------------------------------------------------------------- what each kind needs

// Every file and folder below `folder`, as full paths without a trailing separator.
void CollectPaths(const std::string& folder, std::set<std::string>* paths) {
  for (const DirectoryEntry& entry : SystemFileSystem().ListDirectory(folder, "*")) {
    const std::string path = folder + entry.name;
    paths->insert(path);
    // The recursion passes the sub-folder with a trailing separator.
    if (entry.is_directory) CollectPaths(path + kPathSeparator, paths);
  }
}

// The control's properties as the add-in would set them.
ControlProperties PropertiesOf(const InsertionPlan& plan) {
  // Copies what the plan sets onto the properties that FindObjectNeeds reads. kAutoStart is left
  // out.
  ControlProperties properties;
  for (const PropertySetting& setting : plan.properties) {
    // Null when the value holds a bool. Only the string properties dereference it, and kEmbedMovie
    // reads the bool instead.
    const std::string* text = std::get_if<std::string>(&setting.value);
    switch (setting.property) {
      case ControlProperty::kMovie: properties.movie = *text; break;
      case ControlProperty::kBase: properties.base = *text; break;
      case ControlProperty::kUrl: properties.url = *text; break;
      case ControlProperty::kEmbedMovie: properties.embed_movie = std::get<bool>(setting.value); break;
      case ControlProperty::kAutoStart: break;
    }
  }
  return properties;
}

// The players as real SWF headers, so that the add-in's plan can size each control.
class NeedsOfPreparedObjects : public PreparationOnDisk {
 protected:
  // Each player template is a plain version 9 SWF of 200 by 100, enough for the plan to size the
  // control.
  NeedsOfPreparedObjects() {
    for (const char* name : {"SWFPlayer", "FLVPlayer", "MP3Player03", "Scrolling", "Album",
                             "Clock12", "Browser"})
      templates_.Add(name, PlainSwf(9, 200, 100));
  }

  static ScrollingTextPage Text() {
    ScrollingTextPage page;
    page.text = "Hello";
    page.font = "Tahoma";
    return page;
  }

  // The file:// address of a file of the user's, as the web page box takes it.
  std::string FileAddress(const std::string& path) {
    return std::string("file://") + (path[0] == '/' ? "" : "/") + path;
  }
};

// Each kind prepared by the dialog's own OK and placed by the add-in's own plan: the
// object needs exactly the files the preparation wrote, less those it writes for
// nothing (the SWF player beside a movie that plays by itself) and those that end
// inside the presentation (an embedded movie, a clock), plus a file outside it names.
TEST_F(NeedsOfPreparedObjects, EachKindNeedsWhatItsPreparationWrote) {
  // Two pictures and a tune for the album, and a page outside the presentation for the last case.
  AlbumPage album;
  album.pictures = {UserFile("a.jpg", "a"), UserFile("b.JPEG", "b")};
  album.music = UserFile("tune.mp3", "tune");
  const std::string outside_page = UserFile("page.htm", "<html></html>");
  const struct {
    const char* what;
    ActivePage page;
    std::vector<std::string> unused;  // names in the folder the object does not need
    std::string outside;              // a file outside the folder the object needs
  } cases[] = {
      {"Flash movie 9, through the SWF player", FlashMoviePage{UserFile("new.swf", PlainSwf(9, 800, 600))}, {}, ""},
      {"Flash movie 7", FlashMoviePage{UserFile("old.swf", PlainSwf(7, 550, 400)), false}, {"SWFPlayer.swf"}, ""},
      {"Flash movie 7, embedded", FlashMoviePage{UserFile("old.swf", PlainSwf(7, 550, 400)), true},
       {"SWFPlayer.swf", "old.swf"}, ""},
      {"FLV player", FlvPlayerPage{UserFile("clip.flv", "flv")}, {}, ""},
      {"MP3 player, style 3", Mp3PlayerPage{UserFile("song.mp3", "mp3"), 2}, {}, ""},
      {"scrolling text", Text(), {}, ""},
      {"album", album, {}, ""},
      {"clock 12, embedded", ClockPage{11}, {"Clock12.swf"}, ""},
      {"media player", MediaPlayerPage{UserFile("talk.wmv", "wmv")}, {}, ""},
      {"web page", WebPagePage{"example.com/talks"}, {}, ""},
      {"web page, file address", WebPagePage{FileAddress(outside_page)}, {}, outside_page},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    TempDir presentation;
    FakePrompt prompt;
    Preparation prep = PreparationForTests(SystemFileSystem(), templates_, prompt,
                                           language_.language(), presentation.path());
    // The dialog's OK writes the files and fills the request. The add-in then plans the insertion
    // with code page 1252.
    TInsertRequest request = ResetRequest();
    ASSERT_TRUE(PressOk(test.page, prep, request).ok());
    FakeRandom random;
    const PlanResult planned = PlanInsertion(request, SystemFileSystem(), random, 1252);
    ASSERT_EQ(planned.status, PlanStatus::kReady);

    // Needs are found on the real disk, relative to the presentation folder that the preparation
    // wrote into.
    NeedsContext context{SystemFileSystem(), SystemCodePageConverter(), presentation.path(), 1252};
    const ObjectNeeds needs = FindObjectNeeds(ControlOfClass(planned.plan.creation.class_name),
                                              PropertiesOf(planned.plan), context);
    std::set<std::string> expected;
    CollectPaths(presentation.path(), &expected);
    // What the object does not need is taken out of the expected set.
    for (const std::string& name : test.unused) expected.erase(presentation.path() + name);
    if (!test.outside.empty()) expected.insert(test.outside);
    std::set<std::string> needed;
    for (const NeededFile& file : needs.files) {
      needed.insert(file.full_path);
      EXPECT_TRUE(file.state == NeedState::kFound || file.state == NeedState::kOutsideFound)
          << file.full_path << ": " << NeedStateName(file.state);
      // Only the outside page may be outside-found. Every other file must be found inside the
      // folder.
      EXPECT_EQ(file.state == NeedState::kOutsideFound, file.full_path == test.outside);
    }
    EXPECT_EQ(needed, expected);
    EXPECT_TRUE(needs.AllFound());
  }
}

// ---------------------------------------------------------------- states and hostile values

// A presentation folder C:\Talks with the files the cases name, a folder D:\Media
// outside it, and a file just outside the presentation folder that a name climbing out
// of it would reach.
class NeedsOnFakeDisk : public ::testing::Test {
 protected:
  // C:\Talks\folder.flv is a folder with a file's name, and C:\secret.flv sits just outside the
  // presentation folder.
  NeedsOnFakeDisk() {
    for (const char* folder : {"C:\\Talks", "C:\\Talks\\images001", "C:\\Talks\\images001\\sub",
                               "C:\\Talks\\folder.flv", "C:\\Talks\\media", "D:\\Media"})
      files_.AddDirectory(P(folder));
    for (const char* file :
         {"C:\\Talks\\FLVPlayer.swf", "C:\\Talks\\clip.flv", "C:\\Talks\\a+b.flv",
          "C:\\Talks\\a&b.flv", "C:\\Talks\\\xE9.flv", "C:\\Talks\\Album.swf",
          "C:\\Talks\\images001\\Pic1.jpg", "C:\\Talks\\images001\\sub\\Pic2.jpg",
          "C:\\Talks\\images001\\tune.mp3", "C:\\Talks\\Browser.swf", "C:\\Talks\\Browser001.htm",
          "C:\\Talks\\movie.swf", "C:\\Talks\\talk.wmv", "C:\\Talks\\Clock01.swf",
          "C:\\Talks\\locked.flv", "C:\\Talks\\media\\clip.flv",
          "C:\\secret.flv", "D:\\Media\\clip.flv", "D:\\Media\\movie.swf", "D:\\Media\\talk.wmv",
          "D:\\Media\\a b.htm"})
      files_.AddFile(P(file), "bytes");
    // A picture list that starts with a byte order mark and names two pictures, one of them in a
    // sub folder written with a forward slash.
    files_.AddFile(P("C:\\Talks\\images001\\images.xml"),
                   "\xEF\xBB\xBF<images>\r\n  <image name=\"Pic1.jpg\"></image>\r\n"
                   "  <image name=\"sub/Pic2.jpg\"></image>\r\n</images>\r\n");
    // Written by hand: the second byte of the double-byte character is no separator.
    files_.AddFile(P("C:\\Talks\\") + "\x95\x5C.flv", "bytes");
    // Opening this file fails with the given text, which then appears as the file's detail.
    files_.FailOpening(P("C:\\Talks\\locked.flv"), "The process cannot access the file");
  }

  // A base of "." means the presentation folder C:\Talks\. Code page 936 is passed for the
  // double-byte cases.
  ObjectNeeds Flash(const std::string& movie, const std::string& base = ".", bool embed = false,
                    unsigned code_page = 1252) {
    ControlProperties properties;
    properties.movie = movie;
    properties.base = base;
    properties.embed_movie = embed;
    NeedsContext context{files_, converter_, P("C:\\Talks\\"), code_page};
    return FindObjectNeeds(MediaControl::kShockwaveFlash, properties, context);
  }

  // The media player needs only its url.
  ObjectNeeds MediaPlayer(const std::string& url) {
    ControlProperties properties;
    properties.url = url;
    NeedsContext context{files_, converter_, P("C:\\Talks\\"), 1252};
    return FindObjectNeeds(MediaControl::kMediaPlayer, properties, context);
  }

  // A picture list in an album folder of its own, Images002.
  void AddAlbum(const std::string& picture_list) {
    files_.AddDirectory(P("C:\\Talks\\Images002"));
    files_.AddFile(P("C:\\Talks\\Images002\\images.xml"), picture_list);
  }

  FakeFileSystem files_;
  FakeCodePageConverter converter_;
};

// One line a file: its state, its role, its path (what was written, when refused) and
// the reason, if any; web addresses last.
std::vector<std::string> Lines(const ObjectNeeds& needs) {
  std::vector<std::string> lines;
  for (const NeededFile& file : needs.files) {
    std::string line = std::string(NeedStateName(file.state)) + " " + NeedRoleName(file.role) +
                       " " + (file.state == NeedState::kRefused ? file.written : file.path);
    if (file.reason != NeedReason::kNone) line += std::string(" ") + NeedReasonName(file.reason);
    lines.push_back(line);
  }
  for (const std::string& address : needs.web_addresses) lines.push_back("web " + address);
  return lines;
}

using Lines_ = std::vector<std::string>;

// The fake disk matches case, so flvplayer.swf is missing, yet it is still known as the player and
// its file is looked for. %2B becomes +, a plain + stays +, and %E9, which is no UTF-8, is kept as
// the single byte.
TEST_F(NeedsOnFakeDisk, FlashMoviesNeedTheirPlayerAndWhatItsQueryNames) {
  const struct {
    const char* what;
    ObjectNeeds needs;
    Lines_ expected;
  } cases[] = {
      {"player and its file", Flash("FLVPlayer.swf?file=clip.flv"),
       {"found movie FLVPlayer.swf", "found media clip.flv"}},
      {"a file not there", Flash("FLVPlayer.swf?file=gone.flv"),
       {"found movie FLVPlayer.swf", "missing media gone.flv"}},
      {"the player known whatever its case", Flash("flvplayer.swf?file=clip.flv"),
       {"missing movie flvplayer.swf", "found media clip.flv"}},
      {"the first of two values, up to a fragment",
       Flash("FLVPlayer.swf?file=clip.flv&file=gone.flv#x"),
       {"found movie FLVPlayer.swf", "found media clip.flv"}},
      {"a name read to its fragment", Flash("FLVPlayer.swf?file=clip.flv#.old"),
       {"found movie FLVPlayer.swf", "found media clip.flv"}},
      {"escapes undone once", Flash("FLVPlayer.swf?file=a%2Bb.flv&w=1"),
       {"found movie FLVPlayer.swf", "found media a+b.flv"}},
      {"a plus is no space", Flash("FLVPlayer.swf?file=a+b.flv"),
       {"found movie FLVPlayer.swf", "found media a+b.flv"}},
      {"an escaped ampersand", Flash("FLVPlayer.swf?file=a%26b.flv"),
       {"found movie FLVPlayer.swf", "found media a&b.flv"}},
      {"escaped UTF-8", Flash("FLVPlayer.swf?file=%C3%A9.flv"),
       {"found movie FLVPlayer.swf", "found media \xE9.flv"}},
      {"an escape that is no UTF-8, byte for byte", Flash("FLVPlayer.swf?file=%E9.flv"),
       {"found movie FLVPlayer.swf", "found media \xE9.flv"}},
      {"a movie that is no player names nothing", Flash("movie.swf?file=gone.flv"),
       {"found movie movie.swf"}},
      {"a player's other variables name nothing", Flash("FLVPlayer.swf?w=gone.flv&music=gone.mp3"),
       {"found movie FLVPlayer.swf"}},
      {"an embedded movie needs no file of its own", Flash("FLVPlayer.swf?file=clip.flv", ".", true),
       {"found media clip.flv"}},
      {"an embedded clock needs nothing", Flash("Clock01.swf", ".", true), {}},
      {"a clock that is not embedded", Flash("Clock01.swf"), {"found movie Clock01.swf"}},
      {"an absolute movie outside", Flash(P("D:\\Media\\movie.swf")),
       {"outside-found movie " + P("D:\\Media\\movie.swf")}},
      {"an absolute movie outside, not there", Flash(P("D:\\Media\\gone.swf")),
       {"outside-missing movie " + P("D:\\Media\\gone.swf")}},
      {"an absolute movie inside, with forward slashes", Flash("C:/Talks/movie.swf"),
       {"found movie movie.swf"}},
      {"a file address", Flash("file:///D:/Media/movie.swf"),
       {"outside-found movie " + P("D:\\Media\\movie.swf")}},
      {"a movie on the web", Flash("http://example.com/FLVPlayer.swf?file=clip.flv"),
       {"web http://example.com/FLVPlayer.swf"}},
      {"no movie", Flash(""), {}},
      {"Base outside", Flash("FLVPlayer.swf?file=clip.flv", P("D:\\Media")),
       {"outside-missing movie " + P("D:\\Media\\FLVPlayer.swf"),
        "outside-found media " + P("D:\\Media\\clip.flv")}},
      {"Base below the folder", Flash("clip.flv", "media"), {"found movie " + P("media\\clip.flv")}},
      {"Base on the web", Flash("FLVPlayer.swf?file=clip.flv", "http://example.com/talks/"),
       {"web http://example.com/talks/FLVPlayer.swf", "web http://example.com/talks/clip.flv"}},
      {"an album", Flash("Album.swf?folder=images001&music=tune.mp3&trans=3"),
       {"found movie Album.swf", "found album-folder images001",
        "found picture-list " + P("images001\\images.xml"), "found picture " + P("images001\\Pic1.jpg"),
        "found picture " + P("images001\\sub\\Pic2.jpg"), "found music " + P("images001\\tune.mp3")}},
      {"an album's folder as the album takes it when none is given", Flash("Album.swf?folder=&music="),
       {"found movie Album.swf", "found album-folder images001",
        "found picture-list " + P("images001\\images.xml"), "found picture " + P("images001\\Pic1.jpg"),
        "found picture " + P("images001\\sub\\Pic2.jpg")}},
      {"an album whose folder is gone", Flash("Album.swf?folder=Images009&music=tune.mp3"),
       {"found movie Album.swf", "missing album-folder Images009",
        "missing picture-list " + P("Images009\\images.xml"), "missing music " + P("Images009\\tune.mp3")}},
      {"a web page's forwarding page", Flash("Browser.swf?url=Browser001.htm"),
       {"found movie Browser.swf", "found page Browser001.htm"}},
      {"a web page on the web", Flash("Browser.swf?url=http%3A%2F%2Fexample.com%2F"),
       {"found movie Browser.swf", "web http://example.com/"}},
      {"a web page's file address, escaped twice", Flash("Browser.swf?url=file:///D:/Media/a%2520b.htm"),
       {"found movie Browser.swf", "outside-found page " + P("D:\\Media\\a b.htm")}},
      {"a double-byte name whose second byte is a backslash",
       Flash("FLVPlayer.swf?file=\x95\x5C.flv", ".", false, 936),
       {"found movie FLVPlayer.swf", "found media \x95\x5C.flv"}},
  };
  // Every case's needs are worked out when the table is built, and compared here.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Lines(test.needs), test.expected);
  }
}

// A relative name, a full path and a file address are looked up. A stream address is kept as a web
// address. A parent folder is refused, and an empty url needs nothing.
TEST_F(NeedsOnFakeDisk, TheMediaPlayerNeedsTheFileOfItsUrl) {
  const struct {
    const char* url;
    Lines_ expected;
  } cases[] = {
      {"talk.wmv", {"found media-file talk.wmv"}},
      {"gone.wmv", {"missing media-file gone.wmv"}},
      {"D:\\Media\\talk.wmv", {"outside-found media-file " + P("D:\\Media\\talk.wmv")}},
      {"file:///D:/Media/talk.wmv", {"outside-found media-file " + P("D:\\Media\\talk.wmv")}},
      {"mms://example.com/talk", {"web mms://example.com/talk"}},
      {"..\\secret.flv", {"refused media-file ..\\secret.flv parent-folder"}},
      {"", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.url);
    EXPECT_EQ(Lines(MediaPlayer(test.url)), test.expected);
  }
}

// The locked file has its reason and the fake's fault text as its detail.
TEST_F(NeedsOnFakeDisk, AFileThatCannotBeReadIsUnreadableWithItsReason) {
  const ObjectNeeds needs = Flash("FLVPlayer.swf?file=locked.flv");
  ASSERT_EQ(needs.files.size(), 2u);
  EXPECT_EQ(needs.files[1].state, NeedState::kUnreadable);
  EXPECT_EQ(needs.files[1].reason, NeedReason::kCannotOpen);
  EXPECT_EQ(needs.files[1].detail, "The process cannot access the file");
  EXPECT_FALSE(needs.AllFound());

  // A folder where a file belongs, and below it a file where a folder belongs, are each unreadable
  // with a reason of their own.
  EXPECT_EQ(Lines(Flash("FLVPlayer.swf?file=folder.flv")),
            (Lines_{"found movie FLVPlayer.swf", "unreadable media folder.flv folder-not-file"}));
  EXPECT_EQ(Lines(Flash("Album.swf?folder=clip.flv")),
            (Lines_{"found movie Album.swf", "unreadable album-folder clip.flv file-not-folder"}));
}

// A value that would lead out of the folder, or that no file can be named by, is
// reported and never looked up: the file that "..\secret.flv" would reach is there.
TEST_F(NeedsOnFakeDisk, HostileValuesAreRefusedNeverFollowed) {
  // One character longer than the 259 that the movie address below is cut to.
  const std::string long_name(260, 'n');
  const struct {
    const char* what;
    ObjectNeeds needs;
    Lines_ expected;
  } cases[] = {
      {"a parent folder", Flash("FLVPlayer.swf?file=../secret.flv"),
       {"found movie FLVPlayer.swf", "refused media ../secret.flv parent-folder"}},
      {"a parent folder, escaped", Flash("FLVPlayer.swf?file=..%5Csecret.flv"),
       {"found movie FLVPlayer.swf", "refused media ..\\secret.flv parent-folder"}},
      {"a parent folder deeper down", Flash("FLVPlayer.swf?file=media/../../secret.flv"),
       {"found movie FLVPlayer.swf", "refused media media/../../secret.flv parent-folder"}},
      {"an absolute path where a name belongs", Flash("FLVPlayer.swf?file=C:%5Csecret.flv"),
       {"found movie FLVPlayer.swf", "refused media C:\\secret.flv absolute-path"}},
      {"a network path where a name belongs", Flash("FLVPlayer.swf?file=%5C%5Cserver%5Cshare%5Cx.flv"),
       {"found movie FLVPlayer.swf", "refused media \\\\server\\share\\x.flv absolute-path"}},
      {"a drive's current folder", Flash("FLVPlayer.swf?file=C:secret.flv"),
       {"found movie FLVPlayer.swf", "refused media C:secret.flv not-fully-qualified"}},
      {"the current drive's root", Flash("FLVPlayer.swf?file=%5Csecret.flv"),
       {"found movie FLVPlayer.swf", "refused media \\secret.flv not-fully-qualified"}},
      {"a name too long", Flash("FLVPlayer.swf?file=" + long_name),
       {"found movie FLVPlayer.swf", "refused media " + long_name + " too-long"}},
      {"a movie address too long", Flash("FLVPlayer.swf?file=" + std::string(5000, 'n')),
       {"refused movie FLVPlayer.swf?file=" + std::string(259 - 19, 'n') + " too-long"}},
      {"a device", Flash("FLVPlayer.swf?file=NUL"),
       {"found movie FLVPlayer.swf", "refused media NUL device-name"}},
      {"a device with an extension", Flash("FLVPlayer.swf?file=media/com1.flv"),
       {"found movie FLVPlayer.swf", "refused media media/com1.flv device-name"}},
      {"a stream of a file", Flash("FLVPlayer.swf?file=clip.flv:hidden"),
       {"found movie FLVPlayer.swf", "refused media clip.flv:hidden bad-character"}},
      {"a wildcard", Flash("FLVPlayer.swf?file=*.flv"),
       {"found movie FLVPlayer.swf", "refused media *.flv bad-character"}},
      {"a character the code page lacks", Flash("FLVPlayer.swf?file=%E4%B8%AD.flv"),
       {"found movie FLVPlayer.swf", "refused media %E4%B8%AD.flv unspellable"}},
      {"a double-byte character cut in half", Flash("FLVPlayer.swf?file=clip\x95", ".", false, 936),
       {"found movie FLVPlayer.swf", "refused media clip\x95 unspellable"}},
      {"an album folder out of the folder", Flash("Album.swf?folder=..%2F..%2FWindows"),
       {"found movie Album.swf", "refused album-folder ../../Windows parent-folder"}},
      {"album music out of its folder", Flash("Album.swf?music=..%2F..%2Fsecret.flv"),
       {"found movie Album.swf", "found album-folder images001",
        "found picture-list " + P("images001\\images.xml"), "found picture " + P("images001\\Pic1.jpg"),
        "found picture " + P("images001\\sub\\Pic2.jpg"),
        "refused music ../../secret.flv parent-folder"}},
      {"a movie out of the folder", Flash("..\\secret.flv"),
       {"refused movie ..\\secret.flv parent-folder"}},
      {"a file address with a parent folder", Flash("file:///C:/Talks/../secret.flv"),
       {"refused movie file:///C:/Talks/../secret.flv parent-folder"}},
      {"a file address without its slashes", Flash("file:C:/Talks/movie.swf"),
       {"refused movie file:C:/Talks/movie.swf not-fully-qualified"}},
      {"a file address of no drive", Flash("FLVPlayer.swf?file=clip.flv", "file:Talks"),
       {"refused movie FLVPlayer.swf not-fully-qualified",
        "refused media clip.flv not-fully-qualified"}},
      {"a file address the code page cannot spell", Flash("file:///C:/Talks/%E4%B8%AD.swf"),
       {"refused movie file:///C:/Talks/%E4%B8%AD.swf unspellable"}},
      {"Base out of the folder", Flash("FLVPlayer.swf?file=clip.flv", "..\\Other"),
       {"refused movie FLVPlayer.swf parent-folder", "refused media clip.flv parent-folder"}},
      {"Base on a drive's current folder", Flash("FLVPlayer.swf?file=clip.flv", "C:Other"),
       {"refused movie FLVPlayer.swf not-fully-qualified", "refused media clip.flv not-fully-qualified"}},
  };
  // Whatever the fault, the object is never all found.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Lines(test.needs), test.expected);
    EXPECT_FALSE(test.needs.AllFound());
  }
}

TEST_F(NeedsOnFakeDisk, ADamagedPictureListIsReportedAndItsNamesRefused) {
  // Every case points the album at Images002, where AddAlbum puts the list under test.
  const std::string head = "Album.swf?folder=Images002";
  const Lines_ list_of = {"found movie Album.swf", "found album-folder Images002"};
  // Puts the two lines that every case shares in front of each case's own lines.
  auto with = [&list_of](std::vector<std::string> more) {
    Lines_ lines = list_of;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const struct {
    const char* what;
    std::string picture_list;
    Lines_ expected;
  } cases[] = {
      {"not closed", "<images><image name=\"Pic1.jpg\"></image>",
       with({"unreadable picture-list " + P("Images002\\images.xml") + " picture-list-broken"})},
      {"not XML", "Pic1.jpg\r\nPic2.jpg\r\n",
       with({"unreadable picture-list " + P("Images002\\images.xml") + " picture-list-broken"})},
      {"larger than any album", "<images>" + std::string(1 << 20, ' ') + "</images>",
       with({"unreadable picture-list " + P("Images002\\images.xml") + " picture-list-too-large"})},
      {"names that lead elsewhere",
       "<images><image name=\"../../secret.flv\"/><image name=\"C:\\secret.flv\"/>"
       "<image name=\"\xE4\xB8\xAD.jpg\"/><image name=\"NUL\"/></images>",
       with({"found picture-list " + P("Images002\\images.xml"),
             "refused picture ../../secret.flv parent-folder",
             "refused picture C:\\secret.flv absolute-path",
             "refused picture \xE4\xB8\xAD.jpg unspellable",
             "refused picture NUL device-name"})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    AddAlbum(test.picture_list);
    EXPECT_EQ(Lines(Flash(head)), test.expected);
  }
}

// What a collector needs to put a file back where the object will look for it.
TEST_F(NeedsOnFakeDisk, EachFileTellsWhereItsNameIsWritten) {
  // The base is given as a full folder, so every file is under it, and full_path is always the
  // base plus from_base.
  const ObjectNeeds album = Flash("Album.swf?folder=images001&music=tune.mp3", P("C:\\Talks\\"));
  ASSERT_EQ(album.files.size(), 6u);
  EXPECT_EQ(album.player, "Album.swf");
  EXPECT_EQ(album.base_folder, P("C:\\Talks\\"));
  EXPECT_FALSE(album.base_outside);
  const struct {
    NamePlace place;
    const char* variable;
    std::string from_base;
  } expected[] = {
      {NamePlace::kMovieAddress, "", "Album.swf"},
      {NamePlace::kMovieQuery, "folder", "images001"},
      {NamePlace::kAlbumFolder, "", P("images001\\images.xml")},
      {NamePlace::kPictureList, "", P("images001\\Pic1.jpg")},
      {NamePlace::kPictureList, "", P("images001\\sub\\Pic2.jpg")},
      {NamePlace::kAlbumFolder, "music", P("images001\\tune.mp3")},
  };
  for (std::size_t i = 0; i < album.files.size(); ++i) {
    SCOPED_TRACE(album.files[i].path);
    EXPECT_EQ(album.files[i].place, expected[i].place);
    EXPECT_EQ(album.files[i].variable, expected[i].variable);
    EXPECT_TRUE(album.files[i].under_base);
    EXPECT_EQ(album.files[i].from_base, expected[i].from_base);
    EXPECT_EQ(album.files[i].full_path, P("C:\\Talks\\") + expected[i].from_base);
  }

  // A base given as a file address is turned into a folder path outside the presentation. Files
  // below it carry full paths, with from_base still relative to that base.
  const ObjectNeeds outside = Flash("FLVPlayer.swf?file=clip.flv", "file:///D:/Media/");
  EXPECT_TRUE(outside.base_outside);
  EXPECT_EQ(outside.base_folder, P("D:\\Media\\"));
  ASSERT_EQ(outside.files.size(), 2u);
  EXPECT_EQ(outside.files[1].path, P("D:\\Media\\clip.flv"));
  EXPECT_EQ(outside.files[1].from_base, "clip.flv");

  // A full movie path is not under the base, and what was written is that same path.
  const ObjectNeeds absolute = Flash(P("D:\\Media\\movie.swf"));
  ASSERT_EQ(absolute.files.size(), 1u);
  EXPECT_EQ(absolute.files[0].place, NamePlace::kMovieAddress);
  EXPECT_FALSE(absolute.files[0].under_base);
  EXPECT_EQ(absolute.files[0].written, P("D:\\Media\\movie.swf"));
}

#ifndef _WIN32
// A pipe where a file belongs would hold the check up for ever if it were opened as a
// file, and a device would be read without end: both are unreadable, at once.
TEST(NeedsOnDisk, APipeOrADeviceIsUnreadableAndNeverWaitedOn) {
  // Named pipes stand where a media file and a picture list belong, and /dev/null stands as the
  // movie itself.
  TempDir folder;
  ASSERT_TRUE(SystemFileSystem().CreateFolder(folder.path() + "Images001", nullptr));
  NamedPipe clip(folder.path() + "clip.flv");
  NamedPipe list(folder.path() + "Images001/images.xml");
  ASSERT_TRUE(clip.created() && list.created());
  NeedsContext context{SystemFileSystem(), SystemCodePageConverter(), folder.path(), 1252};
  // In each case the last file needed is the pipe or the device.
  for (const char* movie : {"FLVPlayer.swf?file=clip.flv", "Album.swf?folder=Images001", "/dev/null"}) {
    SCOPED_TRACE(movie);
    ControlProperties properties;
    properties.movie = movie;
    const ObjectNeeds needs = FindObjectNeeds(MediaControl::kShockwaveFlash, properties, context);
    ASSERT_FALSE(needs.files.empty());
    const NeededFile& last = needs.files.back();
    EXPECT_EQ(last.state, NeedState::kUnreadable);
    EXPECT_EQ(last.reason, NeedReason::kCannotOpen);
    EXPECT_EQ(last.detail, "not a regular file");
  }
  // Neither pipe was opened for reading, so the check never waited on a writer.
  EXPECT_FALSE(clip.waited());
  EXPECT_FALSE(list.waited());
}
#endif

// The class name matches without regard to case and may end in a dot and a numeric version. A bare
// trailing dot, a version that is not a number or a longer name gives kOther.
TEST(ControlOfClass, KnowsTheTwoControlsByAnyVersion) {
  const struct {
    const char* class_name;
    MediaControl control;
  } cases[] = {
      {"ShockwaveFlash.ShockwaveFlash.1", MediaControl::kShockwaveFlash},
      {"ShockwaveFlash.ShockwaveFlash.10", MediaControl::kShockwaveFlash},
      {"shockwaveflash.shockwaveflash", MediaControl::kShockwaveFlash},
      {"WMPlayer.OCX.7", MediaControl::kMediaPlayer},
      {"WMPlayer.OCX", MediaControl::kMediaPlayer},
      {"ShockwaveFlash.ShockwaveFlash.", MediaControl::kOther},
      {"ShockwaveFlash.ShockwaveFlash.x", MediaControl::kOther},
      {"ShockwaveFlash.ShockwaveFlashPlus", MediaControl::kOther},
      {"Forms.TextBox.1", MediaControl::kOther},
      {"", MediaControl::kOther},
  };
  for (const auto& test : cases) EXPECT_EQ(ControlOfClass(test.class_name), test.control) << test.class_name;
}

}  // namespace
