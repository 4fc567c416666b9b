/*
 * Builds the text shown when a checked Office call fails and asks the user what to do about it.
 * Check passes successful codes straight through. On failure it fetches the system's text for the
 * code, formats the report, and turns the answer into a throw, a debugger break or a plain return
 * of the failing code.
 */
#include "addin/guarded_call.h"

#include <cstdio>

namespace {

std::string FileName(const std::string& file) {
  // Both separators count, so "C:\src/x.cpp" gives "x.cpp".
  std::size_t cut = file.find_last_of("\\/");
  return cut == std::string::npos ? file : file.substr(cut + 1);
}

std::string Hex(int32_t status) {
  char text[16];
  // The code is cast to unsigned 32 bits first, so -1 prints as FFFFFFFF, not with a sign or
  // widened to 64 bits.
  std::snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(static_cast<uint32_t>(status)));
  return text;
}

}  // namespace

std::string GuardedCallReport(int32_t status, const std::string& system_text,
                              const std::string& call_text, const std::string& file, int line) {
  const std::string where = " @ " + FileName(file) + "/" + std::to_string(line);
  if (!system_text.empty()) return "'" + call_text + "': " + system_text + where;
  return "(" + call_text + ") Error: " + Hex(status) + " (" + std::to_string(status) + ")" +
         where;
}

office::HResult GuardedCallChecker::Check(office::HResult status, const char* call_text,
                                          const char* file, int line) {
  if (!office::Failed(status)) return status;
  const std::string report =
      GuardedCallReport(status, error_text_.MessageFor(status), call_text, file, line);
  PromptAnswer answer = prompt_.AskYesNoCancel(
      kGuardedCallCaption,
      report + "\nPress [Y]es to terminate, [N]o to continue and [C]ancel to Debug");
  if (answer == PromptAnswer::kYes) throw CommandAbandoned(report);
  // With No, or with Cancel when no debugger is attached, the failing code goes back to the
  // caller.
  if (answer == PromptAnswer::kCancel && debugger_.IsAttached()) debugger_.Break();
  return status;
}
