// vanhost's command line and the record it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "memory_office/command_bar_model.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/wide_text.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/ribbon_control.h"
#include "memory_office/recording_office.h"
#include "vanhost/host_options.h"
#include "vanhost/disk_office.h"
#include "vanhost/host_record.h"
#include "vanhost/host_shapes.h"
#include "addin/presentation_walk.h"

namespace {

// Each case lists the arguments, whether they are accepted, the expected click mode and the exact
// error text, so a reworded message fails here. The errors show the order of the checks: with no
// --addin, that is reported first. With only --addin A.B, the missing --folder or --unsaved is
// reported before the missing --powerpoint.
TEST(HostOptions, ReadsTheCommandLineAndRefusesWhatItCannotRun) {
  struct Case {
    std::vector<std::wstring> args;
    bool accepted;
    HostOptions::Click click;
    std::string error;
  };
  // Options may come in any order, as --unsaved before --addin shows. The ProgID of a known build,
  // such as Addlet11.Vantorelle, needs no --powerpoint, while A.B does. Addlet11x.Vantorelle is no
  // known build, so a name must match in full. --folder and --unsaved together are refused in the
  // same way as neither.
  const Case cases[] = {
      {{L"--addin", L"Addlet11.Vantorelle", L"--folder", L"C:\\Decks"}, true,
       HostOptions::Click::kNone, ""},
      {{L"--unsaved", L"--addin", L"A.B", L"--click", L"menu", L"--record", L"r.json",
        L"--powerpoint", L"2003"},
       true, HostOptions::Click::kMenu, ""},
      {{L"--addin", L"A.B", L"--unsaved", L"--click", L"button", L"--powerpoint", L"2000"}, true,
       HostOptions::Click::kButton, ""},
      {{L"--addin", L"Addlet14.Vantorelle", L"--unsaved", L"--click", L"ribbon"}, true,
       HostOptions::Click::kRibbon, ""},
      {{L"--folder", L"C:\\Decks"}, false, {}, "--addin PROGID is required"},
      {{L"--addin", L"A.B"}, false, {}, "give either --folder DIR or --unsaved"},
      {{L"--addin", L"A.B", L"--unsaved", L"--folder", L"C:\\"}, false, {},
       "give either --folder DIR or --unsaved"},
      {{L"--addin", L"Addlet14.Vantorelle", L"--folder", L"C:\\Decks", L"--click",
        L"check-media", L"--shapes", L"deck.json"},
       true, HostOptions::Click::kCheckMedia, ""},
      {{L"--addin", L"A.B", L"--unsaved", L"--click", L"toolbar"}, false, {},
       "--click takes button, menu, ribbon, check-media or ribbon-check-media"},
      {{L"--addin", L"Addlet14.Vantorelle", L"--unsaved", L"--click", L"ribbon-check-media",
        L"--powerpoint", L"2016"},
       true, HostOptions::Click::kRibbonCheckMedia, ""},
      // A ProgID that names no build leaves the version to the option.
      {{L"--addin", L"A.B", L"--unsaved"}, false, {}, "--powerpoint is required for A.B"},
      {{L"--addin", L"Addlet11x.Vantorelle", L"--unsaved"}, false, {},
       "--powerpoint is required for Addlet11x.Vantorelle"},
      {{L"--addin", L"A.B", L"--unsaved", L"--powerpoint", L"2005"}, false, {},
       "--powerpoint takes 2000, 2002, 2003, 2007, 2010, 2013 or 2016"},
      {{L"--addin", L"A.B", L"--unsaved", L"--record"}, false, {}, "--record needs a value"},
      {{L"--addin", L"A.B", L"--unsaved", L"--quiet"}, false, {}, "unknown option --quiet"},
  };
  // A fresh HostOptions and error string per case keep one case's leftovers out of the next. The
  // streamed error explains an unexpected refusal.
  for (const Case& c : cases) {
    HostOptions options;
    std::string error;
    EXPECT_EQ(ParseHostOptions(c.args, &options, &error), c.accepted) << error;
    EXPECT_EQ(error, c.error);
    // A refused case may leave the options partly filled, so the click is compared only when the
    // case is accepted.
    if (c.accepted) EXPECT_EQ(options.click, c.click);
  }
  // Each vector element is one argument, so the space in the folder stays inside it. Giving
  // --folder leaves unsaved false.
  HostOptions options;
  std::string error;
  ASSERT_TRUE(ParseHostOptions({L"--addin", L"X.Y", L"--folder", L"D:\\a b", L"--powerpoint",
                                L"2007"},
                               &options, &error));
  EXPECT_EQ(options.progid, L"X.Y");
  EXPECT_EQ(options.folder, L"D:\\a b");
  EXPECT_FALSE(options.unsaved);
}

// The ProgID of a known build picks the version it plays, matched without regard to case, as
// addlet10.vantorelle shows. --powerpoint overrides it, whether it comes before or after --addin.
// The chosen version carries the year, the version string and whether it has a ribbon.
TEST(HostOptions, PlaysTheVersionOfTheBuildUnlessToldAnother) {
  struct Case {
    std::vector<std::wstring> more;
    int year;
    const char* version;
    bool ribbon;
  };
  // Worked through: Addlet12 plays 2007, version "12.0", with a ribbon. Addlet14 with --powerpoint
  // 2007 drops to 2007 and "12.0". The ribbon starts at 2007, so 2000 to 2003 have none.
  const Case cases[] = {
      {{L"--addin", L"Addlet09.Vantorelle"}, 2000, "9.0", false},
      {{L"--addin", L"addlet10.vantorelle"}, 2002, "10.0", false},
      {{L"--addin", L"Addlet11.Vantorelle"}, 2003, "11.0", false},
      {{L"--addin", L"Addlet12.Vantorelle"}, 2007, "12.0", true},
      {{L"--addin", L"Addlet14.Vantorelle"}, 2010, "14.0", true},
      {{L"--addin", L"Addlet14.Vantorelle", L"--powerpoint", L"2007"}, 2007, "12.0", true},
      {{L"--powerpoint", L"2003", L"--addin", L"Other.Addin"}, 2003, "11.0", false},
      // The 2010 build is the one for 2013 and 2016 too: its ProgID alone plays 2010.
      {{L"--addin", L"Addlet14.Vantorelle", L"--powerpoint", L"2013"}, 2013, "15.0", true},
      {{L"--addin", L"Addlet14.Vantorelle", L"--powerpoint", L"2016"}, 2016, "16.0", true},
  };
  for (const Case& c : cases) {
    // --unsaved is added to every case so the folder-or-unsaved check passes and only the version
    // is under test.
    std::vector<std::wstring> args = c.more;
    args.push_back(L"--unsaved");
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions(args, &options, &error)) << error;
    // The version is held by pointer and is checked for null before its fields are read.
    ASSERT_NE(options.powerpoint, nullptr);
    EXPECT_EQ(options.powerpoint->year, c.year);
    EXPECT_STREQ(options.powerpoint->version, c.version);
    EXPECT_EQ(options.powerpoint->has_ribbon(), c.ribbon) << c.year;
  }
}

