/*
 * Runs the restaurant's small props, mostly by wiring touch, vessel and load events to short
 * animations. Several vessels share one pattern: CanInVessel admits only goods that carry a
 * matching component and pass the base's check, and HowDoInVessel, where overridden, tweens them
 * into place. The coffee spout splits its work between two vessel events. Shadows and string loops
 * are shown and hidden through alpha, and the octopus keeps itself moving by starting the next
 * glide when one completes.
 */
#include "game/places/monster_restaurant/restaurant_props.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_CaiDanBtn);
DEFINE_TYPE(Qob_ClickChangeSpine);
DEFINE_TYPE(Qob_ChuJuToy);
DEFINE_TYPE(Qob_ChuJuVessel);
DEFINE_TYPE(Qob_DuiDieCup);
DEFINE_TYPE(Qob_DuiDieCupVessel);
DEFINE_TYPE(Qob_CoffeeVessel);
DEFINE_TYPE(Qob_GoodsShadow);
DEFINE_TYPE(Qob_GuaGouFood);
DEFINE_TYPE(Qob_GuaGouVessel);
DEFINE_TYPE(Qob_GuoGaiToy);
DEFINE_TYPE(Qob_GuoGaiVessel);
DEFINE_TYPE(Qob_HuaBiNew);
DEFINE_TYPE(Qob_HuaBiNewVessel);
DEFINE_TYPE(Qob_DaZhangYu);
DEFINE_TYPE(Qob_DianCanVessel);

namespace {

constexpr float kHangSeconds = 0.3f;
/// A tool brought up from below the rack clears its hook by this much before it drops on.
constexpr float kRackClearance = 1;
constexpr float kHookAngle = 90;
/// The octopus swims 0.3 s for each unit, after a rest of 5 to 9 whole seconds.
constexpr float kGlideSecondsPerUnit = 0.3f;
constexpr int kShortestRest = 5, kLongestRest = 9;

/// A vessel for one, that keeps its place for what it was made for.
void HoldsOne(Vessel& vessel, _MyTitleEnum kind) {
  vessel.Mytitle = kind;
  vessel.maxCount = 1;
}

}  // namespace

void Qob_CaiDanBtn::SwitchBtnFun(bool isSelect) {
  // A button without children has no highlight to switch and is left as it is.
  if (const auto children = node().Children(); !children.empty()) children.front()->SetActive(isSelect);
}

// The click-animation button

void Qob_ClickChangeSpine::Start() {
  Base::Start();
  if (!theSpine) theSpine = node().Get<Skeleton>();
  // ClickFun plays clickSound itself, so the button's own click sound is switched off when one is
  // set.
  if (clickSound != SoundType()) clickPlaySound = false;
  if (theSpine && theSpine->HasAnimation(moren)) theSpine->Loop(moren);
  onTouchClick.Add(this, &Qob_ClickChangeSpine::ClickFun);
}

// The sound does not depend on the skeleton: it plays even where dian is missing. The return to
// moren hangs on dian's completion, and checks the skeleton again because time has passed since
// the tap.
void Qob_ClickChangeSpine::ClickFun() {
  if (clickSound != SoundType()) PlaySound(clickSound);
  if (!theSpine || !theSpine->HasAnimation(dian)) return;
  theSpine->Play(dian).onComplete.Add(this, [this](TrackEntry&) {
    if (theSpine && theSpine->HasAnimation(moren)) theSpine->Loop(moren);
  });
}

// The rack

Qob_ChuJuVessel::Qob_ChuJuVessel() { HoldsOne(*this, _MyTitleEnum::shelf); }

// HowDoInVessel requires this same component, so the test here must stay at least as strict.
bool Qob_ChuJuVessel::CanInVessel(Goods& goods) { return goods.node().Get<Qob_ChuJuToy>() && Base::CanInVessel(goods); }

