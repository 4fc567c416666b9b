/*
 * Activates the library's own manifest as an activation context for the lifetime of a scope. The
 * constructor makes the context and activates it. The destructor first deactivates it with the
 * cookie, then releases the context.
 */
#include "dialog/win32/visual_styles.h"

#include <string>

#include "platform/win32/this_module.h"

namespace {

// The manifest that an isolation-aware library carries for itself.
constexpr WORD kOwnManifestResource = 2;

HANDLE OwnManifestContext() {
  std::wstring module(MAX_PATH, L'\0');
  // The string is cut to the length GetModuleFileNameW returns; that length is 0 when the call
  // fails.
  module.resize(GetModuleFileNameW(ThisModule(), module.data(), MAX_PATH));
  ACTCTXW context{};
  context.cbSize = sizeof(context);
  context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.hModule = ThisModule();
  context.lpSource = module.c_str();
  context.lpResourceName = MAKEINTRESOURCEW(kOwnManifestResource);
  return CreateActCtxW(&context);
}

}  // namespace

VisualStylesScope::VisualStylesScope() : context_(OwnManifestContext()) {
  // active_ is set only when activation succeeded, so the destructor deactivates only a context it
  // activated.
  if (context_ != INVALID_HANDLE_VALUE) active_ = ActivateActCtx(context_, &cookie_) != FALSE;
}

VisualStylesScope::~VisualStylesScope() {
  if (active_) DeactivateActCtx(0, cookie_);
  if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}
