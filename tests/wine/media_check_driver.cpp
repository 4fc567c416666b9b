// Drives the real dialog library's media check as a user would, but only through its
// controls' messages: it calls ShowMediaCheck on one thread with a presentation's walked
// list and callbacks of its own (a save that writes the copy, a change of the copy's
// controls that records what it is given), and from this one reads the list back
// through the list view, presses Collect, picks the folder in the system's folder
// dialog, answers the boxes, and checks the folders afterwards.
//
//   media_check_driver.exe DIALOG_DLL FOLDER\ SCENARIO
//
// Prints "PASS" and exits with 0 when every check of the scenario holds.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/media_check_call.h"
#include "dialog/win32/media_check_ids.h"
#include "wine/dialog_driving.h"
#include "wine/media_check_driving.h"

namespace {

// Set once from the command line in main before any path is built. Every helper below appends a
// bare name to it, so without its trailing backslash "deck\\" would run into the folder's own
// name.
std::string g_folder;  // the run's folder, with its trailing backslash

std::string Deck() { return g_folder + "deck\\"; }
std::string Target() { return g_folder + "out\\"; }

// The presentation and the files its objects name; clip.flv and gone.swf are missing.
void MakePresentation() {
  // The deck folder comes first because WriteWholeFile makes only the last folder of a path:
  // "media\\text.txt" needs "deck\\" to exist already, while "outside\\" lies directly in the
  // run's folder.
  CreateDirectoryA(Deck().c_str(), nullptr);
  WriteWholeFile(Deck() + "Talk.ppt", "the deck");
  WriteWholeFile(Deck() + "movie.swf", std::string(200000, 'm'));  // copied in more than one chunk
  WriteWholeFile(Deck() + "FLVPlayer.swf", "flv player");
  WriteWholeFile(Deck() + "MP3Player05.swf", "mp3 player");
  WriteWholeFile(Deck() + "song.mp3", "song");
  WriteWholeFile(Deck() + "Clock12.swf", "clock");
  WriteWholeFile(Deck() + "Scrolling.swf", "scrolling");
  WriteWholeFile(Deck() + "media\\text.txt", "scrolling text");
  // Kept out of the deck's folder so that its row reads "Found, outside the presentation's
  // folder", and so that CollectScenario expects it both copied in and the player's address
  // rewritten.
  WriteWholeFile(g_folder + "outside\\talk.wmv", "video from elsewhere");
  CreateDirectoryA(Target().c_str(), nullptr);
}

// One object as the add-in walks it, its texts kept alive here.
struct Object {
  // The strings live here so that the pointers CallShowMediaCheck takes from them stay valid for
  // the call. The members follow the order of the braced lists in Objects.
  MediaCheckPlace place;
  int slide;
  std::wstring place_name, shape, prog_id, reason, movie, base, url;
};

// Later code indexes these eight objects by position. The object at 6 is the only one with an
// absolute address, and the last has a reason and no movie. A "?file=" argument names a second
// file beside the player.
std::vector<Object> Objects() {
  const std::wstring outside = Wide(g_folder) + L"outside\\talk.wmv";
  const wchar_t* flash = L"ShockwaveFlash.ShockwaveFlash.10";
  return {
      {kMediaCheckSlide, 1, L"", L"Movie", flash, L"", L"movie.swf", L"", L""},
      {kMediaCheckSlide, 2, L"", L"Video", flash, L"", L"FLVPlayer.swf?file=clip.flv", L"", L""},
      {kMediaCheckSlide, 2, L"", L"Song", L"ShockwaveFlash.ShockwaveFlash", L"",
       L"MP3Player05.swf?file=song.mp3", L"", L""},
      {kMediaCheckSlide, 3, L"", L"Ticker", flash, L"", L"Scrolling.swf?file=media\\text.txt",
       L"", L""},
      {kMediaCheckMaster, 0, L"Ocean", L"Clock", flash, L"", L"Clock12.swf", L"", L""},
      {kMediaCheckLayout, 0, L"Title Only", L"Intro", flash, L"", L"gone.swf", L"", L""},
      {kMediaCheckTitleMaster, 0, L"", L"Film", L"WMPlayer.OCX.7", L"", L"", L"", outside},
      {kMediaCheckSlide, 4, L"", L"Broken", flash, L"Class not registered", L"", L"", L""},
  };
}

// One row per file, so an object whose movie carries "?file=" gives two rows, and the 8 objects
// make 11. Of these, 10 name a file (the broken object's row has none) and 3 are not found or
// usable, as ListScenario's summary expects. Row 9 is object 6's file.
std::vector<Row> ExpectedRows() {
  const std::wstring outside = Wide(g_folder) + L"outside\\talk.wmv";
  const std::wstring here = L"Found", away = L"Found, outside the presentation's folder";
  return {
      {L"Slide 1", L"Flash movie", L"Movie", L"movie.swf", here},
      {L"Slide 2", L"FLV Player", L"Video", L"FLVPlayer.swf", here},
      {L"Slide 2", L"FLV Player", L"Video", L"clip.flv", L"Missing"},
      {L"Slide 2", L"MP3 Player", L"Song", L"MP3Player05.swf", here},
      {L"Slide 2", L"MP3 Player", L"Song", L"song.mp3", here},
      {L"Slide 3", L"Scrolling Text", L"Ticker", L"Scrolling.swf", here},
      {L"Slide 3", L"Scrolling Text", L"Ticker", L"media\\text.txt", here},
      {L"Master: Ocean", L"Clocks", L"Clock", L"Clock12.swf", here},
      {L"Layout: Title Only", L"Flash movie", L"Intro", L"gone.swf", L"Missing"},
      {L"Title master", L"Media Player", L"Film", outside, away},
      {L"Slide 4", L"Flash movie", L"Broken", L"", L"The control could not be read: Class not registered"},
  };
}

// ---------------------------------------------------------------- the callbacks

struct Recorded {
  // Filled by the callbacks on the dialog's thread and read by the scenarios after the last box is
  // answered. The callbacks ignore their first argument, so this global carries what they are
  // given.
  std::vector<std::wstring> saved;
  std::wstring controls_path;
  std::vector<std::wstring> rewrites;  // "object property value"
};
Recorded g_recorded;

// Records each path asked for and writes a fixed text there, which CollectScenario expects as the
// collected Talk.ppt's bytes. It returns 1 without filling the message buffer.
std::int32_t MEDIA_CHECK_STDCALL SaveCopy(void*, const wchar_t* path, wchar_t*, std::int32_t) {
  g_recorded.saved.push_back(path);
  WriteWholeFile(Ansi(path), "the deck's copy");
  return 1;
}

// Flattens each rewrite into "object property value" so that a scenario can compare them all with
// one vector. controls_path keeps only the latest call's path.
std::int32_t MEDIA_CHECK_STDCALL SetCopyControls(void*, const wchar_t* path,
                                                 const MediaCheckRewrite* rewrites,
                                                 std::int32_t count, wchar_t*, std::int32_t) {
  g_recorded.controls_path = path;
  for (std::int32_t i = 0; i < count; ++i)
    g_recorded.rewrites.push_back(std::to_wstring(rewrites[i].object) + L" " +
                                  rewrites[i].property + L" " + rewrites[i].value);
  return 1;
}

// ---------------------------------------------------------------- the call

struct Call {
  ShowMediaCheckFunction show = nullptr;
  std::wstring presentation;
  std::vector<Object> objects;
  std::int32_t result = -2;
};

// Runs on the dialog's own thread. It builds the plain object array, whose text pointers point
// into the Call's strings while ShowAndDrive waits for this thread, then stores what show returns.
DWORD WINAPI CallShowMediaCheck(void* argument) {
  auto* call = static_cast<Call*>(argument);
  std::vector<MediaCheckObject> objects;
  for (const Object& o : call->objects)
    objects.push_back({o.place, o.slide, o.place_name.c_str(), o.shape.c_str(), o.prog_id.c_str(),
                       o.reason.c_str(), o.movie.c_str(), o.base.c_str(), 0, o.url.c_str()});
  MediaCheckCallbacks callbacks{nullptr, SaveCopy, SetCopyControls};
  call->result = call->show(call->presentation.c_str(), objects.data(),
                            static_cast<std::int32_t>(objects.size()), &callbacks);
  return 0;
}

// ---------------------------------------------------------------- the scenarios

struct Scenario {
  // `drive` gets the dialog's window and must close it, since ShowAndDrive then waits for the call
  // to return.
  const char* language;
  std::function<void(HWND)> drive;
  std::int32_t result;  // what ShowMediaCheck returns
};

void ListScenario(HWND dialog) {
  CheckRows(ReadRows(dialog), ExpectedRows());
  CheckText(Utf8(Summary(dialog)), "8 media objects, 10 files. 3 of them are missing or cannot be used.",
            "the summary");
  Check(IsWindowEnabled(GetDlgItem(dialog, media_check_id::kCollect)), "Collect is enabled");
  Check(SaveWindowPicture(dialog, g_folder + "check.bmp"), "the dialog's picture is saved");
  Close(dialog);
}

// Only the row count and the first row's place and state are compared, as UTF-8 bytes, so the
// check does not depend on the session's code page.
void ChineseScenario(HWND dialog) {
  const std::vector<Row> rows = ReadRows(dialog);
  Check(rows.size() == ExpectedRows().size(), "the list has every row");
  if (!rows.empty()) {
    CheckText(Utf8(rows[0][0]), "\xE5\xB9\xBB\xE7\x81\xAF\xE7\x89\x87 1", "the first place");
    CheckText(Utf8(rows[0][4]), "\xE5\xB7\xB2\xE6\x89\xBE\xE5\x88\xB0", "the first state");
  }
  Check(SaveWindowPicture(dialog, g_folder + "check-gb.bmp"), "the dialog's picture is saved");
  Close(dialog);
}

// Both folders are read whole before Collect, so that after the report they can be compared entry
// by entry.
void CollectScenario(HWND dialog) {
  const auto before = Snapshot(g_folder + "outside\\");
  const auto deck = Snapshot(Deck());
  PickFolder(dialog, Wide(Target()));
  const std::wstring report = AnswerBox(dialog, IDOK);
  // rfind from position 0 returns 0 only when the report begins with the text.
  Check(report.rfind(L"The presentation and its files are collected in \"" + Wide(Target()) +
                         L"Talk\".", 0) == 0,
        "the report tells where: " + Utf8(report));
  Check(report.find(L"Not collected: \"clip.flv\"") != std::wstring::npos, "clip.flv is listed");
  Check(report.find(L"Not collected: \"gone.swf\"") != std::wstring::npos, "gone.swf is listed");
  const std::string collected = Target() + "Talk\\";
  std::map<std::string, std::string> expected = {
      {"Talk.ppt", "the deck's copy"},     {"movie.swf", ReadFile(Deck() + "movie.swf")},
      {"FLVPlayer.swf", "flv player"},     {"MP3Player05.swf", "mp3 player"},
      {"song.mp3", "song"},                {"Clock12.swf", "clock"},
      {"Scrolling.swf", "scrolling"},      {"media\\", ""},
      {"media\\text.txt", "scrolling text"}, {"talk.wmv", "video from elsewhere"}};
  Check(Snapshot(collected) == expected, "the collection holds the copy and every found file");
  // The target holds the folder "Talk\\" itself plus the ten entries below it, each prefixed with
  // "Talk\\": 10 + 1 = 11 entries.
  Check(Snapshot(Target()).size() == expected.size() + 1, "nothing but the collection in the target");
  // The copy is changed while its folder is still incomplete, before the folder's rename.
  CheckText(Utf8(g_recorded.controls_path), Utf8(Wide(Target())) + "Talk (incomplete)\\Talk.ppt",
            "the copy whose controls are set");
  // Only the player at object index 6, whose file lay outside the deck, is given the name of its
  // copy. The other objects name files relative to the presentation and get no rewrite.
  Check(g_recorded.rewrites == std::vector<std::wstring>{L"6 URL talk.wmv"},
        "the copy's player is given the file beside it");
  Check(Snapshot(Deck()) == deck && Snapshot(g_folder + "outside\\") == before,
        "the presentation's folder and the outside file are unchanged");
  Close(dialog);
}

// main sets the hold variable to movie.swf for this scenario only, and CancelWhileCopying waits
// for that file's progress text before pressing Cancel.
void CancelScenario(HWND dialog) {
  const auto deck = Snapshot(Deck());
  PickFolder(dialog, Wide(Target()));
  CancelWhileCopying(dialog, "movie.swf");
  const std::wstring report = AnswerBox(dialog, IDOK);
  Check(report.rfind(L"The collection was cancelled. The folder \"" + Wide(Target()) +
                         L"Talk (incomplete)\"", 0) == 0,
        "the report names the incomplete folder: " + Utf8(report));
  const auto target = Snapshot(Target());
  Check(target.count("Talk (incomplete)\\") == 1, "the incomplete folder stays");
  Check(target.count("Talk\\") == 0, "no complete folder");
  // The entry "Talk (incomplete)\\" itself also passes, because it starts with the prefix.
  for (const auto& [path, bytes] : target)
    Check(path.rfind("Talk (incomplete)\\", 0) == 0, "nothing else in the target: " + path);
  Check(g_recorded.rewrites.empty(), "the copy's controls are not touched");
  Check(Snapshot(Deck()) == deck, "the presentation's folder is unchanged");
  Check(IsWindowEnabled(dialog), "the dialog is back");
  Close(dialog);
}

// An older file of the same name under "Talk\\" makes the dialog ask first. No answers the
// question, then OK answers the report, in the order the dialog shows them. The older file must
// stay, and the copy must go to "Talk (2)".
void NamesThereScenario(HWND dialog) {
  WriteWholeFile(Target() + "Talk\\movie.swf", "an older collection");
  PickFolder(dialog, Wide(Target()));
  const std::wstring question = AnswerBox(dialog, IDNO);
  Check(question.find(L"already holds files of the collection's names, \"movie.swf\" first") !=
            std::wstring::npos,
        "the question names what is there: " + Utf8(question));
  const std::wstring report = AnswerBox(dialog, IDOK);
  Check(report.find(L"Talk (2)\".") != std::wstring::npos, "collected into a numbered folder");
  CheckText(ReadFile(Target() + "Talk\\movie.swf"), "an older collection", "the older file");
  Check(FileExists(Target() + "Talk (2)\\Talk.ppt"), "the copy is in the numbered folder");
  Close(dialog);
}

// Built on first use. main looks up argv[3] here both to reject an unknown name and to choose the
// scenario. The result is 1 where a collection is carried out, and 0 where the dialog is closed or
// the collection cancelled.
const std::map<std::string, Scenario>& Scenarios() {
  static const std::map<std::string, Scenario> scenarios = {
      {"check-list", {"English.ini", ListScenario, 0}},
      {"check-chinese-gb", {"ChineseGB.ini", ChineseScenario, 0}},
      {"check-collect", {"English.ini", CollectScenario, 1}},
      {"check-cancel", {"English.ini", CancelScenario, 0}},
      {"check-names-there", {"English.ini", NamesThereScenario, 1}},
  };
  return scenarios;
}

}  // namespace

