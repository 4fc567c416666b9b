/*
 * Checks how a collection plan places every file the media objects need and how it rewrites the
 * addresses of the objects whose files move. Each case loads Flash or Media Player objects through
 * Load, builds a plan with the fixture's Plan, and compares the plan's copies (destination to
 * source), extra folders, left-out files and per-object rewrites with what is expected. Further
 * tests cover refused target folders, names already in the target, clashing names and a move to a
 * free numbered folder on the fixture's disk_. The last tests check NumberedFileName, query-value
 * encoding and RewriteMovieAddress on their own.
 */
#include "common/collection_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/address_rewrite.h"
#include "common/movie_address.h"
#include "support/collection_fixture.h"

namespace {

using CopyMap = std::map<std::string, std::string>;

// One control to load: kFlash takes a movie address with its Base, kPlayer takes a URL, and Load
// ignores base for kPlayer.
struct Object {
  enum { kFlash, kPlayer } control;
  std::string movie_or_url;
  std::string base;
};

// The expected properties of one object's copy; nothing where it keeps its value.
struct ExpectedRewrite {
  // Index of the object in load order, which Load keeps equal to its position in
  // PlanCase::objects.
  std::size_t object;
  // std::nullopt means the plan's rewrite must leave this property unset. Movie and base are
  // compared as written, while url is passed through P first.
  std::optional<std::string> movie;
  std::optional<std::string> base;
  std::optional<std::string> url;
};

// One row of the table: the objects to load, and the copies, rewrites and folders the plan must
// hold for them.
struct PlanCase {
  const char* what;
  std::vector<Object> objects;
  CopyMap copies;  // destination -> source, the Windows way
  std::vector<ExpectedRewrite> rewrites;
  // Folders the plan must create, written with backslashes and passed through P before they are
  // compared; left empty by most cases.
  std::vector<std::string> folders = {};
};

// Adds Load, so each case can feed its objects to the fixture's Flash and Player calls in the
// order they are listed.
class CollectionPlanTest : public CollectionFixture {
 protected:
  // Loads in order with no sorting, so a rewrite's object index points at the same entry in the
  // case's objects.
  void Load(const std::vector<Object>& objects) {
    for (const Object& object : objects) {
      if (object.control == Object::kFlash) {
        Flash(object.movie_or_url, object.base);
      } else {
        Player(object.movie_or_url);
      }
    }
  }
};

const PlanCase kPlanCases[] = {
    {"files of the presentation's folder keep their place",
     {{Object::kFlash, "movie.swf", ""},
      {Object::kFlash, "FLVPlayer.swf?file=clip.flv", "media"},
      {Object::kPlayer, "media\\clip.flv", ""},
      {Object::kFlash, "Album.swf?folder=images001", "."}},
     {{"movie.swf", "C:\\talks\\movie.swf"},
      {"media\\FLVPlayer.swf", "C:\\talks\\media\\FLVPlayer.swf"},
      {"media\\clip.flv", "C:\\talks\\media\\clip.flv"},
      {"Album.swf", "C:\\talks\\Album.swf"},
      {"images001\\images.xml", "C:\\talks\\images001\\images.xml"},
      {"images001\\Pic1.jpg", "C:\\talks\\images001\\Pic1.jpg"}},
     {},
     {"images001"}},
    {"files from elsewhere go beside the copy, numbered on a clash, each copied once",
     {{Object::kFlash, "C:\\elsewhere\\movie.swf", ""},
      {Object::kFlash, "movie.swf", ""},
      {Object::kFlash, "C:\\other\\movie.swf?x=1", ""},
      {Object::kFlash, "file:///C:/elsewhere/movie.swf", ""}},
     {{"movie.swf", "C:\\talks\\movie.swf"},
      {"movie (2).swf", "C:\\elsewhere\\movie.swf"},
      {"movie (3).swf", "C:\\other\\movie.swf"}},
     {{0, "movie (2).swf", std::nullopt, std::nullopt},
      {2, "movie (3).swf?x=1", std::nullopt, std::nullopt},
      {3, "movie (2).swf", std::nullopt, std::nullopt}}},
    {"a Base from elsewhere becomes the copy's folder, its files beside the copy",
     {{Object::kFlash, "FLVPlayer.swf?file=clip.flv", "C:\\elsewhere"}},
     {{"FLVPlayer.swf", "C:\\elsewhere\\FLVPlayer.swf"}, {"clip.flv", "C:\\elsewhere\\clip.flv"}},
     {{0, std::nullopt, ".", std::nullopt}}},
    {"an album from elsewhere moves whole, renamed with its player around the folder's own",
     {{Object::kFlash, "Album.swf?folder=images001", ""},
      {Object::kFlash, "Album.swf?interval=3&folder=images001&music=song.mp3#top", "C:\\lib\\"}},
     {{"Album.swf", "C:\\talks\\Album.swf"},
      {"images001\\images.xml", "C:\\talks\\images001\\images.xml"},
      {"images001\\Pic1.jpg", "C:\\talks\\images001\\Pic1.jpg"},
      {"Album (2).swf", "C:\\lib\\Album.swf"},
      {"images001 (2)\\images.xml", "C:\\lib\\images001\\images.xml"},
      {"images001 (2)\\Pic1.jpg", "C:\\lib\\images001\\Pic1.jpg"},
      {"images001 (2)\\song.mp3", "C:\\lib\\images001\\song.mp3"}},
     {{1, "Album (2).swf?interval=3&folder=images001%20%282%29&music=song.mp3#top", ".",
       std::nullopt}},
     {"images001", "images001 (2)"}},
    {"the album's default folder is named when it moves to another",
     {{Object::kFlash, "Album.swf", ""}, {Object::kFlash, "Album.swf", "C:\\lib"}},
     {{"Album.swf", "C:\\talks\\Album.swf"},
      {"images001\\images.xml", "C:\\talks\\images001\\images.xml"},
      {"images001\\Pic1.jpg", "C:\\talks\\images001\\Pic1.jpg"},
      {"Album (2).swf", "C:\\lib\\Album.swf"},
      {"images001 (2)\\images.xml", "C:\\lib\\images001\\images.xml"},
      {"images001 (2)\\Pic1.jpg", "C:\\lib\\images001\\Pic1.jpg"}},
     {{1, "Album (2).swf?folder=images001%20%282%29", ".", std::nullopt}},
     {"images001", "images001 (2)"}},
    {"paths into the presentation's folder are written relative to the copy",
     {{Object::kFlash, "C:\\talks\\movie.swf", ""},
      {Object::kFlash, "FLVPlayer.swf?file=clip.flv", "C:\\talks\\media"},
      {Object::kPlayer, "file:///C:/talks/media/clip.flv", ""}},
     {{"movie.swf", "C:\\talks\\movie.swf"},
      {"media\\FLVPlayer.swf", "C:\\talks\\media\\FLVPlayer.swf"},
      {"media\\clip.flv", "C:\\talks\\media\\clip.flv"}},
     {{0, "movie.swf", std::nullopt, std::nullopt},
      {1, "media/FLVPlayer.swf?file=media/clip.flv", ".", std::nullopt},
      {2, std::nullopt, std::nullopt, "media\\clip.flv"}}},
    {"a moved movie under a Base of the folder makes Base the copy's folder",
     {{Object::kFlash, "C:\\elsewhere\\FLVPlayer.swf?file=clip.flv", "media"}},
     {{"FLVPlayer.swf", "C:\\elsewhere\\FLVPlayer.swf"},
      {"media\\clip.flv", "C:\\talks\\media\\clip.flv"}},
     {{0, "FLVPlayer.swf?file=media/clip.flv", ".", std::nullopt}}},
    {"the Media Player's file from elsewhere",
     {{Object::kPlayer, "C:\\videos\\talk.wmv", ""},
      {Object::kPlayer, "file:///C:/videos/talk.wmv", ""}},
     {{"talk.wmv", "C:\\videos\\talk.wmv"}},
     {{0, std::nullopt, std::nullopt, "talk.wmv"}, {1, std::nullopt, std::nullopt, "talk.wmv"}}},
    {"nothing is taken under the copy's own name",
     {{Object::kFlash, "C:\\elsewhere\\Talk.ppt", ""}},
     {{"Talk (2).ppt", "C:\\elsewhere\\Talk.ppt"}},
     {{0, "Talk (2).ppt", std::nullopt, std::nullopt}}},
};

// Runs every row of kPlanCases on the same fixture, with a fresh media list for each row.
TEST_F(CollectionPlanTest, PlacesEveryFileAndRewritesWhatMoved) {
  // Stays on the disk for all rows. In the last row it takes the name the deck copy would have, so
  // it must become "Talk (2).ppt".
  Add("C:\\elsewhere\\Talk.ppt", "another deck");
  for (const PlanCase& test : kPlanCases) {
    SCOPED_TRACE(test.what);
    // Clears only the objects. Files added to the disk remain from one row to the next.
    list_.clear();
    Load(test.objects);
    const CollectionPlan plan = Plan();
    // An ASSERT returns from the whole test, so a refused plan stops the rows after it as well.
    ASSERT_EQ(plan.refusal, PlanRefusal::kNone);
    EXPECT_EQ(plan.presentation_name, "Talk.ppt");
    EXPECT_EQ(plan.folder, P("C:\\out\\Talk"));
    EXPECT_EQ(plan.incomplete_folder, P("C:\\out\\Talk (incomplete)"));
    EXPECT_EQ(Copies(plan), test.copies);
    std::vector<std::string> folders;
    // The expected folders go through P in the same way as the destination paths, so the
    // comparison does not depend on the separator.
    for (const std::string& folder : test.folders) folders.push_back(P(folder));
    EXPECT_EQ(plan.folders, folders);
    EXPECT_TRUE(plan.left_out.empty());
    // Checking the count first keeps the indexed comparisons below within plan.rewrites.
    ASSERT_EQ(plan.rewrites.size(), test.rewrites.size());
    for (std::size_t i = 0; i < test.rewrites.size(); ++i) {
      SCOPED_TRACE(i);
      // Only the Media Player's URL is a disk path that P converts. Movie addresses keep '/' as
      // they were written.
      const std::optional<std::string> url =
          test.rewrites[i].url ? std::optional<std::string>(P(*test.rewrites[i].url)) : std::nullopt;
      EXPECT_EQ(plan.rewrites[i].object, test.rewrites[i].object);
      EXPECT_EQ(plan.rewrites[i].movie, test.rewrites[i].movie);
      EXPECT_EQ(plan.rewrites[i].base, test.rewrites[i].base);
      EXPECT_EQ(plan.rewrites[i].url, url);
    }
  }
}

// total_bytes is the sum of the sizes of the files to copy. Here "own movie" (9 bytes) plus
// "elsewhere movie" (15 bytes) gives 24.
TEST_F(CollectionPlanTest, CountsTheBytesToCopy) {
  Flash("movie.swf");
  Flash("C:\\elsewhere\\movie.swf");
  const CollectionPlan plan = Plan();
  EXPECT_EQ(plan.total_bytes, std::string("own movie").size() + std::string("elsewhere movie").size());
}

// Three objects cannot be collected and one can. A file missing from the presentation's folder is
// kMissing, one missing elsewhere is kOutsideMissing, and a path leading above the folder is
// kRefused. The player and its clip are still planned.
TEST_F(CollectionPlanTest, ListsWhatCannotBeCollectedAndPlansTheRest) {
  Flash("gone.swf");
  Flash("C:\\elsewhere\\gone.swf");
  Flash("..\\up.swf");
  Flash("FLVPlayer.swf?file=clip.flv", "media");
  const CollectionPlan plan = Plan();
  ASSERT_EQ(plan.left_out.size(), 3u);
  EXPECT_EQ(plan.left_out[0].object, 0u);
  EXPECT_EQ(plan.left_out[0].file.state, NeedState::kMissing);
  EXPECT_EQ(plan.left_out[1].object, 1u);
  EXPECT_EQ(plan.left_out[1].file.state, NeedState::kOutsideMissing);
  EXPECT_EQ(plan.left_out[2].file.state, NeedState::kRefused);
  EXPECT_EQ(Copies(plan), (CopyMap{{"media\\FLVPlayer.swf", "C:\\talks\\media\\FLVPlayer.swf"},
                                  {"media\\clip.flv", "C:\\talks\\media\\clip.flv"}}));
  EXPECT_TRUE(plan.rewrites.empty()) << "a missing file's name is kept as it is";
}

// The aliases give other spellings of C:\talks and C:\talks\sub. A target is refused by what it
// is, not by how it is written.
TEST_F(CollectionPlanTest, RefusesThePresentationsOwnFolderAndFoldersBelowIt) {
  disk_.AddDirectory(P("C:\\talks\\sub"));
  disk_.AddDirectory(P("C:\\talks2"));
  disk_.AddAlias(P("C:\\short"), P("C:\\talks"));
  disk_.AddAlias(P("C:\\link"), P("C:\\talks"));
  disk_.AddAlias(P("C:\\link\\sub"), P("C:\\talks\\sub"));
  const struct {
    const char* target;
    PlanRefusal refusal;
  } cases[] = {
      {"C:\\talks", PlanRefusal::kOwnFolder},
      {"C:\\talks\\", PlanRefusal::kOwnFolder},
      {"C:\\talks\\media", PlanRefusal::kInsideOwnFolder},
      {"C:\\talks\\sub", PlanRefusal::kInsideOwnFolder},
      {"C:\\short", PlanRefusal::kOwnFolder},       // another spelling of the folder
      {"C:\\link\\sub", PlanRefusal::kInsideOwnFolder},  // below another spelling
      {"C:\\talks2", PlanRefusal::kNone},            // a name that only starts alike
      {"C:\\out", PlanRefusal::kNone},
      {"C:\\nowhere", PlanRefusal::kNoTarget},
  };
  // One object, so that a target that is not refused still yields copies; a refused plan must have
  // none.
  Flash("movie.swf");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.target);
    const CollectionPlan plan = Plan(test.target);
    EXPECT_EQ(plan.refusal, test.refusal);
    if (test.refusal != PlanRefusal::kNone) {
      EXPECT_TRUE(plan.copies.empty());
    }
  }
}

