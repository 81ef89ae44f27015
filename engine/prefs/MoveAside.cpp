#include "engine/prefs/MoveAside.h"

#include <fcntl.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

namespace sg {
namespace {

// SQLite keeps a database's journal, WAL and WAL index next to it under these suffixes. They travel
// with the broken file: left behind, a fresh database of the same name would adopt or delete them.
constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

std::string utcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[sizeof "20240102T030405Z"];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// Renames without replacing an existing target; false when the target exists.
bool renameIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) {
    return false;
  }
  throw std::runtime_error("cannot move " + from.string() + " to " + to.string() + ": " + std::strerror(errno));
}

void moveSideFiles(const std::filesystem::path& file, const std::filesystem::path& aside) {
  for (const char* suffix : kSideFileSuffixes) {
    const auto sideFile = withSuffix(file, suffix);
    const auto target = withSuffix(aside, suffix);
    if (std::filesystem::exists(sideFile) && !renameIfFree(sideFile, target)) {
      throw std::runtime_error("cannot move " + sideFile.string() + " to " + target.string() +
                               ": the target already exists");
    }
  }
}

}  // namespace

std::filesystem::path moveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
  const std::string base = file.string() + ".broken-" + utcStamp(now);
  std::filesystem::path aside = base;
  for (int attempt = 2; !renameIfFree(file, aside); ++attempt) {
    aside = base + "-" + std::to_string(attempt);
  }
  moveSideFiles(file, aside);
  return aside;
}

}  // namespace sg
