/*
 * Plays a door where visitors call and leave gifts, and a fountain whose jets are switched by a
 * tap. At the door a tap rings the bell, the bell's end opens the door, and a random visitor walks
 * up; the next tap shuts the door and scatters that visitor's gifts. Animation and tween endings
 * carry each sequence on, and `canclick` holds off further taps meanwhile. The fountain passes its
 * open state to its jets, which report back when their animation is done.
 */
#include "game/places/halloween/halloween_door.h"

#include "engine/core/random.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(HallowenNpc);
DEFINE_TYPE(HallowenPenquan);
DEFINE_TYPE(HallowenPenquanItem);

namespace {

/// The bell rings at twice its speed; a visitor's walk takes a second.
constexpr float kRingSpeed = 2, kWalkSeconds = 1;
// Must match the number of lists in `allcreateid` and the gift pictures, which run from tgt1 to
// tgt6.
constexpr int kGiftSets = 6;
constexpr std::string_view kGiftSlot = "kaimenliwu";

}  // namespace

void HallowenNpc::Start() {
  // These are pointers to the lists, in the order that `chose` counts them.
  allcreateid = {&createid, &createid1, &createid2, &createid3, &createid4, &createid5};
  if (coll) coll->onTouchClick.Add(this, &HallowenNpc::TouchClick);
  if (ring) ring->onComplete.Add(this, &HallowenNpc::RingEnd);
  if (door) door->onComplete.Add(this, &HallowenNpc::DoorEnd);
  HideVisitors();
}

void HallowenNpc::OnDestroy() {
  if (coll) coll->onTouchClick.RemoveAll(this);
  if (ring) ring->onComplete.RemoveAll(this);
  if (door) door->onComplete.RemoveAll(this);
  // The walk's completion handler uses this object, so the walk must not outlive it.
  movet.Kill();
}

void HallowenNpc::HideVisitors() {
  for (const Ref<Skeleton>& visitor : skeletonAnimations) {
    if (visitor) visitor->node().SetActive(false);
  }
}

// `isclose` decides what a tap means: ring when shut, or send the visitor off when open. The lock
// set here is released at the end of the walk, or earlier where there is nobody to walk.
void HallowenNpc::TouchClick() {
  if (!canclick) return;
  canclick = false;
  if (isclose) {
    HideVisitors();
    PlaySound(SoundType::doorbell);
    // Without a bell the door would never open: it opens at once.
    if (!ring) return Open();
    ring->Play("dian").SetTimeScale(kRingSpeed);
    return;
  }
  if (spine) spine->node().SetActive(false);
  if (door) door->Play("guan");
  PlaySound(SoundType::doorClose);
  GiveGifts();
}

void HallowenNpc::GiveGifts() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  // `chose` was drawn when the door opened. Without a valid set, a place or both corner points,
  // nothing is given.
  if (chose < 0 || chose >= static_cast<int>(allcreateid.size()) || !place || !ld || !ru) return;
  for (const int id : *allcreateid[chose]) {
    const std::vector<GoData> made = SpawnManager::CreateNestObject(id, place);
    const Ref<Goods> goods = made.empty() ? Ref<Goods>() : made.front().Get<Goods>();
    if (!goods) continue;
    const Vec3 low = ld->Position(), high = ru->Position();
    // A random spot in the rectangle between the two corners; the depth comes from `ld`.
    goods->node().SetPosition(Vec3(Random::Range(low.x, high.x), Random::Range(low.y, high.y), low.z));
    SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, place, goods->node().Position());
    goods->HitVessel();
    goods->node().SetLocalScale(Vec3(1));
  }
}

void HallowenNpc::RingEnd(TrackEntry& entry) {
  // The event reports whichever animation has ended, so the name is checked to let only the ring
  // open the door.
  if (entry.Name() != "dian") return;
  ring->Loop("moren");
  Open();
}

void HallowenNpc::Open() {
  isclose = false;
  if (door) door->Play("kai");
  PlaySound(SoundType::doorOpen);
  if (skeletonAnimations.empty()) {
    canclick = true;
    return;
  }
  spine = Random::Pick(skeletonAnimations);
  chose = Random::Range(0, kGiftSets);
  if (spine) {
    spine->Loop("qiaomen");
    spine->node().SetActive(true);
    // `chose` counts from 0 and the pictures from 1: a draw of 2 shows tgt3, and GiveGifts then
    // hands out `createid2`, the third list.
    if (const Ref<Slot> slot = spine->FindSlot(kGiftSlot)) slot->Show("tgt" + std::to_string(chose + 1));
  }
  if (ring && !needheed) ring->node().SetActive(false);
  const Ref<Node> from = Random::Chance(0.5f) ? up : left;
  // With no walk there is no completion to release the lock, so it is released here.
  if (!spine || !from || !end) {
    canclick = true;
    return;
  }
  spine->node().SetPosition(from->Position());
  movet = Tweens::Move(spine->node(), end->Position(), kWalkSeconds).OnComplete(this, [this] {
    canclick = true;
    PlaySound(SoundType::knock);
  });
}

void HallowenNpc::DoorEnd(TrackEntry& entry) {
  if (entry.Name() != "guan") return;
  if (ring) ring->node().SetActive(true);
  // Only now does a tap mean ringing again, once the closing animation has played out.
  isclose = true;
  if (!spine || !left) {
    canclick = true;
    return;
  }
  movet = Tweens::Move(spine->node(), left->Position(), kWalkSeconds).OnComplete(this, [this] { canclick = true; });
}

void HallowenPenquan::Start() {
  Base::Start();
  onTouchClick.Add(this, &HallowenPenquan::TouchClick);
}

void HallowenPenquan::OnDele() {
  onTouchClick.RemoveAll(this);
  Base::OnDele();
}

void HallowenPenquan::TouchClick() {
  if (!canclick) return;
  canclick = false;
  isopen = !isopen;
  PlaySound(isopen ? SoundType::splash : SoundType::drain);
  // The jets get the new state, not a toggle of their own, so they cannot drift apart.
  for (const Ref<HallowenPenquanItem>& jet : waters) {
    if (jet) jet->ShowOrClose(isopen);
  }
  // With no jets there is nothing to wait for.
  if (waters.empty()) canclick = true;
}

void HallowenPenquanItem::OnLoaded() {
  if (!spine) spine = node().Get<Skeleton>();
  // Hooking twice would run AniEnd twice for each animation and report the jet twice.
  if (spine && !isHooked) {
    isHooked = true;
    spine->onComplete.Add(this, &HallowenPenquanItem::AniEnd);
  }
}

void HallowenPenquanItem::ShowOrClose(bool show) {
  if (!spine) return;
  if (show) {
    // The node must be active before its animation can be seen. Hiding goes the other way round:
    // the animation plays first and AniEnd switches the node off.
    node().SetActive(true);
    spine->Play("chuxian");
  } else {
    spine->Play("xiaoshi");
  }
}

void HallowenPenquanItem::AniEnd(TrackEntry& entry) {
  if (entry.Name() == "chuxian") {
    spine->Loop("moren");
  } else if (entry.Name() == "xiaoshi") {
    node().SetActive(false);
  } else {
    // The idle animation ending is no answer to a tap, so it is not reported.
    return;
  }
  if (hallowenPenquan) hallowenPenquan->JetDone();
}

}  // namespace tt