// The alias in upper case must still be seen as the presentation's own folder.
TEST_F(CollectionPlanTest, RefusesTheOwnFolderWrittenInOtherLetterCase) {
  disk_.AddAlias(P("C:\\TALKS"), P("C:\\talks"));
  EXPECT_EQ(Plan("C:\\TALKS").refusal, PlanRefusal::kOwnFolder);
}

// Both the final and the incomplete names are taken in C:\out. existing lists only the
// collection's own names found in them: Talk.ppt in Talk and talk.wmv in Talk (incomplete), not
// the user's notes.txt.
TEST_F(CollectionPlanTest, FindsTheNamesAlreadyThereAndMovesToAFreeFolder) {
  Flash("movie.swf");
  Flash("C:\\videos\\talk.wmv");
  disk_.AddDirectory(P("C:\\out\\Talk"));
  Add("C:\\out\\Talk\\Talk.ppt", "an older collection");
  Add("C:\\out\\Talk\\notes.txt", "the user's");
  disk_.AddDirectory(P("C:\\out\\Talk (incomplete)"));
  Add("C:\\out\\Talk (incomplete)\\talk.wmv", "a cancelled collection");
  disk_.AddDirectory(P("C:\\out\\Talk (2) (incomplete)"));
  CollectionPlan plan = Plan();
  EXPECT_TRUE(plan.folder_taken);
  EXPECT_TRUE(plan.incomplete_taken);
  EXPECT_EQ(plan.existing, (std::vector<std::string>{"Talk.ppt", "talk.wmv"}));

  // "Talk (2)" is skipped because "Talk (2) (incomplete)" exists, so the first number with both
  // names free is 3. The move also resets the taken flags and existing.
  ASSERT_TRUE(MoveToFreeFolder(&plan, Request(), disk_));
  EXPECT_EQ(plan.name, "Talk (3)");
  EXPECT_EQ(plan.folder, P("C:\\out\\Talk (3)"));
  EXPECT_EQ(plan.incomplete_folder, P("C:\\out\\Talk (3) (incomplete)"));
  EXPECT_FALSE(plan.folder_taken);
  EXPECT_FALSE(plan.incomplete_taken);
  EXPECT_TRUE(plan.existing.empty());
}

