// The fragment generator of game/platform/fragments.h, on engine/geometry's cuts.

#include "engine/services/FragmentCutter.h"

namespace sg::FragmentGenerator {

// The temporary cutter lasts for this one call, so the source's outline, picture and body are read
// afresh each time. A source that cannot be cut surfaces here as the std::invalid_argument of
// FragmentSource::read.
std::vector<Ref<GameObject>> triangleCut(const Ref<GameObject>& source, int extraPoints, int furtherPasses,
                                         const std::optional<FragmentMaterial>& material) {
  return FragmentCutter(*source, FragmentCut::Triangle, material).cut(extraPoints, furtherPasses);
}

std::vector<Ref<GameObject>> voronoiCut(const Ref<GameObject>& source, int extraPoints, int furtherPasses,
                                        const std::optional<FragmentMaterial>& material) {
  // Differs from triangleCut only in the kind, which cutParts consults at every cut.
  return FragmentCutter(*source, FragmentCut::Voronoi, material).cut(extraPoints, furtherPasses);
}

}  // namespace sg::FragmentGenerator
