/*
 * Drives InsertSlideObject against a fake office, fake file system, fake prompt and a temporary
 * language file, then checks the shapes, properties, journal entries and messages that result. The
 * Slide fixture holds every port and seeds the file system with player movies of known version and
 * pixel size. It clears the office journal just before each insertion, so the journal holds only
 * that insertion's calls. Builders fill a zeroed TInsertRequest for each kind, and EveryKind gives
 * one request per path so the failure tests can fail every office call of every kind in turn. The
 * groups cover what is inserted, the clock's save-then-delete, failures, and the guarded settings
 * call.
 */
#include "addin/slide_insertion.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/path.h"
#include "common/seeded_random.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_error_text.h"
#include "fakes/fake_file_remover.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_office.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_random.h"
#include "support/swf_movie.h"
#include "support/temp_dir.h"

namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

// The folder every fixture file lives in, built with the platform separator. The Movie properties
// expected below hold only the part after the last separator.
const std::string kFolder = std::string("D:") + kPathSeparator + "Talks" + kPathSeparator;
std::string InFolder(const std::string& name) { return kFolder + name; }

// Language text with the caption under [Common] and three messages. The [xxx] in each is replaced
// by a path, so the failure tests compare against "Cannot read " or "No movie in " plus the full
// path and a full stop.
constexpr char kLanguageFile[] =
    "[Common]\nMessage=Vantorelle\n"
    "[AddIn]\nString003=The object could not be added.\n"
    "String004=Cannot read [xxx].\n"
    "[Content]\nString010=No movie in [xxx].\n";

template <std::size_t N>
void Put(char (&field)[N], const std::string& text) {
  // The text and its terminator must fit, so its size stays below N. A failed ASSERT only returns
  // from this helper and leaves the field as it was.
  ASSERT_LT(text.size(), N);
  std::memcpy(field, text.c_str(), text.size() + 1);
}

TInsertRequest Request(int32_t kind, const std::string& media, const std::string& player) {
  TInsertRequest request;
  // Zeroing the whole record first leaves every field the builder does not set at 0 or an empty
  // string. So Embed is 0 and MusicPath is empty unless a later helper writes them.
  std::memset(&request, 0, sizeof request);
  request.Kind = kind;
  Put(request.MediaPath, media);
  Put(request.PlayerPath, player);
  request.Confirmed = 1;
  return request;
}

// A slide of the fake PowerPoint and everything the insertion reaches through ports.
// The journal starts empty when the insertion runs.
struct Slide {
  // languages is declared before language, so the temporary folder exists when the language file
  // is written into it here. In the same way, office comes before remover, and prompt, error_text
  // and debugger come before checker, whose initializers use them.
  Slide() : language(SystemFileSystem(), languages.WriteFile("English.ini", kLanguageFile)) {
    office.set_presentation_path("D:\\Talks");
    // Guarded calls on the fake go through checker, which asks its question through prompt and may
    // break into debugger. The last test in this file drives that path.
    office.GuardWith(&checker);
    // Each player is stored with its SWF version and pixel size, and the expected shape sizes
    // below follow from these. For example, FLVPlayer's 320 x 240 is created at that size and
    // shrunk to 192 x 144. old.swf at version 7 and new.swf at 9 lie on either side of the version
    // where a movie stops playing itself.
    AddMovie("FLVPlayer.swf", 9, 320, 240);
    AddMovie("Mp3Player2.swf", 9, 300, 60);
    AddMovie("ScrollText.swf", 9, 400, 300);
    AddMovie("Album.swf", 9, 800, 600);
    AddMovie("Clock3.swf", 9, 200, 200);
    AddMovie("Browser.swf", 9, 150, 50);
    AddMovie("SWFPlayer.swf", 9, 550, 400);
    AddMovie("old.swf", 7, 550, 400);
    AddMovie("new.swf", 9, 800, 600);
    // Only Clock3.swf is known to the remover, so its Exists reports whether the clock insertion
    // deleted that file.
    remover.AddFile(InFolder("Clock3.swf"));
  }

  void AddMovie(const std::string& name, uint8_t version, int32_t width, int32_t height) {
    // PlainSwf supplies the bytes from which the insertion reads the version and frame size.
    files.AddFile(InFolder(name), PlainSwf(version, width, height));
  }

  InsertionOutcome Insert(const TInsertRequest& request) {
    std::unique_ptr<office::Presentation> presentation;
    std::unique_ptr<office::DocumentWindow> window;
    std::unique_ptr<office::Selection> selection;
    std::unique_ptr<office::SlideRange> range;
    std::unique_ptr<office::Shapes> shapes;
    // The objects are fetched from the fake before its journal is cleared, so these lookups never
    // show in the journal.
    office.ActivePresentation(&presentation);
    office.ActiveWindow(&window);
    window->GetSelection(&selection);
    selection->GetSlideRange(&range);
    range->GetShapes(&shapes);
    office.journal().clear();
    // Arming the failure after the clear makes index 0 the insertion's first office call. The
    // all-calls failure test relies on this to map journal indices to failures.
    if (fail_at) office.FailCallAt(*fail_at);
    // The context is built at each call from the fields, so a test can change code_page, queue
    // random values or queue prompt answers before calling Insert.
    SlideInsertionContext context{files, remover, random, prompt, language, code_page};
    return InsertSlideObject(request, *shapes, *presentation, context);
  }