// A file the collection copies from an older "Talk" in the target: filling or renaming
// that folder would take the file from under the presentation, so a free number is used.
TEST_F(CollectionPlanTest, AFolderHoldingAFileToCopyIsNeverTheCollectionsOwn) {
  disk_.AddDirectory(P("C:\\out\\Talk"));
  Add("C:\\out\\Talk\\talk.wmv", "from an older collection");
  // The player's file lies in the folder that would otherwise become the collection's.
  Player("C:\\out\\Talk\\talk.wmv");
  const CollectionPlan plan = Plan();
  EXPECT_EQ(plan.refusal, PlanRefusal::kNone);
  // Neither "Talk (2)" nor its incomplete name exists, so 2 is the first free number.
  EXPECT_EQ(plan.name, "Talk (2)");
  EXPECT_FALSE(plan.folder_taken);
  EXPECT_EQ(Copies(plan), (CopyMap{{"talk.wmv", "C:\\out\\Talk\\talk.wmv"}}));
}

// Names beside the copy are one name on Windows when they differ only in the case of a
// letter, whatever the letter: two files from elsewhere must not be given one place.
TEST_F(CollectionPlanTest, NamesThatDifferOnlyInTheCaseOfALetterClash) {
  // Both files are added to the disk so that both objects are found and planned, not left out.
  Add("C:\\elsewhere\\caf\xE9.swf", "elsewhere movie");  // "cafe" with e acute, 1252
  Add("C:\\other\\CAF\xC9.swf", "other movie");          // the same, upper case
  Flash("C:\\elsewhere\\caf\xE9.swf");
  Flash("C:\\other\\CAF\xC9.swf");
  // The first name found keeps its place. The second is numbered before its extension, with its
  // own letter case kept.
  const CollectionPlan plan = Plan();
  EXPECT_EQ(Copies(plan), (CopyMap{{"caf\xE9.swf", "C:\\elsewhere\\caf\xE9.swf"},
                                  {"CAF\xC9 (2).swf", "C:\\other\\CAF\xC9.swf"}}));
}