// Upper-cases ASCII only: a byte from 'a' to 'z' drops by 32, so 'a' (97) becomes 'A' (65). Every
// other byte, including those of multi-byte characters, is left as it is. Used as the record's
// converter, it makes each converted string show in the output.
std::string Upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return upper;
}

// Builds the state the record reads: one button and one menu item on the command bars, then two
// shape inserts on the selected slide. The first shape is deleted, and the second gets three
// player properties and a resize before one save. The expected text pins the record's keys, their
// order and its formatting.
TEST(HostRecord, WritesControlsShapesWithPropertiesInOrderSavesAndTheConnection) {
  // bars()[1] is the bar the record calls STANDARD, and the menu bar's control 3 is the one it
  // calls MENU BAR/INSERT, as the expected output shows.
  auto bars = CommandBarModel::PowerPointBars();
  auto button = bars->Add(bars->bars()[1]->controls, 1, true);
  button->caption = "Vantorelle";
  button->tag = "VantorelleButton1";
  button->style = 3;
  // Only the button gets a face size, so it is recorded as [16, 16] while the item's face is null.
  // The item's enabled false is recorded too.
  button->face_width = button->face_height = 16;
  auto item = bars->Add(bars->menu_bar()->controls[3]->items, 1, true);
  item->caption = "Vantorelle";
  item->enabled = false;

  // Each object is fetched through the one before it (window, selection, slide range, shapes) into
  // its own unique_ptr, so this order has to stay.
  RecordingOffice office;
  std::unique_ptr<office::DocumentWindow> window;
  std::unique_ptr<office::Selection> selection;
  std::unique_ptr<office::SlideRange> range;
  std::unique_ptr<office::Shapes> shapes;
  std::unique_ptr<office::Shape> shape, gone;
  std::unique_ptr<office::OleFormat> format;
  std::unique_ptr<office::ControlObject> control;
  std::unique_ptr<office::ShockwaveFlash> flash;
  std::unique_ptr<office::Presentation> presentation;
  office.ActiveWindow(&window);
  window->GetSelection(&selection);
  selection->GetSlideRange(&range);
  range->GetShapes(&shapes);
  office::OleObjectArguments arguments;
  arguments.left = 34;
  arguments.top = 57.5f;
  arguments.width = 550;
  arguments.height = 400;
  arguments.class_name = "ShockwaveFlash.ShockwaveFlash.1";
  // The deleted shape is left out of the record, yet the kept one is named as the second object,
  // so the name count includes shapes that were removed.
  shapes->AddOleObject(arguments, &gone);
  gone->Delete();
  shapes->AddOleObject(arguments, &shape);
  shape->GetOleFormat(&format);
  format->Object(&control);
  control->QueryShockwaveFlash(&flash);
  // The record lists the properties in the order they were set (Movie, EmbedMovie, Base), not
  // sorted by name.
  flash->SetMovie("FLVPlayer.swf?file=clip.flv");
  flash->SetEmbedMovie(false);
  flash->SetBase(".");
  // In the record, the size set after the insert replaces the 550 by 400 of the arguments, while
  // left 34 and top 57.5 stay as given.
  shape->SetWidth(330);
  shape->SetHeight(240);
  office.ActivePresentation(&presentation);
  presentation->Save();

  // The converter is the host's: here it marks what it converted.
  const std::string record = HostRecord(office, *bars, {true, false}, Upper);
  // Compared as raw text, so indentation, the trailing newline and key order all count. One save
  // gives saves 1 and saved true, and no SaveCopyAs leaves copies empty.
  EXPECT_EQ(record, R"({
  "controls": [
    {
      "bar": "STANDARD",
      "caption": "VANTORELLE",
      "tooltip": "",
      "tag": "VANTORELLEBUTTON1",
      "style": 3,
      "visible": true,
      "enabled": true,
      "face": [
        16,
        16
      ]
    },
    {
      "bar": "MENU BAR/INSERT",
      "caption": "VANTORELLE",
      "tooltip": "",
      "tag": "",
      "style": 0,
      "visible": true,
      "enabled": false,
      "face": null
    }
  ],
  "shapes": [
    {
      "class": "SHOCKWAVEFLASH.SHOCKWAVEFLASH.1",
      "left": 34,
      "top": 57.5,
      "width": 330,
      "height": 240,
      "properties": {
        "Movie": "FLVPLAYER.SWF?FILE=CLIP.FLV",
        "EmbedMovie": false,
        "Base": "."
      },
      "place": {
        "kind": "slide",
        "slide": 1
      },
      "name": "OBJECT 2"
    }
  ],
  "saves": 1,
  "saved": true,
  "copies": [],
  "connected": true,
  "disconnected": false
}
)");
}

