/*
 * Chooses a collider by runtime type: a touch item's answer is final, and anything else must be a
 * Component.
 */
#include "game/touch/drag_hit_tar.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/touch/touch_sign.h"

namespace tt {

Ref<Collider> IDragHitTar::HitColl2D() {
  if (auto* item = dynamic_cast<ITouchItem*>(this)) return item->this_Coll2D();
  return dynamic_cast<Component&>(*this).node().Get<Collider>();
}

}  // namespace tt
