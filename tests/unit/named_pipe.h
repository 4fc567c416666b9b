#pragma once

// A named pipe for the tests of the readers that must refuse it (POSIX only: Windows
// has no pipes in its file system). Opening a pipe for reading waits until a writer
// comes, so a reader that would wait for ever is set free by a writer of our own after
// a few seconds: the test then fails instead of hanging.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class NamedPipe {
 public:
  explicit NamedPipe(std::string path) : path_(std::move(path)) {
    created_ = ::mkfifo(path_.c_str(), 0600) == 0;
    watchdog_ = std::thread([this] { Watch(); });
  }
  ~NamedPipe() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
    ::unlink(path_.c_str());
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::string& path() const { return path_; }
  bool created() const { return created_; }
  // True when some reader waited on the pipe and had to be set free.
  bool waited() {
    std::lock_guard<std::mutex> lock(mutex_);
    return waited_;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    auto patience = std::chrono::seconds(3);
    while (!wake_.wait_for(lock, patience, [this] { return done_; })) {
      // A writer that opens without waiting succeeds only while a reader waits.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        waited_ = true;
        ::close(fd);
      }
      patience = std::chrono::seconds(1);
    }
  }

  std::string path_;
  bool created_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool waited_ = false;
  std::thread watchdog_;
};

#endif
