// The whole road of one insertion under Wine, as a user takes it: vanhost.exe (the
// PowerPoint stand-in) is started with a registered add-in build and clicks its button
// or menu item; this program then works the real dialog of Vantorelle.dll through its
// controls' messages, presses OK (or Cancel, or closes the add-in's message), waits for
// the host to end and checks the host's record (the controls the add-in made, the shape
// it inserted with its properties, the saves) and the files in the presentation folder.
//
//   vanhost_driver.exe VANHOST_EXE WORK_FOLDER\ SCENARIO
//
// Prints "PASS" and exits with 0 when every check of the scenario holds.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialog/win32/control_ids.h"
#include "dialog/win32/media_check_ids.h"
#include "support/lzma_movie.h"
#include "wine/dialog_driving.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr char kFlashClass[] = "ShockwaveFlash.ShockwaveFlash.1";
constexpr char kMediaPlayerClass[] = "WMPlayer.OCX.7";
constexpr int kNoSuchControl = 2;  // vanhost's exit code for a control it cannot click

struct ExpectedShape {
  std::string class_name;
  Json properties;  // in the order set; a text ending in "*" is matched as a prefix
  double width;
  double height;
};

struct Scenario {
  std::string progid;
  std::string click;  // "button" or "menu"
  std::function<void(HWND, const std::string& folder)> drive;  // the dialog's window
  std::vector<ExpectedShape> shapes;
  std::vector<std::string> files;          // in the presentation folder afterwards
  std::vector<std::string> absent = {};    // not there afterwards
  int saves = 0;
  std::string message = "";     // the add-in shows this message box instead of the dialog
  bool unsaved = false;
  bool chinese_folder = false;  // a folder whose name's last byte is 0x5C in code page 950
  int exit_code = 0;
  bool screenshot = false;
  std::string said = "";  // what the host says on its standard error
  std::string powerpoint = "";   // --powerpoint, when the ProgID names no build
  std::string ribbon_xml = "";   // the test add-in's customUI
  std::string ribbon_error = "";  // the start of why the host drops the add-in's ribbon
};

// ---- the scenarios

void DriveFlashMovie(HWND w, const std::string& folder) {
  FillPage(w, {Page::kFlashMovie, Wide(SampleMovie(folder)), -1, {control_id::kFlashEmbed}});
  Press(w, control_id::kOk);
}

