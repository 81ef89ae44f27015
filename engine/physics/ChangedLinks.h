#pragma once
// The links that may be out of date since the last synchronize, so that it visits those alone.
//
// A link is noted when something it was built from may have changed: it was made, game code moved
// its object, or (for a body) a fixture joined or left it. The visit goes in link order, which is
// the order of the world's own lists, so Box2D hears the same calls in the same order as when
// every link is walked.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sg {

/// A link's place in its world's lists: the order it was linked in, and whether it is noted.
struct LinkPlace {
  std::uint64_t order = 0;
  bool noted = false;
};

/// `Link` has a public LinkPlace `place`.
template <class Link>
class ChangedLinks {
 public:
  /// Notes `link` for the next visit (once, however often it changes).
  void note(Link& link) {
    if (link.place.noted) return;
    link.place.noted = true;
    noted_.push_back(&link);
  }
  /// Forgets `link`, which is going away.
  void forget(Link& link) {
    if (link.place.noted) std::erase(noted_, &link);
  }
  /// Forgets every noted link: all links were just brought up to date.
  void clear() {
    for (Link* link : noted_) link->place.noted = false;
    noted_.clear();
  }
  /// Calls `visit` on every noted link in link order, forgetting each first; a link noted again
  /// during the visit waits for the next one.
  template <class Visit>
  void visitInOrder(Visit visit) {
    visiting_.swap(noted_);
    std::sort(visiting_.begin(), visiting_.end(),
              [](const Link* a, const Link* b) { return a->place.order < b->place.order; });
    for (Link* link : visiting_) {
      link->place.noted = false;
      visit(*link);
    }
    visiting_.clear();
  }

 private:
  std::vector<Link*> noted_;
  std::vector<Link*> visiting_;  // kept for its room
};

}  // namespace sg
