#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "addin/office/office_model.h"
#include "common/ports/debugger.h"
#include "common/ports/error_text.h"
#include "common/ports/prompt.h"

constexpr char kGuardedCallCaption[] = "HRCHECK: ";

// Raised when the user answers Yes to a failed guarded call: the command in progress is
// abandoned. The click handler catches it, so it never reaches PowerPoint.
class CommandAbandoned : public std::runtime_error {
 public:
  explicit CommandAbandoned(const std::string& report) : std::runtime_error(report) {}
};

// The report of a failed call: "'call': system text @ file/line", or, when the system
// has no text for the code, "(call) Error: HEX (DECIMAL) @ file/line". `file` is
// reduced to its name, so the report does not carry the build machine's folders.
std::string GuardedCallReport(int32_t status, const std::string& system_text,
                              const std::string& call_text, const std::string& file, int line);

// Office calls whose failure a developer wants to see at once: on failure the user is
// asked whether to abandon the command (Yes), carry on with the failure (No) or debug
// (Cancel, which breaks only when a debugger is attached and otherwise carries on).
class GuardedCallChecker {
 public:
  GuardedCallChecker(Prompt& prompt, ErrorText& error_text, Debugger& debugger)
      : prompt_(prompt), error_text_(error_text), debugger_(debugger) {}

  // `status` itself unless the user abandons the command (CommandAbandoned).
  office::HResult Check(office::HResult status, const char* call_text, const char* file,
                        int line);

 private:
  Prompt& prompt_;
  ErrorText& error_text_;
  Debugger& debugger_;
};

// `call_text` reads as an early-bound call ("this->get_Count((int*)&pcToolbars)"),
// though the add-in makes the call late-bound by name: a report names the call as its
// interface declares it, however the add-in reaches it.
#define VANTORELLE_GUARDED(checker, call_text, call) \
  (checker).Check((call), (call_text), __FILE__, __LINE__)
