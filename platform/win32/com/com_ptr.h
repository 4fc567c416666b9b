#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstddef>
#include <utility>

// A counted reference to a COM interface. put() releases what it holds first, so it
// can be passed to any call that returns an interface through an out-parameter.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes a new reference of its own.
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.p_) {}
  ComPtr(ComPtr&& other) noexcept : p_(other.detach()) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComPtr() { reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  T** put() {
    reset();
    return &p_;
  }
  // Takes over a reference that the caller owned.
  void attach(T* p) {
    reset();
    p_ = p;
  }
  // Hands the reference over to the caller.
  T* detach() { return std::exchange(p_, nullptr); }
  void reset() {
    if (T* p = detach()) p->Release();
  }

  template <class U>
  HRESULT query_to(ComPtr<U>* out) const {
    if (!p_) return E_POINTER;
    return p_->QueryInterface(__uuidof(U), reinterpret_cast<void**>(out->put()));
  }

 private:
  T* p_ = nullptr;
};
