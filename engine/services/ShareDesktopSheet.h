#pragma once

#include "engine/services/ShareDesktopServices.h"
#include "engine/services/ShareSheet.h"
#include "game/platform/scene.h"

namespace sg {

/// The desktop share sheet: puts the message and the link on the clipboard, opens the link in the
/// browser and shows "Link copied" over the game for a moment. Only web links (http, https) are
/// opened. Failures are logged; the game goes on.
class ShareDesktopSheet : public ShareSheet {
 public:
  static constexpr const char* NoticeText = "Link copied";
  static constexpr float NoticeSeconds = 2.0f;

  explicit ShareDesktopSheet(ShareDesktopServices desktop = ShareDesktopServices::sdl());
  void share(const Share::Request& request) override;

 private:
  void showNotice();

  ShareDesktopServices desktop_;
  Ref<GameObject> notice_;
};

}  // namespace sg
