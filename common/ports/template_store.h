#pragma once

#include <optional>
#include <string>

// The player templates that the build has made, served by name. Names are matched
// without regard to case, as Windows matches resource names: "MP3Player03" finds the
// template stored as "MP3PLAYER03".
class TemplateStore {
 public:
  virtual ~TemplateStore() = default;
  // The template's bytes, unchanged; nullopt when this build holds no such template.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
};

// The running program's templates: the "FILE" resources of the module holding this code
// on Windows, the table compiled into the program elsewhere.
TemplateStore& SystemTemplateStore();