// A JPEG named as a movie is refused in the user's language before anything is written,
// and the focus waits in the file box; an LZMA-compressed movie chosen then goes in,
// once the question about its Flash Player is answered Yes, sized from its header.
void DriveNotAMovieThenLzmaMovie(HWND w, const std::string& folder) {
  const std::string jpeg =
      SourceFile(folder, "holiday.swf", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
  FillPage(w, {Page::kFlashMovie, Wide(jpeg)});
  PostMessageW(Control(w, control_id::kOk), BM_CLICK, 0, 0);
  const std::wstring told = MessageBoxTextThenOk(w);
  Check(told.find(L"is not a Flash movie (SWF file)") != std::wstring::npos,
        "OK tells that the file is no movie, not \"" + Utf8(told) + "\"");
  HWND box = Control(w, control_id::kFlashFile);
  Check(FocusSettledOn(w, box) == box, "the file box has the focus after the message");
  Check(!FileExists(folder + "holiday.swf") && !FileExists(folder + "SWFPlayer.swf"),
        "nothing is written for a file that is no movie");
  const std::string movie =
      ReadFile(VANTORELLE_TEST_DATA "\\swf\\swfobject__swfobject_test.swf");
  const std::string lzma = SourceFile(folder, "Movie.swf", RecompressWithLzma(movie, 13));
  Type(w, control_id::kFlashFile, Wide(lzma).c_str());
  // LZMA movies exist from SWF 13 on, which needs Flash Player 11.0; the prefix has 10.
  PostMessageW(Control(w, control_id::kOk), BM_CLICK, 0, 0);
  const std::wstring asked = MessageBoxTextThenOk(w, IDYES);
  Check(asked.find(L"Flash Player 11.0") != std::wstring::npos,
        "OK asks about the LZMA movie's Flash Player, not \"" + Utf8(asked) + "\"");
}

void DriveFlv(HWND w, const std::string& folder) {
  FillPage(w, {Page::kFlvPlayer, Wide(SourceFile(folder, "clip.flv", "FLV"))});
  Press(w, control_id::kOk);
}

void DriveMp3(HWND w, const std::string& folder) {
  FillPage(w, {Page::kMp3Player, Wide(SourceFile(folder, "song.mp3", "ID3")), 2});
  Press(w, control_id::kOk);
}

void DriveScrollingText(HWND w, const std::string&) {
  FillPage(w, {Page::kScrollingText, L"Hello from vanhost", -1, {control_id::kBold}});
  Press(w, control_id::kOk);
}

void DriveAlbum(HWND w, const std::string& folder) {
  FillPage(w, {Page::kAlbum});
  SourceFile(folder, "beach.jpg",
             std::string("\xFF\xD8\xFF\xE0", 4) + "JFIF picture" + "\xFF\xD9");
  PickThroughFileDialog(w, control_id::kAlbumAdd, Wide(folder + "source"), L"beach.jpg");
  Check(IsEnabled(w, control_id::kOk), "OK is enabled with a picture in the album");
  Press(w, control_id::kOk);
}

void DriveClock(HWND w, const std::string&) {
  FillPage(w, {Page::kClock});
  Press(w, control_id::kOk);
}

// The README's main job: the seventh clock chosen in the list as a click would choose
// it, and a picture of the dialog left beside the presentation folder.
void DriveDemoClock(HWND w, const std::string& folder) {
  FillPage(w, {Page::kClock});
  HWND clocks = Control(w, control_id::kClocks);
  SelectListViewEntry(clocks, 6);
  SendMessageW(clocks, LVM_ENSUREVISIBLE, 6, FALSE);
  Check(SaveWindowPicture(w, folder + "..\\dialog.bmp"), "the dialog is pictured");
  Press(w, control_id::kOk);
}

void DriveMediaPlayer(HWND w, const std::string& folder) {
  FillPage(w, {Page::kMediaPlayer, Wide(SourceFile(folder, "talk.wmv", "WMV"))});
  Press(w, control_id::kOk);
}

void DriveWebPage(HWND w, const std::string&) {
  FillPage(w, {Page::kWebPage, L"http://example.com/"});
  Press(w, control_id::kOk);
}

void DriveCancel(HWND w, const std::string&) {
  FillPage(w, {Page::kWebPage, L"http://example.com/"});
  Press(w, control_id::kCancel);
}

ExpectedShape Flash(Json properties, double width, double height) {
  return {kFlashClass, std::move(properties), width, height};
}

const char kAddlet2003[] = "Addlet11.Vantorelle";
const char kAddlet2007[] = "Addlet12.Vantorelle";
const char kAddlet2010[] = "Addlet14.Vantorelle";
// Registered from a folder that holds no dialog library.
const char kAddletWithoutDialog[] = "Addlet10.Vantorelle";

// The test add-in, whose customUI is the scenario's.
const char kRibbonTestAddin[] = "VantorelleTest.RibbonAddin";

std::string CustomUi(const std::string& ns, const std::string& action,
                     const std::string& end = "</customUI>") {
  return "<customUI xmlns=\"http://schemas.microsoft.com/office/" + ns +
         "/customui\"><ribbon><tabs><tab idMso=\"TabInsert\"><group id=\"G\" label=\"Test\">"
         "<button id=\"B\" label=\"Test\" onAction=\"" + action +
         "\"/></group></tab></tabs></ribbon>" + end;
}

// PowerPoint drops a faulty customization whole: the host shows no group, says why and
// records it, and a click finds no button.
Scenario RefusedRibbon(const std::string& powerpoint, const std::string& xml,
                       const std::string& error) {
  Scenario scenario{kRibbonTestAddin, "ribbon", nullptr, {}, {}};
  scenario.exit_code = kNoSuchControl;
  scenario.powerpoint = powerpoint;
  scenario.ribbon_xml = xml;
  scenario.ribbon_error = error;
  scenario.said = "vanhost: the add-in's ribbon is dropped: " + error;
  return scenario;
}

const std::map<std::string, Scenario>& Scenarios() {
  static const std::map<std::string, Scenario> scenarios = {
      {"flash-movie",
       {kAddlet2003, "button", DriveFlashMovie,
        {Flash({{"Movie", "Movie.swf"}, {"EmbedMovie", true}, {"Base", "."}}, 180, 72)},
        {"Movie.swf", "SWFPlayer.swf"}}},
      // The test data's movie of 300 x 120 pixels, made SWF 13 and LZMA-compressed, plays
      // through the player of 550 x 400.
      {"flash-movie-lzma",
       {kAddlet2003, "button", DriveNotAMovieThenLzmaMovie,
        {Flash({{"Movie", "SWFPlayer.swf?file=Movie.swf&w=300&h=120"}, {"Base", "."}}, 330, 240)},
        {"Movie.swf", "SWFPlayer.swf"}, {"holiday.swf"}}},
      {"flv-player",
       {kAddlet2003, "menu", DriveFlv,
        {Flash({{"Movie", "FLVPlayer.swf?file=clip.flv"}, {"Base", "."}}, 330, 240)},
        {"clip.flv", "FLVPlayer.swf"}, {}, 0, "", false, false, 0, true}},
      {"mp3-player",
       {kAddlet2003, "button", DriveMp3,
        {Flash({{"Movie", "MP3Player03.swf?file=song.mp3"}, {"Base", "."}}, 144, 36)},
        {"song.mp3", "MP3Player03.swf"}}},
      {"scrolling-text",
       {kAddlet2003, "menu", DriveScrollingText,
        {Flash({{"Movie", "Scrolling.swf?file=Text001.txt&Font=*"}, {"Base", "."}}, 420, 240)},
        {"Text001.txt", "Scrolling.swf"}}},
      {"album",
       {kAddlet2003, "button", DriveAlbum,
        {Flash({{"Movie", "Album.swf?folder=Images001&music=&trans=0&interval=5&ploop=0&mloop=0"},
                {"Base", "."}},
               640, 480)},
        {"Album.swf", "Images001\\images.xml", "Images001\\Pic1.jpg"}}},
      {"clock",
       {kAddlet2003, "menu", DriveClock,
        {Flash({{"Movie", "Clock01.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 117, 117)},
        {}, {"Clock01.swf"}, 1}},
      {"media-player",
       {kAddlet2003, "button", DriveMediaPlayer,
        {{kMediaPlayerClass, {{"URL", "talk.wmv"}, {"autoStart", false}}, 480, 360}},
        {"talk.wmv"}}},
      {"web-page",
       {kAddlet2003, "menu", DriveWebPage,
        {Flash({{"Movie", "Browser.swf?url=Browser001.htm"}, {"Base", "."}}, 38, 38)},
        {"Browser001.htm", "Browser.swf"}}},
      {"cancel", {kAddlet2003, "button", DriveCancel, {}, {}, {"Browser001.htm", "Browser.swf"}}},
      // The PowerPoint 2010 build has the menu item alone.
      {"2010-menu-item",
       {kAddlet2010, "menu", DriveFlv,
        {Flash({{"Movie", "FLVPlayer.swf?file=clip.flv"}, {"Base", "."}}, 330, 240)},
        {"clip.flv", "FLVPlayer.swf"}}},
      {"2010-no-button", {kAddlet2010, "button", nullptr, {}, {}, {}, 0, "", false, false,
                          kNoSuchControl, false,
                          "vanhost: this build of the add-in has no toolbar button to click"}},
      // The builds for PowerPoint 2007 and 2010 are reached through their ribbon button
      // too, as Office calls it; the 2010 one leaves the picture of the ribbon.
      {"2010-ribbon",
       {kAddlet2010, "ribbon", DriveClock,
        {Flash({{"Movie", "Clock01.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 117, 117)},
        {}, {"Clock01.swf"}, 1, "", false, false, 0, true}},
      // PowerPoint 2013 and 2016 load the 2010 build and read its ribbon the same way.
      {"2013-ribbon",
       {kAddlet2010, "ribbon", DriveClock,
        {Flash({{"Movie", "Clock01.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 117, 117)},
        {}, {"Clock01.swf"}, 1, "", false, false, 0, false, "", "2013"}},
      {"2016-ribbon",
       {kAddlet2010, "ribbon", DriveClock,
        {Flash({{"Movie", "Clock01.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 117, 117)},
        {}, {"Clock01.swf"}, 1, "", false, false, 0, false, "", "2016"}},
      {"2007-ribbon",
       {kAddlet2007, "ribbon", DriveClock,
        {Flash({{"Movie", "Clock01.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 117, 117)},
        {}, {"Clock01.swf"}, 1}},
      {"2003-no-ribbon", {kAddlet2003, "ribbon", nullptr, {}, {}, {}, 0, "", false, false,
                          kNoSuchControl, false,
                          "vanhost: the add-in has no ribbon button to click"}},
      {"ribbon-2010-namespace-in-2007",
       RefusedRibbon("2007", CustomUi("2009/07", "TestAction"),
                     "PowerPoint 2007 does not read the namespace "
                     "\"http://schemas.microsoft.com/office/2009/07/customui\"")},
      {"ribbon-malformed", RefusedRibbon("2010", CustomUi("2006/01", "TestAction", "</customUi>"),
                                         "the XML is malformed")},
      {"ribbon-unknown-callback",
       RefusedRibbon("2010", CustomUi("2006/01", "Missing"),
                     "the add-in does not answer the callback \"Missing\" (onAction)")},
      // A presentation never saved: the add-in says so, in the words of the command
      // clicked, and shows no dialog.
      {"unsaved",
       {kAddlet2003, "button", nullptr, {}, {}, {}, 0,
        "Please save the presentation before inserting an object: the files that the "
        "object needs are placed in the presentation's folder.",
        true}},
      {"check-media-unsaved",
       {kAddlet2007, "check-media", nullptr, {}, {}, {}, 0,
        "Please save the presentation before checking its media: the files that its "
        "objects need are looked for from the presentation's folder.",
        true}},
      {"missing-dialog-library",
       {kAddletWithoutDialog, "menu", nullptr, {}, {}, {}, 0, "Can not loading Vantorelle.dll"}},
      {"demo",
       {kAddlet2003, "button", DriveDemoClock,
        {Flash({{"Movie", "Clock07.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 126, 126)},
        {}, {"Clock07.swf"}, 1, "", false, false, 0, true}},
      // The clock's movie is written into, and deleted from, a folder whose name ends in
      // a character whose second byte is the backslash.
      {"chinese-folder",
       {kAddlet2003, "menu", DriveClock,
        {Flash({{"Movie", "Clock01.swf"}, {"Base", "."}, {"EmbedMovie", true}}, 117, 117)},
        {}, {"Clock01.swf"}, 1, "", false, true}},
  };
  return scenarios;
}

// ---- the host

struct HostWindows {
  DWORD process;
  HWND box = nullptr;
};

BOOL CALLBACK FindHostMessageBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<HostWindows*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t class_name[16] = L"";
  GetClassNameW(window, class_name, 16);
  if (process != search->process || std::wstring(class_name) != L"#32770" ||
      !IsWindowVisible(window))
    return TRUE;
  search->box = window;
  return FALSE;
}

// The text of a message box: its one static text that is not the icon.
std::wstring MessageBoxText(HWND box) {
  wchar_t text[512] = L"";
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t class_name[16] = L"";
    GetClassNameW(child, class_name, 16);
    if (std::wstring(class_name) == L"Static" &&
        SendMessageW(child, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text)) > 0)
      break;
  }
  return text;
}

// Waits for the add-in's message box in the host, checks its text ("*": any) and
// closes it with OK; also checks that no dialog came instead.
void CloseHostMessage(const PROCESS_INFORMATION& host, const std::string& expected) {
  HostWindows search{host.dwProcessId};
  for (DWORD waited = 0; waited < kPatience && !search.box; waited += 50) {
    EnumWindows(FindHostMessageBox, reinterpret_cast<LPARAM>(&search));
    if (!search.box) Sleep(50);
  }
  Check(search.box != nullptr, "the add-in shows a message");
  if (!search.box) return PrintTopLevelWindows();
  const std::string text = Utf8(MessageBoxText(search.box));
  if (expected != "*") CheckText(text, expected, "the message");
  Check(!text.empty(), "the message has a text");
  Check(FindWindowW(kMainWindowClass, kMainWindowCaption) == nullptr &&
            FindWindowW(kMediaCheckDialogClass, nullptr) == nullptr,
        "no dialog is shown");
  PostMessageW(search.box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

bool StartHost(const std::wstring& vanhost, const Scenario& scenario, const std::wstring& folder,
               const std::wstring& work, PROCESS_INFORMATION* host) {
  std::wstring command = Quoted(vanhost) + L" --addin " + Wide(scenario.progid) +
                         (scenario.unsaved ? L" --unsaved" : L" --folder " + Quoted(folder)) +
                         L" --click " + Wide(scenario.click) + L" --record " +
                         Quoted(work + L"record.json");
  if (!scenario.powerpoint.empty()) command += L" --powerpoint " + Wide(scenario.powerpoint);
  if (!scenario.ribbon_xml.empty()) {
    const std::wstring xml = WideSourceFile(Ansi(work), L"customui.xml", scenario.ribbon_xml);
    SetEnvironmentVariableW(L"VANTORELLE_TEST_RIBBON_XML", xml.c_str());
  }
  if (scenario.screenshot) command += L" --screenshot " + Quoted(work + L"vanhost.bmp");
  return StartProgram(command, work + L"said.txt", host);
}

// ---- the record

bool Matches(const Json& actual, const Json& expected) {
  if (expected.is_string() && actual.is_string()) {
    const std::string want = expected.get<std::string>();
    const std::string got = actual.get<std::string>();
    if (!want.empty() && want.back() == '*')
      return got.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0;
  }
  return actual == expected;
}

bool HasRibbon(const std::string& progid) {
  return progid == kAddlet2007 || progid == kAddlet2010;
}

void CheckControls(const Json& controls, const std::string& progid) {
  const bool with_button = !HasRibbon(progid);
  struct Control {
    const char* bar;
    const char* caption;
    const char* tooltip;
    const char* tag;
  };
  std::vector<Control> expected;
  const char* kInsertTip = "Insert Flash, Player or Explorer";
  if (with_button) expected.push_back({"Standard", "Vantorelle", kInsertTip, "VantorelleButton1"});
  expected.push_back({"Menu Bar/Insert", "Vantorelle", kInsertTip, "VantorelleMenu1"});
  expected.push_back({"Menu Bar/Insert", "Check media", "Check media", "VantorelleMenu2"});
  Check(controls.size() == expected.size(),
        "the add-in added " + std::to_string(expected.size()) + " controls: " + controls.dump());
  for (std::size_t i = 0; i < controls.size() && i < expected.size(); ++i) {
    const Json& c = controls[i];
    const Json want = {{"bar", expected[i].bar},
                       {"caption", expected[i].caption},
                       {"tooltip", expected[i].tooltip},
                       {"tag", expected[i].tag},
                       {"style", 3},
                       {"visible", true},
                       {"enabled", true},
                       {"face", {16, 16}}};
    Check(c == want, "control " + std::to_string(i) + " is " + c.dump());
  }
}

void CheckShapes(const Json& shapes, const std::vector<ExpectedShape>& expected) {
  Check(shapes.size() == expected.size(), "the slide holds " + std::to_string(expected.size()) +
                                              " shapes: " + shapes.dump());
  for (std::size_t i = 0; i < shapes.size() && i < expected.size(); ++i) {
    const Json& shape = shapes[i];
    const ExpectedShape& want = expected[i];
    Check(shape.value("class", "") == want.class_name, "the class is " + shape.dump());
    Check(shape.value("width", -1.0) == want.width && shape.value("height", -1.0) == want.height,
          "the size is " + std::to_string(want.width) + " x " + std::to_string(want.height) +
              ": " + shape.dump());
    const double left = shape.value("left", -1.0), top = shape.value("top", -1.0);
    Check(left >= 10 && left <= 109 && top >= 10 && top <= 109,
          "the place lies between 10 and 109 points: " + shape.dump());
    const Json& properties = shape["properties"];
    bool same = properties.size() == want.properties.size();
    auto got = properties.begin();
    for (auto it = want.properties.begin(); same && it != want.properties.end(); ++it, ++got)
      same = got.key() == it.key() && Matches(got.value(), it.value());
    Check(same, "the properties, in the order set, are " + properties.dump() + ", expected " +
                    want.properties.dump());
  }
}

// The group at the end of the Insert tab, as the host read it from the add-in, with the
// English supertip and the 32-bit icon; a version without a ribbon records none.
void CheckRibbon(const Json& record, const std::string& progid) {
  if (!HasRibbon(progid)) {
    Check(!record.contains("ribbon"), "no ribbon is recorded: " + record.dump());
    return;
  }
  const Json want = {
      {"namespace", "http://schemas.microsoft.com/office/2006/01/customui"},
      {"tab", "TabInsert"},
      {"groups",
       {{{"id", "VantorelleGroup"},
         {"label", "Vantorelle"},
         {"buttons",
          {{{"id", "VantorelleInsert"},
            {"label", "Vantorelle"},
            {"size", "large"},
            {"screentip", "Insert Flash, Player or Explorer"},
            {"supertip",
             "Insert a Flash movie, an FLV or MP3 player, a scrolling text, a photo album, a "
             "clock, a Windows Media Player or a web page button on the current slide. The "
             "files it needs go into the presentation's folder."},
            {"picture", {32, 32, 32}}},
           {{"id", "VantorelleCheckMedia"},
            {"label", "Check media"},
            {"size", "large"},
            {"screentip", "Check media"},
            {"supertip",
             "List the Flash and Windows Media Player objects of the presentation with the "
             "files they need and whether each is found, and collect the presentation with its "
             "files into a folder."},
            {"picture", {32, 32, 32}}}}}}}},
      {"errors", Json::array()}};
  const Json got = record.value("ribbon", Json());
  Check(got == want, "the ribbon is " + got.dump() + ", expected " + want.dump());
}

void CheckRecord(const std::wstring& path, const Scenario& scenario) {
  const std::string text = ReadFile(Ansi(path));
  Check(!text.empty(), "the host wrote its record");
  const Json record = Json::parse(text, nullptr, false);
  Check(!record.is_discarded() && record.is_object(), "the record is one JSON object: " + text);
  if (record.is_discarded() || !record.is_object()) return;
  Check(record.value("connected", false), "the add-in connected");
  if (!scenario.ribbon_error.empty()) {
    const Json ribbon = record.value("ribbon", Json());
    const Json errors = ribbon.value("errors", Json::array());
    Check(errors.size() == 1 && Matches(errors[0], scenario.ribbon_error + "*") &&
              ribbon.value("groups", Json()) == Json::array() &&
              record["controls"] == Json::array() && record["shapes"] == Json::array(),
          "the ribbon is dropped, recorded with why: " + ribbon.dump());
    return;
  }
  Check(record.value("disconnected", false), "the add-in was disconnected");
  CheckControls(record["controls"], scenario.progid);
  CheckRibbon(record, scenario.progid);
  CheckShapes(record["shapes"], scenario.shapes);
  Check(record.value("saves", -1) == scenario.saves,
        "the presentation was saved " + std::to_string(scenario.saves) + " times: " +
            record["saves"].dump());
}

bool IsBmp(const std::wstring& path) {
  const std::string bytes = ReadFile(Ansi(path));
  return bytes.size() > 54 && bytes.compare(0, 2, "BM") == 0;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 4 || !Scenarios().count(Utf8(argv[3]))) {
    std::printf("usage: vanhost_driver VANHOST_EXE WORK_FOLDER\\ SCENARIO\n");
    return 2;
  }
  const Scenario& scenario = Scenarios().at(Utf8(argv[3]));
  const std::wstring vanhost = argv[1];
  const std::wstring work = argv[2];
  std::wstring folder = work + L"presentation";
  if (scenario.chinese_folder) {
    Check(GetACP() == 950, "the session's code page is 950, not " + std::to_string(GetACP()));
    folder = work + L"\u5831\u544A\u8A31";  // the last character's second byte is 0x5C
    const std::string ansi = Ansi(folder);
    Check(!ansi.empty() && ansi.back() == '\\', "the folder's last byte is 0x5C");
  }
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::string ansi_folder = Ansi(folder) + "\\";

  PROCESS_INFORMATION host = {};
  if (!StartHost(vanhost, scenario, folder, work, &host)) {
    std::printf("FAILED: vanhost does not start (%lu)\n", GetLastError());
    return 1;
  }
  if (!scenario.message.empty()) {
    CloseHostMessage(host, scenario.message);
  } else if (scenario.drive) {
    HWND main_window = WaitForMainWindow();
    Check(main_window != nullptr, "the dialog appears");
    if (!main_window) PrintTopLevelWindows();
    if (main_window) {
      // The window's activation steps run before it can be used.
      Sleep(500);
      DWORD_PTR ignored = 0;
      SendMessageTimeoutW(main_window, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
      scenario.drive(main_window, ansi_folder);
    }
  }
  const int exit_code = WaitForProgram(host, "vanhost");
  Check(static_cast<int>(exit_code) == scenario.exit_code,
        "vanhost exits with " + std::to_string(scenario.exit_code) + ", not " +
            std::to_string(exit_code));

  CheckRecord(work + L"record.json", scenario);
  const std::string said = ReadFile(Ansi(work + L"said.txt"));
  Check(scenario.said.empty() ? said.empty() : said.find(scenario.said) != std::string::npos,
        "the host says \"" + scenario.said + "\", not \"" + said + "\"");
  for (const std::string& file : scenario.files)
    Check(FileExists(ansi_folder + file), file + " is in the presentation folder");
  for (const std::string& file : scenario.absent)
    Check(!FileExists(ansi_folder + file), file + " is not in the presentation folder");
  if (scenario.screenshot)
    Check(IsBmp(work + L"vanhost.bmp"), "the host saved a picture of its window");
  std::printf(failures ? "FAILED\n" : "PASS\n");
  return failures ? 1 : 0;
}
