// Time and memory of reading the header of a compressed SWF movie of 1 MiB and of one of
// 256 MiB, zlib-compressed (CWS) and LZMA-compressed (ZWS). Only the start of the body is
// inflated or decoded, so each pair should cost the same.
//
// Memory: the peak of heap bytes in use during one read, above what was in use just
// before it. This program replaces glibc's malloc family with thin wrappers around
// glibc's own entry points that keep a running total (by malloc_usable_size) and its
// peak, so every block the read takes is seen: zlib's state and window, the C library's
// FILE and its buffer, anything from operator new. Not counted: the reader's stack (a
// few hundred bytes of locals) and the file's pages in the kernel's cache, which belong
// to no process. The files are read warm, just after being written.
//
// Figures are printed, never checked: this is a measurement, not a test.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/swf_header.h"
#include "common/ports/file_system.h"
#include "support/lzma_encoder.h"
#include "support/temp_dir.h"

extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* block);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<long long> g_heap_in_use{0};
std::atomic<long long> g_heap_peak{0};

void* Counted(void* block) {
  if (!block) return block;
  long long now = g_heap_in_use += static_cast<long long>(malloc_usable_size(block));
  long long peak = g_heap_peak.load();
  while (now > peak && !g_heap_peak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void Uncount(void* block) {
  if (block) g_heap_in_use -= static_cast<long long>(malloc_usable_size(block));
}

}  // namespace

extern "C" {
void* malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }
void free(void* block) noexcept {
  Uncount(block);
  __libc_free(block);
}
void* calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
void* realloc(void* block, size_t size) noexcept {
  long long old = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
  void* moved = __libc_realloc(block, size);
  // A failed realloc leaves the old block in place, still counted.
  if (moved || size == 0) {
    g_heap_in_use -= old;
    Counted(moved);
  }
  return moved;
}
void* memalign(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  void* block = Counted(__libc_memalign(alignment, size));
  if (!block) return ENOMEM;
  *out = block;
  return 0;
}
}

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// n = 15; the frame 0..11000 by 0..8000 twips (550 x 400 pixels); 24 fps; one frame.
const uint8_t kBodyStart[] = {0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00,
                              0x00, 0x18, 0x01, 0x00};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

class Deflater {
 public:
  // Level 0 writes stored blocks: the file is as large as the body and is made at
  // the speed of a copy.
  Deflater() { deflateInit(&stream_, Z_NO_COMPRESSION); }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void Write(const std::vector<uint8_t>& in, bool last, std::FILE* file) {
    std::vector<uint8_t> out(in.size() + 1024);
    stream_.next_in = const_cast<uint8_t*>(in.data());
    stream_.avail_in = static_cast<uInt>(in.size());
    do {
      stream_.next_out = out.data();
      stream_.avail_out = static_cast<uInt>(out.size());
      deflate(&stream_, last ? Z_FINISH : Z_NO_FLUSH);
      std::fwrite(out.data(), 1, out.size() - stream_.avail_out, file);
    } while (stream_.avail_in > 0 || (last && stream_.avail_out == 0));
  }

 private:
  z_stream stream_{};
};

// A CWS movie with `body_size` bytes of body: the 550 x 400 header, then zeros.
// Returns the file's size.
long WriteCompressedMovie(const std::string& path, std::size_t body_size) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return -1;
  const uint32_t length = static_cast<uint32_t>(8 + body_size);
  const uint8_t header[8] = {'C', 'W', 'S', 10,
                             static_cast<uint8_t>(length),
                             static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(length >> 16),
                             static_cast<uint8_t>(length >> 24)};
  std::fwrite(header, 1, sizeof header, file.get());

  Deflater deflater;
  std::vector<uint8_t> chunk(kMiB, 0);
  std::copy(std::begin(kBodyStart), std::end(kBodyStart), chunk.begin());
  for (std::size_t written = 0; written < body_size; written += kMiB) {
    deflater.Write(chunk, written + kMiB >= body_size, file.get());
    if (written == 0) std::fill(chunk.begin(), chunk.begin() + sizeof kBodyStart, 0);
  }
  std::fflush(file.get());
  return std::ftell(file.get());
}