// What --shapes starts with is walked as PowerPoint's own presentation, and a copy saved
// through SaveCopyAs opens again from its file with the same places, names and values.
TEST(HostShapes, AStartingPresentationAndItsCopyOnTheDisk) {
  // Four objects: three media players, placed on slide 2, on a layout and on a master, and a
  // Forms.Image.1 object with a type of 13, which the media walk leaves out, hence three results.
  // The "broken" player has loads false.
  const std::string json = R"({
    "file": "talk.ppt", "slides": 2, "title_master": true,
    "designs": [{"name": "Office Theme", "layouts": ["Title Only"]}],
    "shapes": [
      {"class": "ShockwaveFlash.ShockwaveFlash.10", "name": "intro",
       "place": {"kind": "slide", "slide": 2},
       "properties": {"Movie": "intro.swf", "Base": ".", "EmbedMovie": true}},
      {"class": "WMPlayer.OCX.7", "name": "clip", "place": {"kind": "layout", "name": "Title Only"},
       "properties": {"URL": "clip.wmv"}},
      {"class": "ShockwaveFlash.ShockwaveFlash", "name": "broken", "loads": false,
       "place": {"kind": "master", "name": "Office Theme"}},
      {"class": "Forms.Image.1", "name": "picture", "type": 13}
    ]})";
  class Office : public DiskOffice {};
  Office office;
  // The folder is set before the JSON is read, and the read keeps it as set.
  office.set_version("14.0");
  office.set_presentation_path("C:\\Decks");
  std::string error;
  ASSERT_TRUE(ReadPresentationJson(json, [](const std::string& t) { return t; },
                                   &office.presentation(), &error))
      << error;
  EXPECT_EQ(office.presentation().folder, "C:\\Decks");
  std::unique_ptr<office::Presentation> presentation;
  ASSERT_EQ(office.ActivePresentation(&presentation), S_OK);
  // The walk's order is not the JSON's: here it gives the slide's object, then the master's, then
  // the layout's.
  const MediaList list = office::ReadMediaObjects(office, *presentation);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(ObjectPlaceText(list[0].place) + " " + list[0].shape_name + " " +
                list[0].properties.movie,
            "slide 2 intro intro.swf");
  // The player that does not load is listed but marked unreadable, and its URL stays empty.
  EXPECT_EQ(ObjectPlaceText(list[1].place) + " " + list[1].properties.url,
            "master Office Theme ");
  EXPECT_FALSE(list[1].readable);
  EXPECT_EQ(ObjectPlaceText(list[2].place) + " " + list[2].properties.url,
            "layout Title Only clip.wmv");

  // The copy goes to the temporary folder under a name made in the ANSI code page. It is deleted
  // right after it is read back and before the comparisons, so a failing comparison leaves no file
  // behind.
  wchar_t temp[MAX_PATH];
  ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
  const std::string copy_path = BytesFromWide(temp, CP_ACP) + "vanhost_copy_test.ppt";
  // The 1 passed as the format is checked at the end against the format of the last opened file.
  ASSERT_EQ(presentation->SaveCopyAs(copy_path, 1), S_OK);
  std::unique_ptr<office::Presentation> copy;
  ASSERT_EQ(office.OpenPresentation(copy_path, office::OpenArguments(), &copy), S_OK);
  const MediaList reopened = office::ReadMediaObjects(office, *copy);
  DeleteFileW(WideFromBytes(copy_path, CP_ACP).c_str());
  ASSERT_EQ(reopened.size(), list.size());
  // The comparison goes index by index, so the copy must give back the same order as well as the
  // same places, names, readability and properties.
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_TRUE(SamePlace(reopened[i].place, list[i].place)) << i;
    EXPECT_EQ(reopened[i].shape_name, list[i].shape_name);
    EXPECT_EQ(reopened[i].readable, list[i].readable);
    EXPECT_EQ(reopened[i].properties.movie, list[i].properties.movie);
    EXPECT_EQ(reopened[i].properties.embed_movie, list[i].properties.embed_movie);
    EXPECT_EQ(reopened[i].properties.url, list[i].properties.url);
  }
  std::string full_name;
  ASSERT_EQ(copy->FullName(&full_name), S_OK);
  EXPECT_EQ(full_name, copy_path);
  EXPECT_EQ(office.opened().back()->format, 1) << "the format is kept in the copy's file";
}

