#include "game/props/park/surprises.h"

#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(HWGiftBox);
DEFINE_TYPE(ShellV);

namespace {

Ref<Vessel> VesselBelow(Node& node) {
  const Ref<Node> found = node.Find("vessel");
  return found ? found->Get<Vessel>() : nullptr;
}

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

/// Where a gift of that size may stand in a box of that inside: anywhere across it, if it fits, with its top no
/// higher than a little above the rim.
float RandomX(float width, float boxWidth) {
  if (width > boxWidth) return 0;
  const float room = (boxWidth - width) / 2;
  return Random::Range(-room, room);
}

}  // namespace

// The gift box

void HWGiftBox::InitAll() {
  Base::InitAll();
  folded = node().Find("folded");
  cover = node().Find("folded/cover");
  defaultView = node().Find("folded/default");
  effect = node().Find("effect");
  vessel = VesselBelow(node());

  const GiftBoxStatus* stored = SaveManager::DataInfo().hwGiftBoxes.Find(boxId);
  status = stored ? *stored : GiftBoxStatus::Folded;
  if (vessel) vessel->onChildRemoved.Add(this, &HWGiftBox::OnGiftTaken);

  switch (status) {
    case GiftBoxStatus::UnFolded:
      // It stands open; its gifts come back with the place's goods.
      SetCanTouch(false);
      SetActive(defaultView, false);
      SetActive(cover, false);
      break;
    case GiftBoxStatus::Picked:
      node().SetActive(false);
      break;
    case GiftBoxStatus::Folded:
      Shake();
      break;
  }
  onTouchClick.Add(this, &HWGiftBox::Open);
  EventManager::Register(EventID::SaveRoomData_Before, this, &HWGiftBox::OnBeforeSave);
}

void HWGiftBox::Shake() {
  if (!folded) return;
  shaking = Tweens::ShakeScale(*folded, kShake, kShakeSeconds, kShakeVibrato).SetDelay(kShakePause).SetLoops(-1);
}

void HWGiftBox::Open() {
  if (status != GiftBoxStatus::Folded) return;
  shaking.Kill();
  if (folded) folded->SetLocalScale(Vec3(1));
  status = GiftBoxStatus::UnFolded;
  SetCanTouch(false);
  SetActive(defaultView, false);
  if (cover) {
    Tweens::LocalRotate(*cover, {0, 0, kCoverAngle}, kCoverSeconds);
    Tweens::LocalMove(*cover, kCoverTo, kCoverSeconds);
    if (const Ref<SpriteRenderer> picture = cover->Get<SpriteRenderer>()) {
      Tweens::Fade(*picture, 0, kCoverFadeSeconds).SetDelay(kCoverSeconds);
    }
  }
  static const std::map<std::string, std::string, std::less<>> kEvents{
      {"hwgb_1", "二哈家门口万圣节礼盒的点击次数"},
      {"hwgb_2", "兔子家门口万圣节礼盒的点击次数"},
      {"hwgb_3", "橘猫家门口万圣节礼盒的点击次数"},
  };
  if (const auto event = kEvents.find(boxId); event != kEvents.end()) MyFlurry::LogEvent(event->second);
  SetActive(effect, true);
  SpawnGifts();
}

// Straight in, with no landing and none of the vessel's own handlers.
void HWGiftBox::SpawnGifts() {
  if (!vessel) return;
  for (const int id : objIds) {
    const Ref<Goods> gift = SpawnManager::CreateObject(id, Ref(vessel->node())).Get<Goods>();
    if (!gift) continue;
    const Vec2 size = gift->size;
    const float top = thisSize.y + kAboveRim;
    const Vec3 spot{RandomX(size.x, thisSize.x), size.y > top ? 0 : top - size.y, gift->localPos().z};
    // Drawn, and so touched, in front of the box's inside, as whatever lies in a vessel is.
    gift->SetLocalPos(HitSth::SortingGoods(vessel, spot, *gift));
    gift->parentVessel = vessel;
    vessel->childGoodss.emplace_back(gift);
    gift->wasInVessels.emplace_back(vessel);
  }
}

// Only an open box can be emptied of its gifts. A shut one still holds them, unspawned, so whatever the child put in
// and took out again (a baby, a character, a cup) leaves it shut and shaking. An open one goes once nothing is left
// in it: not while her own things still lie among the last of the gifts, which would be hidden with it.
void HWGiftBox::OnGiftTaken(Goods&) {
  if (status != GiftBoxStatus::UnFolded || !vessel || !vessel->childGoodss.empty()) return;
  status = GiftBoxStatus::Picked;
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, MyGlobal::activeRoom_Tf(),
                            node().Position() + Vec3(0, kPuffHeight, 0));
  node().SetActive(false);
}

void HWGiftBox::OnBeforeSave() {
  SaveManager::DataInfo().hwGiftBoxes[boxId] = status;
  SaveManager::SaveMyDataInfo();
}

void HWGiftBox::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::SaveRoomData_Before, this);
}

void HWGiftBox::OnDestroy() { EventManager::UnRegister(EventID::SaveRoomData_Before, this); }

// The shell

void ShellV::InitAll() {
  Base::InitAll();
  closed = node().Find("Closed");
  opened = node().Find("Opened");
  vessel = VesselBelow(node());
  if (const Ref<MyCollButton> button = closed ? closed->Get<MyCollButton>() : nullptr) {
    button->onTouchClick.Add(this, [this] { SetOpened(true); });
  }
  if (const Ref<MyCollButton> button = opened ? opened->Get<MyCollButton>() : nullptr) {
    button->onTouchClick.Add(this, [this] { SetOpened(false); });
  }
  SetOpened(false);
  ids.clear();
  point = vessel && vessel->node().ChildCount() > 0 ? Ref(vessel->node().Child(0)) : nullptr;
}

// A prize left inside stays there, hidden while the shell is shut, and no other is offered until it is taken.
void ShellV::SetOpened(bool isOpen) {
  SetActive(opened, isOpen);
  SetActive(closed, !isOpen);
  if (vessel) vessel->node().SetActive(isOpen);
  if (isOpen && vessel && vessel->childGoodss.empty()) OfferPrize();
}

void ShellV::OfferPrize() {
  if (ids.empty()) {
    ids = prizes;
    Random::Shuffle(ids);
  }
  if (ids.empty()) return;
  const Vec3 at = point ? point->Position() : vessel->node().Position();
  const int id = ids.front();
  ids.erase(ids.begin());
  if (const Ref<Goods> prize = SpawnManager::CreateObject(id, Ref(vessel->node()), at).Get<Goods>()) {
    vessel->InVessel(*prize);
  }
}

}  // namespace tt
