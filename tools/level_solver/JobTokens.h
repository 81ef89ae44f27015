#pragma once
// A fixed number of job tokens shared by every process forked from the one that made them (a
// pipe holding one byte per token, as make's jobserver does). A process takes a token before it
// starts a piece of work on a core and gives it back when the work is done, so that all the
// processes of one solver run together keep to the number of cores they were given.

namespace sg {

class JobTokens {
 public:
  /// `count` tokens, at least 1; throws std::runtime_error when the pipe cannot be made.
  explicit JobTokens(int count);
  ~JobTokens();
  JobTokens(const JobTokens&) = delete;
  JobTokens& operator=(const JobTokens&) = delete;

  /// Takes a token if one is free now.
  bool tryTake();
  void giveBack();
  /// Readable while a token may be free (for poll).
  int readEnd() const { return read_; }

 private:
  int read_ = -1;
  int write_ = -1;
};

}  // namespace sg