// A player reading FlashVars (its address has no query) whose file takes another name in
// the copy: FlashVars move into the address's query, the new name with them, which the
// player then reads instead.
TEST_F(CollectionPlanTest, AFileNamedInFlashVarsThatIsRenamedIsNamedInTheCopysQuery) {
  Flash("clip.flv");  // missing here: its name stays reserved
  Flash("FLVPlayer.swf", "C:\\elsewhere");
  // FlashVars are set on the last object loaded, the player with Base C:\elsewhere.
  list_.back().properties.flash_vars = "file=clip.flv&autoplay=1";
  const CollectionPlan plan = Plan();
  EXPECT_EQ(Copies(plan), (CopyMap{{"FLVPlayer.swf", "C:\\elsewhere\\FLVPlayer.swf"},
                                  {"clip (2).flv", "C:\\elsewhere\\clip.flv"}}));
  ASSERT_EQ(plan.rewrites.size(), 1u);
  // The renamed file goes into the query with the space and parentheses percent-encoded, and
  // autoplay=1 from FlashVars is kept.
  EXPECT_EQ(plan.rewrites[0].movie,
            std::optional<std::string>("FLVPlayer.swf?file=clip%20%282%29.flv&autoplay=1"));
  // The player moves beside the copy, so its Base becomes the copy's own folder.
  EXPECT_EQ(plan.rewrites[0].base, std::optional<std::string>("."));
}

