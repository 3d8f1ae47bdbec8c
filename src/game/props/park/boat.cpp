/*
 * Seats a character in a boat and sails it to the opposite shore with the camera alongside. The
 * seat clears its point and drops the sitter there. Once the boat's vessel reports an added child,
 * Boat shuts off touch and camera control and starts two moves of equal length. Arrive runs when
 * the camera's move ends, turns the boat round and gives control back.
 */
#include "game/props/park/boat.h"

#include <utility>

#include "game/characters/humanoid.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/toward.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(BoatVessel);
DEFINE_TYPE(Boat);

namespace {

constexpr std::string_view kPoint = "charaPoint";
constexpr int kPointOrder = 1000;
constexpr float kOrderPerUnit = 100;

bool FacesRight(Goods& goods) {
  // Goods without a facing count as not facing right and get no shift on the seat.
  const auto facing = Ref(goods).As<IToward>();
  return facing && facing->GetNowToward() >= 1;
}

}  // namespace

// The seat

BoatVessel::BoatVessel() {
  Mytitle = _MyTitleEnum::justCharacter;
  pointCount = 1;
  maxCount = 1;
  onlyInclude = true;
}

void BoatVessel::OnLoaded() { node().GetOrAdd<SortingGroup>(); }

void BoatVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) { CharacterSitDown(goods, true); });
  onChildRemoved_B.Add(this, [this](Goods& goods) { CharacterSitDown(goods, false); });
  for (Node* child : node().Children()) {
    if (!child->Name().starts_with(kPoint)) continue;
    // Lower points get a higher order: y = -0.5 gives 50 + 1000 = 1050, and y = 0.5 gives 950.
    child->GetOrAdd<SortingGroup>().sortingOrder =
        static_cast<int>(-kOrderPerUnit * child->LocalPosition().y) + kPointOrder;
  }
}

void BoatVessel::CharacterSitDown(Goods& goods, bool isSitDown) { SitOrStand(goods, isSitDown); }

void BoatVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // Goods that cannot sit, or a seat without this point, take the base vessel's way in.
  const Ref<Node> point = dynamic_cast<ISitChair*>(&goods) ? node().Find(kPoint) : nullptr;
  if (!point) return Base::HowDoInVessel(goods, dropPos);
  for (const Ref<Goods>& other : GoodsInside()) {
    // The newcomer may already be listed inside, so it is skipped; anybody else at the point is
    // put out to free the spot.
    if (!other || other.get() == &goods || !other->node().IsInside(*point)) continue;
    OutVessel(*other);
    OutGoodsMove(*other);
  }
  goods.node().SetParent(point);
  const Vec3 spot{FacesRight(goods) ? kFacingRightShift : 0, 0, 0};
  // The ease is changed for this drop and then put back, so the vessel's own setting survives.
  const Ease ownEase = std::exchange(putInEase, Ease::OutQuad);
  HitSth::DropAnim_Nomal(goods, HitSth::SortingGoods(this, spot, goods), this);
  putInEase = ownEase;
}

// The crossing

void Boat::Start() {
  vessel = node().Find("vessel") ? node().Find("vessel")->Get<Vessel>() : nullptr;
  if (vessel) vessel->onChildAddedFin.Add(this, &Boat::OnChildAdded);
}

void Boat::OnChildAdded(Goods&) {
  MyFlurry::LogEvent("地图游艇放人的次数");
  // Fingers are lifted before touch is shut off, so that no drag hangs through the crossing.
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);
  MoveCam::Instance().SetCanUse(false);
  sail.Kill();
  StopSailSound();
  soundId = PlaySound(SoundType::map_boat, true);

  const bool facesRight = node().LocalScale().x > 0;
  // The sign of the x scale picks the shore. Arrive flips it, so the next passenger sails back.
  const float shore = facesRight ? range.y : range.x;
  sail = Tweens::LocalMoveX(node(), shore, kSailSeconds).SetEase(Ease::Linear);
  const float parentX = node().Parent() ? node().Parent()->Position().x : 0;
  // The boat moves in its parent's space but the camera in the world: a shore at 5 under a parent
  // at 20 means 25.
  MoveCam::Instance().Move2X(MoveCam::GetClampXFun(shore + parentX), kSailSeconds, [self = Ref(this), facesRight] {
    if (self) self->Arrive(facesRight);
  });
}

void Boat::Arrive(bool wasFacingRight) {
  Vec3 scale = node().LocalScale();
  // Set from the direction sailed, not by negating, so a repeated call would not turn the boat
  // back.
  scale.x = wasFacingRight ? -std::abs(scale.x) : std::abs(scale.x);
  node().SetLocalScale(scale);
  TouchFrame::SetAllTouchCanUse(true);
  MoveCam::Instance().SetCanUse(true);
  StopSailSound();
}

// A boat disabled halfway must not leave its looping sound running.
void Boat::OnDisable() { StopSailSound(); }

void Boat::StopSailSound() {
  if (soundId > 0) StopSound(soundId);
  soundId = 0;
}

}  // namespace tt
