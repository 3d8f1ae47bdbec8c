#include "game/places/coffee_shop/fruit_set.h"

#include "engine/render/particle_system.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/util/delay.h"
#include "game/decoration/furniture.h"
#include "game/props/open_close.h"
#include "game/props/pets.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(Qob_NoBabyShelfVessel);
DEFINE_TYPE(Qob_SpineBorderTool);
DEFINE_TYPE(Qob_TrashFurniture);
DEFINE_TYPE(Qob_XiYiJiTool);
DEFINE_TYPE(Qob_YuGangBubble);
DEFINE_TYPE(Qob_YuGangHuaSaLiner);

namespace {

constexpr float kWashSeconds = 5;

}  // namespace

// The shelf

Qob_NoBabyShelfVessel::Qob_NoBabyShelfVessel() {
  Mytitle = _MyTitleEnum::shelf;
  onlyInclude = true;
}

bool Qob_NoBabyShelfVessel::CanInVessel(Goods& goods) {
  return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods);
}

// The still picture

void Qob_SpineBorderTool::Start() {
  Base::Start();
  if (!theGround) theGround = node().GetAbove<Furniture>();
  // A piece made while the room is being arranged has its ring up before this starts.
  ShowStill(theGround && theGround->border && theGround->border->node().ActiveSelf());
  if (!theGround) return;
  theGround->onShowBorder.Add(this, [this] { ShowStill(true); });
  theGround->onHideBorder.Add(this, [this] { ShowStill(false); });
}

void Qob_SpineBorderTool::ShowStill(bool still) {
  if (sprObj) sprObj->SetActive(still);
  if (spineObj) spineObj->SetActive(!still);
}

// The bin

void Qob_TrashFurniture::InitAll() {
  Base::InitAll();
  OpenCloseGai(false);
  // It only opens: the lid shuts of itself once something has gone in, or when nothing has hovered for a while.
  if (switchBtn) switchBtn->onTouchClick.Add(this, [this] { OpenCloseGai(true); });
}

void Qob_TrashFurniture::OpenCloseGai(bool isOpen, float /*delay*/) {
  if (openGai) openGai->SetActive(isOpen);
  if (closeGai) closeGai->SetActive(!isOpen);
}

// The washing machine

void Qob_XiYiJiTool::Start() {
  Base::Start();
  theShelf->onOpenCloseShelf.Add(this, &Qob_XiYiJiTool::OnDoor);
}

void Qob_XiYiJiTool::OnDoor(bool isOpen) {
  if (isOpen) {
    if (theClosed) theClosed->SetCanTouch(true);
    return;
  }
  if (!theVessel || theVessel->childGoodss.empty()) return;
  if (theEffect) theEffect->Play();
  if (theClosed) theClosed->SetCanTouch(false);
  // Owned by the machine, so that a wash under way ends with it.
  theCor = ThisDelayCall(this, kWashSeconds, [this] {
    if (theEffect) theEffect->Stop();
    theShelf->ChangeState(true, false);
  });
}

// The tank

void Qob_YuGangBubble::Start() {
  Base::Start();
  yuGangVessel->onChildAdded.Add(this, [this](Goods& goods) {
    if (IsSwimmer(goods)) bubbleEffect->Play();
  });
  yuGangVessel->onChildRemoved.Add(this, [this](Goods& goods) { CheckSwimmers(goods); });
}

bool Qob_YuGangBubble::IsSwimmer(const Goods& goods) {
  // Townsfolk, babies and pets set it bubbling; the characters she made herself do not.
  const Node& node = goods.node();
  return node.Get<Character>() || node.Get<Ho_Baby>() || node.Get<Ho_Pet>();
}

void Qob_YuGangBubble::CheckSwimmers(const Goods& leaving) {
  for (const Ref<Goods>& goods : yuGangVessel->node().GetAllBelow<Goods>()) {
    if (goods && goods.get() != &leaving && goods->node().ActiveInHierarchy() && IsSwimmer(*goods)) return;
  }
  bubbleEffect->Stop();
}

void Qob_YuGangHuaSaLiner::Start() {
  Base::Start();
  initPos = localPos();
  onTouchDown.Add(this, [this] {
    if (Effect) Effect->SetActive(true);
  });
  onTouchUp.Add(this, &Qob_YuGangHuaSaLiner::ResumeInit);
}

void Qob_YuGangHuaSaLiner::OnTouchDragMoving() {
  const Vec3 world = touchPos_W + Vec3(offset * std::abs(localScale().x), 0);
  const Vec3 local = node().Parent()->ToLocal(world);
  SetLocalPos({std::clamp(local.x, LimitMin.x, LimitMax.x), std::clamp(local.y, LimitMin.y, LimitMax.y), local.z});
}

void Qob_YuGangHuaSaLiner::ResumeInit() {
  if (Effect) Effect->SetActive(false);
  SetLocalPos(initPos);
  if (sourceItem != -1) StopSound(sourceItem);
}

}  // namespace tt
