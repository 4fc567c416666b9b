#include "common/ports/error_text.h"

namespace {

// The codes in question are COM status codes, for which POSIX has no texts.
class PosixErrorText : public ErrorText {
 public:
  std::string MessageFor(int32_t) override { return std::string(); }
};

}  // namespace

ErrorText& SystemErrorText() {
  static PosixErrorText error_text;
  return error_text;
}
