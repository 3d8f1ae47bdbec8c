/*
 * A rail gathers the other vessels under its stand soon after starting. CreatFloorClothes then
 * turns a garment leaving the rail into a loose one, which either drops past those vessels or goes
 * on with the dragging finger.
 */
#include "game/props/clothing_store2/garment_rail.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_const.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/wardrobe/floor_clothes.h"

namespace tt {

DEFINE_TYPE(cs2_WardrobeClothNew);

void cs2_WardrobeClothNew::Start() {
  Base::Start();
  ThisDelayCall(this, kFindNeighboursSeconds, [this] { FindNeighbours(); });
}

void cs2_WardrobeClothNew::FindNeighbours() {
  const Ref<Node> stand = node().Parent();
  if (!stand) return;
  ignoreVessels = stand->GetAllBelow<Vessel>();
  // Its own hanger is on its own node, and so goes with the name.
  std::erase_if(ignoreVessels,
                [this](const Ref<Vessel>& vessel) { return !vessel || vessel->node().Name() == node().Name(); });
}

void cs2_WardrobeClothNew::CreatFloorClothes(std::string skin, int finger) {
  const Vec3 at = finger < 0 ? pos() : startTouchPos_W;
  const Ref<FloorClothes> garment =
      SpawnManager::CreateObject(MyConst::floorClothesId, MyGlobal::activeRoom_Tf(), at).Get<FloorClothes>();
  // When the spawn gives nothing, the rail keeps its clothes, because ChangeClothes is not
  // reached.
  if (!garment) return;
  // A negative finger means that no drag is behind the call. The hanger and the neighbours must be
  // in wasInVessels before HitVessel looks for a landing place, or the garment could settle on
  // them.
  if (finger < 0) {
    garment->wasInVessels.push_back(yijiaVessel);
    garment->wasInVessels.insert(garment->wasInVessels.end(), ignoreVessels.begin(), ignoreVessels.end());
    garment->SetClothes(std::move(skin));
    const Ref<Node> dropPoint = node().Find("dropPoint");
    garment->HitVessel(Vec2(dropPoint ? dropPoint->Position() : garment->pos()));
  } else {
    garment->SetClothes(std::move(skin));
    // The same drag carries the garment on from here.
    garment->GiveToFinger(finger);
    TouchFrame::RemoveTouchItem_Up(*this, true);
  }
  ChangeClothes("");
}

}  // namespace tt
