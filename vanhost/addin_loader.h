#pragma once

#include <windows.h>

#include <string>

// Creates the COM object of `progid` and asks it for `iid`, finding the class as Windows
// does for a program of the user: the user's own classes (HKEY_CURRENT_USER\Software\
// Classes, where a per-user registration writes them) before the machine's. Wine's COM
// looks at the machine's classes alone, so a class registered for the user is loaded here
// from its InprocServer32 through its DllGetClassObject, as COM would load it. The
// module stays loaded for the rest of the process, as COM keeps it until told to unload.
HRESULT CreateByProgId(const std::wstring& progid, REFIID iid, void** out);