  // Counted from the insertion's first call.
  std::optional<std::size_t> fail_at;
  // Code page 1252 unless a test sets another before inserting.
  unsigned code_page = 1252;
  TempDir languages;
  LanguageReader language;
  FakeOffice office;
  FakeFileSystem files;
  // The remover writes its DeleteFile entries into the office journal, so the save and the delete
  // appear in one ordered list.
  FakeFileRemover remover{&office.journal()};
  FakeRandom random;
  FakePrompt prompt;
  FakeErrorText error_text;
  FakeDebugger debugger;
  GuardedCallChecker checker{prompt, error_text, debugger};
};

TInsertRequest ScrollingTextRequest() {
  TInsertRequest request = Request(ScrollingText, "Text001.txt", InFolder("ScrollText.swf"));
  Put(request.FontName, "Times New Roman");
  request.Bold = 1;
  request.Italic = 0;
  request.FontSize = 12;
  request.Leading = 8;
  // 0x00FF8000 reaches the movie query as its decimal value, 16744448.
  request.TextColor = 0x00FF8000;
  return request;
}

TInsertRequest AlbumRequest(const std::string& music) {
  TInsertRequest request = Request(Album, "Images001", InFolder("Album.swf"));
  Put(request.MusicPath, music);
  // These reach the album query as trans=3, interval=5, ploop=1 and mloop=0, after folder and
  // music.
  request.Transition = 3;
  request.Interval = 5;
  request.PhotoLoop = 1;
  request.MusicLoop = 0;
  return request;
}

TInsertRequest FlashMovieRequest(const std::string& movie, uint8_t embed) {
  TInsertRequest request = Request(FlashMovie, InFolder(movie), InFolder("SWFPlayer.swf"));
  // Embed shows up as an EmbedMovie property only for movies that play themselves. A version 9
  // movie played through SWFPlayer gets no EmbedMovie at all.
  request.Embed = embed;
  return request;
}

// One request of every kind and path through the insertion.
std::vector<std::pair<std::string, TInsertRequest>> EveryKind() {
  // The video and audio entries use no player, and the clock uses no media. flash v7 embeds while
  // v9 links, so the failure tests step through both property lists.
  return {
      {"flash v7", FlashMovieRequest("old.swf", 1)},
      {"flash v9", FlashMovieRequest("new.swf", 0)},
      {"flv", Request(FlvPlayer, InFolder("talk.flv"), InFolder("FLVPlayer.swf"))},
      {"mp3", Request(Mp3Player, InFolder("song.mp3"), InFolder("Mp3Player2.swf"))},
      {"text", ScrollingTextRequest()},
      {"album", AlbumRequest(InFolder("music.mp3"))},
      {"clock", Request(Clock, "", InFolder("Clock3.swf"))},
      {"video", Request(MediaPlayer, InFolder("clip.wmv"), "")},
      {"audio", Request(MediaPlayer, InFolder("song.wma"), "")},
      {"web", Request(WebPage, "Browser001.htm", InFolder("Browser.swf"))},
  };
}

// ------------------------------------------------------------------ what is inserted

