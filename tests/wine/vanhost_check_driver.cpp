// "Check media" the whole road under Wine: vanhost.exe (the PowerPoint stand-in) starts
// with a presentation whose slides, master and layout hold one object of each kind, and
// presses the add-in's "Check media"; the add-in walks the presentation through the
// object model and opens the real media check dialog of Vantorelle.dll, which this
// program reads and works through its controls' messages, across the two programs. It
// then checks what the host recorded (the presentation's shapes and Saved state, the
// copy opened and saved), the collection and the presentation's folder byte for byte,
// and checks the moved collection again through the host.
//
//   vanhost_check_driver.exe VANHOST_EXE WORK_FOLDER\ SCENARIO
//
// Prints "PASS" and exits with 0 when every check of the scenario holds.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialog/win32/media_check_ids.h"
#include "wine/dialog_driving.h"
#include "wine/media_check_driving.h"

namespace {

using Json = nlohmann::ordered_json;

std::wstring g_vanhost;
std::string g_work;  // the run's folder, with its trailing backslash

std::string Deck() { return g_work + "deck\\"; }
std::string Outside() { return g_work + "outside\\"; }
std::string Target() { return g_work + "out\\"; }
std::string Moved() { return g_work + "moved\\"; }
std::wstring OutsideVideo() { return Wide(Outside()) + L"talk.wmv"; }

// ---- the presentation

const char kFlash[] = "ShockwaveFlash.ShockwaveFlash.10";

Json Shape(const char* class_name, const char* name, Json place, Json properties) {
  return {{"class", class_name}, {"left", 10},           {"top", 10},
          {"width", 100},        {"height", 80},         {"properties", std::move(properties)},
          {"place", std::move(place)}, {"name", name}};
}

Json OnSlide(int slide) { return {{"kind", "slide"}, {"slide", slide}}; }

// The shapes in the order the file holds them, which is not the order of the walk: the
// masters' objects and the layout's button come first, the slides' objects after. The
// design's title master (PowerPoint 2002 and 2003 only) holds a second Flash movie.
Json Shapes() {
  const Json master = {{"kind", "master"}, {"name", "Office Theme"}};
  const Json title_master = {{"kind", "title master"}, {"name", "Office Theme"}};
  const Json layout = {{"kind", "layout"}, {"name", "Title Only"}};
  Json not_a_control = Shape(kFlash, "Picture of a movie", OnSlide(1), {{"Movie", "x.swf"}});
  not_a_control["type"] = 7;  // an embedded OLE object: no control to ask
  Json broken = Shape(kFlash, "Broken", OnSlide(4), {{"Movie", "broken.swf"}});
  broken["loads"] = false;
  return Json::array({
      Shape(kFlash, "Clock", master, {{"Movie", "Clock12.swf"}, {"Base", "."}, {"EmbedMovie", true}}),
      Shape(kFlash, "Banner", title_master, {{"Movie", "banner.swf"}, {"Base", "."}}),
      Shape(kFlash, "Link", layout, {{"Movie", "Browser.swf?url=Browser001.htm"}, {"Base", "."}}),
      Shape(kFlash, "Intro", OnSlide(1), {{"Movie", "movie.swf"}, {"Base", "."}}),
      not_a_control,
      Shape("Forms.CommandButton.1", "Button", OnSlide(1), Json::object()),
      Shape(kFlash, "Video", OnSlide(2), {{"Movie", "FLVPlayer.swf?file=clip.flv"}, {"Base", "."}}),
      Shape("ShockwaveFlash.ShockwaveFlash", "Song", OnSlide(2),
            {{"Movie", "MP3Player05.swf?file=song.mp3"}, {"Base", "."}}),
      Shape(kFlash, "Ticker", OnSlide(3),
            {{"Movie", "Scrolling.swf?file=Text001.txt&Font=Arial"}, {"Base", "."}}),
      Shape(kFlash, "Holiday", OnSlide(3),
            {{"Movie", "Album.swf?folder=Images001&music=bgm.mp3&trans=0&interval=5&ploop=0&mloop=0"},
             {"Base", "."}}),
      Shape("WMPlayer.OCX.7", "Film", OnSlide(4),
            {{"URL", Utf8(OutsideVideo())}, {"autoStart", false}}),
      broken,
  });
}

Json Presentation() {
  return {{"file", "Talk.ppt"},
          {"slides", 4},
          {"title_master", false},
          {"designs",
           {{{"name", "Office Theme"}, {"layouts", {"Title Only", "Blank"}}, {"title_master", true}}}},
          {"shapes", Shapes()}};
}

// The files the objects name, as they lie in the presentation's folder; clip.flv and
// Browser001.htm are missing, and the Media Player's video lies outside.
const std::map<std::string, std::string>& DeckFiles() {
  static const std::map<std::string, std::string> files = {
      {"movie.swf", std::string(200000, 'm')},  // copied in more than one chunk
      {"FLVPlayer.swf", "flv player"},
      {"MP3Player05.swf", "mp3 player"},
      {"song.mp3", "song"},
      {"Scrolling.swf", "scrolling"},
      {"Text001.txt", "the scrolling text"},
      {"Album.swf", "album"},
      {"Images001\\images.xml", "<images><image name=\"Pic1.jpg\"/></images>"},
      {"Images001\\Pic1.jpg", "picture"},
      {"Images001\\bgm.mp3", "music"},
      {"Browser.swf", "browser"},
      {"banner.swf", "banner"},
  };
  return files;
}

void MakePresentation() {
  CreateDirectoryA(Deck().c_str(), nullptr);
  WriteWholeFile(Deck() + "Talk.ppt", Presentation().dump(2));
  for (const auto& [name, bytes] : DeckFiles()) WriteWholeFile(Deck() + name, bytes);
  WriteWholeFile(Outside() + "talk.wmv", "video from elsewhere");
  CreateDirectoryA(Target().c_str(), nullptr);
}

// ---- the list

const wchar_t kFound[] = L"Found";

// In the order of the walk: slides, the design's master, its layouts.
std::vector<Row> ExpectedRows() {
  return {
      {L"Slide 1", L"Flash movie", L"Intro", L"movie.swf", kFound},
      {L"Slide 2", L"FLV Player", L"Video", L"FLVPlayer.swf", kFound},
      {L"Slide 2", L"FLV Player", L"Video", L"clip.flv", L"Missing"},
      {L"Slide 2", L"MP3 Player", L"Song", L"MP3Player05.swf", kFound},
      {L"Slide 2", L"MP3 Player", L"Song", L"song.mp3", kFound},
      {L"Slide 3", L"Scrolling Text", L"Ticker", L"Scrolling.swf", kFound},
      {L"Slide 3", L"Scrolling Text", L"Ticker", L"Text001.txt", kFound},
      {L"Slide 3", L"Albums", L"Holiday", L"Album.swf", kFound},
      {L"Slide 3", L"Albums", L"Holiday", L"Images001", kFound},
      {L"Slide 3", L"Albums", L"Holiday", L"Images001\\images.xml", kFound},
      {L"Slide 3", L"Albums", L"Holiday", L"Images001\\Pic1.jpg", kFound},
      {L"Slide 3", L"Albums", L"Holiday", L"Images001\\bgm.mp3", kFound},
      {L"Slide 4", L"Media Player", L"Film", OutsideVideo(),
       L"Found, outside the presentation's folder"},
      {L"Slide 4", L"Flash movie", L"Broken", L"",
       L"The control could not be read: the control would not load (0x80004005)"},
      // A clock's movie is embedded in the presentation: it needs no file.
      {L"Master: Office Theme", L"Clocks", L"Clock", L"", L"Names no file"},
      {L"Layout: Title Only", L"Internet Explorer", L"Link", L"Browser.swf", kFound},
      {L"Layout: Title Only", L"Internet Explorer", L"Link", L"Browser001.htm", L"Missing"},
  };
}

// PowerPoint 2003 has no custom layouts, and its designs have title masters.
std::vector<Row> RowsOf2003() {
  std::vector<Row> rows;
  for (const Row& row : ExpectedRows()) {
    if (row[0].rfind(L"Layout: ", 0) == 0) continue;
    rows.push_back(row);
    if (row[0] == L"Master: Office Theme")
      rows.push_back({L"Title master: Office Theme", L"Flash movie", L"Banner", L"banner.swf", kFound});
  }
  return rows;
}

// ---- the host

struct Host {
  const char* progid;
  std::string folder;  // the presentation's, with its trailing backslash
  std::wstring record;
  std::wstring click = L"check-media";
  std::wstring powerpoint = L"";  // --powerpoint, when not the build's own version
};

Json ReadJson(const std::string& path) {
  const Json json = Json::parse(ReadFile(path), nullptr, false);
  Check(!json.is_discarded() && json.is_object(), path + " is one JSON object");
  return json.is_discarded() ? Json::object() : json;
}

// The host started on the presentation of `host.folder` (its Talk.ppt is the shapes'
// file too), "Check media" pressed, the dialog driven; the host's record once it ended.
Json RunHost(const Host& host, const std::function<void(HWND)>& drive) {
  const std::wstring folder = Wide(host.folder.substr(0, host.folder.size() - 1));
  const std::wstring command =
      Quoted(g_vanhost) + L" --addin " + Wide(host.progid) +
      L" --folder " + Quoted(folder) + L" --shapes " + Quoted(Wide(host.folder) + L"Talk.ppt") +
      L" --click " + host.click + L" --record " + Quoted(host.record) +
      (host.powerpoint.empty() ? L"" : L" --powerpoint " + host.powerpoint);
  PROCESS_INFORMATION started{};
  if (!StartProgram(command, Wide(g_work) + L"said.txt", &started)) {
    Check(false, "vanhost starts");
    return Json::object();
  }
  HWND dialog = WaitForWindow(kMediaCheckDialogClass);
  Check(dialog != nullptr, "the media check dialog appears");
  if (!dialog) PrintTopLevelWindows();
  if (dialog) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
    drive(dialog);
  }
  const int exit_code = WaitForProgram(started, "vanhost");
  Check(exit_code == 0, "vanhost exits with 0, not " + std::to_string(exit_code));
  CheckText(ReadFile(g_work + "said.txt"), "", "what vanhost says");
  return ReadJson(Ansi(host.record));
}

