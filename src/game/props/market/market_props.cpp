#include "game/props/market/market_props.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/humanoid.h"
#include "game/core/audio/sound.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/decoration/furniture_marks.h"
#include "game/props/bubbles.h"
#include "game/props/open_light.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(SeabedMarked_Balloon);
DEFINE_TYPE(SeabedMarked_ClickSpine);
DEFINE_TYPE(SeabedMarked_Gem);
DEFINE_TYPE(SeabedMarked_SetSoudType);
DEFINE_TYPE(SeabedMarked_YueQi);
DEFINE_TYPE(SeabedMarket_RenVessel);
DEFINE_TYPE(SeabedMarket_ShanZiSaveData);
DEFINE_TYPE(SeabedMarket_ShanZi);
DEFINE_TYPE(SeabedMarket_XueYuVessel);

namespace {

// The balloon: it vanishes at once, bursts, and after a rest grows back in.
constexpr float kVanishSeconds = 0.1f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kRegrowDelay = 3;
constexpr float kRegrowSeconds = 0.5f;

// The dancing decorations start their dance a while after the place opens.
constexpr float kFirstDanceDelay = 3;
constexpr std::string_view kDance = "dian", kRest = "moren";

constexpr std::string_view kIgnoredInstrumentMotion = "yueqi_yihuo";

constexpr std::string_view kMarketFood = "seabedmarket_food";
/// The display slot's glow lasts this long when a food is laid in.
constexpr float kDisplayGlowSeconds = 2;

void SetAlpha(SpriteRenderer& picture, float alpha) { picture.color.a = alpha; }

void LockHands(Goods& goods, bool locked) {
  auto* person = dynamic_cast<Humanoid*>(&goods);
  if (!person) return;
  for (const Ref<CharaInsideVessel>& hand : person->SlotsOf(_MyTitleEnum::characters_hand)) {
    if (hand) hand->canUseVessel = !locked;
  }
}

}  // namespace

// The balloon

void SeabedMarked_Balloon::Start() {
  Base::Start();
  effectSp = FindChild<SpriteRenderer>(node(), "effect");
  onTouchClick.Add(this, &SeabedMarked_Balloon::OnMyClick);
}

void SeabedMarked_Balloon::OnMyClick() {
  if (!canClick) return;
  canClick = false;
  if (const Ref<SpriteRenderer> balloon = node().Get<SpriteRenderer>()) {
    // A balloon popped again while it grows back in stops growing.
    Tweens::Kill(*balloon);
    Tweens::Fade(*balloon, 0, kVanishSeconds);
  }
  curSeq.Kill();
  if (!effectSp) return GrowBack();
  curSeq = Sequence(*this)
               .Append(Tweens::Scale(effectSp->node(), 1, kBurstSeconds))
               .Append(Tweens::Fade(*effectSp, 0, kBurstSeconds));
  curSeq.OnComplete(this, [this] {
    if (effectSp) {
      effectSp->node().SetLocalScale(Vec3(0));
      SetAlpha(*effectSp, 1);
    }
    GrowBack();
  });
}

void SeabedMarked_Balloon::GrowBack() {
  curCor = ThisDelayCall(this, kRegrowDelay, [this] {
    canClick = true;
    if (const Ref<SpriteRenderer> balloon = node().Get<SpriteRenderer>()) Tweens::Fade(*balloon, 1, kRegrowSeconds);
  });
}

// Put away in the middle of a pop, it comes back whole: tappable and seen, with its burst folded away, rather than
// tappable and invisible.
void SeabedMarked_Balloon::OnDisable() {
  Base::OnDisable();
  curSeq.Kill();
  curCor.Stop();
  canClick = true;
  if (const Ref<SpriteRenderer> balloon = node().Get<SpriteRenderer>()) {
    Tweens::Kill(*balloon);
    SetAlpha(*balloon, 1);
  }
  if (effectSp) {
    effectSp->node().SetLocalScale(Vec3(0));
    SetAlpha(*effectSp, 1);
  }
}

// The dancing decoration

void SeabedMarked_ClickSpine::Start() {
  Base::Start();
  if (!skAnim) skAnim = node().GetBelow<Skeleton>();
  ThisDelayCall(this, kFirstDanceDelay, [this] { OnMyClick(); });
  onTouchClick.Add(this, &SeabedMarked_ClickSpine::OnMyClick);
}

void SeabedMarked_ClickSpine::OnMyClick() {
  isPlay = !isPlay;
  if (!isPlay) StopSound(soundId);
  if (skAnim) skAnim->Loop(isPlay ? kRest : kDance);
}

// The sound setter