TEST(SlideInsertion, EachKindGetsItsControlAddressAndSize) {
  struct Case {
    const char* name;
    TInsertRequest request;
    const char* class_name;
    // The size passed to AddOLEObject, before the shape is resized to width and height.
    float created_width, created_height;
    Properties properties;
    float width, height;
  };
  const char* flash = kFlashClassName;
  // The created size is the player's pixel size (the movie's own for v7), and the final size is 60
  // percent of it, as 550 x 400 to 330 x 240. The album ends at 640 x 480 from its 800 x 600
  // player rather than the 480 x 360 that rule would give. Properties are compared as ordered
  // lists, so the clock's Movie, Base, EmbedMovie order is checked as is. The clock gets
  // EmbedMovie true even though Request left its Embed at 0.
  const Case cases[] = {
      {"flash v7 embedded", FlashMovieRequest("old.swf", 1), flash, 550, 400,
       {{"Movie", "\"old.swf\""}, {"EmbedMovie", "true"}, {"Base", "\".\""}}, 330, 240},
      {"flash v7 linked", FlashMovieRequest("old.swf", 0), flash, 550, 400,
       {{"Movie", "\"old.swf\""}, {"EmbedMovie", "false"}, {"Base", "\".\""}}, 330, 240},
      {"flash v9 through the player", FlashMovieRequest("new.swf", 1), flash, 550, 400,
       {{"Movie", "\"SWFPlayer.swf?file=new.swf&w=800&h=600\""}, {"Base", "\".\""}}, 330, 240},
      {"flv", Request(FlvPlayer, InFolder("talk.flv"), InFolder("FLVPlayer.swf")), flash, 320,
       240, {{"Movie", "\"FLVPlayer.swf?file=talk.flv\""}, {"Base", "\".\""}}, 192, 144},
      {"mp3", Request(Mp3Player, InFolder("song.mp3"), InFolder("Mp3Player2.swf")), flash, 300,
       60, {{"Movie", "\"Mp3Player2.swf?file=song.mp3\""}, {"Base", "\".\""}}, 180, 36},
      {"scrolling text", ScrollingTextRequest(), flash, 400, 300,
       {{"Movie",
         "\"ScrollText.swf?file=Text001.txt&Font=Times New Roman&Bold=1&Italic=0&Size=12"
         "&Leading=8&TextColor=16744448\""},
        {"Base", "\".\""}},
       240, 180},
      {"album", AlbumRequest(InFolder("music.mp3")), flash, 800, 600,
       {{"Movie",
         "\"Album.swf?folder=Images001&music=music.mp3&trans=3&interval=5&ploop=1&mloop=0\""},
        {"Base", "\".\""}},
       640, 480},
      {"album without music", AlbumRequest(""), flash, 800, 600,
       {{"Movie", "\"Album.swf?folder=Images001&music=&trans=3&interval=5&ploop=1&mloop=0\""},
        {"Base", "\".\""}},
       640, 480},
      {"clock", Request(Clock, "", InFolder("Clock3.swf")), flash, 200, 200,
       {{"Movie", "\"Clock3.swf\""}, {"Base", "\".\""}, {"EmbedMovie", "true"}}, 120, 120},
      {"web page", Request(WebPage, "Browser001.htm", InFolder("Browser.swf")), flash, 150, 50,
       {{"Movie", "\"Browser.swf?url=Browser001.htm\""}, {"Base", "\".\""}}, 90, 30},
      {"file address", Request(WebPage, "file://D:/a b.htm", InFolder("Browser.swf")), flash,
       150, 50, {{"Movie", "\"Browser.swf?url=file://D:/a b.htm\""}, {"Base", "\".\""}}, 90, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Slide per case keeps shapes and messages from one case out of the next.
    Slide slide;
    EXPECT_EQ(slide.Insert(c.request), InsertionOutcome::kInserted);
    std::vector<FakeOffice::SlideShape> shapes = slide.office.shapes_on_slide();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].creation.class_name, c.class_name);
    EXPECT_EQ(shapes[0].creation.width, c.created_width);
    EXPECT_EQ(shapes[0].creation.height, c.created_height);
    EXPECT_EQ(shapes[0].properties, c.properties);
    EXPECT_EQ(shapes[0].width, c.width);
    EXPECT_EQ(shapes[0].height, c.height);
    // No case here prompts the user when the insertion succeeds.
    EXPECT_TRUE(slide.prompt.messages().empty());
  }
}

TEST(SlideInsertion, FlashCallsComeInTheirOrder) {
  Slide slide;
  // Queued draws of 1234 and 99 give left 44 and top 109. This agrees with 10 plus the draw modulo
  // 100, as do 7 to 17 and 42 to 52 further down.
  slide.random.Queue(1234);
  slide.random.Queue(99);
  slide.Insert(FlashMovieRequest("old.swf", 1));
  // The shape is created at the movie's pixel size, the control is reached through OLEFormat and
  // QueryInterface, and the three properties are set. Only then is the shape resized to 60
  // percent.
  const std::vector<std::string> expected = {
      "Shapes.AddOLEObject 44, 109, 550, 400, \"ShockwaveFlash.ShockwaveFlash.1\", \"\", false, "
      "\"\", 0, \"\", false",
      "Shape.OLEFormat",
      "OLEFormat.Object",
      "Control.QueryInterface IShockwaveFlash",
      "Flash.Movie \"old.swf\"",
      "Flash.EmbedMovie true",
      "Flash.Base \".\"",
      "Shape.Width 330",
      "Shape.Height 240",
  };
  EXPECT_EQ(slide.office.journal(), expected);
}

TEST(SlideInsertion, MediaPlayerCallsComeInTheirOrderAndKeepTheCreatedSize) {
  Slide slide;
  // Draws of 5 and 250 land at 15 and 60.
  slide.random.Queue(5);
  slide.random.Queue(250);
  slide.Insert(Request(MediaPlayer, InFolder("clip.wmv"), ""));
  // No Shape.Width or Shape.Height appears, so the player keeps the 480 x 360 it was created with.
  // autoStart is turned off through its settings object.
  const std::vector<std::string> expected = {
      "Shapes.AddOLEObject 15, 60, 480, 360, \"WMPlayer.OCX.7\", \"\", false, \"\", 0, \"\", "
      "false",
      "Shape.OLEFormat",
      "OLEFormat.Object",
      "Control.QueryInterface IWMPPlayer4",
      "MediaPlayer.URL \"clip.wmv\"",
      "MediaPlayer.settings",
      "Settings.autoStart false",
  };
  EXPECT_EQ(slide.office.journal(), expected);
}

