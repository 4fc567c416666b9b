#pragma once

// What collecting a presentation into a folder the user chose will do, worked out before
// anything is written: the folder the collection goes into, every file copied and where
// it goes, what cannot be collected, the changes the copy's controls need, and what is
// already there under those names, so that the dialog asks once for all.
//
// The collection goes into a folder of the chosen one named after the presentation,
// "Talk" for "Talk.ppt", which is named "Talk (incomplete)" while it is filled. Inside it
// the presentation's copy keeps its own name, files from its folder keep their place
// below it, and a file from elsewhere goes beside the copy, numbered when the name is
// taken ("movie (2).swf"). An album folder from elsewhere moves whole, with its picture
// list, pictures and music.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/media_list.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"

struct CollectionRequest {
  std::string presentation;  // the presentation's full path
  std::string target;        // the folder the user chose
  unsigned code_page;        // of the paths and the properties
};

enum class PlanRefusal {
  kNone,
  kNoTarget,         // the chosen folder is not there
  kOwnFolder,        // the chosen folder is the presentation's own
  kInsideOwnFolder,  // the chosen folder is below the presentation's own
  // the collection's folder would hold the presentation's folder or a file it copies,
  // and every numbered folder is taken
  kNoFreeFolder,
};

struct PlannedCopy {
  std::string source;       // full path
  std::string destination;  // relative to the collection folder
  std::uint64_t size = 0;
};

// A file an object needs that is not collected: missing, unreadable or refused.
struct LeftOut {
  std::size_t object;  // index in the list
  NeededFile file;
};

// What the copy's control must be given so that it finds its files where they now are.
// A property that keeps its value is nothing.
struct PropertyRewrite {
  std::size_t object;  // index in the list
  std::optional<std::string> movie;
  std::optional<std::string> base;
  std::optional<std::string> url;
};

struct CollectionPlan {
  PlanRefusal refusal = PlanRefusal::kNone;
  std::string name;               // "Talk", or "Talk (2)" once moved to a free folder
  std::string folder;             // the chosen folder + name
  std::string incomplete_folder;  // the chosen folder + "Talk (incomplete)"
  std::string presentation_name;  // the copy's name in the folder: "Talk.ppt"

  std::vector<std::string> folders;  // relative folders made even when empty (albums)
  std::vector<PlannedCopy> copies;   // each source once
  std::uint64_t total_bytes = 0;
  std::vector<LeftOut> left_out;
  std::vector<PropertyRewrite> rewrites;

  // What is already there: the two folders, and the names of the collection found in
  // either (the copy's name among them).
  bool folder_taken = false;
  bool incomplete_taken = false;
  std::vector<std::string> existing;
};

CollectionPlan PlanCollection(const MediaList& list, const CollectionRequest& request,
                              FileSystem& files, CodePageConverter& converter);

// Moves the plan to the first of "Talk (2)", "Talk (3)" ... of which neither the name nor
// its incomplete name is taken, so that nothing there is touched; false when none up to
// 999 is free.
bool MoveToFreeFolder(CollectionPlan* plan, const CollectionRequest& request, FileSystem& files);

// "movie.swf", 2 -> "movie (2).swf"; "images001", 2 -> "images001 (2)"; the last part of a
// relative name is numbered ("sub\clip.flv" -> "sub\clip (2).flv").
std::string NumberedFileName(const std::string& name, int number, unsigned code_page);

const char* PlanRefusalName(PlanRefusal refusal);
