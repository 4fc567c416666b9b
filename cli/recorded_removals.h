#pragma once

#include <string>
#include <vector>

#include "common/ports/file_remover.h"

// A dry run's file remover: it notes what would be deleted and deletes nothing.
class RecordedRemovals : public FileRemover {
 public:
  bool RemoveFile(const std::string& path, std::string*) override {
    paths_.push_back(path);
    return true;
  }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};
