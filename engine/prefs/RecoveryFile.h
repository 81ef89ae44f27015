#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sg {

/// Values a run could not save because another process kept the record locked to its end. They wait
/// in "<record>.unsaved" beside the record, one "<value> <key>" line each, until the next start merges
/// them. Used by PrefsStore only.
class RecoveryFile {
 public:
  using Entries = std::vector<std::pair<std::string, std::int32_t>>;

  explicit RecoveryFile(const std::filesystem::path& recordFile);

  const std::filesystem::path& path() const { return path_; }
  bool exists() const;

  /// Replaces the file with `entries`, through a temporary file and a rename, so a killed process
  /// leaves the old file or the new one, whole. Throws std::runtime_error naming the path.
  void write(const Entries& entries) const;

  /// The entries in file order. Throws UnreadableRecord naming the line that is not "<value> <key>".
  Entries read() const;

  /// Deletes the file once its values are saved in the record; a missing file is fine.
  void remove() const;

 private:
  std::filesystem::path path_;
};

}  // namespace sg