// A name of the presentation's folder whose file is missing is still the name its
// object looks for in the copy: a file from elsewhere put there would be found by it.
TEST_F(CollectionPlanTest, AMissingFilesNameIsNotGivenToAnother) {
  // The file exists only elsewhere. gone.swf in C:\talks is missing on purpose.
  Add("C:\\elsewhere\\gone.swf", "elsewhere movie");
  Flash("gone.swf");                     // missing in C:\talks
  Flash("C:\\elsewhere\\gone.swf");  // found elsewhere
  const CollectionPlan plan = Plan();
  // Only the missing gone.swf is left out. Its name stays reserved, so the found file is numbered.
  ASSERT_EQ(plan.left_out.size(), 1u);
  EXPECT_EQ(Copies(plan), (CopyMap{{"gone (2).swf", "C:\\elsewhere\\gone.swf"}}));
}

// An album whose folder is "." keeps its pictures beside the presentation: the folder is
// the presentation's own, found there, and its files keep their place in the copy.
TEST_F(CollectionPlanTest, AnAlbumInThePresentationsOwnFolderKeepsItsPlace) {
  // The picture list names Pic1.jpg, the only picture, which sits beside the presentation.
  Add("C:\\talks\\images.xml", PictureList("Pic1.jpg"));
  Add("C:\\talks\\Pic1.jpg", "own picture");
  Flash("Album.swf?folder=.");
  const CollectionPlan plan = Plan();
  // Asserting that there are needs keeps the loop below from passing on an empty list.
  ASSERT_FALSE(list_[0].needs.files.empty());
  for (const NeededFile& file : list_[0].needs.files)
    EXPECT_EQ(file.state, NeedState::kFound) << file.written << " " << NeedStateName(file.state);
  EXPECT_EQ(Copies(plan), (CopyMap{{"Album.swf", "C:\\talks\\Album.swf"},
                                  {"images.xml", "C:\\talks\\images.xml"},
                                  {"Pic1.jpg", "C:\\talks\\Pic1.jpg"}}));
  EXPECT_TRUE(plan.rewrites.empty());
}

