#pragma once
// Where Share::share (game/platform/share.h) sends a request. Until a window run installs the
// desktop sheet, requests go to the log: headless runs and tests see them there.

#include <memory>

#include "game/platform/share.h"

namespace sg {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Presents one request; reports its own failures to the log and never throws.
  virtual void share(const Share::Request& request) = 0;
};

namespace ShareSheets {
/// Makes `sheet` the one requests go to (the window run); nullptr goes back to the log.
void install(std::unique_ptr<ShareSheet> sheet);
}  // namespace ShareSheets

}  // namespace sg
