#pragma once
// The share sheet: hands one share request to the desktop (clipboard and an on-screen note).

#include <string>

namespace sg::Share {

struct Request {
  std::string text;          ///< the message
  std::string link;          ///< a web link (a setting)
  std::string contentType;   ///< e.g. "text/plain"
  std::string chooserTitle;  ///< the title of the chooser
};

/// Shares the request; never fails the game (a desktop without a clipboard only shows the note).
void share(const Request& request);

}  // namespace sg::Share