// The presentation as the host recorded it at its end: its shapes as the file gave them
// (the record writes the same form), still saved, never saved again.
void CheckUntouched(const Json& record) {
  Json shapes = Presentation()["shapes"];
  CheckText(record.value("shapes", Json()).dump(), shapes.dump(), "the presentation's shapes");
  Check(record.value("saved", false), "the presentation is still marked saved");
  Check(record.value("saves", -1) == 0, "the presentation is not saved");
}

// ---- the scenarios

const char kAddlet2003[] = "Addlet11.Vantorelle";
const char kAddlet2007[] = "Addlet12.Vantorelle";
const char kAddlet2010[] = "Addlet14.Vantorelle";

// The presentation's objects listed and the dialog closed; the host plays `powerpoint`
// (the build's own version when empty) and is clicked as `click` says.
void ListScenario(const char* progid, const std::vector<Row>& expected, const char* summary,
                  const std::wstring& powerpoint = L"", const std::wstring& click = L"check-media") {
  const auto deck = Snapshot(Deck());
  const Json record =
      RunHost({progid, Deck(), Wide(g_work) + L"record.json", click, powerpoint}, [&](HWND dialog) {
        CheckRows(ReadRows(dialog), expected);
        CheckText(Utf8(Summary(dialog)), summary, "the summary");
        Close(dialog);
      });
  CheckUntouched(record);
  Check(record.value("copies", Json::array()).empty(), "no copy is opened");
  Check(Snapshot(Deck()) == deck, "the presentation's folder is unchanged");
}

