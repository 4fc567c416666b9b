#pragma once

// The module's count of live add-in objects and LockServer locks; while it is above
// zero, COM must not unload the module. Changed from any thread.
void LockModule();
void UnlockModule();
bool ModuleIsLocked();
