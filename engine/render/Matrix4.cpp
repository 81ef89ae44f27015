#include <cmath>
#include <numbers>

#include "game/platform/drawing.h"

namespace sg {

Matrix4 Matrix4::trs(Vec3 t, float degrees, Vec3 s) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  // An unturned matrix (the interface's, every frame) needs neither call: cos(0) is 1 and sin(±0) is ±0.
  float c = r == 0 ? 1.0f : std::cos(r), n = r == 0 ? r : std::sin(r);
  // Column-major: columns are the images of the x, y and z axes, then the translation.
  return {{c * s.x, n * s.x, 0, 0,   //
           -n * s.y, c * s.y, 0, 0,  //
           0, 0, s.z, 0,             //
           t.x, t.y, t.z, 1}};
}

}  // namespace sg
