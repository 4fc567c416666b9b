#pragma once

#include <iosfwd>
#include <string>

class FileSystem;

// Prints the header fields of the SWF file at `path`, as "Name: value" lines or as one
// JSON object. Returns the exit code: 1, with one line on `err`, when it cannot be read.
int RunSwfInfo(FileSystem& file_system, const std::string& path, bool json, std::ostream& out,
               std::ostream& err);
