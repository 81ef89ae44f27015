#pragma once

namespace sg {

/// Which cut the fragment generator makes. Scene files may also give a number outside the list,
/// which cuts nothing.
enum class ShatterType { Triangle = 0, Voronoi = 1 };

}  // namespace sg
