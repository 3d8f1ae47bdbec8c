/*
 * Makes the clothing shop's props react to what is put on them or tapped. The skateboard is shared
 * by two components: `Huaban_Vessel` decides who may ride and lets the picture follow the rider's
 * bone, while `Cloth_Huaban` listens to the vessel and the toy to limit where a ridden board can
 * be dropped. Both write `canUseVessel`, so a change to one must be checked against the other. The
 * light seat and the curtain only pass taps on.
 */
#include "game/props/clothing/clothing_props.h"

#include "engine/skeleton/bone_follower.h"
#include "game/characters/baby.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/anim_names.h"
#include "game/goods/goods.h"
#include "game/goods/head_wear.h"
#include "game/goods/performer.h"
#include "game/goods/toys.h"
#include "game/props/open_light.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(Huaban_Vessel);
DEFINE_TYPE(Cloth_Huaban);
DEFINE_TYPE(TouShi_Vessel);
DEFINE_TYPE(Vessel_Light);
DEFINE_TYPE(Qob_BuLianPieceCollectTool);

namespace {

/// Drop targets of a toy that lies on the floor: the ground, a ground vessel, a rock.
constexpr size_t kFloorTargets = 3;
constexpr std::string_view kBookPiece = "ClothingShopPiece7";

bool IsTownsperson(Goods& goods) { return bool(Ref(goods).As<ITownsperson>()); }

}  // namespace

// The skateboard

Huaban_Vessel::Huaban_Vessel() {
  interType = InterType::vessel_skateboards;
  Mytitle = _MyTitleEnum::justCharacter;
}

void Huaban_Vessel::InitAll() {
  Base::InitAll();
  Mytitle = _MyTitleEnum::justCharacter;
  if (!skateboards_boneFollow) return;
  // Must be read before `StopFollowing`, which writes it back to the board.
  boneFollowDefLPos = skateboards_boneFollow->node().LocalPosition();
  StopFollowing();
  onPlayAnim.Add(this, &Huaban_Vessel::OnRidingMotion);
}

bool Huaban_Vessel::CanInVessel(Goods& goods) {
  // A board put up on a shelf or a seat is no board to ride until somebody takes it down again.
  const Ref<Goods> board = node().Parent() ? node().Parent()->Get<Goods>() : nullptr;
  // Titles are compared by their order in the enum: whatever comes after `rock` counts as a place
  // where the board is put up. The refusal also clears `canUseVessel`, which then stays off until
  // it is set again, as `Cloth_Huaban` does when the board is let go.
  if (board && board->parentVessel && board->parentVessel->Mytitle > _MyTitleEnum::rock) {
    canUseVessel = false;
    return false;
  }
  // A baby is judged here alone and skips the base's check.
  if (Ref(goods).Is<Ho_Baby>()) return IsActive() && canUseVessel;
  return Base::CanInVessel(goods);
}

void Huaban_Vessel::OnChildRemoved(Goods& goods) {
  // A rider may leave in mid-motion, so the picture is put back without waiting for the motion's
  // end.
  StopFollowing();
  Base::OnChildRemoved(goods);
}

void Huaban_Vessel::OnRidingMotion(const std::string& animName, const std::string& eventName) {
  // Animations that are not among the motions of this `interType` leave the picture alone.
  if (!FindMotion(interType, animName)) return;
  if (eventName == kMotionStart) {
    for (const Ref<Goods>& rider : childGoodss) {
      const Ref<Performer> performer = rider.As<Performer>();
      if (!IsTownsperson(*rider) || !performer || !performer->skAnim) continue;
      skateboards_boneFollow->SetEnabled(true);
      // The bone's name stays as set on the follower; only the skeleton changes, to that of the
      // first townsperson who has one.
      skateboards_boneFollow->Follow(performer->skAnim, skateboards_boneFollow->BoneName());
      return;
    }
  } else if (eventName == kMotionEnd) {
    StopFollowing();
  }
}

