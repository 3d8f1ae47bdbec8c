/*
 * Counts down the bag's stock at each tap, makes one thing with an opening effect, and trashes the
 * toy when the stock is gone.
 */
#include "game/props/beauty/makeup_bag.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(TevHuazhuangmianBag);

void TevHuazhuangmianBag::Start() {
  if (!toys) toys = node().Get<Toys>();
  if (toys) toys->onTouchClick.Add(this, &TevHuazhuangmianBag::Click);
}

void TevHuazhuangmianBag::OnDestroy() {
  if (toys) toys->onTouchClick.RemoveAll(this);
}

void TevHuazhuangmianBag::Click() {
  // From 8, the eighth tap brings `index` to 0 and trashes the toy; later taps stop here.
  if (index <= 0 || !toys) return;
  --index;
  // Effects made with no parent outlive the place, as the prize box's do.
  SpawnManager::CreateObject_Temp(kOpenEffect, {}, toys->pos());
  const Vec3 at = createpos ? createpos->Position() : toys->pos();
  if (const Ref<Goods> made = SpawnManager::CreateObject(createid, MyGlobal::activeRoom_Tf(), at).Get<Goods>()) {
    made->SetPos(at);
    made->HitVessel();
  } else {
    Log::Error("make-up bag {} holds no goods {}", node().Name(), createid);
  }
  if (index == 0) toys->InTrash();
}

}  // namespace tt
