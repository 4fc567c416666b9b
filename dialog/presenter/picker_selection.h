#pragma once

#include <string>
#include <vector>

// The names in the file-name box of the system's open dialog: one name as it stands, or,
// with several files selected, each name in double quotes. Blank text gives none.
std::vector<std::wstring> NamesInFileBox(const std::wstring& box);

// The name among `names` of the entry that the dialog's file list shows as `shown`: the
// name itself, or one whose name without its extension is `shown`, since the list hides
// the extensions of known types where the user has asked for it. Empty when none is.
std::wstring NameShownAs(const std::wstring& shown, const std::vector<std::wstring>& names);
