#pragma once
// Pieces of work run in child processes forked from this one. A child starts as an exact copy
// of this process (its level half played, say), does one piece of work and hands back a line of
// text; whatever it changed dies with it. The game keeps process-wide state (the registered level
// controller, the engine in use), so processes, not threads, are what lets levels and shots run
// side by side.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sg {

class JobTokens;

class ForkedWork {
 public:
  /// Runs `work(i)` for every i below `count`, each in a child process, at most `atOnce` children
  /// at a time. With `tokens`, each child also holds a job token while it runs (work that waits
  /// for tokens itself must not hold one). Returns what each child returned, by i; nothing for a
  /// child that threw or died (its error goes to stderr). `done`, when given, hears of each piece
  /// as soon as its child has ended.
  using Done = std::function<void(std::size_t, const std::optional<std::string>&)>;
  static std::vector<std::optional<std::string>> run(std::size_t count, std::size_t atOnce, JobTokens* tokens,
                                                     const std::function<std::string(std::size_t)>& work,
                                                     const Done& done = {});
};

}  // namespace sg