// A ZWS movie with `body_size` bytes of body: the 550 x 400 header, then bytes that do
// not compress, so that the file is as large as the body. Returns the file's size.
long WriteLzmaMovie(const std::string& path, std::size_t body_size) {
  std::string body(body_size, '\0');
  std::copy(std::begin(kBodyStart), std::end(kBodyStart), body.begin());
  uint64_t state = 0x9E3779B97F4A7C15u;
  for (std::size_t i = sizeof kBodyStart; i < body.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    body[i] = static_cast<char>(state);
  }
  const LzmaStream lzma = LzmaCompress(body, 3, 0, 0);
  body = std::string();
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return -1;
  const uint32_t length = static_cast<uint32_t>(8 + body_size);
  const uint32_t data_length = static_cast<uint32_t>(lzma.data.size());
  const uint8_t header[12] = {'Z', 'W', 'S', 13,
                              static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                              static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24),
                              static_cast<uint8_t>(data_length), static_cast<uint8_t>(data_length >> 8),
                              static_cast<uint8_t>(data_length >> 16),
                              static_cast<uint8_t>(data_length >> 24)};
  std::fwrite(header, 1, sizeof header, file.get());
  std::fwrite(lzma.properties.data(), 1, lzma.properties.size(), file.get());
  std::fwrite(lzma.data.data(), 1, lzma.data.size(), file.get());
  std::fflush(file.get());
  return std::ftell(file.get());
}

// After one read that is not measured, so that what lives for the whole run (the file
// system object, the C library's own first-use state) is not put down to the read.
long long PeakExtraHeapOfOneRead(const std::string& path) {
  SwfHeader info;
  std::string error;
  ReadSwfHeader(SystemFileSystem(), path, &info, &error);
  long long before = g_heap_in_use.load();
  g_heap_peak = before;
  ReadSwfHeader(SystemFileSystem(), path, &info, &error);
  return g_heap_peak.load() - before;
}

struct Movie {
  int32_t format;
  std::string name;
  std::string path;
  long file_size;
  long long peak_extra_heap;
};

void ReadHeader(benchmark::State& state, const Movie& movie) {
  SwfHeader info;
  std::string error;
  if (!ReadSwfHeader(SystemFileSystem(), movie.path, &info, &error) || info.Format != movie.format ||
      info.Width != 550 || info.Height != 400) {
    state.SkipWithError(("the movie did not read back: " + error).c_str());
    return;
  }
  for (auto _ : state) {
    ReadSwfHeader(SystemFileSystem(), movie.path, &info, &error);
    benchmark::DoNotOptimize(info);
  }
  state.counters["file_MiB"] = static_cast<double>(movie.file_size) / kMiB;
  state.counters["peak_extra_heap"] = benchmark::Counter(
      static_cast<double>(movie.peak_extra_heap), benchmark::Counter::kDefaults,
      benchmark::Counter::OneK::kIs1024);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TempDir dir;
  std::vector<Movie> movies;
  struct Kind {
    int32_t format;
    const char* signature;
    long (*write)(const std::string& path, std::size_t body_size);
  };
  const Kind kinds[] = {{2, "CWS", WriteCompressedMovie}, {3, "ZWS", WriteLzmaMovie}};
  for (const Kind& kind : kinds)
  for (std::size_t mib : {std::size_t{1}, std::size_t{256}}) {
    Movie movie;
    movie.format = kind.format;
    const std::string name = std::string(kind.signature) + "_" + std::to_string(mib) + "MiB";
    movie.name = "ReadSwfHeader/" + name;
    movie.path = dir.path() + "movie_" + name + ".swf";
    auto start = std::chrono::steady_clock::now();
    movie.file_size = kind.write(movie.path, mib * kMiB);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("wrote %s: %ld bytes in %.2f s\n", movie.path.c_str(), movie.file_size,
                took.count());
    movie.peak_extra_heap = PeakExtraHeapOfOneRead(movie.path);
    movies.push_back(movie);
  }
  for (const Movie& movie : movies)
    benchmark::RegisterBenchmark(movie.name.c_str(),
                                 [&movie](benchmark::State& state) { ReadHeader(state, movie); })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\npeak extra heap of one read (bytes):\n");
  for (const Movie& movie : movies)
    std::printf("  %-26s file %10ld bytes  heap %8lld bytes\n", movie.name.c_str(),
                movie.file_size, movie.peak_extra_heap);
  return 0;
}
