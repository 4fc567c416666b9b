/*
 * Gathers the running system's implementation of every port into one AddinPorts, in field order,
 * with this module as the source of the button picture.
 */
#include "addin/module/addin_ports.h"

#include "platform/win32/this_module.h"

AddinPorts SystemAddinPorts() {
  return AddinPorts{SystemClock(),      SystemPrompt(),       SystemErrorText(),
                    SystemDebugger(),   SystemFileSystem(),   SystemFileRemover(),
                    SystemRegistry(),   SystemLocale(),       SystemModuleLoader(),
                    ThisModule(),       SystemCodePageConverter()};
}