// Each input is refused with a reason: an array at the top, a place kind that is not known, a
// slide count given as text, and JSON cut off after its first brace.
TEST(HostShapes, AFileThatIsNoPresentationIsRefusedWithTheReason) {
  for (const char* json : {"[1, 2]", "{\"shapes\": [{\"place\": {\"kind\": \"handout\"}}]}",
                           "{\"slides\": \"two\"}", "{"}) {
    SCOPED_TRACE(json);
    RecordingOffice::PresentationState state;
    std::string error;
    EXPECT_FALSE(ReadPresentationJson(json, [](const std::string& t) { return t; }, &state, &error));
    EXPECT_NE(error, "");
  }
}

TEST(HostRecord, WritesTheRibbonAsReadOrWhyItWasDropped) {
  auto bars = CommandBarModel::PowerPointBars();
  RecordingOffice office;
  RibbonSeen shown;
  shown.namespace_uri = "urn:ui";
  shown.tab = "TabInsert";
  RibbonButtonSeen button;
  button.id = "B";
  button.label = "Vantorelle";
  button.size = "large";
  button.screentip = "Tip";
  button.supertip = "\xE4\xB8\xAD";
  // A width, height and bit count of 32 become "picture": [32, 32, 32]. The bare button, with only
  // an id, gets empty strings and a null picture.
  button.picture_width = button.picture_height = button.picture_bits = 32;
  RibbonButtonSeen bare;
  bare.id = "C";
  shown.groups.push_back({"G", "Group", {button, bare}});
  RibbonSeen dropped;
  dropped.errors.push_back("the XML is malformed");

  // Parses the record and takes its "ribbon" member, or null when the key is absent, so the
  // comparisons below ignore spacing and key order.
  const auto ribbon_of = [&](const RibbonSeen* ribbon) {
    HostOutcome outcome;
    outcome.ribbon = ribbon;
    const nlohmann::json record = nlohmann::json::parse(
        HostRecord(office, *bars, outcome, [](const std::string& s) { return s; }));
    return record.contains("ribbon") ? record["ribbon"] : nlohmann::json();
  };
  EXPECT_EQ(ribbon_of(&shown), nlohmann::json::parse(R"({
    "namespace": "urn:ui", "tab": "TabInsert", "errors": [],
    "groups": [{"id": "G", "label": "Group", "buttons": [
      {"id": "B", "label": "Vantorelle", "size": "large", "screentip": "Tip",
       "supertip": "\u4e2d", "picture": [32, 32, 32]},
      {"id": "C", "label": "", "size": "", "screentip": "", "supertip": "", "picture": null}]}]
  })"));
  // A dropped ribbon keeps its errors and records an empty namespace, tab and groups.
  EXPECT_EQ(ribbon_of(&dropped), nlohmann::json::parse(R"({
    "namespace": "", "tab": "", "groups": [], "errors": ["the XML is malformed"]})"));
  EXPECT_TRUE(ribbon_of(nullptr).is_null()) << "a version without a ribbon records none";
}

