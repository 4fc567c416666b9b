#pragma once

// Exit codes of the tool, shared by its commands.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitRefused = 2;  // the user was told why, as the dialog tells it
constexpr int kExitNotAllFound = 3;  // needs: a file is missing, unreadable or refused
constexpr int kExitUsage = 64;   // as sysexits' EX_USAGE
