#pragma once

// The readers of files that the user names (a movie, a text, a language file, a copy's
// source) take only regular files. A named pipe would hold the program in open() or
// read() until some other program wrote to it, a device (a terminal, /dev/zero, CON)
// would be read as if it were a file, and a folder is no file at all; each is refused
// at once, with this reason.
constexpr char kNotRegularFile[] = "not a regular file";
