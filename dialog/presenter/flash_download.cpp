#include "dialog/presenter/flash_download.h"

#include <string_view>

#include "common/ascii.h"

namespace {

bool HasHostAfter(const std::string& address, std::size_t scheme_length) {
  if (address.size() <= scheme_length) return false;
  const char first = address[scheme_length];
  // A slash, backslash, space or control byte right after the scheme means no host.
  return first != '/' && first != '\\' && static_cast<unsigned char>(first) > 32;
}

}  // namespace

bool IsWebAddress(const std::string& address) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithIgnoringAsciiCase(address, scheme)) return HasHostAfter(address, scheme.size());
  }
  return false;
}
