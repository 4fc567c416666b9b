/*
 * Checks the walk that lists media controls in a presentation, run against a fake Office that
 * holds shapes, a version string and a journal of calls. Each test fills the fake's presentation
 * state, asks it for the active presentation, passes that to ReadMediaObjects, and then checks the
 * resulting MediaList, the journal, the save count or the Saved flag. Listed flattens a list to
 * "place: shape name" lines, so a whole walk can be compared in one expectation. The cases cover
 * which places each version string leads the walk through and in what order, which shape classes
 * are kept, how a failure is reported for each object, what is passed over when a member fails,
 * and that Saved comes back as it was.
 */
#include "addin/presentation_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/fake_office.h"

namespace {

constexpr int32_t kPictureType = 13;          // msoPicture
constexpr int32_t kEmbeddedObjectType = 7;    // msoEmbeddedOLEObject

using Shape = RecordingOffice::RecordedShape;

// Builds a shape at the given place whose creation class is prog_id and leaves type and properties
// at their defaults. In the first test such shapes are listed, so callers set type when they need
// a shape that is not a control.
Shape Control(const ObjectPlace& place, const std::string& name,
              const std::string& prog_id = "ShockwaveFlash.ShockwaveFlash.1") {
  Shape shape;
  shape.place = place;
  shape.name = name;
  shape.creation.class_name = prog_id;
  return shape;
}

// Adds the three properties the walk is expected to read from a Flash control. The second test
// checks that the Movie text is kept as given, query string included.
Shape Flash(const ObjectPlace& place, const std::string& name, const std::string& movie) {
  Shape shape = Control(place, name);
  shape.properties = {{"Movie", movie}, {"Base", std::string(".")}, {"EmbedMovie", true}};
  return shape;
}

// The number is used only for slides, and the text names the design or the layout. ObjectPlaceText
// prints kThemeTitleMaster as "title master Office Theme" and kOldMaster as "master", as the
// expected lists show.
const ObjectPlace kSlide1{ObjectPlaceKind::kSlide, 1, ""};
const ObjectPlace kSlide2{ObjectPlaceKind::kSlide, 2, ""};
// The unnamed master and title master are the ones expected for version "9.0" and for an empty
// version. The named ones belong to designs, which later versions walk instead.
const ObjectPlace kOldMaster{ObjectPlaceKind::kMaster, 0, ""};
const ObjectPlace kTitleMaster{ObjectPlaceKind::kTitleMaster, 0, ""};
const ObjectPlace kThemeMaster{ObjectPlaceKind::kMaster, 0, "Office Theme"};
const ObjectPlace kThemeTitleMaster{ObjectPlaceKind::kTitleMaster, 0, "Office Theme"};
const ObjectPlace kBlueMaster{ObjectPlaceKind::kMaster, 0, "Blue"};
const ObjectPlace kTitleOnly{ObjectPlaceKind::kLayout, 0, "Title Only"};
const ObjectPlace kBlueBlank{ObjectPlaceKind::kLayout, 0, "Blank"};

// A presentation with a control in every place any version has, each named after it;
// with title masters, the first design has its own too (PowerPoint 2002 and 2003).
void FillEveryPlace(FakeOffice& office, bool has_title_master) {
  RecordingOffice::PresentationState& p = office.presentation();
  p.slides = 2;
  p.has_title_master = has_title_master;
  // Only the first design can have a title master, and only when has_title_master is set, so no
  // expected list holds a title master for "Blue".
  p.designs = {{"Office Theme", {"Title Only"}, has_title_master}, {"Blue", {"Blank"}, false}};
  // Shapes are stored in the reverse of the expected order, so a passing test shows that the walk
  // orders its output by place and not by the order shapes were stored.
  for (const auto& [place, name] : std::vector<std::pair<ObjectPlace, std::string>>{
           {kBlueBlank, "blue blank"},
           {kTitleOnly, "title only"},
           {kBlueMaster, "blue master"},
           {kThemeTitleMaster, "theme title master"},
           {kThemeMaster, "theme master"},
           {kTitleMaster, "title master"},
           {kOldMaster, "old master"},
           {kSlide2, "second slide"},
           {kSlide1, "first slide"}})
    p.shapes.push_back(Control(place, name));
}

// For example, the second slide's control becomes "slide 2: second slide".
std::vector<std::string> Listed(const MediaList& list) {
  std::vector<std::string> listed;
  for (const MediaObject& object : list)
    listed.push_back(ObjectPlaceText(object.place) + ": " + object.shape_name);
  return listed;
}

TEST(PresentationWalk, EachVersionWalksItsSlidesMastersAndLayoutsInOrder) {
  struct Case {
    const char* version;
    bool has_title_master;
    std::vector<std::string> listed;
  };
  // Every version lists both slides first, and with appends what each case adds after them.
  const std::vector<std::string> slides = {"slide 1: first slide", "slide 2: second slide"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = slides;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Versions "9.0" and "" list the single master, plus the title master when there is one. "10.0"
  // and "11.0" list each design's master, with the first design's title master between them when
  // present. "12.0" and up list the design masters and then the layouts, and never a title master,
  // even when one exists.
  const Case cases[] = {
      {"9.0", true, with({"master: old master", "title master: title master"})},
      {"9.0", false, with({"master: old master"})},
      {"", true, with({"master: old master", "title master: title master"})},
      {"10.0", true,
       with({"master Office Theme: theme master",
             "title master Office Theme: theme title master", "master Blue: blue master"})},
      {"11.0", true,
       with({"master Office Theme: theme master",
             "title master Office Theme: theme title master", "master Blue: blue master"})},
      {"11.0", false, with({"master Office Theme: theme master", "master Blue: blue master"})},
      {"12.0", true,
       with({"master Office Theme: theme master", "master Blue: blue master", "layout Title Only: title only",
             "layout Blank: blue blank"})},
      {"14.0", false,
       with({"master Office Theme: theme master", "master Blue: blue master", "layout Title Only: title only",
             "layout Blank: blue blank"})},
      // 2013 and 2016 walk as 2010 does; a two-digit major is not read as its first digit.
      {"15.0", false,
       with({"master Office Theme: theme master", "master Blue: blue master", "layout Title Only: title only",
             "layout Blank: blue blank"})},
      {"16.0", true,
       with({"master Office Theme: theme master", "master Blue: blue master", "layout Title Only: title only",
             "layout Blank: blue blank"})},
  };
  // Each case gets a fresh fake, so no journal or state carries over from the case before, and
  // SCOPED_TRACE names the version in any failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("version \"") + c.version + "\"");
    FakeOffice office;
    office.set_version(c.version);
    FillEveryPlace(office, c.has_title_master);
    std::unique_ptr<office::Presentation> presentation;
    // ASSERT ends the whole test here, not just this case, and keeps the dereference below from
    // running on an empty pointer.
    ASSERT_TRUE(office::Gave(office.ActivePresentation(&presentation), presentation));
    const MediaList list = office::ReadMediaObjects(office, *presentation);
    EXPECT_EQ(Listed(list), c.listed);
    // Nothing fails in these cases and every shape is a Flash control, so each object must be
    // readable; the reason is printed if one is not.
    for (const MediaObject& object : list) {
      EXPECT_TRUE(object.readable) << object.unreadable_reason;
      EXPECT_EQ(object.control, MediaControl::kShockwaveFlash);
    }
  }
}

// Only ActiveX controls are listed, and of those only the two media classes with any
// version suffix; an embedded object is never loaded, whatever its class says.
TEST(PresentationWalk, OnlyMediaControlsAreListedWithTheirProperties) {
  FakeOffice office;
  RecordingOffice::PresentationState& p = office.presentation();
  // Control gives every shape the Flash class, so the picture and the embedded object differ from
  // listed controls only by their type. The embedded one keeps its Flash class to show that the
  // class does not bring it in.
  Shape picture = Control(kSlide1, "picture");
  picture.type = kPictureType;
  Shape embedded = Control(kSlide1, "embedded flash");
  embedded.type = kEmbeddedObjectType;
  // Lower-case "wmplayer.ocx" is still expected as a media player, just as "WMPlayer.OCX.7" is in
  // the next test.
  Shape player = Control(kSlide1, "player", "wmplayer.ocx");
  player.properties = {{"URL", std::string("clip.wmv")}};
  Shape flash10 = Flash(kSlide1, "flash 10", "intro.swf?file=a.flv");
  flash10.creation.class_name = "ShockwaveFlash.ShockwaveFlash.10";
  // The picture, the embedded object and the forms button are expected to be dropped, and the
  // three controls left keep their stored order within the one slide.
  p.shapes = {picture, embedded, Control(kSlide1, "button", "Forms.CommandButton.1"), player,
              flash10, Control(kSlide1, "versionless", "ShockwaveFlash.ShockwaveFlash")};
  std::unique_ptr<office::Presentation> presentation;
  office.ActivePresentation(&presentation);
  const MediaList list = office::ReadMediaObjects(office, *presentation);

  // ASSERT keeps the indexing of list[0] to list[2] below within range.
  ASSERT_EQ(Listed(list), (std::vector<std::string>{"slide 1: player", "slide 1: flash 10",
                                                     "slide 1: versionless"}));
  EXPECT_EQ(list[0].control, MediaControl::kMediaPlayer);
  EXPECT_EQ(list[0].properties.url, "clip.wmv");
  EXPECT_EQ(list[1].control, MediaControl::kShockwaveFlash);
  EXPECT_EQ(list[1].properties.movie, "intro.swf?file=a.flv");
  EXPECT_EQ(list[1].properties.base, ".");
  EXPECT_TRUE(list[1].properties.embed_movie);
  // The versionless Flash shape has no properties set, so it reads as an empty movie with
  // embed_movie false.
  EXPECT_EQ(list[2].properties.movie, "");
  EXPECT_FALSE(list[2].properties.embed_movie);
  // One control object was reached for each listed shape, and for nothing else.
  std::size_t loaded = 0;
  // Counts journal entries for OLEFormat.Object. Three matches the three listed shapes, so no
  // control object was fetched for the picture, the embedded object or the button.
  for (const std::string& call : office.journal()) loaded += call == "OLEFormat.Object";
  EXPECT_EQ(loaded, 3u);
}

TEST(PresentationWalk, AControlThatWillNotLoadOrAnswerIsListedUnreadableAndTheWalkGoesOn) {
  // failing names the member of the fake to break, loads says whether the Flash shape's control
  // loads at all, status is the code the broken member gives, and reason is the exact
  // unreadable_reason expected.
  struct Case {
    const char* failing;  // a member of the model that fails, or none
    bool loads;
    office::HResult status;
    const char* reason;
  };
  // The reason ends with the failing status in hex, as the cases that use office::kFail show.
  const char* kNoAnswer = "the control would not give its properties (0x80004005)";
  // Failures at three different steps of reading Flash give the same reason, while
  // kUnspellableText gets a reason of its own with no code in it.
  const Case cases[] = {
      {nullptr, false, office::kFail, "the control would not load (0x80004005)"},
      {"Control.QueryInterface", true, office::kFail, kNoAnswer},
      {"Flash.Movie", true, office::kFail, kNoAnswer},
      {"Flash.EmbedMovie", true, office::kFail, kNoAnswer},
      // A look-alike would name another file: the control is left alone, and says why.
      {"Flash.Movie", true, office::kUnspellableText,
       "its file names hold characters that the system code page cannot spell"},
  };
  for (const Case& c : cases) {
    // A null failing means the shape itself will not load, and the trace names that case "not
    // installed".
    SCOPED_TRACE(c.failing ? c.failing : "not installed");
    FakeOffice office;
    Shape broken = Flash(kSlide1, "broken", "a.swf");
    broken.loads = c.loads;
    Shape player = Control(kSlide1, "player", "WMPlayer.OCX.7");
    player.properties = {{"URL", std::string("b.wmv")}};
    office.presentation().shapes = {broken, player};
    if (c.failing) office.FailMember(c.failing, c.status);
    std::unique_ptr<office::Presentation> presentation;
    office.ActivePresentation(&presentation);
    const MediaList list = office::ReadMediaObjects(office, *presentation);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].readable);
    EXPECT_EQ(list[0].shape_name, "broken");
    EXPECT_EQ(list[0].control, MediaControl::kShockwaveFlash);
    EXPECT_EQ(list[0].unreadable_reason, c.reason);
    EXPECT_EQ(list[0].properties.movie, "");  // no half-read properties
    // The player's result is left unchecked only in the QueryInterface case. Every other case
    // expects the player to be read after the failure before it.
    if (c.failing && std::string(c.failing) == "Control.QueryInterface") continue;
    EXPECT_TRUE(list[1].readable);
    EXPECT_EQ(list[1].properties.url, "b.wmv");
  }
}

