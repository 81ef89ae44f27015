/*
 * Keeps no page number: the page on show is whichever group is active. The arrows read it back
 * through current() and pass a neighbour to show(), which clamps it and redraws pages, arrows and
 * label together.
 */
#include "game/menus/MapPages.h"

#include <string>

namespace sg {

void MapPages::start() { show(current()); }

void MapPages::NextPage() { show(current() + 1); }

void MapPages::PreviousPage() { show(current() - 1); }

void MapPages::showPageHolding(int position) {
  int page = 0;
  for (int last = static_cast<int>(pages.size()) - 1; page < last; ++page) {
    // With pages of 10 and 5 buttons, position 12 becomes 2 after page 0 and the loop ends on page
    // 1.
    position -= pages[static_cast<std::size_t>(page)]->childCount();
    if (position < 0) break;
  }
  show(page);
}

int MapPages::current() const {
  for (std::size_t page = 0; page < pages.size(); ++page)
    if (pages[page]->activeSelf()) return static_cast<int>(page);
  return 0;
}

void MapPages::show(int page) {
  int count = static_cast<int>(pages.size());
  if (count == 0) return;
  page = page < 0 ? 0 : page >= count ? count - 1 : page;
  for (int p = 0; p < count; ++p) pages[static_cast<std::size_t>(p)]->setActive(p == page);
  if (previous) previous->setActive(page > 0);
  if (next) next->setActive(page < count - 1);
  if (label) label->text = std::to_string(page + 1) + " / " + std::to_string(count);
}

}  // namespace sg
