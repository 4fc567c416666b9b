#pragma once

#include <string>
#include <vector>

#include "common/collector.h"
#include "common/media_check_call.h"

class CollectProgressWindow;
class MediaCheckPresenter;

// The collector's listener in the dialog: progress in the progress window, whose Cancel
// stops it, and the presentation's copy saved and changed by the add-in through the
// call's callbacks, on this thread, which is the one the add-in called from.
class CallbacksListener : public CollectListener {
 public:
  CallbacksListener(CollectProgressWindow& window, const MediaCheckPresenter& presenter,
                    const MediaCheckCallbacks& callbacks);

  bool Continue(const CollectProgress& progress) override;
  bool SaveCopy(const std::string& path, std::string* error, bool* default_format) override;
  bool SetCopyControls(const std::string& path, const std::vector<PropertyRewrite>& rewrites,
                       std::string* error) override;

 private:
  CollectProgressWindow& window_;
  const MediaCheckPresenter& presenter_;
  const MediaCheckCallbacks& callbacks_;
  CollectProgress last_;
};
