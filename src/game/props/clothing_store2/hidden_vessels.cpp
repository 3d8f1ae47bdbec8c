/*
 * Open and Close flip one flag, apply it through SwitchSofaFun, and then call OnOpened or OnClosed
 * for the effects of a real change. Init_DoneData applies the stored flag without those hooks, so
 * a box that loads open does not sparkle. The box and the curtain extend both paths, running the
 * shared part first.
 */
#include "game/props/clothing_store2/hidden_vessels.h"

#include <array>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(cs2_OpenClose);
DEFINE_TYPE(cs2_BoxWithVesselSaveData);
DEFINE_TYPE(cs2_BoxWithVessel);
DEFINE_TYPE(cs2_ChuangLianSaveData);
DEFINE_TYPE(cs2_ChuangLian);

namespace {

constexpr int kSparkleEffect = 2028;
constexpr std::string_view kOpenAnim = "kai", kCloseAnim = "guan";
constexpr std::string_view kSpecialPicture = "fuzhuangdian1_49";
constexpr std::array<std::string_view, 3> kBoxesWithSpecial{"boxVessel0", "boxVessel0 (1)", "boxVessel0 (2)"};

}  // namespace

// What both share

void cs2_OpenClose::InitAll() {
  Base::InitAll();
  if (openBtn) openBtn->onClick.Add(this, &cs2_OpenClose::Open);
  if (closeBtn) closeBtn->onClick.Add(this, &cs2_OpenClose::Close);
}

void cs2_OpenClose::Init_DoneData() {
  Base::Init_DoneData();
  ApplyCommon();
}

void cs2_OpenClose::Open() {
  // A repeated call changes nothing, so the effects are not played twice.
  if (isOpen) return;
  isOpen = true;
  SwitchSofaFun();
  OnOpened();
}

void cs2_OpenClose::Close() {
  if (!isOpen) return;
  isOpen = false;
  SwitchSofaFun();
  OnClosed();
}

void cs2_OpenClose::SwitchSofaFun() { ApplyCommon(); }

// Just one button answers at a time. Goods are switched one by one as they lie inside at this
// moment, so this must run again after each change of isOpen.
void cs2_OpenClose::ApplyCommon() {
  if (openBtn) openBtn->canClick = !isOpen;
  if (closeBtn) closeBtn->canClick = isOpen;
  if (_vessel) {
    _vessel->SetVesselCanUse(isOpen);
    for (const Ref<Goods>& goods : _vessel->GoodsInside()) {
      if (goods) goods->SetCanTouch(isOpen);
    }
  }
  if (openBtn) openBtn->node().SetActive(!isOpen);
}

// The box

void cs2_BoxWithVessel::Init_DoneData() {
  Base::Init_DoneData();
  ShowSpecial();
}

void cs2_BoxWithVessel::SwitchSofaFun() {
  Base::SwitchSofaFun();
  ShowSpecial();
}

void cs2_BoxWithVessel::OnOpened() { SpawnManager::CreateObject_Temp(kSparkleEffect, {}, pos()); }

Ref<SpriteRenderer> cs2_BoxWithVessel::specialSp() {
  // The flag records that the search was made, even when it found nothing, so a box without the
  // picture does not search again.
  if (!specialLookedFor) {
    specialLookedFor = true;
    if (std::ranges::find(kBoxesWithSpecial, node().Name()) != kBoxesWithSpecial.end()) {
      _specialSp = FindChild<SpriteRenderer>(node(), kSpecialPicture);
    }
  }
  return _specialSp;
}

void cs2_BoxWithVessel::ShowSpecial() {
  if (const Ref<SpriteRenderer> special = specialSp()) special->node().SetActive(isOpen);
}

// The curtain

void cs2_ChuangLian::Init_DoneData() {
  Base::Init_DoneData();
  if (sk) sk->Play(isOpen ? kOpenAnim : kCloseAnim);
  ShowHidden(isOpen);
}

void cs2_ChuangLian::SwitchSofaFun() {
  Base::SwitchSofaFun();
  // A reveal still waiting has to be stopped first. Opened at 0 s and shut at 0.3 s, the curtain
  // would otherwise show its objects at 0.6 s while closed.
  reveal.Stop();
  if (!isOpen) return ShowHidden(false);
  reveal = ThisDelayCall(this, kDrawBackSeconds, [this] { ShowHidden(true); });
}

void cs2_ChuangLian::OnOpened() {
  if (sk) sk->Play(kOpenAnim);
}

void cs2_ChuangLian::OnClosed() {
  if (sk) sk->Play(kCloseAnim);
}

void cs2_ChuangLian::ShowHidden(bool shown) {
  for (const Ref<Node>& object : hideObjs) {
    if (object) object->SetActive(shown);
  }
}

}  // namespace tt
