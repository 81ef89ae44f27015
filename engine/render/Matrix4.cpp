#include <cmath>
#include <numbers>

#include "game/platform/drawing.h"

namespace sg {

Matrix4 Matrix4::trs(Vec3 t, float degrees, Vec3 s) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), n = std::sin(r);
  // Column-major: columns are the images of the x, y and z axes, then the translation.
  return {{c * s.x, n * s.x, 0, 0,   //
           -n * s.y, c * s.y, 0, 0,  //
           0, 0, s.z, 0,             //
           t.x, t.y, t.z, 1}};
}

}  // namespace sg
