#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>

#include "platform/win32/com/com_ptr.h"

// An owned VARIANT.
class Variant {
 public:
  Variant() { VariantInit(&v_); }
  Variant(int32_t value);
  Variant(double value);
  Variant(bool value);
  Variant(const std::string& ansi);
  Variant(const char* ansi) : Variant(std::string(ansi)) {}
  explicit Variant(const std::wstring& wide);
  Variant(IDispatch* object);  // takes a reference of its own
  Variant(const Variant& other);
  Variant& operator=(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant&& other) noexcept;
  ~Variant() { VariantClear(&v_); }

  // An optional parameter left out, as automation callers mark it.
  static Variant Missing();
  // A 2-byte integer (VT_I2), for parameters that Office declares as such.
  static Variant Short(int16_t value);

  const VARIANT& get() const { return v_; }
  VARIANT* put() {
    VariantClear(&v_);
    return &v_;
  }
  VARTYPE type() const { return v_.vt; }

  // Conversions as automation does them (VariantChangeType); false when the value
  // does not convert.
  bool ToInt32(int32_t* out) const;
  bool ToDouble(double* out) const;
  bool ToBool(bool* out) const;
  bool ToAnsi(std::string* out) const;
  bool ToWide(std::wstring* out) const;
  // The object it holds, with a reference of its own; false when it holds none.
  bool ToDispatch(ComPtr<IDispatch>* out) const;

 private:
  VARIANT v_;
};