void Qob_ChuJuVessel::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  const Vec3 end = HitSth::SortingGoods(this, goods.node().Require<Qob_ChuJuToy>().chujiaPos, goods);
  goods.KillMoveTweens();
  // Only a tool above its resting height goes straight there. With the end at y 2, a tool at y 5
  // moves directly in 0.3 s, while one at y 1 first rises to y 3 in 0.3 s and then comes down to y
  // 2 in another 0.3 s.
  if (goods.node().LocalPosition().y > end.y) {
    goods.move_Tween = Tweens::LocalMove(goods.node(), end, kHangSeconds).SetEase(putInEase);
    return;
  }
  // From below it would pass through its hook: up above it first, then down onto it.
  Tweens::LocalMove(goods.node(), end + Vec3(0, kRackClearance, 0), kHangSeconds).OnComplete(this, [&goods, end, this] {
    goods.moveY_Tween = Tweens::LocalMoveY(goods.node(), end.y, kHangSeconds).SetEase(putInEase);
  });
  goods.endlocalPos = end;
}

// Stacking cups and the coffee spout

Qob_DuiDieCupVessel::Qob_DuiDieCupVessel() {
  HoldsOne(*this, _MyTitleEnum::cup);
  pointCount = 1;
}

bool Qob_DuiDieCupVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_DuiDieCup>() && Base::CanInVessel(goods);
}

Qob_CoffeeVessel::Qob_CoffeeVessel() {
  HoldsOne(*this, _MyTitleEnum::cup);
  pointCount = 1;
  canOverride = false;
}

void Qob_CoffeeVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Qob_CoffeeVessel::ClearStackedCup);
  onChildAddedFin.Add(this, &Qob_CoffeeVessel::Fill);
  if (theBtn) theBtn->onTouchClick.Add(this, &Qob_CoffeeVessel::Pour);
}

// Acts only on a stacking cup, whose holder is found by the child name Vessel; renaming that child
// would leave the upper cup standing. What stood on top is taken out of its vessel before the
// ground line is asked to drop it.
void Qob_CoffeeVessel::ClearStackedCup(Goods& goods) {
  if (!goods.node().Get<Qob_DuiDieCup>()) return;
  const Ref<Node> stack = goods.node().Find("Vessel");
  const Ref<Vessel> onTop = stack ? stack->Get<Vessel>() : Ref<Vessel>();
  if (!onTop || onTop->childGoodss.empty()) return;
  Goods& fallen = *onTop->childGoodss.front();
  fallen.OutVessel(true);
  if (const Ref<IGroundLine> ground = MyGlobal::groundLine()) ground->DropDown(fallen);
}

// A cup that already holds something neither starts the water nor changes its contents.
void Qob_CoffeeVessel::Fill(Goods& goods) {
  const Ref<Cup> cup = goods.node().Get<Cup>();
  if (!cup || !cup->isEmpty) return;
  Pour();
  cup->ChangeCupState(coffee);
}

// Shared by Fill and the button. The button thus only runs the water and leaves any cup under the
// spout unchanged.
void Qob_CoffeeVessel::Pour() {
  if (waterEffect) waterEffect->Play();
}

// The shadow

void Qob_GoodsShadow::InitAll() {
  Base::InitAll();
  // Without goods to follow, no handler is registered and the picture keeps the alpha it has.
  if (!theGoods) return;
  theGoods->onTouchDown.Add(this, [this] { SetAlpha(0); });
  theGoods->onTouchUp.Add(this, [this] {
    if (!InHand()) SetAlpha(showA);
  });
  // No touch has happened yet after a load, so the starting alpha is set here from where the goods
  // are.
  EventManager::Register(EventID::Init_Done, this, [this] { SetAlpha(InHand() ? 0 : showA); });
}

void Qob_GoodsShadow::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::Init_Done, this);
}

bool Qob_GoodsShadow::InHand() const { return theGoods && theGoods->parentVessel.Is<CharaHandVessel>(); }

void Qob_GoodsShadow::SetAlpha(float alpha) {
  if (shadowPic) shadowPic->color.a = alpha;
}

