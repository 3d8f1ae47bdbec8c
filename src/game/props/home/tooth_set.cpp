/*
 * Lets a held tube put paste on a brush, lets the brush foam it away at a mouth, and stands both
 * in a mug. The tube's routine probes its nozzle at intervals and hands `ygIndex` to the brush
 * through the brush's hit target. On the brush, `haveYG` says whether there is paste to rub, and
 * the alpha of the paste's picture serves as the amount left. The mug finds a seat node by the
 * kind of goods and animates the landing itself.
 */
#include "game/props/home/tooth_set.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(ToothSuitToy);
DEFINE_TYPE(Qob_YaShuaHitTar);
DEFINE_TYPE(Qob_YaGao);
DEFINE_TYPE(ToothSuitVessel);

namespace {

/// Lying on its side, the brush has its head just over the finger.
constexpr Vec2 kBrushOffset{0.8f, 0.5f};
constexpr float kBrushTilt = 90, kTiltSeconds = 0.5f;
constexpr float kPasteFadeSeconds = 0.5f, kSqueezeSeconds = 0.5f;
/// Paste that has been rubbed this faint is used up.
constexpr float kLastOfPaste = 0.3f;
constexpr Vec3 kOverTheRim{0, 0.5f, 0};
constexpr float kRiseSeconds = 0.2f, kSinkSeconds = 0.15f;

}  // namespace

// The brush

void ToothSuitToy::Start() {
  Base::Start();
  Node& rotateT = node().Child(0);
  hitPos = rotateT.Child("hitPos");
  ygEffect = rotateT.Child("Effect").Require<ParticleSystem>();
  yagao = rotateT.Child("yagao").Require<SpriteRenderer>();
  yagao->color.a = 0;
}

void ToothSuitToy::Init_DoneData() {
  Base::Init_DoneData();
  offset = kBrushOffset;
}

void ToothSuitToy::TouchDown() {
  Base::TouchDown();
  rotateTween = Tweens::LocalRotate(node(), {0, 0, kBrushTilt}, kTiltSeconds);
}

void ToothSuitToy::OnTouchDrag() {
  Base::OnTouchDrag();
  if (haveYG && HitSth::_HitMouth_OnDrag(Vec2(hitPos->Position()))) {
    Rub();
  } else {
    // Leaving the mouth rearms the scrubbing sound for the next contact.
    isFoaming = false;
  }
}

void ToothSuitToy::TouchUp() {
  // Before the drop, so that the vessel has the last word on its angle.
  rotateTween.Kill();
  SetLocalAngle(Vec3(0));
  Base::TouchUp();
}

void ToothSuitToy::AddYaGaoFun(int ygIndex) {
  if (haveYG) return;
  // An index without a picture throws here, before the brush is marked as having paste.
  yagao->sprite = ygSprs.at(ygIndex);
  haveYG = true;
  fadeIn = Tweens::Fade(*yagao, 1, kPasteFadeSeconds);
  PlaySound(SoundType::squirt);
}

void ToothSuitToy::Rub() {
  if (!std::exchange(isFoaming, true)) PlaySound(SoundType::scrub);
  if (!ygEffect->IsEmitting()) ygEffect->Play();
  // Rubbing takes 1 off the alpha per second, so full paste lasts about 0.7 seconds before it
  // reaches 0.3.
  yagao->color.a -= Time::Delta();
  if (yagao->color.a > kLastOfPaste) return;
  // Paste can be used up while it is still fading in, and a live fade would bring its picture
  // back.
  fadeIn.Kill();
  yagao->color.a = 0;
  haveYG = false;
}

// The tube

void Qob_YaGao::Start() {
  Base::Start();
  hitBox = node().Child("yagao/hitBox").Require<Collider>();
  gaiPic = node().Child("yagao/gaiPic").Require<SpriteRenderer>();
  ygEffect = node().Child("yagao/ygEffect").Require<ParticleSystem>();
  onTouchDown.Add(this, [this] { SetHeld(true); });
  onTouchUp.Add(this, [this] { SetHeld(false); });
}

void Qob_YaGao::SetHeld(bool isHeld) {
  gaiPic->color.a = isHeld ? 0 : 1;
  ygEffect->node().SetActive(isHeld);
  // Stopped in either case, so letting go ends the squeezing and no second routine can run beside
  // the first.
  squeezing.Stop();
  if (isHeld) squeezing = StartRoutine(AddYaGao());
}

Task Qob_YaGao::AddYaGao() {
  // Runs until SetHeld stops it. The wait comes first, so a touch shorter than half a second gives
  // no paste, and a brush that stays at the nozzle is offered paste repeatedly but ignores it
  // while it has some.
  while (true) {
    co_await Seconds(kSqueezeSeconds);
    for (const Ref<Qob_YaShuaHitTar>& brush : HitSth::HitSthOnDrag<Qob_YaShuaHitTar>(*hitBox))
      brush->AddYaGaoFun(ygIndex);
  }
}

// The mug

Ref<Node> ToothSuitVessel::SeatOf(const Goods& goods) const {
  if (goods.node().Get<ToothSuitToy>()) return node().Find("ysPos");
  return goods.node().Get<Qob_YaGao>() ? node().Find("ygPos") : nullptr;
}

bool ToothSuitVessel::CanInVessel(Goods& goods) {
  return (goods.node().Get<ToothSuitToy>() || goods.node().Get<Qob_YaGao>()) && Base::CanInVessel(goods);
}

// Puts the goods straight into the pose of their seat, without the rise and sink of HowDoInVessel.
bool ToothSuitVessel::InitInVessel(Goods& goods) {
  if (const Ref<Node> seat = SeatOf(goods)) {
    goods.SetLocalPos(seat->LocalPosition());
    goods.SetLocalAngle(seat->LocalAngles());
  }
  return Base::InitInVessel(goods);
}

void ToothSuitVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // Moves and turns still running would pull the goods away from the seat.
  goods.KillMoveTweens();
  goods.rotateTween.Kill();
  const Ref<Node> seat = SeatOf(goods);
  const Vec3 end = seat ? seat->LocalPosition() : GetEndPosInVessel(goods, dropPos);
  if (seat) goods.SetLocalAngle(seat->LocalAngles());

  // Holds the goods by a Ref of its own, because it runs after this method has returned. The
  // landing is announced only when the sinking ends.
  const auto sink = [this, end, goods = Ref(goods)] {
    goods->moveY_Tween =
        Tweens::LocalMoveY(goods->node(), end.y, kSinkSeconds).SetEase(Ease::InCubic).OnComplete(this, [this, goods] {
          goods->PlayLandingSoundIn(0);
          onChildAddedFin(*goods);
        });
  };
  // With a seat at height 0.2, the goods rise to 0.7 in 0.2 seconds and then drop back to 0.2 in
  // 0.15.
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), end + kOverTheRim, kRiseSeconds).SetEase(Ease::InOutSine).OnComplete(this, sink);
}

}  // namespace tt
