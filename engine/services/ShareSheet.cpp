/*
 * Holds the process's current share sheet and forwards requests to it; installing nullptr puts a
 * log sheet back, so there is always one to call.
 */
#include "engine/services/ShareSheet.h"

#include "engine/services/ShareLogSheet.h"

namespace sg {

namespace {
std::unique_ptr<ShareSheet>& installed() {
  static std::unique_ptr<ShareSheet> sheet = std::make_unique<ShareLogSheet>();
  return sheet;
}
}  // namespace

void ShareSheets::install(std::unique_ptr<ShareSheet> sheet) {
  installed() = sheet ? std::move(sheet) : std::make_unique<ShareLogSheet>();
}

void Share::share(const Request& request) { installed()->share(request); }

}  // namespace sg
