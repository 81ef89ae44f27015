/*
 * Gives each new fragment its own Explodable, set up from this object's and cut in advance.
 */
#include "game/world/ExplodableFragments.h"

#include "game/world/Explodable.h"

namespace sg {

void ExplodableFragments::OnFragmentsGenerated(const std::vector<Ref<GameObject>>& fragments) {
  for (const Ref<GameObject>& fragment : fragments) {
    if (!fragment) continue;
    Ref<Explodable> own = fragment->addComponent<Explodable>();
    own->shatterType = explodable->shatterType;
    own->fragmentLayer = explodable->fragmentLayer;
    own->sortingLayerName = explodable->sortingLayerName;
    own->orderInLayer = explodable->orderInLayer;
    fragment->setLayer(gameObject().layer());
    // Comes after the copying because the cut reads those settings; extraPoints and
    // subshatterSteps keep their default 0.
    own->fragmentInEditor();
  }
}

}  // namespace sg