// The hook and what hangs on it

void Qob_GuaGouFood::InitAll() {
  Base::InitAll();
  onTouchDown.Add(this, [this] { SetLoopAlpha(0); });
}

void Qob_GuaGouFood::Init_DoneData() {
  Base::Init_DoneData();
  // A food loaded already on its hook never runs the hanging tween that shows the loop, so it is
  // decided here by the vessel it is in.
  SetLoopAlpha(parentVessel.Is<Qob_GuaGouVessel>() ? 1 : 0);
}

void Qob_GuaGouFood::ShowGuaGou() { SetLoopAlpha(1); }

void Qob_GuaGouFood::SetLoopAlpha(float alpha) {
  if (guaGouPic) guaGouPic->color.a = alpha;
}

Qob_GuaGouVessel::Qob_GuaGouVessel() { HoldsOne(*this, _MyTitleEnum::food); }

bool Qob_GuaGouVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_GuaGouFood>() && Base::CanInVessel(goods);
}

void Qob_GuaGouVessel::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  Qob_GuaGouFood& food = goods.node().Require<Qob_GuaGouFood>();
  const Vec3 end = HitSth::SortingGoods(this, food.guaGouPos, goods);
  goods.KillMoveTweens();
  goods.rotateTween.Kill();
  // The turn and the move take the same 0.3 s, so the food is upright on its hook when ShowGuaGou
  // reveals the loop.
  goods.rotateTween = Tweens::LocalRotate(goods.node(), {0, 0, kHookAngle}, kHangSeconds);
  goods.move_Tween = Tweens::LocalMove(goods.node(), end, kHangSeconds).OnComplete(&food, &Qob_GuaGouFood::ShowGuaGou);
}

// Lids and the pen

Qob_GuoGaiVessel::Qob_GuoGaiVessel() {
  HoldsOne(*this, _MyTitleEnum::shelf);
  pointCount = 1;
}

bool Qob_GuoGaiVessel::CanInVessel(Goods& goods) {
  const Ref<Qob_GuoGaiToy> lid = goods.node().Get<Qob_GuoGaiToy>();
  // Both types default to 0, so a lid and a place left unset match each other.
  return lid && lid->theType == theType && Base::CanInVessel(goods);
}

Qob_HuaBiNew::Qob_HuaBiNew() {
  followBoneType = FollowBoneSetting::BoneType::kitchenWare;
  interType = InterType::pen;
}

Qob_HuaBiNewVessel::Qob_HuaBiNewVessel() {
  HoldsOne(*this, _MyTitleEnum::shelf);
  pointCount = 1;
}

bool Qob_HuaBiNewVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_HuaBiNew>() && Base::CanInVessel(goods);
}

// The big octopus

void Qob_DaZhangYu::OnEnable() { OpenMoveFun(); }

void Qob_DaZhangYu::OnDele() {
  Base::OnDele();
  // A glide waits for seconds and then calls back into this object, so it must not outlive it.
  glide.Kill();
}

// Each call flips isOpen and heads for the other spot: the first goes to targetPos1, the next to
// rootPos. Enabling calls it too, so an octopus switched off halfway turns round when it is
// enabled again.
void Qob_DaZhangYu::OpenMoveFun() {
  glide.Kill();
  const bool wasOpen = std::exchange(isOpen, !isOpen);
  const Vec3 target = wasOpen ? rootPos : targetPos1;
  // Timed from where it is now, so the average speed is the same from any starting point. From
  // rootPos to targetPos1 is about 10.97 units, which gives about 3.3 s.
  const float seconds = kGlideSecondsPerUnit * glm::distance(node().LocalPosition(), target);
  glide = Tweens::LocalMove(node(), target, seconds)
              .SetEase(Ease::OutQuad)
              .SetDelay(static_cast<float>(Random::Range(kShortestRest, kLongestRest + 1)))
              .OnComplete(this, &Qob_DaZhangYu::OpenMoveFun);
}

}  // namespace tt
