/*
 * Builds and writes the files that OK generates itself; errors here become the dialog's error text
 * rather than a user message.
 */
#include "dialog/preparation/generated_file.h"

#include "common/ports/file_system.h"

std::string Utf8WithBom(Preparation& prep, const std::string& text, unsigned code_page) {
  return "\xEF\xBB\xBF" + prep.converter.ToUtf8(text, code_page ? code_page : prep.code_page);
}

OkResult WriteGeneratedFile(Preparation& prep, const std::string& path, const std::string& bytes) {
  std::string error;
  if (prep.files.WriteWholeFile(path, bytes, &error)) return Prepared();
  // The path is quoted and followed by the write error's own text.
  return Failed("Cannot write \"" + path + "\": " + error);
}
