#pragma once

#include <stdexcept>
#include <string>

namespace sg {

/// The progress file exists but is not a record this game can read (not a database, corrupt, or
/// holding the wrong tables); the message says why. PrefsStore moves such a file aside.
class UnreadableRecord : public std::runtime_error {
 public:
  /// Thrown while loading the record; `reason` is a short phrase such as "file is not a database".
  explicit UnreadableRecord(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace sg
