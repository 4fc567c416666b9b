#pragma once

// A user's actions on the media check dialog of the real dialog library, sent only as its
// controls' messages; the dialog may live in this program or in the PowerPoint
// stand-in's. Also what the checks around it look at: folders read whole.

#include <windows.h>

#include <map>
#include <string>
#include <vector>

void WriteWholeFile(const std::string& path, const std::string& bytes);

// Every file below `folder` by its path below it ("media\\text.txt"), with its bytes;
// every folder by its path and a backslash, with none.
std::map<std::string, std::string> Snapshot(const std::string& folder);

// A visible top-level window of the class, in whichever program.
HWND WaitForWindow(const wchar_t* class_name);

using Row = std::vector<std::wstring>;  // place, kind, shape, file, state

std::vector<Row> ReadRows(HWND dialog);
void CheckRows(const std::vector<Row>& actual, const std::vector<Row>& expected);
std::wstring Summary(HWND dialog);

// The message box over `owner`: its text, then the box closed with `button`.
std::wstring AnswerBox(HWND owner, int button);
// Collect pressed, and in the system's folder dialog `folder` typed and taken.
void PickFolder(HWND dialog, const std::wstring& folder);
// The progress window's Cancel pressed once its text is "Copying "name"".
void CancelWhileCopying(HWND dialog, const std::string& name);
void Close(HWND dialog);
