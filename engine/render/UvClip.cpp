/*
 * Clips a polygon against the four borders of the unit texture square in turn, passing the shape
 * back and forth between two buffers and adding a vertex wherever an edge crosses a border.
 */
#include "engine/render/UvClip.h"

#include <algorithm>

namespace sg {

namespace {

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  // The bytes promote to int, so y - x may be negative; the 0.5 rounds to nearest: 10 to 20 at
  // 0.25 gives 13.
  auto mixByte = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(x + (y - x) * t + 0.5f); };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
           mixByte(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

/// Keeps the part of `in` where `inside` (a signed distance, kept when >= 0) holds.
template <class Distance>
void keep(const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out, Distance inside) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const SDL_Vertex& a = in[i];
    // Wraps round so that the edge from the last vertex to the first is cut too.
    const SDL_Vertex& b = in[(i + 1) % in.size()];
    float da = inside(a), db = inside(b);
    if (da >= 0) out.push_back(a);
    // The signs differ here, so da - db is never zero; distances 0.2 and -0.6 put the cut at t =
    // 0.25.
    if ((da >= 0) != (db >= 0)) out.push_back(between(a, b, da / (da - db)));
  }
}

}  // namespace

void clipToTexture(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch) {
  bool within = true;
  for (const SDL_Vertex& v : polygon)
    within = within && v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1;
  if (within) return;
  // Each pass reads the buffer the previous one wrote; the even number of passes leaves the result
  // in polygon.
  keep(polygon, scratch, [](const SDL_Vertex& v) { return v.tex_coord.x; });
  keep(scratch, polygon, [](const SDL_Vertex& v) { return 1 - v.tex_coord.x; });
  keep(polygon, scratch, [](const SDL_Vertex& v) { return v.tex_coord.y; });
  keep(scratch, polygon, [](const SDL_Vertex& v) { return 1 - v.tex_coord.y; });
  // Rounding may leave a coordinate a hair outside.
  for (SDL_Vertex& v : polygon) {
    v.tex_coord.x = std::min(1.0f, std::max(0.0f, v.tex_coord.x));
    v.tex_coord.y = std::min(1.0f, std::max(0.0f, v.tex_coord.y));
  }
}

}  // namespace sg
