#pragma once

#include <windows.h>

// Flat error paths for calls that return HRESULTs.
#define RETURN_IF_FAILED(expression)            \
  do {                                          \
    const HRESULT hr_checked_ = (expression);   \
    if (FAILED(hr_checked_)) return hr_checked_; \
  } while (0)
