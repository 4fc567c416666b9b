#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/ports/font_families.h"

// A fixed list of installed families; or, once told to, a machine whose font list
// cannot be read, as a failing system call would leave it.
class FakeFontFamilies : public FontFamilies {
 public:
  explicit FakeFontFamilies(std::vector<std::string> families = {})
      : families_(std::move(families)) {}
  void FailWith(std::string error) { error_ = std::move(error); }

  std::vector<std::string> InstalledFamilies() override {
    if (!error_.empty()) throw std::runtime_error(error_);
    return families_;
  }

 private:
  std::vector<std::string> families_;
  std::string error_;
};
