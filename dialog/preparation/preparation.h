#pragma once

#include <string>

#include "common/ports/code_page_converter.h"

class FileSystem;
class Prompt;
class TemplateStore;
class LanguageReader;

// How two folders are told to be the same. Windows names ignore case, so the folder's
// text is compared without regard to case; elsewhere names are case-sensitive and two
// folders are the same when they are one directory.
enum class FolderRule { kTextIgnoringCase, kSameDirectory };

#ifdef _WIN32
constexpr FolderRule kSystemFolderRule = FolderRule::kTextIgnoringCase;
#else
constexpr FolderRule kSystemFolderRule = FolderRule::kSameDirectory;
#endif

// Everything one press of OK works with besides the page and the request.
struct Preparation {
  FileSystem& files;
  TemplateStore& templates;
  Prompt& prompt;
  const LanguageReader& language;
  // The presentation folder, ending with a separator; every file written is this
  // string followed directly by a name.
  std::string folder;
  // The ANSI code page of the paths, for the double-byte characters whose second byte
  // can look like a backslash.
  unsigned code_page = 1252;
  FolderRule folder_rule = kSystemFolderRule;
  // For the generated files that the templates read as UTF-8 (the scrolling text, the
  // album's picture list).
  CodePageConverter& converter;
};

enum class OkOutcome {
  kPrepared,  // every file is written and the request filled
  kRefused,   // the user was told why in a message; the window stays open
  kFailed,    // an error the user was not told about yet (see OkResult::error)
};

// kFailed stands for what the dialog shows in its error box and the tool
// prints as an error line: a template missing from the build, a template that cannot
// be written.
struct OkResult {
  OkOutcome outcome = OkOutcome::kPrepared;
  std::string error;
  // The refusal is about the page's file itself, not where it goes: the user is to
  // choose another, so the window puts the focus in the file's box.
  bool about_the_file = false;
  bool ok() const { return outcome == OkOutcome::kPrepared; }
};

inline OkResult Prepared() { return {}; }
inline OkResult Refused() { return {OkOutcome::kRefused, {}}; }
inline OkResult RefusedFile() { return {OkOutcome::kRefused, {}, true}; }
inline OkResult Failed(std::string error) { return {OkOutcome::kFailed, std::move(error)}; }

// Ends the press with the result of `step` unless the step let it go on.
#define RETURN_IF_STOPPED(step)            \
  do {                                     \
    OkResult step_result_ = (step);        \
    if (!step_result_.ok()) return step_result_; \
  } while (false)