TEST(SlideInsertion, MediaPlayerSizeFollowsTheExtensionWhateverItsCase) {
  struct Case {
    const char* media;
    bool inserted;
    float width, height;
  };
  // Extensions match regardless of case. wmv, asf, mpg and mpeg make a 480 x 360 video player, and
  // wma and mp3 make a 200 x 38 audio one. avi, a name ending in .txt, no extension and an empty
  // name insert nothing, with no office call and no message.
  const Case cases[] = {
      {"clip.WMV", true, 480, 360},  {"clip.asf", true, 480, 360}, {"clip.Mpg", true, 480, 360},
      {"clip.mpeg", true, 480, 360}, {"song.wma", true, 200, 38},  {"song.MP3", true, 200, 38},
      {"clip.AVI", false, 0, 0},     {"clip.wmv.txt", false, 0, 0}, {"noextension", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.media);
    Slide slide;
    InsertionOutcome outcome = slide.Insert(Request(MediaPlayer, InFolder(c.media), ""));
    std::vector<FakeOffice::SlideShape> shapes = slide.office.shapes_on_slide();
    if (!c.inserted) {
      EXPECT_EQ(outcome, InsertionOutcome::kNothingToInsert);
      EXPECT_TRUE(slide.office.journal().empty());
      EXPECT_TRUE(slide.prompt.messages().empty());
      continue;
    }
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].creation.width, c.width);
    EXPECT_EQ(shapes[0].creation.height, c.height);
    // The first property, the URL, holds only the file name, in quotes.
    EXPECT_EQ(shapes[0].properties.front().second, "\"" + std::string(c.media) + "\"");
  }
}

// A file name whose last character ends in 0x5C (Big5 許, GBK 0x81 0x5C) is one name,
// not an empty one after a backslash.
TEST(SlideInsertion, FileNamesAreCutByWholeCharacters) {
  const std::string xu = "\xB3\x5C";
  const std::string gbk = "\x81\x5C";
  const struct {
    unsigned code_page;
    std::string media;
    std::string movie;
  } cases[] = {
      {950, InFolder(xu + ".flv"), "FLVPlayer.swf?file=" + xu + ".flv"},
      {950, InFolder(xu), "FLVPlayer.swf?file=" + xu},
      {936, InFolder(gbk + ".flv"), "FLVPlayer.swf?file=" + gbk + ".flv"},
      {950, InFolder("talk.flv"), "FLVPlayer.swf?file=talk.flv"},
  };
  // The last case checks that an ordinary name on code page 950 still loses its folder.
  for (const auto& test : cases) {
    Slide slide;
    // Set before Insert, which reads it into the context.
    slide.code_page = test.code_page;
    ASSERT_EQ(slide.Insert(Request(FlvPlayer, test.media, InFolder("FLVPlayer.swf"))),
              InsertionOutcome::kInserted);
    const auto& properties = slide.office.all_shapes().at(0).properties;
    ASSERT_FALSE(properties.empty());
    EXPECT_EQ(properties.front().second, "\"" + test.movie + "\"") << test.code_page;
  }
}

