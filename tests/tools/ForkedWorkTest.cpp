// Work in forked children: results come back in order, a failing child gives nothing, and job
// tokens bound how many children run at once.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "tools/level_solver/ForkedWork.h"
#include "tools/level_solver/JobTokens.h"

namespace sg {
namespace {

TEST(ForkedWorkTest, ResultsComeBackByIndexAndAFailingChildGivesNothing) {
  int parentValue = 1;
  // Filled by the second callback, which runs in the parent; entries pushed in a child would
  // vanish with it.
  std::vector<std::size_t> heard;
  auto results = ForkedWork::run(
      5, 2, nullptr,
      [&](std::size_t i) {
        parentValue = 99;  // the child's copy only
        if (i == 3) throw std::runtime_error("piece 3 fails on purpose");
        return std::string(i * 1000 + 1, 'x');  // longer than one pipe read
      },
      [&](std::size_t i, const std::optional<std::string>&) { heard.push_back(i); });
  ASSERT_EQ(results.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    if (i == 3) {
      EXPECT_FALSE(results[i]);
    } else {
      ASSERT_TRUE(results[i]) << i;
      EXPECT_EQ(results[i]->size(), i * 1000 + 1);
    }
  }
  // Five, not four: the callback also hears of the piece that failed.
  EXPECT_EQ(heard.size(), 5u);
  EXPECT_EQ(parentValue, 1);
}

// Counts how many processes are inside at once. The numbers live in a shared mapping made before
// the fork, because ordinary members would be copied and each child would see only itself.
class SharedCounter {
 public:
  SharedCounter()
      : memory_(::mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
    counts_ = new (memory_) Counts{};
  }
  ~SharedCounter() { ::munmap(memory_, sizeof(Counts)); }
  void enter() {
    int now = ++counts_->running;
    // Raises `most` to `now` unless it is already as high. A failed exchange reloads `seen`: with
    // now 3 and seen 2, if another child stores 3 first, seen becomes 3 and the loop ends.
    for (int seen = counts_->most; now > seen && !counts_->most.compare_exchange_weak(seen, now);) {
    }
  }
  void leave() { --counts_->running; }
  int most() const { return counts_->most; }

 private:
  struct Counts {
    std::atomic<int> running{0};
    std::atomic<int> most{0};
  };
  void* memory_;
  Counts* counts_;
};

TEST(ForkedWorkTest, JobTokensBoundTheChildrenRunningAtOnce) {
  for (int tokenCount : {1, 3}) {
    SharedCounter counter;
    JobTokens tokens(tokenCount);
    // Eight pieces outnumber the tokens in both rounds, and each child pauses between enter and
    // leave, so children that overlap are seen in the count.
    ForkedWork::run(8, 8, &tokens, [&](std::size_t) {
      counter.enter();
      ::usleep(20000);
      counter.leave();
      return std::string("done");
    });
    EXPECT_LE(counter.most(), tokenCount);
    // At least one shows that the children really wrote to the shared memory.
    EXPECT_GE(counter.most(), 1);
    // Every token came back.
    int free = 0;
    while (tokens.tryTake()) ++free;
    // Taking until refused counts the pool: a lost token would give fewer, one returned twice
    // would give more.
    EXPECT_EQ(free, tokenCount);
  }
}

}  // namespace
}  // namespace sg