// What the collection holds: the copy and every file found, the outside video beside it;
// PowerPoint 2007 walks no title master, so the banner's movie is not among them.
std::map<std::string, std::string> ExpectedCollection() {
  std::map<std::string, std::string> files = DeckFiles();
  files.erase("banner.swf");
  files["Images001\\"] = "";
  files["talk.wmv"] = "video from elsewhere";
  return files;
}

// The copy as the host saved it: the presentation's shapes but for the Media Player's,
// which now plays the video beside it.
Json ExpectedCopyShapes() {
  Json shapes = Presentation()["shapes"];
  for (Json& shape : shapes)
    if (shape["name"] == "Film") shape["properties"]["URL"] = "talk.wmv";
  return shapes;
}

void CheckCollection(const Json& record) {
  std::map<std::string, std::string> collected = Snapshot(Target() + "Talk\\");
  Check(collected.count("Talk.ppt") == 1, "the copy is in the collection");
  const Json copy = Json::parse(collected["Talk.ppt"], nullptr, false);
  collected.erase("Talk.ppt");
  Check(collected == ExpectedCollection(), "the collection holds every file found");
  Check(Snapshot(Target()).size() == ExpectedCollection().size() + 2,
        "nothing but the collection in the target");
  CheckText(copy.is_discarded() ? "" : copy.value("shapes", Json()).dump(),
            ExpectedCopyShapes().dump(), "the copy's shapes");
  const Json copies = record.value("copies", Json::array());
  Check(copies.size() == 1, "one copy is opened: " + copies.dump());
  if (copies.size() != 1) return;
  // Changed while its folder is still named incomplete, before the folder's rename.
  CheckText(copies[0].value("folder", ""), Utf8(Wide(Target())) + "Talk (incomplete)",
            "the folder of the copy opened");
  Check(copies[0].value("saves", 0) == 1 && copies[0].value("closed", false),
        "the copy is saved once and closed: " + copies[0].dump());
  CheckText(copies[0].value("shapes", Json()).dump(), ExpectedCopyShapes().dump(),
            "the opened copy's shapes");
}

