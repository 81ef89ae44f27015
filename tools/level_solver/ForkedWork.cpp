/*
 * Feeds pieces of work to forked children and collects the text that comes back through one pipe
 * per child. The loop in run starts children while slots and tokens allow, then sleeps in poll
 * until a child writes, a child ends or a token may be free. End of file on a pipe marks its child
 * as finished: run then reaps it, files its text by index and returns its token.
 */
#include "tools/level_solver/ForkedWork.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "tools/level_solver/JobTokens.h"

namespace sg {

namespace {

struct Child {
  pid_t pid = -1;
  int output = -1;  // read end of the pipe the child writes its result to
  std::size_t index = 0;
  std::string text;
  bool holdsToken = false;
};

// A pipe holds a limited amount, so a long result goes out in several writes, and the child blocks
// until the parent has read some of it.
void writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

[[noreturn]] void runChild(int output, std::size_t index, const std::function<std::string(std::size_t)>& work) {
  int status = 0;
  try {
    writeAll(output, work(index));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    status = 1;
  }
  std::cerr.flush();
  // No destructors, no exit handlers: the parent's objects are the parent's to close.
  ::_exit(status);
}

Child start(std::size_t index, bool holdsToken, const std::function<std::string(std::size_t)>& work) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  // Text still in these buffers would be copied into the child by the fork and could be printed by
  // both processes, so they are emptied first.
  std::fflush(nullptr);
  std::cout.flush();
  std::cerr.flush();
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
  if (pid == 0) {
    ::close(ends[0]);
    runChild(ends[1], index, work);
  }
  ::close(ends[1]);
  // The parent has just closed its copy of the write end; while that stayed open, the read end
  // would never report end of file.
  return {pid, ends[0], index, {}, holdsToken};
}

/// Reads what is there; true once the child has closed its end.
bool readSome(Child& child) {
  char buffer[4096];
  ssize_t got = ::read(child.output, buffer, sizeof buffer);
  if (got < 0) return errno != EINTR && errno != EAGAIN;
  if (got == 0) return true;
  child.text.append(buffer, static_cast<std::size_t>(got));
  return false;
}

bool exitedCleanly(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::optional<std::string>> ForkedWork::run(std::size_t count, std::size_t atOnce, JobTokens* tokens,
                                                        const std::function<std::string(std::size_t)>& work,
                                                        const Done& done) {
  std::vector<std::optional<std::string>> results(count);
  std::vector<Child> running;
  std::size_t next = 0;
  while (next < count || !running.empty()) {
    // Start what may start now.
    while (next < count && running.size() < atOnce && (!tokens || tokens->tryTake()))
      running.push_back(start(next++, tokens != nullptr, work));
    std::vector<pollfd> watched;
    for (const Child& child : running) watched.push_back({child.output, POLLIN, 0});
    bool waitingForToken = tokens && next < count && running.size() < atOnce;
    // The token pipe goes after the children so that watched[i] still matches running[i]: with
    // three children it sits at index 3. It only wakes the poll; tryTake in the next round takes
    // the token.
    if (waitingForToken) watched.push_back({tokens->readEnd(), POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
      throw std::runtime_error(std::string("cannot wait for the solver's children: ") + std::strerror(errno));
    // Backwards, because erasing entry i shifts the entries after it, which have been dealt with
    // already.
    for (std::size_t i = running.size(); i-- > 0;) {
      if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child& child = running[i];
      if (!readSome(child)) continue;
      ::close(child.output);
      if (exitedCleanly(child.pid)) results[child.index] = std::move(child.text);
      if (child.holdsToken) tokens->giveBack();
      if (done) done(child.index, results[child.index]);
      running.erase(running.begin() + static_cast<long>(i));
    }
  }
  return results;
}

}  // namespace sg
