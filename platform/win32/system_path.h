#pragma once

#include <string>

// Paths cross the core as bytes in the ANSI code page, and that code page may not spell
// the one folder the system chooses for us: the running module's, installed under the
// user's own folder, whose name can be in another script (a Chinese user name on a
// Western Windows). Its spelling then holds a "?" for each such character; no file name
// holds a "?", so that spelling names no other folder, and SystemPath turns it back into
// the real folder. Short names are no way round it: NTFS volumes can go without them.

// The running module's folder in its long form, ending with "\"; empty when unknown.
std::wstring ModuleFolderPath();

// The same folder in the ANSI code page.
std::string ModuleFolderSpelling();

// `path` as the wide functions take it: converted from the ANSI code page, with the
// module folder's spelling made the real folder again.
std::wstring SystemPath(const std::string& path);