// The collection moved elsewhere, checked again through the host: every file that was
// found is found beside the moved copy, the outside video too.
void CheckMovedCollection() {
  Check(MoveFileA((Target() + "Talk").c_str(), Moved().substr(0, Moved().size() - 1).c_str()) !=
            FALSE,
        "the collection moves");
  std::vector<Row> expected = ExpectedRows();
  for (Row& row : expected)
    if (row[2] == L"Film") row[3] = L"talk.wmv", row[4] = kFound;
  const auto moved = Snapshot(Moved());
  RunHost({kAddlet2007, Moved(), Wide(g_work) + L"moved-record.json"}, [&](HWND dialog) {
    CheckRows(ReadRows(dialog), expected);
    Close(dialog);
  });
  Check(Snapshot(Moved()) == moved, "the second check changes nothing");
}

void CollectScenario() {
  const auto deck = Snapshot(Deck());
  const auto outside = Snapshot(Outside());
  const Json record =
      RunHost({kAddlet2007, Deck(), Wide(g_work) + L"record.json"}, [&](HWND dialog) {
        PickFolder(dialog, Wide(Target()));
        const std::wstring report = AnswerBox(dialog, IDOK);
        Check(report.rfind(L"The presentation and its files are collected in \"" +
                               Wide(Target()) + L"Talk\".", 0) == 0,
              "the report tells where: " + Utf8(report));
        for (const wchar_t* missing : {L"clip.flv", L"Browser001.htm"})
          Check(report.find(L"Not collected: \"" + std::wstring(missing) + L"\"") !=
                    std::wstring::npos,
                "the report lists " + Utf8(missing) + ": " + Utf8(report));
        Check(report.find(L"The copy's controls now name the collected files.") !=
                  std::wstring::npos,
              "the report tells the copy's controls were set: " + Utf8(report));
        Close(dialog);
      });
  CheckUntouched(record);
  CheckCollection(record);
  Check(Snapshot(Deck()) == deck, "the presentation's folder is unchanged, byte for byte");
  Check(Snapshot(Outside()) == outside, "the outside video is unchanged");
  CheckMovedCollection();
}