// A place or a shape that cannot be reached is passed over; the rest is still listed.
TEST(PresentationWalk, WhatCannotBeReachedIsPassedOver) {
  // Failing the design count or a design's master drops every master and layout but keeps both
  // slides. Failing the shape type, the class name or the shape count leaves nothing listed, and
  // the walk must still return.
  const char* failing[] = {"Presentation.Designs.Count", "Design.SlideMaster", "Shape.Type",
                           "OLEFormat.ProgID", "Shapes.Count"};
  for (const char* member : failing) {
    SCOPED_TRACE(member);
    FakeOffice office;
    // Version "14.0" is chosen so that, with no failure, masters and layouts would be listed too.
    office.set_version("14.0");
    FillEveryPlace(office, false);
    office.FailMember(member);
    std::unique_ptr<office::Presentation> presentation;
    office.ActivePresentation(&presentation);
    const std::vector<std::string> listed =
        Listed(office::ReadMediaObjects(office, *presentation));
    const std::string name = member;
    if (name == "Presentation.Designs.Count" || name == "Design.SlideMaster")
      EXPECT_EQ(listed, (std::vector<std::string>{"slide 1: first slide",
                                                  "slide 2: second slide"}));
    else
      EXPECT_TRUE(listed.empty());
  }
}

TEST(PresentationWalk, TheSavedStateIsAsItWasBeforeTheWalk) {
  // Both starting values are tried, so a walk that simply sets Saved to true, or to false, fails
  // one of the two.
  for (bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "saved" : "changed");
    FakeOffice office;
    office.presentation().shapes = {Flash(kSlide1, "movie", "a.swf")};
    office.presentation().saved = saved;
    std::unique_ptr<office::Presentation> presentation;
    office.ActivePresentation(&presentation);
    office::ReadMediaObjects(office, *presentation);
    EXPECT_EQ(office.presentation().saved, saved);
    // The flag must come back without the presentation being saved.
    EXPECT_EQ(office.saves(), 0u);
  }
}

// Without a Saved state to go back to, nothing is set.
TEST(PresentationWalk, AnUnreadableSavedStateIsLeftAlone) {
  FakeOffice office;
  office.presentation().shapes = {Flash(kSlide1, "movie", "a.swf")};
  office.FailMember("Presentation.Saved");
  std::unique_ptr<office::Presentation> presentation;
  office.ActivePresentation(&presentation);
  // The movie is still listed when Saved cannot be read.
  EXPECT_EQ(office::ReadMediaObjects(office, *presentation).size(), 1u);
  // Setting Saved to true is the write that would mark the presentation unchanged, and its absence
  // from the journal shows nothing was set when the old value could not be read.
  EXPECT_EQ(std::count(office.journal().begin(), office.journal().end(),
                       std::string("Presentation.Saved true")),
            0);
}

}  // namespace