void SeabedMarked_SetSoudType::OnLoaded() { sound = AAA::ToSoundType(soundStr); }

void SeabedMarked_SetSoudType::OnCreate() {
  if (!targetObj) return;
  if (const Ref<DragPlayEffect> trail = targetObj->Get<DragPlayEffect>()) {
    trail->playSound = sound;
  } else if (const Ref<OpenLight> lamp = targetObj->Get<OpenLight>()) {
    lamp->openLightSound = sound;
    lamp->closeLightSound = sound;
  }
}

// The instrument

void SeabedMarked_YueQi::InitAll() {
  Base::InitAll();
  if (srs.empty()) srs = node().GetAllBelow<SpriteRenderer>();
  onPlayAnim.Add(this, &SeabedMarked_YueQi::OnPlayAnim);
  onOutVessel.Add(this, &SeabedMarked_YueQi::OnLeftVessel);
}

void SeabedMarked_YueQi::ShowPictures(bool shown) {
  hiddenInMotion = !shown;
  for (const Ref<SpriteRenderer>& picture : srs) {
    if (picture) picture->SetEnabled(shown);
  }
}

void SeabedMarked_YueQi::StopPlaying() {
  if (effect) effect->SetActive(false);
  StopSound(sourceItemId);
  ShowPictures(true);
}

// The motion's own end would come only when the player stops, which may be never while her motion loops: a finger
// that takes the instrument out of her hands would otherwise carry off, or hand to somebody else, an instrument that
// cannot be seen.
void SeabedMarked_YueQi::OnLeftVessel(Vessel&) {
  if (hiddenInMotion) StopPlaying();
}

void SeabedMarked_YueQi::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  if (animName.find(kIgnoredInstrumentMotion) != std::string::npos) return;
  if (eventName == kMotionStart) {
    if (effect) effect->SetActive(true);
    SetCanTouch(true);
    ShowPictures(false);
  } else if (eventName == kMotionEnd) {
    StopPlaying();
  }
}

void SeabedMarked_YueQi::OnMyInVessel(Vessel& vessel) {
  if (vessel.node().Get<CharaHandVessel>() && effect) effect->SetActive(true);
}

void SeabedMarked_YueQi::OnMyOutVessel(Vessel& vessel) {
  if (!vessel.node().Get<CharaHandVessel>()) return;
  if (effect) effect->SetActive(false);
  StopSound(sourceItemId);
}

// The standing spot

void SeabedMarket_RenVessel::OnChildAdded(Goods& goods) {
  Base::OnChildAdded(goods);
  LockHands(goods, true);
}

void SeabedMarket_RenVessel::OnChildRemoved(Goods& goods) {
  Base::OnChildRemoved(goods);
  LockHands(goods, false);
}

bool SeabedMarket_RenVessel::InitInVessel(Goods& goods) {
  LockHands(goods, true);
  return Base::InitInVessel(goods);
}

// The fan

void SeabedMarket_ShanZi::Init_DoneData() {
  Base::Init_DoneData();
  if (isOpened) OpenCloseBook(true);
}

void SeabedMarket_ShanZi::TouchDown() {
  Base::TouchDown();
  if (!isOpened) return;
  isOpened = false;
  OpenCloseBook(false);
}

void SeabedMarket_ShanZi::OpenCloseBook(bool isOpen) {
  Base::OpenCloseBook(isOpen);
  if (const Ref<BoxCollider> box = node().Get<BoxCollider>()) size = box->size;
}

// The display slot

void SeabedMarket_XueYuVessel::Start() {
  Base::Start();
  onChildAddedFin.Add(this, &SeabedMarket_XueYuVessel::OnChildAdded);
  onChildRemoved.Add(this, &SeabedMarket_XueYuVessel::OnChildRemove);
}

bool SeabedMarket_XueYuVessel::CanInVessel(Goods& goods) {
  return goods.node().Name().find(kMarketFood) != std::string::npos && Base::CanInVessel(goods);
}

void SeabedMarket_XueYuVessel::OnChildAdded(Goods& goods) {
  goods.SetCanTouch(false);
  const Ref<Node> parent = node().Parent();
  const Ref<Node> glow = parent ? FindChild(*parent, "Effect") : nullptr;
  if (!glow) return;
  glow->SetActive(true);
  DelayCall(parent, kDisplayGlowSeconds, [glow] {
    if (glow) glow->SetActive(false);
  });
}

void SeabedMarket_XueYuVessel::OnChildRemove(Goods& goods) { goods.SetCanTouch(true); }

bool SeabedMarket_XueYuVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  goods.SetCanTouch(false);
  return true;
}

}  // namespace tt
