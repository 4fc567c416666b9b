/*
 * Names request kinds through the kinds table and builds the all-zero request.
 */
#include "common/insert_request.h"

#include "common/insert_kinds.h"

const char* InsertKindName(int32_t kind) {
  if (kind == None) return "None";
  const InsertKindRow* row = FindInsertKind(kind);
  return row ? row->name : nullptr;
}

TInsertRequest ZeroedRequest() {
  TInsertRequest request;
  // Also zeroes padding bytes, such as offset 851.
  std::memset(&request, 0, sizeof request);
  return request;
}
