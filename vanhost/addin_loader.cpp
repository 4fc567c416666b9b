/*
 * Creates a COM object from a ProgID, looking in the user's registry classes first. The ProgID's
 * CLSID is read from HKEY_CURRENT_USER\Software\Classes, falling back to the system lookup. The
 * class's InprocServer32 path is then read from the same place. Only when no user server path is
 * found does creation fall back to CoCreateInstance.
 */
#include "vanhost/addin_loader.h"

#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/result_macros.h"

namespace {

// The default value of a key of the user's classes; empty when there is none.
std::wstring UserClassValue(const std::wstring& key) {
  const std::wstring path = L"Software\\Classes\\" + key;
  wchar_t value[MAX_PATH * 2] = L"";
  // The size is in bytes, as RegGetValueW takes it. Any failing read, including a value too long
  // for the buffer, yields an empty string, and callers treat that as "not registered for the
  // user".
  DWORD size = sizeof value - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS)
    return L"";
  return value;
}

HRESULT ClassOf(const std::wstring& progid, CLSID* clsid) {
  const std::wstring user = UserClassValue(progid + L"\\CLSID");
  // A user registration wins. Malformed CLSID text there fails outright instead of falling back to
  // the machine's classes.
  if (!user.empty()) return CLSIDFromString(user.c_str(), clsid);
  return CLSIDFromProgID(progid.c_str(), clsid);
}

using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);

HRESULT CreateFromServer(const std::wstring& server, REFCLSID clsid, REFIID iid, void** out) {
  HMODULE module = LoadLibraryW(server.c_str());
  if (!module) return HRESULT_FROM_WIN32(GetLastError());
  auto get_class_object = reinterpret_cast<GetClassObject>(
      reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
  if (!get_class_object) return HRESULT_FROM_WIN32(GetLastError());
  // The factory reference is released by ComPtr on return. Nothing here frees the loaded module.
  ComPtr<IClassFactory> factory;
  RETURN_IF_FAILED(
      get_class_object(clsid, IID_IClassFactory, reinterpret_cast<void**>(factory.put())));
  return factory->CreateInstance(nullptr, iid, out);
}

}  // namespace

HRESULT CreateByProgId(const std::wstring& progid, REFIID iid, void** out) {
  *out = nullptr;
  CLSID clsid;
  RETURN_IF_FAILED(ClassOf(progid, &clsid));
  wchar_t* clsid_text = nullptr;
  RETURN_IF_FAILED(StringFromCLSID(clsid, &clsid_text));
  const std::wstring server = UserClassValue(std::wstring(L"CLSID\\") + clsid_text +
                                             L"\\InprocServer32");
  // The caller owns the task memory from StringFromCLSID, so it is freed once the key path has
  // been built from it.
  CoTaskMemFree(clsid_text);
  if (!server.empty()) return CreateFromServer(server, clsid, iid, out);
  return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, out);
}
