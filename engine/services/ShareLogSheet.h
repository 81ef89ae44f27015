#pragma once

#include "engine/services/ShareSheet.h"

namespace sg {

/// The share sheet of a run without a window: writes the request to the log, on one line.
class ShareLogSheet : public ShareSheet {
 public:
  void share(const Share::Request& request) override;
};

}  // namespace sg
