// Keys are written with backslash escapes for "\\" and a line break, so any key survives a round trip;
// the game's keys are plain letters and digits and read as they are.

#include "engine/prefs/RecoveryFile.h"

#include "engine/prefs/UnreadableRecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace sg {
namespace {

std::string escaped(const std::string& key) {
  std::string text;
  for (char c : key) {
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else {
      text += c;
    }
  }
  return text;
}

// A backslash joins with the character after it: "n" gives a line break, anything else gives
// itself, so the text a\\n comes back as a, one backslash and n. A lone backslash at the end is
// kept.
std::string unescaped(std::string_view text) {
  std::string key;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      // The increment in the condition happens before either branch, so text[i] is already the
      // character after the backslash.
      key += text[++i] == 'n' ? '\n' : text[i];
    } else {
      key += text[i];
    }
  }
  return key;
}

void failWith(const std::filesystem::path& path, const std::string& what) {
  throw std::runtime_error("cannot write " + path.string() + ": " + what + ": " + std::strerror(errno));
}

// Writes `text` to `path` and flushes it to the disk before returning.
void writeDurably(const std::filesystem::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    failWith(path, "open");
  }
  // A write that takes only part of the text counts as a failure, and only a complete one is
  // synced.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    failWith(path, "write");
  }
}

}  // namespace

RecoveryFile::RecoveryFile(const std::filesystem::path& recordFile) : path_(recordFile.string() + ".unsaved") {}

bool RecoveryFile::exists() const {
  std::error_code error;
  return std::filesystem::exists(path_, error);
}

void RecoveryFile::write(const Entries& entries) const {
  std::string text;
  for (const auto& [key, value] : entries) {
    // The value comes first because it cannot contain a space: value 7 under key "a b" gives "7 a
    // b", and the first space ends the value.
    text += std::to_string(value) + " " + escaped(key) + "\n";
  }
  const std::filesystem::path temporary = path_.string() + ".new";
  writeDurably(temporary, text);
  // The temporary file is already synced and lies in the same folder, so this one step swaps
  // complete contents into place.
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    failWith(path_, "rename");
  }
}

RecoveryFile::Entries RecoveryFile::read() const {
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    throw UnreadableRecord("cannot open it");
  }
  Entries entries;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::int32_t value = 0;
    const char* end = line.data() + line.size();
    auto [afterValue, fault] = std::from_chars(line.data(), end, value);
    // For "12 lives", afterValue stops at the space. "12" stops at the end, which is tested before
    // the pointer is read; "12 " has no key, and 3000000000 sets fault because it exceeds 32 bits.
    if (fault != std::errc() || afterValue == end || *afterValue != ' ' || afterValue + 1 == end) {
      throw UnreadableRecord("line " + std::to_string(number) + " is not a 32-bit value and a key");
    }
    entries.emplace_back(unescaped(std::string_view(afterValue + 1, end)), value);
  }
  return entries;
}

void RecoveryFile::remove() const {
  std::error_code error;
  std::filesystem::remove(path_, error);
}

}  // namespace sg