// One showing of the dialog on a thread of its own, driven from this one; what it returns.
std::int32_t ShowAndDrive(ShowMediaCheckFunction show, const std::wstring& presentation,
                          const std::vector<Object>& objects, const std::function<void(HWND)>& drive) {
  Call call;
  call.show = show;
  call.presentation = presentation;
  call.objects = objects;
  // The dialog runs on its own thread so that this one stays free to find its windows and post to
  // them while show blocks.
  HANDLE thread = CreateThread(nullptr, 0, CallShowMediaCheck, &call, 0, nullptr);
  HWND dialog = WaitForWindow(kMediaCheckDialogClass);
  Check(dialog != nullptr, "the media check dialog appears");
  if (!dialog) PrintTopLevelWindows();
  if (dialog) drive(dialog);
  // drive must have closed the dialog for this wait to end before kPatience.
  Check(WaitForSingleObject(thread, kPatience) == WAIT_OBJECT_0, "ShowMediaCheck returns");
  CloseHandle(thread);
  return call.result;
}

// The collection moved elsewhere and checked again with the copy's controls as the add-in
// set them: every file that was found is found beside the moved copy.
void CheckMovedCollection(ShowMediaCheckFunction show) {
  const std::string moved = g_folder + "moved\\";
  // Renames out\\Talk to "moved", which must not exist yet.
  Check(MoveFileA((Target() + "Talk").c_str(), (g_folder + "moved").c_str()) != FALSE,
        "the collection moves");
  std::vector<Object> objects = Objects();
  // Object 6's file is row 9 of ExpectedRows. After the move, both name talk.wmv relative to the
  // moved Talk.ppt, so it is now found inside the presentation's folder.
  objects[6].url = L"talk.wmv";  // the one rewrite the collection made (checked above)
  std::vector<Row> expected = ExpectedRows();
  expected[9][3] = L"talk.wmv";
  expected[9][4] = L"Found";
  ShowAndDrive(show, Wide(moved) + L"Talk.ppt", objects, [&expected](HWND dialog) {
    CheckRows(ReadRows(dialog), expected);
    Close(dialog);
  });
}

