/*
 * Decides which things the kitchen slots accept and how an accepted thing is placed. The plain
 * slots check for a marker component or a piece of the name, or turn some kinds away, and leave
 * the rest to the base vessel. The lid rest and the drink dispenser place the thing at their
 * node's first child, which must therefore exist. Both also listen to onChildAdded: the rest hides
 * the pot's other slot, and the dispenser fills the cup and runs its stream, with canadd barring a
 * second pour meanwhile.
 */
#include "game/props/home/kitchen_slots.h"

#include "game/characters/baby.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/pets.h"
#include "game/props/tev_cup.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TevChuju);
DEFINE_TYPE(TevChuju1);
DEFINE_TYPE(TevChuju2);
DEFINE_TYPE(TevChuju3);
DEFINE_TYPE(TevChuju4);
DEFINE_TYPE(TevKettle);
DEFINE_TYPE(TevShaozi);
DEFINE_TYPE(TevPotCover1);
DEFINE_TYPE(TevPotCover2);
DEFINE_TYPE(TevChujuVessel);
DEFINE_TYPE(TevChujuVessel1);
DEFINE_TYPE(TevChujuVessel2);
DEFINE_TYPE(TevChujuVessel3);
DEFINE_TYPE(TevChujuVessel4);
DEFINE_TYPE(TevKettleVessel);
DEFINE_TYPE(TevTangGuo);
DEFINE_TYPE(TevCoverVesselP1);
DEFINE_TYPE(TevCoverVesselP2);
DEFINE_TYPE(TevNoBabyPet);
DEFINE_TYPE(Vessel_FurnOnly);
DEFINE_TYPE(Kux_Vessel_Only);
DEFINE_TYPE(TevDrinkCup);
DEFINE_TYPE(TevDrinkVessel);
DEFINE_TYPE(TevWaterPool);
DEFINE_TYPE(DrinksColorImte);

namespace {

// The marker holds no data: its presence on the thing's own node is the whole answer.
template <class Marker>
bool Carries(const Goods& goods) {
  return bool(goods.node().Get<Marker>());
}

/// The stream runs down for half a second, and back up for another.
constexpr float kStreamSeconds = 0.5f;

// The text may stand anywhere in the node's name: "Cup" fits "RedCup_2" but not "cup_2".
bool NameHolds(const Goods& goods, const std::string& typeName) {
  return goods.node().Name().find(typeName) != std::string::npos;
}

}  // namespace

bool TevChujuVessel::CanInVessel(Goods& goods) { return Carries<TevChuju>(goods) && Base::CanInVessel(goods); }
bool TevChujuVessel1::CanInVessel(Goods& goods) { return Carries<TevChuju1>(goods) && Base::CanInVessel(goods); }
bool TevChujuVessel2::CanInVessel(Goods& goods) { return Carries<TevChuju2>(goods) && Base::CanInVessel(goods); }
bool TevChujuVessel3::CanInVessel(Goods& goods) { return Carries<TevChuju3>(goods) && Base::CanInVessel(goods); }
bool TevChujuVessel4::CanInVessel(Goods& goods) { return Carries<TevChuju4>(goods) && Base::CanInVessel(goods); }
bool TevKettleVessel::CanInVessel(Goods& goods) { return Carries<TevKettle>(goods) && Base::CanInVessel(goods); }
bool TevTangGuo::CanInVessel(Goods& goods) { return Carries<TevShaozi>(goods) && Base::CanInVessel(goods); }

// The lid rests

void TevCoverVesselP1::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &TevCoverVesselP1::Shut);
}

void TevCoverVesselP1::OnCollect() {
  Base::OnCollect();
  onChildAdded.RemoveAll(this);
}

bool TevCoverVesselP1::CanInVessel(Goods& goods) { return IsItsLid(goods); }
bool TevCoverVesselP1::IsItsLid(Goods& goods) const { return Carries<TevPotCover1>(goods); }
// The one step in which the two lid rests differ. The inherited CanInVessel calls it virtually, so
// hiding and placing work the same for both kinds.
bool TevCoverVesselP2::IsItsLid(Goods& goods) const { return Carries<TevPotCover2>(goods); }

