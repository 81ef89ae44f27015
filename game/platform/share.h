#pragma once
// The share sheet: hands one share request to the platform. On the desktop it puts the message and
// the link on the clipboard, opens the link in the browser and says so on screen; headless it logs
// the request. Nothing comes back: a failure is logged and the game goes on.

#include <string>

namespace sg::Share {

struct Request {
  std::string text;            ///< the message
  std::string attachmentPath;  ///< the one attachment: the game's web link (a setting)
  std::string subject;
  std::string contentType;    ///< e.g. "text/html"
  bool forceChooser = false;  ///< always ask which application shares
  std::string chooserTitle;   ///< the title of that choice
};

/// Shares the request; never fails the game.
void share(const Request& request);

}  // namespace sg::Share
