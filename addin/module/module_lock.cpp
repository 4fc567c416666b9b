/*
 * Keeps an interlocked counter; ModuleIsLocked reads it through a compare-exchange that never
 * changes it.
 */
#include "addin/module/module_lock.h"

#include <windows.h>

namespace {
volatile LONG lock_count = 0;
}

void LockModule() { InterlockedIncrement(&lock_count); }

void UnlockModule() { InterlockedDecrement(&lock_count); }

bool ModuleIsLocked() { return InterlockedCompareExchange(&lock_count, 0, 0) != 0; }
