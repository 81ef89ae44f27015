// The debug log: every line goes to standard output and stays in memory for tests and dumps.

#include <cstdio>

#include "game/platform/log.h"

namespace sg::Log {

namespace {
std::vector<std::string>& buffer() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

void write(std::string_view line) {
  buffer().emplace_back(line);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

const std::vector<std::string>& lines() { return buffer(); }

}  // namespace sg::Log