void CancelScenario() {
  const auto deck = Snapshot(Deck());
  // The dialog library, in the host, holds the copy of movie.swf open until Cancel.
  SetEnvironmentVariableW(kHoldCopyVariable, L"movie.swf");
  const Json record =
      RunHost({kAddlet2007, Deck(), Wide(g_work) + L"record.json"}, [&](HWND dialog) {
        PickFolder(dialog, Wide(Target()));
        CancelWhileCopying(dialog, "movie.swf");
        const std::wstring report = AnswerBox(dialog, IDOK);
        Check(report.rfind(L"The collection was cancelled. The folder \"" + Wide(Target()) +
                               L"Talk (incomplete)\"", 0) == 0,
              "the report names the incomplete folder: " + Utf8(report));
        Close(dialog);
      });
  SetEnvironmentVariableW(kHoldCopyVariable, nullptr);
  CheckUntouched(record);
  Check(record.value("copies", Json::array()).empty(), "the copy is never opened to be changed");
  const auto target = Snapshot(Target());
  Check(target.count("Talk (incomplete)\\") == 1, "the incomplete folder stays");
  for (const auto& [path, bytes] : target)
    Check(path.rfind("Talk (incomplete)\\", 0) == 0, "nothing else in the target: " + path);
  Check(Snapshot(Deck()) == deck, "the presentation's folder is unchanged, byte for byte");
}

const std::map<std::string, std::function<void()>>& Scenarios() {
  static const std::map<std::string, std::function<void()>> scenarios = {
      {"check-media-list",
       [] {
         ListScenario(kAddlet2007, ExpectedRows(),
                      "9 media objects, 15 files. 3 of them are missing or cannot be used.");
       }},
      {"check-media-2003",
       [] {
         ListScenario(kAddlet2003, RowsOf2003(),
                      "9 media objects, 14 files. 2 of them are missing or cannot be used.");
       }},
      // PowerPoint 2013 and 2016 run the 2010 build and walk layouts as 2007 does; the
      // ribbon's button reaches the command there, as their Insert tab shows no menu.
      {"check-media-2013",
       [] {
         ListScenario(kAddlet2010, ExpectedRows(),
                      "9 media objects, 15 files. 3 of them are missing or cannot be used.",
                      L"2013", L"ribbon-check-media");
       }},
      {"check-media-2016",
       [] {
         ListScenario(kAddlet2010, ExpectedRows(),
                      "9 media objects, 15 files. 3 of them are missing or cannot be used.",
                      L"2016", L"ribbon-check-media");
       }},
      // PowerPoint 2010 walks as 2007 does; the scenario of the 64-bit build.
      {"check-media-2010",
       [] {
         ListScenario(kAddlet2010, ExpectedRows(),
                      "9 media objects, 15 files. 3 of them are missing or cannot be used.");
       }},
      {"check-media-collect", CollectScenario},
      {"check-media-cancel", CancelScenario},
  };
  return scenarios;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 4 || !Scenarios().count(Utf8(argv[3]))) {
    std::printf("usage: vanhost_check_driver VANHOST_EXE WORK_FOLDER\\ SCENARIO\n");
    return 2;
  }
  g_vanhost = argv[1];
  g_work = Ansi(argv[2]);
  ChooseLanguageFile("English.ini");
  MakePresentation();
  Scenarios().at(Utf8(argv[3]))();
  std::printf(failures ? "FAILED\n" : "PASS\n");
  return failures ? 1 : 0;
}
