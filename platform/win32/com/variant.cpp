/*
 * Wraps one owned VARIANT. The constructors set the tag and the value, copies go through
 * VariantCopy, and moves take the struct and re-init the source. The destructor and `put()`
 * release the contents through VariantClear. Each conversion runs VariantChangeType into a
 * temporary Variant, so the source never changes and the temporary frees whatever the conversion
 * allocated.
 */
#include "platform/win32/com/variant.h"

#include <utility>

#include "platform/win32/com/bstr.h"
#include "platform/win32/wide_text.h"

Variant::Variant(int32_t value) : Variant() {
  v_.vt = VT_I4;
  v_.lVal = value;
}

Variant::Variant(double value) : Variant() {
  v_.vt = VT_R8;
  v_.dblVal = value;
}

Variant::Variant(bool value) : Variant() {
  v_.vt = VT_BOOL;
  v_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(const std::string& ansi) : Variant() {
  v_.vt = VT_BSTR;
  // `detach` gives the allocated string to the VARIANT, and VariantClear frees it later.
  v_.bstrVal = Bstr(ansi).detach();
}

Variant::Variant(const std::wstring& wide) : Variant() {
  v_.vt = VT_BSTR;
  // The explicit length keeps any embedded null characters.
  v_.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

Variant::Variant(IDispatch* object) : Variant() {
  v_.vt = VT_DISPATCH;
  v_.pdispVal = object;
  // The VARIANT takes its own reference, because VariantClear releases `pdispVal`.
  if (object) object->AddRef();
}

// VariantCopy and VariantChangeType do not write their source, though they are
// declared to take it as non-const.
static VARIANT* Source(const VARIANT& v) { return const_cast<VARIANT*>(&v); }

Variant::Variant(const Variant& other) : Variant() { VariantCopy(&v_, Source(other.v_)); }

Variant& Variant::operator=(const Variant& other) {
  // VariantCopy clears the destination first, so copying onto itself would destroy the source
  // before reading it.
  if (this != &other) VariantCopy(&v_, Source(other.v_));
  return *this;
}

// The source is left VT_EMPTY, so its destructor releases nothing a second time.
Variant::Variant(Variant&& other) noexcept : v_(other.v_) { VariantInit(&other.v_); }

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    VariantClear(&v_);
    v_ = other.v_;
    VariantInit(&other.v_);
  }
  return *this;
}

Variant Variant::Short(int16_t value) {
  Variant result;
  result.v_.vt = VT_I2;
  result.v_.iVal = value;
  return result;
}

Variant Variant::Missing() {
  Variant missing;
  missing.v_.vt = VT_ERROR;
  // A VT_ERROR holding DISP_E_PARAMNOTFOUND is how automation marks an omitted optional argument.
  missing.v_.scode = DISP_E_PARAMNOTFOUND;
  return missing;
}

namespace {

bool ChangeType(const VARIANT& from, VARTYPE type, VARIANT* to) {
  VariantInit(to);
  return SUCCEEDED(VariantChangeType(to, Source(from), 0, type));
}

}  // namespace

bool Variant::ToInt32(int32_t* out) const {
  Variant converted;
  if (!ChangeType(v_, VT_I4, converted.put())) return false;
  *out = converted.v_.lVal;
  return true;
}

bool Variant::ToDouble(double* out) const {
  Variant converted;
  if (!ChangeType(v_, VT_R8, converted.put())) return false;
  *out = converted.v_.dblVal;
  return true;
}

bool Variant::ToBool(bool* out) const {
  Variant converted;
  if (!ChangeType(v_, VT_BOOL, converted.put())) return false;
  *out = converted.v_.boolVal != VARIANT_FALSE;
  return true;
}

bool Variant::ToAnsi(std::string* out) const {
  std::wstring wide;
  if (!ToWide(&wide)) return false;
  *out = BytesFromWide(wide, CP_ACP);
  return true;
}

bool Variant::ToWide(std::wstring* out) const {
  Variant converted;
  if (!ChangeType(v_, VT_BSTR, converted.put())) return false;
  const BSTR text = converted.v_.bstrVal;
  // A null BSTR is read as the empty string.
  out->assign(text ? text : L"", text ? SysStringLen(text) : 0);
  return true;
}

bool Variant::ToDispatch(ComPtr<IDispatch>* out) const {
  // Only an exact VT_DISPATCH with a non-null pointer counts; by-reference objects do not.
  if (v_.vt != VT_DISPATCH || !v_.pdispVal) return false;
  *out = ComPtr<IDispatch>(v_.pdispVal);
  return true;
}