// NumberedFileName puts " (n)" before the last extension of the last path component only. A name
// whose only dot leads it, or a dot in a folder name, counts as no extension.
TEST(NumberedFileName, NumbersTheLastNameBeforeItsExtension) {
  const struct {
    const char* name;
    const char* numbered;
  } cases[] = {
      {"movie.swf", "movie (2).swf"},
      {"images001", "images001 (2)"},
      {"archive.tar.gz", "archive.tar (2).gz"},
      {".hidden", ".hidden (2)"},
      {"sub\\clip.flv", "sub\\clip (2).flv"},
      {"my.folder\\clip", "my.folder\\clip (2)"},
  };
  // P converts both the input and the expected name to the platform's separator.
  for (const auto& test : cases)
    EXPECT_EQ(NumberedFileName(P(test.name), 2, 1252), P(test.numbered)) << test.name;
}

// Encoded values must contain none of the characters that split a query or mean a space, and must
// decode back to the same bytes, both directly and after SplitMovieAddress has read them from a
// full address.
TEST(AddressRewrite, EncodedValuesDecodeToThemselves) {
  FakeCodePageConverter converter;
  // The values hold every character that must be encoded, a path separator, and a byte that is a
  // letter in code page 1252.
  for (const std::string value :
       {"clip.flv", "images001 (2)", "a&b=c#d%20e+f.flv", "sub/clip.flv", "caf\xE9.flv"}) {
    SCOPED_TRACE(value);
    const std::string encoded = EncodeQueryValue(value, converter, 1252);
    EXPECT_EQ(encoded.find_first_of("&#= +"), std::string::npos) << encoded;
    EXPECT_EQ(DecodeQueryValue(encoded, converter, 1252), value);
    const MovieAddress read = SplitMovieAddress("FLVPlayer.swf?file=" + encoded + "&w=1");
    EXPECT_EQ(DecodeQueryValue(read.encoded.at("file"), converter, 1252), value);
  }
}

// RewriteMovieAddress replaces the movie when asked and only the named parameters. It changes the
// first of two equal keys, matches a percent-encoded key while keeping its spelling, appends a
// missing key, and gives a value to a bare key. Values are inserted as given, and other parameters
// and the fragment stay as they were.
TEST(AddressRewrite, ChangesOnlyWhatItIsGiven) {
  const struct {
    const char* address;
    MovieRewrite rewrite;
    const char* result;
  } cases[] = {
      {"a.swf", {"b.swf", {}}, "b.swf"},
      {"a.swf?x=1&file=old.flv&y=%41#frag", {std::nullopt, {{"file", "new.flv"}}},
       "a.swf?x=1&file=new.flv&y=%41#frag"},
      {"a.swf?file=first&file=second", {std::nullopt, {{"file", "new"}}},
       "a.swf?file=new&file=second"},
      {"a.swf?%66ile=old", {std::nullopt, {{"file", "new"}}}, "a.swf?%66ile=new"},
      {"a.swf?w=2", {"b.swf", {{"folder", "images001%20%282%29"}}},
       "b.swf?w=2&folder=images001%20%282%29"},
      {"a.swf", {std::nullopt, {{"folder", "x"}}}, "a.swf?folder=x"},
      {"a.swf?file", {std::nullopt, {{"file", "x"}}}, "a.swf?file=x"},
  };
  // Each row rewrites its address once and compares the whole resulting string.
  for (const auto& test : cases)
    EXPECT_EQ(RewriteMovieAddress(test.address, test.rewrite), test.result) << test.address;
}

}  // namespace