void Huaban_Vessel::StopFollowing() {
  if (!skateboards_boneFollow) return;
  skateboards_boneFollow->SetEnabled(false);
  Node& board = skateboards_boneFollow->node();
  // Only the position was remembered; angles and scale go back to 0 and 1.
  board.SetLocalPosition(boneFollowDefLPos);
  board.SetLocalAngles(Vec3(0));
  board.SetLocalScale(Vec3(1));
}

void Cloth_Huaban::Start() {
  vessel = node().Get<Vessel>();
  huaban = node().GetAbove<Toys>();
  if (!vessel || !huaban) return;
  vessel->onChildAdded.Add(this, &Cloth_Huaban::OnChlid);
  vessel->onChildRemoved.Add(this, &Cloth_Huaban::OnRemove);
  huaban->onTouchDown.Add(this, [this] {
    if (MyTitleEnums.empty()) Init_Done();
    vessel->canUseVessel = false;
  });
  huaban->onTouchUp.Add(this, [this] { vessel->canUseVessel = true; });
  // The full list has to be copied before the loop below, since `OnChlid` shortens the toy's own.
  Init_Done();
  // Riders already aboard were added before the handlers were attached, so they are handled here.
  for (const Ref<Goods>& rider : vessel->GoodsInside()) OnChlid(*rider);
}

void Cloth_Huaban::Init_Done() {
  // Copied only while empty: a later copy could take the shortened list for the authored one.
  if (MyTitleEnums.empty()) MyTitleEnums = huaban->hitTitles;
}

void Cloth_Huaban::OnChlid(Goods&) {
  if (MyTitleEnums.empty()) Init_Done();
  // Five targets become the first three; a list of three or fewer stays as it is.
  if (huaban->hitTitles.size() > kFloorTargets) huaban->hitTitles.resize(kFloorTargets);
}

void Cloth_Huaban::OnRemove(Goods&) {
  // The full list comes back only when the last rider is off. One of three or fewer was never cut,
  // so there is nothing to restore.
  if (!vessel->childGoodss.empty() || MyTitleEnums.size() <= kFloorTargets) return;
  huaban->hitTitles = MyTitleEnums;
}

// The display head

bool TouShi_Vessel::CanInVessel(Goods& goods) { return Ref(goods).Is<TouShi>() && Base::CanInVessel(goods); }

void TouShi_Vessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<TouShi> headWear = Ref(goods).As<TouShi>();
  if (!headWear || !headWear->IsKind(TouShiEnum::mouthMask) || node().Children().empty()) {
    return Base::HowDoInVessel(goods, dropPos);
  }
  PlaySound(SoundType::changeToushi);
  // A move still under way would carry the mask off the place it is given next.
  goods.KillMoveTweens();
  goods.SetLocalPos(node().Children().front()->LocalPosition());
}

// The light seat

void Vessel_Light::Start() {
  Base::Start();
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>()) {
    button->onTouchClick.Add(this, &Vessel_Light::Switch);
  }
  if (const Ref<Vessel> seat = node().Get<Vessel>()) {
    seat->onChildAdded.Add(this, [this](Goods& goods) {
      if (IsTownsperson(goods)) Switch();
    });
  }
}

void Vessel_Light::Switch() {
  // Raises the lamp's own tap event, so whatever is hooked to a tap on the lamp runs here too.
  if (lightItem) lightItem->onTouchClick();
}

// The curtain

void Qob_BuLianPieceCollectTool::Start() {
  // Either button may be missing; the other still works.
  for (const Ref<MyCollButton>& button : {closeBtn, openBtn}) {
    if (button) button->onTouchClick.Add(this, &Qob_BuLianPieceCollectTool::Offer);
  }
}

void Qob_BuLianPieceCollectTool::Offer() {
  DontDestory::CollectFurniturePiece(std::string(kBookPiece), node().Position());
}

}  // namespace tt
