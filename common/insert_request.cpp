#include "common/insert_request.h"

const char* InsertKindName(int32_t kind) {
  static const char* const kNames[] = {"None",          "FlashMovie", "FlvPlayer",
                                       "Mp3Player",     "ScrollingText", "Album",
                                       "Clock",         "MediaPlayer",   "WebPage"};
  if (kind < 0 || kind > WebPage) return nullptr;
  return kNames[kind];
}

TInsertRequest ZeroedRequest() {
  TInsertRequest request;
  std::memset(&request, 0, sizeof request);
  return request;
}
