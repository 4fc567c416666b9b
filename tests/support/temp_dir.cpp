/*
 * Makes a uniquely named temporary folder by trying random names until one is newly created. The
 * folder is removed recursively on destruction, with errors ignored. Whole files are written and
 * read in binary.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "common/path.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device random;
  fs::path base = fs::temp_directory_path();
  for (;;) {
    fs::path candidate = base / ("vantorelle-test-" + std::to_string(random()));
    // create_directory returns false when the name already exists, so the loop draws another
    // number.
    if (fs::create_directory(candidate)) {
      path_ = candidate.string() + kPathSeparator;
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempDir::WriteFile(const std::string& name, const std::string& contents) const {
  std::string full = path_ + name;
  std::ofstream(full, std::ios::binary) << contents;
  return full;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
