#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/ports/file_remover.h"

// Files that exist until removed; removals are written to a journal (its own, or one
// shared with other fakes). A missing or locked file cannot be removed.
class FakeFileRemover : public FileRemover {
 public:
  explicit FakeFileRemover(std::vector<std::string>* journal = nullptr)
      : journal_(journal ? journal : &own_journal_) {}

  void AddFile(const std::string& path) { files_.insert(path); }
  void Lock(const std::string& path) { locked_.insert(path); }
  bool Exists(const std::string& path) const { return files_.count(path) > 0; }
  const std::vector<std::string>& journal() const { return *journal_; }

  bool RemoveFile(const std::string& path, std::string* error) override {
    journal_->push_back("DeleteFile " + path);
    if (!files_.count(path) || locked_.count(path)) {
      if (error) *error = "The file cannot be deleted";
      return false;
    }
    files_.erase(path);
    return true;
  }

 private:
  std::vector<std::string>* journal_;
  std::vector<std::string> own_journal_;
  std::set<std::string> files_;
  std::set<std::string> locked_;
};
