#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/ports/file_system.h"

// An in-memory file system. Folders are listed in insertion order, as a real
// directory listing need not be sorted.
class FakeFileSystem : public FileSystem {
 public:
  void AddFile(const std::string& path, std::string contents) {
    files_[path] = std::move(contents);
    AddToFolder(path, false);
  }
  void AddDirectory(const std::string& path) {
    directories_.insert(path);
    AddToFolder(path, true);
  }
  void set_windows_folder(std::string folder) { windows_folder_ = std::move(folder); }
  void set_module_folder(std::string folder) { module_folder_ = std::move(folder); }

  std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) override {
    auto it = files_.find(path);
    if (it == files_.end()) {
      if (error) *error = "The system cannot find the file specified";
      return nullptr;
    }
    return std::make_unique<MemoryFile>(it->second);
  }
  bool DirectoryExists(const std::string& path) override { return directories_.count(path) > 0; }
  std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                            const std::string& pattern) override {
    std::vector<DirectoryEntry> result;
    if (!DirectoryExists(folder)) return result;
    for (const DirectoryEntry& entry : listing_[folder])
      if (WildcardMatch(pattern, entry.name)) result.push_back(entry);
    return result;
  }
  std::string WindowsFolder() override { return windows_folder_; }
  std::string ModuleFolder() override { return module_folder_; }

 private:
  class MemoryFile : public InputFile {
   public:
    explicit MemoryFile(const std::string& data) : data_(data) {}
    std::size_t Read(void* buffer, std::size_t size) override {
      std::size_t n = std::min(size, data_.size() - offset_);
      std::memcpy(buffer, data_.data() + offset_, n);
      offset_ += n;
      return n;
    }
    const std::string& error() const override { return error_; }

   private:
    std::string data_;
    std::size_t offset_ = 0;
    std::string error_;
  };

  void AddToFolder(const std::string& path, bool is_directory) {
    std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) return;
    listing_[path.substr(0, cut)].push_back({path.substr(cut + 1), is_directory});
  }

  std::map<std::string, std::string> files_;
  std::set<std::string> directories_;
  std::map<std::string, std::vector<DirectoryEntry>> listing_;
  std::string windows_folder_;
  std::string module_folder_;
};
