/*
 * Brews potions from what is dropped in. A drop sets the liquid's colour and makes the glow swell;
 * once liftOK and rightOK are both set it also shows a random result, and otherwise the glow
 * shrinks away later. The witch's ladle takes that colour in two ways: by scooping when dragged
 * over the cauldron, and by being tinted when it leaves the hook. The kitchen's ladle adds only a
 * tilt while it is dragged.
 */
#include "game/props/cauldron.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/goods/food.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(NWJ_MoYaoItem);
DEFINE_TYPE(NWJ_MoYaoGuo);
DEFINE_TYPE(NWJ_SoupLadle);
DEFINE_TYPE(Kux_SoupLadle);

namespace {

constexpr const char* kPotionPiece = "WitchHousePiece3";
/// The bubbling of `ani1`, played afresh at each drop.
constexpr const char* kBubbling = "moren";

Color RandomColor() { return {Random::Unit(), Random::Unit(), Random::Unit(), 1}; }

}  // namespace

// The cauldron

void NWJ_MoYaoGuo::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &NWJ_MoYaoGuo::OnChildAdd);
  if (shaoziVessel) shaoziVessel->onChildRemoved.Add(this, &NWJ_MoYaoGuo::ShaoZiRemove);
  if (ResetItem) color = ResetItem->color;
  ShowResult(0);
}

void NWJ_MoYaoGuo::OnDele() {
  Base::OnDele();
  onChildAdded.RemoveAll(this);
  if (shaoziVessel) shaoziVessel->onChildRemoved.RemoveAll(this);
}

bool NWJ_MoYaoGuo::CanInVessel(Goods& goods) { return !goods.node().Get<NWJ_SoupLadle>() && Base::CanInVessel(goods); }

Color NWJ_MoYaoGuo::LiquidColor() const { return color; }

int NWJ_MoYaoGuo::ShownResult() const {
  if (!ani2) return 0;
  // Starts at 1 because child 0 is the brew, not a result.
  for (int i = 1; i < ani2->ChildCount(); ++i)
    if (ani2->Child(i).ActiveSelf()) return i;
  return 0;
}

void NWJ_MoYaoGuo::OnChildAdd(Goods& goods) {
  MyFlurry::LogEvent("女巫家魔药锅放东西的次数");
  const Ref<Food> food = goods.node().Get<Food>();
  // A food gives its own colour and anything else a random one; an ingredient's colour then
  // overrides either.
  color = food ? food->foodInfo().color : RandomColor();
  if (const Ref<NWJ_MoYaoItem> ingredient = goods.node().Get<NWJ_MoYaoItem>()) {
    color = ingredient->color;
    (ingredient->isLift ? liftOK : rightOK) = true;
  }
  if (ResetItem) ResetItem->color = color;
  Swell();
  if (!liftOK || !rightOK) {
    ShowResult(0);
    scaleC.Stop();
    scaleC = StartRoutine(ShrinkGlow());
    return;
  }
  DontDestory::CollectFurniturePiece(kPotionPiece, node().Position());
  // A ShrinkGlow still waiting from an earlier drop would otherwise shrink the potion away 3.5 s
  // after that drop.
  scaleC.Stop();
  ShowResult(ani2 ? Random::Range(1, ani2->ChildCount()) : 0);
  if (AniIndex == 0) {
    AniIndex = 1;
    // The flags are still up if something drops in 1 s later, so that single drop brews again; it
    // finds AniIndex at 1 and clears them at once.
    clearing = StartRoutine(ClearFlagsLater());
    return;
  }
  if (ani1) ani1->Play(kBubbling, false, 0);
  liftOK = rightOK = false;
}

void NWJ_MoYaoGuo::Swell() {
  guangScaleT.Kill();
  if (ani1) ani1->Play(kBubbling, false, 0);
  if (!ani2) return;
  // Starting again from 0.6 also brings back a glow that ShrinkGlow had taken down to 0.
  ani2->SetLocalScale(Vec3(0.6f));
  guangScaleT = Tweens::Scale(*ani2, 1, kSwellSeconds).SetEase(Ease::OutBack);
  if (ani2->ChildCount() > 0) {
    if (const Ref<Skeleton> brew = ani2->Child(0).Get<Skeleton>()) brew->color = color;
    if (const Ref<SpriteRenderer> brew = ani2->Child(0).Get<SpriteRenderer>()) brew->color = color;
  }
}

void NWJ_MoYaoGuo::ShowResult(int result) {
  if (!ani2) return;
  for (int i = 1; i < ani2->ChildCount(); ++i) ani2->Child(i).SetActive(i == result);
}

Task NWJ_MoYaoGuo::ShrinkGlow() {
  co_await Seconds(kGlowLinger);
  if (ani2) guangScaleT = Tweens::Scale(*ani2, 0, kGlowShrink);
}

Task NWJ_MoYaoGuo::ClearFlagsLater() {
  co_await Seconds(kFirstPotionHold);
  liftOK = rightOK = false;
}

void NWJ_MoYaoGuo::ShaoZiRemove(Goods& goods) {
  // Only the look: what the ladle holds is what it scoops.
  if (const Ref<NWJ_SoupLadle> ladle = goods.node().Get<NWJ_SoupLadle>()) ladle->ResetColor(color);
}

// The witch's ladle

void NWJ_SoupLadle::ToHitVesselOnDrag() {
  Base::ToHitVesselOnDrag();
  // Tested after the base call, so a ladle that comes out of it full is not refilled from the
  // cauldron.
  if (!isEmpty || !soupColl2D) return;
  const auto cauldrons = HitSth::HitSthOnDrag<NWJ_MoYaoGuo>(*soupColl2D);
  if (!cauldrons.empty()) ChangeCupState(SoupDrink(cauldrons.front()->LiquidColor()));
}

void NWJ_SoupLadle::ResetColor(Color liquid) {
  if (waterColorSR) waterColorSR->color = liquid;
}

// The kitchen's ladle

Kux_SoupLadle::Kux_SoupLadle() {
  // Like the witch's, it is a tool of the kitchen and not thrown away: the cauldron leaves it be.
  std::erase(hitTitles, _MyTitleEnum::trash);
}

void Kux_SoupLadle::InitAll() {
  Base::InitAll();
  onTouchUp.Add(this, [this] {
    // The tween is stopped first, or it would go on turning the ladle to its tilt after the reset.
    tilt.Kill();
    SetLocalAngle(Vec3(0));
  });
}

void Kux_SoupLadle::ToHitVesselOnDrag() {
  Base::ToHitVesselOnDrag();
  // The IsPlaying test keeps a tilt that is under way from being started afresh at each call.
  if (!tilt.IsPlaying() && node().LocalAngles().z != kTilt)
    tilt = Tweens::LocalRotate(node(), Vec3(0, 0, kTilt), kTiltSeconds);
}

}  // namespace tt
