#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FileSystem;
class InputFile;

// The header of a SWF movie. The frame rectangle is in whole pixels: each edge is
// divided by 20 (truncated toward zero) before Width and Height are taken.
struct SwfHeader {
  // 0 not a SWF file, 1 "FWS" (plain), 2 "CWS" (zlib body), 3 "ZWS" (LZMA body)
  int32_t Format = 0;
  int32_t FileLength = 0;
  int32_t Version = 0;
  int32_t XMin = 0;
  int32_t XMax = 0;
  int32_t YMin = 0;
  int32_t YMax = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t FrameRate = 0;  // whole frames per second; the fraction is dropped
  int32_t FrameCount = 0;
  // How many bytes of the body's start the reader had, read or decoded (at most the
  // few it needs), and the width in bits of each edge of the frame rectangle: together
  // they tell a whole rectangle from one that the file's end filled with zeros.
  int32_t BodyBytes = 0;
  int32_t RectangleBits = 0;
};

// True when the file is a movie whose frame rectangle was read whole: a known
// signature and a body (read or decoded) that holds every bit of the rectangle.
bool HoldsFrameRectangle(const SwfHeader& info);

// The unsigned number formed by `count` bits of `buffer` from `start_bit`, most
// significant bit first; bit 0 is the top bit of buffer[0]. Bits past `size` bytes read
// as zero, a count of 0 gives 0, and a count above 32 keeps the last 32 bits.
uint32_t GetBits(const uint8_t* buffer, std::size_t size, std::size_t start_bit,
                 unsigned count);

// Zeroes `info`, then fills it from the file at `path`. False, with one line naming the
// path and the system's reason in `error`, when the file cannot be opened or read; the
// record is then all zero.
bool ReadSwfHeader(FileSystem& file_system, const std::string& path, SwfHeader* info,
                 std::string* error);

// Zeroes `info`, then fills it from `file`, read from its current position. A short
// file or a body that does not inflate or decode completely reads as zero where it
// ends. Only the start of the body is read, however long the file is or claims to be,
// and nothing is allocated by what a length field claims.
void ReadSwfHeaderFrom(InputFile& file, SwfHeader* info);
