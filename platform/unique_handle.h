#pragma once

// One owner for every kind of system handle the adapters hold: a file descriptor, a
// Windows HANDLE, a registry key, a loaded library... `Traits` names the handle type,
// the value that means "none", and the call that closes it:
//
//   struct FdTraits {
//     using Handle = int;
//     static Handle Invalid() { return -1; }
//     static bool Close(Handle fd) { return ::close(fd) == 0; }
//   };
//
// The handle is closed exactly once: when the owner goes, is reset, or close() is
// called. Owners move but never copy, so a handle cannot be closed twice.
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept : handle_(Traits::Invalid()) {}
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  ~UniqueHandle() { reset(); }

  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const noexcept { return handle_; }
  bool valid() const noexcept { return handle_ != Traits::Invalid(); }
  explicit operator bool() const noexcept { return valid(); }

  // Gives the handle up without closing it.
  Handle release() noexcept {
    Handle handle = handle_;
    handle_ = Traits::Invalid();
    return handle;
  }

  void reset(Handle handle = Traits::Invalid()) noexcept {
    Handle old = handle_;
    handle_ = handle;
    if (old != Traits::Invalid()) Traits::Close(old);
  }

  // Closes now and tells whether the system closed it cleanly: some file systems (NFS,
  // SMB) report the last write errors only here. The system's error code stays set.
  bool close() noexcept {
    if (!valid()) return true;
    return Traits::Close(release());
  }

  // For a call that hands the handle back through an out-parameter: the old one is
  // closed first.
  Handle* put() noexcept {
    reset();
    return &handle_;
  }

 private:
  Handle handle_;
};
