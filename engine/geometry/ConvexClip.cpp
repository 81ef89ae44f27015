#include "engine/geometry/ConvexClip.h"

namespace sg::geometry {
namespace {

// Keeps the part of `subject` on the left of the line from a to b, in `kept`.
void keepLeftOf(const Polygon& subject, Point a, Point b, Polygon& kept) {
  kept.clear();
  kept.reserve(subject.size() + 1);
  const std::size_t n = subject.size();
  const double firstSide = cross(a, b, subject[0]);
  double sideP = firstSide;
  for (std::size_t i = 0; i < n; ++i) {
    const Point p = subject[i];
    const Point q = subject[i + 1 == n ? 0 : i + 1];
    const double sideQ = i + 1 == n ? firstSide : cross(a, b, q);
    if (sideP >= 0.0) {
      kept.push_back(p);
    }
    if ((sideP >= 0.0) != (sideQ >= 0.0)) {
      const double t = sideP / (sideP - sideQ);
      kept.push_back({float(p.x + t * (double(q.x) - p.x)), float(p.y + t * (double(q.y) - p.y))});
    }
    sideP = sideQ;
  }
}

bool leftOfOrOn(const Polygon& subject, Point a, Point b) {
  for (const Point& p : subject) {
    if (cross(a, b, p) < 0.0) {
      return false;
    }
  }
  return true;
}

}  // namespace

Polygon clipToConvex(Polygon subject, const Polygon& clip) {
  // Each cut is made into a scratch buffer and copied back, so the subject's own storage (the
  // cuts reserve room for the points clipping adds) becomes the result without a new allocation.
  thread_local Polygon kept;
  for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
    const Point a = clip[i];
    const Point b = clip[i + 1 == clip.size() ? 0 : i + 1];
    if (!leftOfOrOn(subject, a, b)) {  // most cells lie wholly inside most edges' lines
      keepLeftOf(subject, a, b, kept);
      subject.assign(kept.begin(), kept.end());
    }
  }
  return subject;
}

}  // namespace sg::geometry
