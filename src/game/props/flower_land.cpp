/*
 * The opening runs only from "moren", so with any other animation current, such as "kai" or
 * "moren2", watering changes nothing.
 */
#include "game/props/flower_land.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(FlowerLand);

void FlowerLand::GrownFun() {
  constexpr float kSecondsOpening = 3;
  const Ref<Skeleton> anim = node().GetBelow<Skeleton>();
  if (anim->CurrentName() != "moren") return;
  anim->Play("kai");
  anim->Queue("moren2", true, 0, kSecondsOpening);
}

}  // namespace tt
