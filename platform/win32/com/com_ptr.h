#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstddef>
#include <type_traits>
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
  // An object's reference held as one of the interfaces it derives from.
  template <class U, class = std::enable_if_t<!std::is_same_v<U, T> &&
                                              std::is_convertible_v<U*, T*>>>
  ComPtr(ComPtr<U> other) noexcept : p_(other.detach()) {}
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

  // QueryInterface for U by its own identifier; `out` is released first.
  template <class U>
  HRESULT query_to(ComPtr<U>* out) const;
  // For an interface known by its identifier alone (Office's, reached late-bound), held
  // as an interface it derives from.
  template <class U>
  HRESULT query_to(REFIID iid, ComPtr<U>* out) const;

 private:
  T* p_ = nullptr;
};

// QueryInterface on an interface pointer that the caller does not own; E_POINTER for
// none.
template <class T, class U>
HRESULT QueryTo(T* object, REFIID iid, ComPtr<U>* out) {
  if (!object) return E_POINTER;
  return object->QueryInterface(iid, reinterpret_cast<void**>(out->put()));
}
template <class T, class U>
HRESULT QueryTo(T* object, ComPtr<U>* out) {
  return QueryTo(object, __uuidof(U), out);
}

template <class T>
template <class U>
HRESULT ComPtr<T>::query_to(ComPtr<U>* out) const {
  return QueryTo(p_, out);
}

template <class T>
template <class U>
HRESULT ComPtr<T>::query_to(REFIID iid, ComPtr<U>* out) const {
  return QueryTo(p_, iid, out);
}

// A new object of a class whose objects start with one reference, owned by the caller
// (as `new` leaves it): the ComPtr takes that reference over.
template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
  ComPtr<T> made;
  made.attach(new T(std::forward<Args>(args)...));
  return made;
}
