#pragma once

class CodePageConverter;
class FileSystem;
class Locale;
class RandomSource;
class Registry;
class TemplateStore;

// The parts of the machine that the tool's commands reach, passed in so that tests can
// run a command against their own language folder, settings and templates.
struct ToolSystem {
  FileSystem& files;          // its ModuleFolder() is where "Languages" is looked for
  TemplateStore& templates;
  Registry& registry;
  Locale& locale;
  CodePageConverter& converter;
  RandomSource& random;       // where an inserted shape lands
};

// The running program's own.
ToolSystem& RunningSystem();