// The control Office hands a ribbon callback, reached by name as a late-bound callback
// reads it, and through its table.
TEST(RibbonControl, GivesItsIdTagAndWindowByNameAndThroughItsTable) {
  auto window = MakeCom<AutomationObject>();
  // The tag is given as UTF-8 bytes, and the window is the control's context.
  const ComPtr<IRibbonControl> control = MakeRibbonControl("VantorelleInsert", "T\xC3\xA4g", window.get());
  ComPtr<IDispatch> dispatch;
  ASSERT_EQ(control.query_to(IID_IDispatch, &dispatch), S_OK);
  struct Case {
    const char* name;
    VARTYPE type;
    std::string text;
  };
  // Names are matched regardless of case: "tag" reads the tag. Later, "Tag" is found but cannot be
  // written, which fails as member not found, while the unknown "Caption" fails at the name
  // lookup.
  for (const Case& c : {Case{"Id", VT_BSTR, "VantorelleInsert"}, Case{"tag", VT_BSTR, "T\xC3\xA4g"},
                        Case{"Context", VT_DISPATCH, ""}}) {
    Variant value;
    ASSERT_EQ(DispatchGet(dispatch.get(), c.name, &value), S_OK) << c.name;
    ASSERT_EQ(value.type(), c.type) << c.name;
    if (c.type == VT_BSTR) {
      // The BSTR converted back to UTF-8 must give the same bytes that were passed in, so the tag
      // survives both conversions.
      EXPECT_EQ(BytesFromWide(value.get().bstrVal, CP_UTF8), c.text) << c.name;
    } else {
      // The context is the window object itself, not a wrapper around it.
      EXPECT_EQ(value.get().pdispVal, static_cast<IDispatch*>(window.get()));
    }
  }
  Variant ignored;
  EXPECT_EQ(DispatchGet(dispatch.get(), "Caption", &ignored), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(DispatchPut(dispatch.get(), "Tag", Variant("other")), DISP_E_MEMBERNOTFOUND);

  // Through the interface table, get_Id hands back a new BSTR, which the caller frees.
  BSTR id = nullptr;
  ASSERT_EQ(control->get_Id(&id), S_OK);
  EXPECT_STREQ(id, L"VantorelleInsert");
  SysFreeString(id);
  ComPtr<IDispatch> context;
  ASSERT_EQ(control->get_Context(context.put()), S_OK);
  EXPECT_EQ(context.get(), static_cast<IDispatch*>(window.get()));
}

}  // namespace
