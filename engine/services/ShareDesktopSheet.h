#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/ShareSheet.h"
#include "game/platform/scene.h"

namespace sg {

/// What the desktop offers for sharing; each returns an error text on failure. The window run uses
/// SDL's clipboard and URL opener; tests hand in their own.
struct DesktopSharing {
  std::function<std::optional<std::string>(const std::string& text)> copyText;
  std::function<std::optional<std::string>(const std::string& link)> openLink;
  static DesktopSharing sdl();
};

/// The desktop share sheet: puts the message and the link on the clipboard, opens the link in the
/// browser and shows "Link copied" over the game for a moment. Only web links (http, https) are
/// opened. Failures are logged; the game goes on.
class ShareDesktopSheet : public ShareSheet {
 public:
  static constexpr const char* NoticeText = "Link copied";
  static constexpr float NoticeSeconds = 2.0f;

  explicit ShareDesktopSheet(DesktopSharing desktop = DesktopSharing::sdl());
  void share(const Share::Request& request) override;

 private:
  void showNotice();

  DesktopSharing desktop_;
  Ref<GameObject> notice_;
};

}  // namespace sg
