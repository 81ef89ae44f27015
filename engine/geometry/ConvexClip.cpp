#include "engine/geometry/ConvexClip.h"

namespace sg::geometry {
namespace {

// Keeps the part of `subject` on the left of the line from a to b, in `kept`.
void keepLeftOf(const Polygon& subject, Point a, Point b, Polygon& kept) {
    kept.clear();
    kept.reserve(subject.size() + 1);
    for (std::size_t i = 0; i < subject.size(); ++i) {
        const Point p = subject[i];
        const Point q = subject[(i + 1) % subject.size()];
        const double sideP = cross(a, b, p);
        const double sideQ = cross(a, b, q);
        if (sideP >= 0.0) {
            kept.push_back(p);
        }
        if ((sideP >= 0.0) != (sideQ >= 0.0)) {
            const double t = sideP / (sideP - sideQ);
            kept.push_back({float(p.x + t * (double(q.x) - p.x)), float(p.y + t * (double(q.y) - p.y))});
        }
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

} // namespace

Polygon clipToConvex(const Polygon& subject, const Polygon& clip) {
    Polygon result = subject;
    Polygon kept;
    for (std::size_t i = 0; i < clip.size() && !result.empty(); ++i) {
        const Point a = clip[i];
        const Point b = clip[(i + 1) % clip.size()];
        if (!leftOfOrOn(result, a, b)) { // most cells lie wholly inside most edges' lines
            keepLeftOf(result, a, b, kept);
            std::swap(result, kept);
        }
    }
    return result;
}

} // namespace sg::geometry
