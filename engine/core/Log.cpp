// The debug log: every line is printed (when its level passes the filter) and kept in memory for tests
// and dumps. Memory is bounded: once kKeptLines lines are held, the older half is dropped, so a game
// that logs every frame runs for hours in a few megabytes; a count of every line ever written lets
// readers find their place across a drop.

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/platform/log.h"

namespace sg::Log {

namespace {

constexpr std::size_t kKeptLines = 20000;

struct Buffer {
  std::vector<std::string> lines;
  std::size_t dropped = 0;  // lines written before lines.front()
  Level shown = Level::Info;
};

Buffer& buffer() {
  static Buffer b;
  return b;
}

void keep(std::string_view line) {
  Buffer& b = buffer();
  if (b.lines.size() >= kKeptLines) {
    const auto half = static_cast<std::ptrdiff_t>(kKeptLines / 2);
    b.lines.erase(b.lines.begin(), b.lines.begin() + half);
    b.dropped += kKeptLines / 2;
  }
  b.lines.emplace_back(line);
}

}  // namespace

void setLevel(Level level) { buffer().shown = level; }

std::optional<Level> levelNamed(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, Level>, 4> kNames{
      {{"error", Level::Error}, {"warning", Level::Warning}, {"info", Level::Info}, {"debug", Level::Debug}}};
  for (const auto& [text, level] : kNames)
    if (text == name) return level;
  return std::nullopt;
}

void write(Level level, std::string_view line) {
  keep(line);
  if (level > buffer().shown) return;
  std::FILE* out = level <= Level::Warning ? stderr : stdout;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

void write(std::string_view line) { write(Level::Info, line); }

const std::vector<std::string>& lines() { return buffer().lines; }

std::size_t count() { return buffer().dropped + buffer().lines.size(); }

std::vector<std::string> since(std::size_t mark) {
  const Buffer& b = buffer();
  std::size_t first = std::max(mark, b.dropped) - b.dropped;
  if (first >= b.lines.size()) return {};
  return {b.lines.begin() + static_cast<std::ptrdiff_t>(first), b.lines.end()};
}

}  // namespace sg::Log
