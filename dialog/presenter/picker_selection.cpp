/*
 * Reads the names out of the open dialog's file-name box and maps a name as the file list shows it
 * back to one of them; every comparison is exact, case included.
 */
#include "dialog/presenter/picker_selection.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring Trimmed(const std::wstring& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::vector<std::wstring> NamesInFileBox(const std::wstring& box) {
  const std::wstring text = Trimmed(box);
  if (text.empty()) return {};
  if (text.front() != L'"') return {text};
  std::vector<std::wstring> names;
  std::size_t at = 0;
  // For "a.jpg" "b.jpg" the first pass takes a.jpg between the quotes at 0 and 6, resumes at 7 and
  // takes b.jpg; blanks between names are skipped and an empty pair "" adds nothing.
  while ((at = text.find(L'"', at)) != std::wstring::npos) {
    const std::size_t end = text.find(L'"', at + 1);
    // An unclosed quote runs to the end of the box, as a user still typing leaves it.
    const std::wstring name = text.substr(at + 1, end == std::wstring::npos ? end : end - at - 1);
    if (!name.empty()) names.push_back(name);
    if (end == std::wstring::npos) break;
    at = end + 1;
  }
  return names;
}

std::wstring NameShownAs(const std::wstring& shown, const std::vector<std::wstring>& names) {
  if (shown.empty()) return std::wstring();
  for (const std::wstring& name : names)
    if (name == shown) return name;
  // Exact matches are tried over all names first, so "a" picks an entry named a before a.jpg.
  for (const std::wstring& name : names) {
    const std::size_t dot = name.rfind(L'.');
    // The last dot must sit right after `shown`: "photo" matches photo.jpg but not photo.old.jpg.
    if (dot != std::wstring::npos && name.compare(0, dot, shown) == 0 && dot == shown.size())
      return name;
  }
  return std::wstring();
}
