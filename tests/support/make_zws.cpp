// make_zws IN OUT [VERSION]: writes OUT, the movie IN (FWS or CWS) with its body
// compressed anew by LZMA under the signature "ZWS" and VERSION (13 by default, the
// first that has it). The fuzz targets' LZMA seeds are made from the project's movies
// this way.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/lzma_movie.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_zws IN OUT [VERSION]\n");
    return 64;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string movie((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int version = argc > 3 ? std::atoi(argv[3]) : 13;
  const std::string zws = RecompressWithLzma(movie, static_cast<uint8_t>(version));
  if (zws.empty()) {
    std::fprintf(stderr, "make_zws: %s is no movie, or its body does not inflate\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << zws;
  if (out.good()) return 0;
  std::fprintf(stderr, "make_zws: cannot write %s\n", argv[2]);
  return 1;
}
