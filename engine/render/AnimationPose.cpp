/*
 * Turns an Animation's clock into a pose by finding the two keys around its elapsed time and
 * blending them. The search relies on keys sorted by time.
 */
#include "engine/render/AnimationPose.h"

#include <algorithm>

namespace sg {

namespace {
float mix(float a, float b, float t) { return a + (b - a) * t; }

AnimationPose poseAt(const AnimationKey& key) { return {key.scale, key.rotation, key.alpha}; }

AnimationPose mixed(const AnimationKey& a, const AnimationKey& b, float t) {
  return {{mix(a.scale.x, b.scale.x, t), mix(a.scale.y, b.scale.y, t), mix(a.scale.z, b.scale.z, t)},
          mix(a.rotation, b.rotation, t),
          mix(a.alpha, b.alpha, t)};
}
}  // namespace

AnimationPose AnimationPose::of(const GameObject& object) {
  for (const auto& animation : object.getComponents<Animation>())
    if (animation->enabled()) return sample(*animation);
  return {};
}

AnimationPose AnimationPose::sample(const Animation& animation) {
  const auto& keys = animation.keys;
  // A finished animation keeps its elapsed time above 0, so it holds its last key instead of
  // snapping back to rest.
  if (keys.empty() || (!animation.playing && animation.elapsed <= 0)) return {};
  float t = animation.elapsed;
  if (t <= keys.front().time) return poseAt(keys.front());
  auto next = std::find_if(keys.begin(), keys.end(), [t](const AnimationKey& k) { return k.time > t; });
  if (next == keys.end()) return poseAt(keys.back());
  // The front key's time is below t here, so next is past begin() and has a predecessor.
  const AnimationKey& before = *(next - 1);
  float span = next->time - before.time;
  // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.1 / 0.4 = 0.25.
  return mixed(before, *next, span > 0 ? (t - before.time) / span : 1);
}

}  // namespace sg