TEST(SlideInsertion, QueryValuesKeepAmpersandPercentHashAndPlusWhole) {
  struct Case {
    const char* name;
    TInsertRequest request;
    const char* movie;
  };
  TInsertRequest text = ScrollingTextRequest();
  Put(text.FontName, "A&B #1+2 50%");
  TInsertRequest album = AlbumRequest(InFolder("R&B #1.mp3"));
  Put(album.MediaPath, "Images+001");
  TInsertRequest v9 = FlashMovieRequest("new.swf", 0);
  Put(v9.MediaPath, InFolder("Tom & Jerry #2.swf"));
  // Inside each value, & becomes %26, % becomes %25, # becomes %23 and + becomes %2B. Spaces, ?,
  // =, : and / stay as they are, and the & between parameters stays literal, so a value cannot be
  // taken for a separator.
  const Case cases[] = {
      {"flv", Request(FlvPlayer, InFolder("Tom & Jerry.flv"), InFolder("FLVPlayer.swf")),
       "\"FLVPlayer.swf?file=Tom %26 Jerry.flv\""},
      {"mp3", Request(Mp3Player, InFolder("100% C++.mp3"), InFolder("Mp3Player2.swf")),
       "\"Mp3Player2.swf?file=100%25 C%2B%2B.mp3\""},
      {"font", text,
       "\"ScrollText.swf?file=Text001.txt&Font=A%26B %231%2B2 50%25&Bold=1&Italic=0&Size=12"
       "&Leading=8&TextColor=16744448\""},
      {"album", album,
       "\"Album.swf?folder=Images%2B001&music=R%26B %231.mp3&trans=3&interval=5&ploop=1"
       "&mloop=0\""},
      {"address", Request(WebPage, "http://x.org/a?b=1&c=2#top", InFolder("Browser.swf")),
       "\"Browser.swf?url=http://x.org/a?b=1%26c=2%23top\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slide slide;
    // Every case adds this movie, though only the v9 request below reads it, for its 800 x 600
    // frame.
    slide.AddMovie("Tom & Jerry #2.swf", 9, 800, 600);
    slide.Insert(c.request);
    ASSERT_EQ(slide.office.shapes_on_slide().size(), 1u);
    EXPECT_EQ(slide.office.shapes_on_slide()[0].properties.front().second, c.movie);
  }
  // The v9 movie plays through the player, so its escaped file name is followed by the w and h
  // read from the movie added here.
  Slide slide;
  slide.AddMovie("Tom & Jerry #2.swf", 9, 800, 600);
  slide.Insert(v9);
  EXPECT_EQ(slide.office.shapes_on_slide()[0].properties.front().second,
            "\"SWFPlayer.swf?file=Tom %26 Jerry %232.swf&w=800&h=600\"");
}

TEST(SlideInsertion, AMovieUpToVersion7PlaysItselfAndALaterOneThroughThePlayer) {
  struct Case {
    uint8_t version;
    const char* movie;
    float width;
  };
  // Versions 0 and 7 play themselves at 60 percent of their own 100 x 50 frame, width 60. Versions
  // 8 and 9 go through SWFPlayer, passing w=100&h=50 and taking the player's 550-pixel width, 330.
  const Case cases[] = {
      {0, "\"movie.swf\"", 60},
      {7, "\"movie.swf\"", 60},
      {8, "\"SWFPlayer.swf?file=movie.swf&w=100&h=50\"", 330},
      {9, "\"SWFPlayer.swf?file=movie.swf&w=100&h=50\"", 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Slide slide;
    slide.AddMovie("movie.swf", c.version, 100, 50);
    slide.Insert(FlashMovieRequest("movie.swf", 1));
    ASSERT_EQ(slide.office.shapes_on_slide().size(), 1u);
    FakeOffice::SlideShape shape = slide.office.shapes_on_slide()[0];
    EXPECT_EQ(shape.properties.front().second, c.movie);
    EXPECT_EQ(shape.width, c.width);
    bool embed_set = false;
    // EmbedMovie is looked for by name anywhere in the list, since its position differs by kind.
    for (const auto& property : shape.properties) embed_set |= property.first == "EmbedMovie";
    EXPECT_EQ(embed_set, c.version <= 7);
  }
}

TEST(SlideInsertion, PixelsBecomeSixtyPercentInWholePoints) {
  struct Case {
    int32_t pixels;
    float points;
  };
  // 333 x 0.6 = 199.8 truncates to 199, and -333 gives -199, toward zero. 1 gives 0.6 and 2 gives
  // 1.2, so 0 and 1. INT_MAX gives 1288490188 without wrapping and is compared as a float.
  const Case cases[] = {{333, 199}, {550, 330}, {1, 0}, {0, 0}, {2, 1}, {-333, -199},
                        {INT_MAX, 1288490188.0f}};
  for (const Case& c : cases) EXPECT_EQ(ScaledToPoints(c.pixels), c.points) << c.pixels;

  Slide slide;
  // Replacing FLVPlayer.swf with a 333 x 333 frame shows the same truncation on a real shape.
  slide.AddMovie("FLVPlayer.swf", 9, 333, 333);
  slide.Insert(Request(FlvPlayer, InFolder("talk.flv"), InFolder("FLVPlayer.swf")));
  ASSERT_EQ(slide.office.shapes_on_slide().size(), 1u);
  EXPECT_EQ(slide.office.shapes_on_slide()[0].width, 199);
  EXPECT_EQ(slide.office.shapes_on_slide()[0].height, 199);
}

// The dialog has refused such files already; one that changed in between is told the
// same, rather than inserted as an object of no size.
TEST(SlideInsertion, AFileThatIsNoMovieIsToldAndNothingIsAdded) {
  // Cutting this whole movie to 10 or 12 bytes leaves the header and only part of the frame
  // rectangle.
  const std::string fws = PlainSwf(9, 320, 240);
  struct Case {
    const char* name;
    std::string bytes;
    TInsertRequest request;
    std::string told;
  };
  // Each case overwrites one file the request reads with bytes that are no movie. The outcome is
  // kUnreadableMovie, no office call is made, and the single message names that file through the
  // [Content] text.
  const Case cases[] = {
      {"JPEG as the player", "\xFF\xD8\xFF\xE0 not a movie",
       Request(FlvPlayer, InFolder("a.flv"), InFolder("FLVPlayer.swf")), InFolder("FLVPlayer.swf")},
      {"player cut in its rectangle", fws.substr(0, 10),
       Request(Clock, "", InFolder("Clock3.swf")), InFolder("Clock3.swf")},
      {"movie cut in its rectangle", fws.substr(0, 12), FlashMovieRequest("new.swf", 0),
       InFolder("new.swf")},
      {"JPEG as the movie", "\xFF\xD8\xFF\xE0", FlashMovieRequest("old.swf", 1), InFolder("old.swf")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slide slide;
    slide.files.AddFile(c.told, c.bytes);
    EXPECT_EQ(slide.Insert(c.request), InsertionOutcome::kUnreadableMovie);
    EXPECT_TRUE(slide.office.journal().empty());
    ASSERT_EQ(slide.prompt.messages().size(), 1u);
    EXPECT_EQ(slide.prompt.messages()[0].text, "No movie in " + c.told + ".");
  }
}

// Flash shows a movie whose frame has no size on its default stage; so does the object.
TEST(SlideInsertion, AFrameOfNoSizeIsShownAsFlashsDefaultStage) {
  struct Case {
    const char* name;
    int32_t width, height;
  };
  // A width or height that is zero or negative counts as no size, whichever side it is on.
  const Case cases[] = {{"0 x 0", 0, 0}, {"-2 x -2", -2, -2}, {"no height", 640, 0}, {"negative width", -1, 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slide slide;
    slide.AddMovie("old.swf", 7, c.width, c.height);
    slide.AddMovie("new.swf", 9, c.width, c.height);
    slide.AddMovie("FLVPlayer.swf", 9, c.width, c.height);
    slide.Insert(FlashMovieRequest("old.swf", 0));
    slide.Insert(FlashMovieRequest("new.swf", 0));
    slide.Insert(Request(FlvPlayer, InFolder("a.flv"), InFolder("FLVPlayer.swf")));
    const auto& shapes = slide.office.shapes_on_slide();
    ASSERT_EQ(shapes.size(), 3u);
    // Shapes 0 and 2, the v7 movie and the FLV player, are created at the 550 x 400 default and
    // end at 330 x 240.
    for (int i : {0, 2}) {
      EXPECT_EQ(shapes[i].creation.width, 550) << i;
      EXPECT_EQ(shapes[i].creation.height, 400) << i;
      EXPECT_EQ(shapes[i].width, 330) << i;
      EXPECT_EQ(shapes[i].height, 240) << i;
    }
    // Shape 1 keeps SWFPlayer's own 550 x 400 frame and passes the default stage to it as w and h.
    EXPECT_EQ(shapes[1].properties.front().second, "\"SWFPlayer.swf?file=new.swf&w=550&h=400\"");
  }
}

TEST(SlideInsertion, PositionsAlwaysLieBetween10And109Points) {
  // The draws include 0, the turning points 99, 100 and 199, and the extremes INT_MAX, -1 and
  // INT_MIN. Every pair must still give an origin inside 10 to 109.
  const int32_t drawn[] = {0, 1, 99, 100, 199, 12345, INT_MAX, -1, INT_MIN};
  for (int32_t left : drawn) {
    for (int32_t top : drawn) {
      Slide slide;
      slide.random.Queue(left);
      slide.random.Queue(top);
      slide.Insert(Request(MediaPlayer, InFolder("clip.wmv"), ""));
      const office::OleObjectArguments& created = slide.office.all_shapes().at(0).creation;
      EXPECT_GE(created.left, 10) << left;
      EXPECT_LE(created.left, 109) << left;
      EXPECT_GE(created.top, 10) << top;
      EXPECT_LE(created.top, 109) << top;
    }
  }
  // A seeded generator drives PlanInsertion directly for 1000 more draws. The media player needs
  // no movie file, so an empty file system is enough.
  SeededRandom random(2026);
  FakeFileSystem no_files;
  const TInsertRequest request = Request(MediaPlayer, InFolder("clip.wmv"), "");
  for (int i = 0; i < 1000; ++i) {
    PlanResult planned = PlanInsertion(request, no_files, random, 1252);
    EXPECT_GE(planned.plan.creation.left, 10);
    EXPECT_LE(planned.plan.creation.left, 109);
    EXPECT_GE(planned.plan.creation.top, 10);
    EXPECT_LE(planned.plan.creation.top, 109);
  }
}

TEST(SlideInsertion, LeftIsDrawnBeforeTop) {
  Slide slide;
  slide.random.Queue(7);
  slide.random.Queue(42);
  slide.Insert(Request(FlvPlayer, InFolder("a.flv"), InFolder("FLVPlayer.swf")));
  // The first draw, 7, becomes left 17, and the second, 42, becomes top 52.
  EXPECT_EQ(slide.office.all_shapes().at(0).creation.left, 17);
  EXPECT_EQ(slide.office.all_shapes().at(0).creation.top, 52);
}

TEST(SlideInsertion, KindsOutside1To8InsertNothing) {
  // 0 and 9 sit just outside the valid kinds, with -1 and 100 further out. Each gives
  // kNothingToInsert before any office call.
  for (int32_t kind : {0, 9, -1, 100}) {
    Slide slide;
    slide.random.Queue(50);
    EXPECT_EQ(slide.Insert(Request(kind, InFolder("a.flv"), InFolder("FLVPlayer.swf"))),
              InsertionOutcome::kNothingToInsert);
    EXPECT_TRUE(slide.office.journal().empty()) << kind;
  }
}

TEST(SlideInsertion, PathFieldsWithoutTerminatorAreReadToTheirEnd) {
  Slide slide;
  TInsertRequest request = Request(WebPage, "", InFolder("Browser.swf"));
  // Filling MediaPath to its last byte leaves no terminator. The URL must then hold exactly
  // kPathFieldSize characters, read no further than the field.
  std::memset(request.MediaPath, 'a', sizeof request.MediaPath);
  slide.Insert(request);
  ASSERT_EQ(slide.office.shapes_on_slide().size(), 1u);
  EXPECT_EQ(slide.office.shapes_on_slide()[0].properties.front().second,
            "\"Browser.swf?url=" + std::string(kPathFieldSize, 'a') + "\"");
}

// ------------------------------------------------------------------ the clock

TEST(SlideInsertion, AClockIsSavedIntoThePresentationAndItsMovieDeletedAfterwards) {
  Slide slide;
  EXPECT_EQ(slide.Insert(Request(Clock, "", InFolder("Clock3.swf"))), InsertionOutcome::kInserted);
  // One save is made, then the movie file is removed. Because the remover writes into the office
  // journal, the last two entries show that the save came before the delete.
  EXPECT_EQ(slide.office.saves(), 1u);
  EXPECT_FALSE(slide.remover.Exists(InFolder("Clock3.swf")));
  const std::vector<std::string>& journal = slide.office.journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], "Presentation.Save");
  EXPECT_EQ(journal.back(), "DeleteFile " + InFolder("Clock3.swf"));
}

TEST(SlideInsertion, AClockWhoseSaveFailsKeepsItsMovie) {
  Slide slide;
  // With the save failing, the insertion still counts as done but the movie is kept. The save is
  // the last call and no delete follows it.
  slide.office.FailMember("Presentation.Save");
  EXPECT_EQ(slide.Insert(Request(Clock, "", InFolder("Clock3.swf"))), InsertionOutcome::kInserted);
  EXPECT_TRUE(slide.remover.Exists(InFolder("Clock3.swf")));
  EXPECT_EQ(slide.office.journal().back(), "Presentation.Save");
  EXPECT_EQ(slide.office.shapes_on_slide().size(), 1u);
}

TEST(SlideInsertion, OnlyTheClockSavesOrDeletesAnything) {
  for (const auto& [name, request] : EveryKind()) {
    if (request.Kind == Clock) continue;
    Slide slide;
    slide.Insert(request);
    EXPECT_EQ(slide.office.saves(), 0u) << name;
    for (const std::string& call : slide.office.journal())
      EXPECT_NE(call.rfind("DeleteFile", 0), 0u) << name;
  }
}

// ------------------------------------------------------------------ failures

TEST(SlideInsertion, AnUnreadableMovieIsReportedAndNothingIsAdded) {
  struct Case {
    const char* name;
    TInsertRequest request;
    std::string missing;
  };
  const Case cases[] = {
      {"player", Request(FlvPlayer, InFolder("a.flv"), InFolder("Gone.swf")), InFolder("Gone.swf")},
      {"movie", FlashMovieRequest("gone.swf", 0), InFolder("gone.swf")},
      {"player of a v9 movie",
       Request(FlashMovie, InFolder("new.swf"), InFolder("GonePlayer.swf")),
       InFolder("GonePlayer.swf")},
      {"clock", Request(Clock, "", InFolder("GoneClock.swf")), InFolder("GoneClock.swf")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slide slide;
    EXPECT_EQ(slide.Insert(c.request), InsertionOutcome::kUnreadableMovie);
    EXPECT_TRUE(slide.office.journal().empty());
    ASSERT_EQ(slide.prompt.messages().size(), 1u);
    EXPECT_EQ(slide.prompt.messages()[0].caption, "Vantorelle");
    EXPECT_EQ(slide.prompt.messages()[0].text, "Cannot read " + c.missing + ".");
  }
}

// Every Office call of every kind, failing in turn: the slide ends with no shape or one
// fully configured shape, never anything between, and the user hears of a failure.
TEST(SlideInsertion, AFailureAtAnyOfficeCallLeavesNoHalfConfiguredShape) {
  for (const auto& [name, request] : EveryKind()) {
    Slide reference;
    reference.Insert(request);
    // A clean reference run gives the fully configured shape and the number of office calls to
    // fail one at a time.
    const FakeOffice::SlideShape complete = reference.office.shapes_on_slide().at(0);
    const std::size_t calls = reference.office.journal().size();
    for (std::size_t index = 0; index < calls; ++index) {
      SCOPED_TRACE(name + " failing call " + std::to_string(index) + ": " +
                   reference.office.journal()[index]);
      Slide slide;
      slide.fail_at = index;
      // A failing guarded call asks a question. Answering No lets the insertion go on to its
      // failure path rather than abandoning the command or breaking.
      slide.prompt.QueueAnswer(PromptAnswer::kNo);
      InsertionOutcome outcome = slide.Insert(request);
      std::vector<FakeOffice::SlideShape> shapes = slide.office.shapes_on_slide();
      // Some failures still end in kInserted, such as the clock's failed save. Then the shape must
      // match the reference, and for the clock the movie file exists exactly when no save took
      // place.
      if (outcome == InsertionOutcome::kInserted) {
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].properties, complete.properties);
        EXPECT_EQ(shapes[0].width, complete.width);
        EXPECT_TRUE(slide.prompt.messages().empty());
        if (request.Kind == Clock) {
          EXPECT_EQ(slide.remover.Exists(InFolder("Clock3.swf")), slide.office.saves() == 0);
        }
        continue;
      }
      // Every other failure rolls back completely: no shape, the [AddIn] String003 message once,
      // no save, and the clock movie left in place.
      EXPECT_EQ(outcome, InsertionOutcome::kControlFailed);
      EXPECT_TRUE(shapes.empty());
      ASSERT_EQ(slide.prompt.messages().size(), 1u);
      EXPECT_EQ(slide.prompt.messages()[0].text, "The object could not be added.");
      EXPECT_EQ(slide.office.saves(), 0u);
      EXPECT_EQ(slide.remover.Exists(InFolder("Clock3.swf")), true);
    }
  }
}

TEST(SlideInsertion, ACallThatSucceedsWithoutAnObjectCountsAsFailed) {
  // Each of these calls reports success but hands back no object, and the insertion must count
  // that as a failure.
  const char* members[] = {"Shapes.AddOLEObject", "Shape.OLEFormat", "OLEFormat.Object",
                           "Control.QueryInterface", "MediaPlayer.settings"};
  for (const auto& [name, request] : EveryKind()) {
    for (const char* member : members) {
      // Only the media player reaches a settings object.
      if (request.Kind != MediaPlayer && std::string(member) == "MediaPlayer.settings") continue;
      SCOPED_TRACE(name + " " + member);
      Slide slide;
      slide.office.GiveNothingFrom(member);
      EXPECT_EQ(slide.Insert(request), InsertionOutcome::kControlFailed);
      EXPECT_TRUE(slide.office.shapes_on_slide().empty());
      EXPECT_EQ(slide.prompt.messages().size(), 1u);
    }
  }
}

TEST(SlideInsertion, AShapeHoldingAnotherControlIsTakenAway) {
  Slide slide;
  // A failed QueryInterface leaves the created shape without a usable control, so it is deleted as
  // the last call. all_shapes still lists it while shapes_on_slide does not.
  slide.office.FailMember("Control.QueryInterface");
  EXPECT_EQ(slide.Insert(Request(FlvPlayer, InFolder("a.flv"), InFolder("FLVPlayer.swf"))),
            InsertionOutcome::kControlFailed);
  EXPECT_EQ(slide.office.journal().back(), "Shape.Delete");
  EXPECT_EQ(slide.office.all_shapes().size(), 1u);
  EXPECT_TRUE(slide.office.shapes_on_slide().empty());
}

// ------------------------------------------------------------------ the guarded call

TEST(SlideInsertion, AFailedSettingsCallAsksAndEachAnswerTakesTheShapeAway) {
  struct Case {
    PromptAnswer answer;
    bool debugger_attached;
    bool abandoned;
    int breaks;
  };
  // No ends in kControlFailed with the usual message. Yes throws CommandAbandoned and shows no
  // message. Cancel breaks into the debugger only when one is attached. Each case asks once, with
  // the caption "HRCHECK: ", and leaves no shape.
  const Case cases[] = {
      {PromptAnswer::kNo, false, false, 0},
      {PromptAnswer::kYes, false, true, 0},
      {PromptAnswer::kCancel, true, false, 1},
      {PromptAnswer::kCancel, false, false, 0},
  };
  for (const Case& c : cases) {
    // The trace packs the answer and the debugger flag into one number: the answer times 10, plus
    // 1 when a debugger is attached.
    SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.debugger_attached);
    Slide slide;
    slide.office.FailMember("MediaPlayer.settings");
    slide.debugger.set_attached(c.debugger_attached);
    slide.prompt.QueueAnswer(c.answer);
    bool abandoned = false;
    // On Yes the throw leaves this EXPECT_EQ unfinished, so only the caught flag records that
    // case.
    try {
      EXPECT_EQ(slide.Insert(Request(MediaPlayer, InFolder("clip.wmv"), "")),
                InsertionOutcome::kControlFailed);
    } catch (const CommandAbandoned&) {
      abandoned = true;
    }
    EXPECT_EQ(abandoned, c.abandoned);
    EXPECT_EQ(slide.debugger.breaks(), c.breaks);
    ASSERT_EQ(slide.prompt.questions().size(), 1u);
    EXPECT_EQ(slide.prompt.questions()[0].caption, "HRCHECK: ");
    EXPECT_TRUE(slide.office.shapes_on_slide().empty());
    EXPECT_EQ(slide.prompt.messages().size(), c.abandoned ? 0u : 1u);
  }
}

}  // namespace
