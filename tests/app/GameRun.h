#pragma once
// Runs the game binary as a shell would and keeps what it wrote to stdout and its exit code.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace sg::testing {

struct GameRun {
  int exitCode;
  std::string output;
};

/// `arguments` are already shell-safe and may end in redirections ("2>&1" to keep stderr too).
inline GameRun runGame(const std::string& arguments) {
  std::string command = std::string(SLINGSHOT_BINARY) + " " + arguments;
  GameRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace sg::testing
