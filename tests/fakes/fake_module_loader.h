#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ports/module_loader.h"

// Libraries that exist only as entries here. Loads, look-ups and frees are written to a
// journal (its own, or one shared with other fakes) so that a test sees when the
// library was in memory.
class FakeModuleLoader : public ModuleLoader {
  struct Library {
    ShowFormEntry show_form;
    ShowMediaCheckFunction show_media_check = nullptr;
  };

 public:
  explicit FakeModuleLoader(std::vector<std::string>* journal = nullptr)
      : journal_(journal ? journal : &own_journal_) {}

  // A library at `path` whose ShowForm is `show_form`; an empty function means the
  // library has no such export.
  // Its ShowMediaCheck is `show_media_check`, or none when null.
  void AddLibrary(const std::string& path, ShowFormEntry show_form,
                  ShowMediaCheckFunction show_media_check = nullptr) {
    libraries_[path] = {show_form, show_media_check};
  }

  // The folder that LoadBesideThisModule looks in, with its separator.
  void set_module_folder(std::string folder) { module_folder_ = std::move(folder); }

  const std::vector<std::string>& journal() const { return *journal_; }
  int loaded() const { return loaded_; }

  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    journal_->push_back("LoadLibrary " + path);
    auto library = libraries_.find(path);
    if (library == libraries_.end()) return nullptr;
    return std::make_unique<Module>(this, path, library->second);
  }

  std::unique_ptr<LoadedModule> LoadBesideThisModule(const std::string& file_name) override {
    return Load(module_folder_ + file_name);
  }

 private:
  class Module : public LoadedModule {
   public:
    Module(FakeModuleLoader* loader, std::string path, const Library& library)
        : loader_(loader),
          path_(std::move(path)),
          show_form_(library.show_form),
          show_media_check_(library.show_media_check) {
      ++loader_->loaded_;
    }
    ~Module() override {
      --loader_->loaded_;
      loader_->journal_->push_back("FreeLibrary " + path_);
    }
    ShowFormEntry FindShowForm() override {
      loader_->journal_->push_back(std::string("GetProcAddress ") + kShowFormExport);
      if (!show_form_) return ShowFormEntry();
      FakeModuleLoader* loader = loader_;
      ShowFormEntry show_form = show_form_;
      return [loader, show_form](const char* folder, TInsertRequest* request) {
        loader->journal_->push_back(std::string("ShowForm ") + folder);
        return show_form(folder, request);
      };
    }

    ShowMediaCheckFunction FindShowMediaCheck() override {
      loader_->journal_->push_back(std::string("GetProcAddress ") + kShowMediaCheckExport);
      return show_media_check_;
    }

   private:
    FakeModuleLoader* loader_;
    std::string path_;
    ShowFormEntry show_form_;
    ShowMediaCheckFunction show_media_check_;
  };

  std::vector<std::string>* journal_;
  std::vector<std::string> own_journal_;
  std::map<std::string, Library> libraries_;
  std::string module_folder_;
  int loaded_ = 0;
};