bool TevCoverVesselP1::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // Shut only switches the slot off, so running it both here and from onChildAdded gives the same
  // result.
  Shut(goods);
  return true;
}

void TevCoverVesselP1::Shut(Goods&) {
  if (hidevessel) hidevessel->node().SetActive(false);
}

void TevCoverVesselP1::OutVessel(Goods& goods) {
  if (hidevessel) hidevessel->node().SetActive(true);
  Base::OutVessel(goods);
}

void TevCoverVesselP1::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  // A tween still running on the lid could move or scale it away from the values set below, so it
  // is ended first.
  goods.KillTweens();
  const Vec3 rest = node().Child(0).Position();
  goods.SetPos(rest);
  goods.SetLocalScale(Vec3(1));
  SpawnManager::CreatEffect(EffectBaseIdType::unlockStar, MyGlobal::activeRoom_Tf(), rest);
}

// The rest

bool TevNoBabyPet::CanInVessel(Goods& goods) {
  if (goods.node().Get<Ho_Baby>() || goods.node().Get<Ho_Pet>()) return false;
  return Base::CanInVessel(goods);
}

bool Vessel_FurnOnly::CanInVessel(Goods& goods) { return NameHolds(goods, TypeName) && Base::CanInVessel(goods); }

bool Kux_Vessel_Only::CanInVessel(Goods& goods) { return NameHolds(goods, TypeName) && Base::CanInVessel(goods); }

void Kux_Vessel_Only::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  if (sound != SoundType{}) PlaySound(sound);
  const Ref<Node> wpoint = goods.node().Find("wpoint");
  // "wpoint" counts only in a slot for one: with a maxCount of 2 it is passed over and "rotitem"
  // is looked for instead.
  if (maxCount == 1 && wpoint) return HitSth::DropAnim_Nomal(goods, wpoint->LocalPosition(), this);
  const Ref<Node> rotitem = goods.node().Find("rotitem");
  if (!rotitem) return Base::HowDoInVessel(goods, dropPos);
  // The world position is kept through the change of parent, so the localPos read next is the
  // place where the thing already was, as seen from the slot, and the drop ends there.
  goods.node().SetParent(node(), Keep::World);
  HitSth::DropAnim_Nomal(goods, goods.localPos(), this);
  // The thing is already a child here and counts itself: as the third child it gets order 3.
  goods.SetThisSortingOrder(static_cast<int>(node().Children().size()));
  // A turn still in progress would overwrite the angle set next.
  goods.rotateTween.Kill();
  goods.SetLocalAngle(rotitem->LocalAngles());
}

// The drink dispenser

void TevDrinkVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &TevDrinkVessel::Pour);
}

bool TevDrinkVessel::CanInVessel(Goods& goods) {
  // Its own cup, and the haunted street's.
  const bool isItsCup = goods.node().Get<TevDrinkCup>() || goods.node().Get<TevCup>();
  return isItsCup && Base::CanInVessel(goods);
}

void TevDrinkVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  goods.KillTweens();
  const Vec3 spout = node().Child(0).Position();
  goods.SetPos(spout);
  goods.SetLocalScale(Vec3(1));
  // A small sparkle: our change-of-clothes puff would hide the cup.
  SpawnManager::CreatEffect(EffectBaseIdType::buLing, MyGlobal::activeRoom_Tf(), spout);
}

void TevDrinkVessel::Pour(Goods& goods) {
  const Ref<Cup> cup = goods.node().Get<Cup>();
  if (!canadd || !cup) return;
  // Stays false until the stream has run down and back up, 0.5 + 0.5 = 1 second. Without a water
  // node there is no tween to set it again, so that branch does so at once.
  canadd = false;
  cup->ChangeCupState(ColorName);
  if (!water) {
    canadd = true;
    return;
  }
  scalet.Kill();
  scalet = Tweens::ScaleY(*water, 1, kStreamSeconds).OnComplete(this, [this] {
    // Starts only when the way down is complete, and takes over scalet, so that a later Kill
    // reaches this half too.
    scalet = Tweens::ScaleY(*water, 0, kStreamSeconds).OnComplete(this, [this] { canadd = true; });
  });
}

}  // namespace tt
