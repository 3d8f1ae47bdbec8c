#include "game/props/home/rocker.h"

#include "engine/skeleton/skeleton.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Furn_yaoyy);

void Furn_yaoyy::Start() {
  vessel = node().Get<Vessel>();
  if (vessel) {
    vessel->onChildAdded.Add(this, [this](Goods&) { Show(true); });
    vessel->onChildRemoved.Add(this, [this](Goods&) { Show(!vessel->childGoodss.empty()); });
  }
  // Whoever was in it when the place was saved rocks on.
  Show(vessel && !vessel->childGoodss.empty());
}

void Furn_yaoyy::Show(bool isInUse) {
  for (const Ref<Skeleton>& motion : {ani1, ani2}) {
    if (motion) motion->Play(isInUse ? "dong" : "moren", isInUse);
  }
}

}  // namespace tt
