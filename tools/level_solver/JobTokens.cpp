/*
 * Taking a token is a one-byte read and giving it back a one-byte write, on a pipe whose
 * descriptors forked children inherit.
 */
#include "tools/level_solver/JobTokens.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sg {

JobTokens::JobTokens(int count) {
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("cannot make the job token pipe: ") + std::strerror(errno));
  read_ = ends[0];
  write_ = ends[1];
  for (int i = 0; i < std::max(count, 1); ++i) giveBack();
}

JobTokens::~JobTokens() {
  ::close(read_);
  ::close(write_);
}

// The pipe is non-blocking, so with no byte in it the read fails at once and the caller gets
// false.
bool JobTokens::tryTake() {
  char token = 0;
  return ::read(read_, &token, 1) == 1;
}

void JobTokens::giveBack() {
  const char token = '+';
  while (::write(write_, &token, 1) != 1 && errno == EINTR) {
  }
}

}  // namespace sg
