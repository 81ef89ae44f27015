#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace sg {

/// Cuts a convex polygon (drawing positions with texture coordinates) to the part whose texture
/// coordinates lie in [0, 1] x [0, 1], interpolating positions and colours along each cut edge.
/// A texture that holds only part of its picture sees the rest of a mesh fall outside; that rest
/// shows nothing (the picture is clear there), and SDL refuses coordinates outside the texture.
/// `scratch` is working space kept by the caller so a frame allocates nothing.
void clipToTexture(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch);

}  // namespace sg