int main(int argc, char** argv) {
  // A wrong call exits with 2 before anything touches the folders, which keeps it apart from a
  // failed check's 1.
  if (argc != 4 || !Scenarios().count(argv[3])) {
    std::printf("usage: media_check_driver DIALOG_DLL FOLDER\\ SCENARIO\n");
    return 2;
  }
  const Scenario& scenario = Scenarios().at(argv[3]);
  g_folder = argv[2];
  HMODULE library = LoadLibraryW(Wide(argv[1]).c_str());
  if (!library) return std::printf("FAILED: the dialog library does not load\n"), 1;
  const auto show = reinterpret_cast<ShowMediaCheckFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, kShowMediaCheckExport)));
  if (!show) return std::printf("FAILED: no ShowMediaCheck export\n"), 1;
  // The language is stored before the dialog opens and set back to English at the end, so a later
  // run starts from English.
  ChooseLanguageFile(scenario.language);
  if (std::string(argv[3]) == "check-cancel") SetEnvironmentVariableW(kHoldCopyVariable, L"movie.swf");
  MakePresentation();
  // A call the library cannot take shows nothing.
  const MediaCheckObject none{};
  Check(show(nullptr, &none, 1, nullptr) == -1, "no presentation: -1");
  Check(show(L"C:\\Talk.ppt", nullptr, 1, nullptr) == -1, "no objects for a count of one: -1");
  Check(show(L"C:\\Talk.ppt", &none, -1, nullptr) == -1, "a negative count: -1");
  const std::int32_t result = ShowAndDrive(show, Wide(Deck()) + L"Talk.ppt", Objects(), scenario.drive);
  Check(result == scenario.result, "ShowMediaCheck returns " + std::to_string(scenario.result) +
                                       ", not " + std::to_string(result));
  if (std::string(argv[3]) == "check-collect") CheckMovedCollection(show);
  ChooseLanguageFile("English.ini");
  // Any failed Check, including the ones above, makes the exit code 1.
  if (failures) return 1;
  std::printf("PASS\n");
  return 0;
}
