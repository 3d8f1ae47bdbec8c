#include "game/props/pets/pet_animal.h"

#include <array>

#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(Animal_Ctrl);
DEFINE_TYPE(AnimalVessel);
DEFINE_TYPE(PetMouthVes);

namespace {

constexpr std::string_view kIdle = "moren", kCute = "maimeng", kHappy = "kaixin", kEat = "chi", kTeased = "doumao";
constexpr std::array<std::string_view, 4> kGarmentSlots{Animal_Ctrl::kBodySlot, Animal_Ctrl::kHeadSlot,
                                                        Animal_Ctrl::kCollarSlot, Animal_Ctrl::kAccessorySlot};

constexpr float kHappySeconds = 4, kTeasedSeconds = 2;
/// A cure shows as happiness only once the food is down.
constexpr float kCureToHappySeconds = 3.5f;
/// The timer's first wait is drawn from this span; the second is always the same.
constexpr float kSickSoonest = 3, kSickLatest = 80, kSickSecondWait = 30;

// Food flies up a little over the mouth, drops in, and shrinks away.
constexpr float kFoodRise = 0.3f, kFoodRiseSeconds = 0.3f, kFoodDropSeconds = 0.2f, kFoodSlideSeconds = 0.5f;
constexpr float kSwallowDelay = 0.3f, kSwallowSeconds = 0.5f;

/// Where the unwell bubble floats, over the head, and how it pulses: smaller than a character's, to suit a pet.
constexpr Vec3 kBubbleAbove{0.5f, 1.45f, 0};
/// A pet high up, as on the top of the cat tree, has its bubble beside its head instead, so that the buttons across the
/// top of the screen, which cover this much of the view, do not hide it. The bubble reaches so far above where it
/// floats at the top of its pulse.
constexpr Vec3 kBubbleBeside{1.05f, 0.45f, 0};
constexpr float kTopButtonsBand = 1.2f, kBubbleReach = 1.6f;
/// A pet let go over a bed or a step has settled into it by then.
constexpr float kLandingSeconds = 0.5f;
constexpr Vec2 kBubblePulse{0.55f, 0.65f};

/// A chance of one in two, drawn as a number from 0 to 9 as the voices and the taps were tuned with.
bool LowerHalf() { return Random::Range(0, 10) <= 4; }

}  // namespace

Animal_Ctrl::Animal_Ctrl() {
  using enum _MyTitleEnum;
  // Never the bin: a pet is not thrown away.
  hitTitles = {ground, groundVessel, rock, chair, shelf, animal};
  hitCharaTitles = {characters_hand};
  canRebuild = true;
}

bool Animal_Ctrl::IsCat(AnimalType type) { return type >= AnimalType::cat_dark && type <= AnimalType::cat_orange; }

bool Animal_Ctrl::IsDog(AnimalType type) { return type == AnimalType::dog_husky || type == AnimalType::dog_gery; }

void Animal_Ctrl::InitAll() {
  Base::InitAll();
  // Found here rather than at the start, since a rebuilt garment dresses its pet before the pet first runs.
  if (!Ska) Ska = node().GetBelow<Skeleton>(Search::All);
  if (Ska) {
    if (const Ref<Slot> accessory = Ska->FindSlot(kAccessorySlot)) accessory->SetAttachment(nullptr);
  }
  if (!mouthVes) {
    if (const Ref<Node> mouth = node().Find("mouthVes")) mouthVes = mouth->Get<Vessel>();
  }
  onTouchClick.Add(this, &Animal_Ctrl::ClickFunc);
  onTouchDown.Add(this, &Animal_Ctrl::SpeakOnPickUp);
  if (mouthVes) mouthVes->onChildAdded.Add(this, &Animal_Ctrl::EatFood);
  // Carried up high while unwell, or down again, it takes its bubble where it can be seen, once it has landed.
  onInVessel.Add(this, [this](Vessel&) {
    DelayCall(this, kLandingSeconds, [this] {
      if (hintBubble) hintBubble->node().SetLocalPosition(BubbleSpot());
    });
  });
}

void Animal_Ctrl::Start() {
  Base::Start();
  ThisDelayCall(this, delayTime, [this] { Idle(); });
}

void Animal_Ctrl::OnEnable() {
  if (!isSick) StartSickTimer();
}

void Animal_Ctrl::OnCollect() {
  Base::OnCollect();
  // Being unwell is not saved: parked, a pet is well again, and its bubble waits hidden for the next time.
  curCor.Stop();
  isSick = false;
  HideHint();
}

void Animal_Ctrl::SpeakOnPickUp() {
  if (IsCat(animalType)) {
    PlaySound(LowerHalf() ? SoundType::CDC_2 : SoundType::CDC_3);
  } else if (IsDog(animalType)) {
    PlaySound(LowerHalf() ? SoundType::CDC_4 : SoundType::CDC_5);
  }
}

// Animations

void Animal_Ctrl::Idle() {
  if (Ska) Ska->Loop(kIdle);
}

void Animal_Ctrl::IdleAfter(std::string_view name) {
  if (!Ska) return;
  TrackEntry& entry = Ska->Play(name);
  entry.onComplete.Add(this, [this](TrackEntry&) {
    Idle();
    canClick = true;
  });
  // Cut short, by a toy, the litter box or the idle that starts late, it never completes; taps come back all the same,
  // or the pet would never answer one again.
  entry.onInterrupt.Add(this, [this](TrackEntry&) { canClick = true; });
}

void Animal_Ctrl::ClickFunc() {
  if (!canClick) return;
  MyFlurry::LogEvent("宠物医院宠物的点击次数");
  canClick = false;
  IdleAfter(LowerHalf() ? kCute : kHappy);
}

void Animal_Ctrl::PlayAnim(std::string_view name) {
  if (!Ska) return;
  Ska->Play(name).onComplete.Add(this, [this](TrackEntry&) { Idle(); });
}

void Animal_Ctrl::Animal_Happy() {
  if (kaixin || !Ska) return;
  kaixin = true;
  Ska->Loop(kHappy);
  DelayCall(this, kHappySeconds, [this] {
    kaixin = false;
    Idle();
  });
}

void Animal_Ctrl::DouMao() {
  if (doumao || !Ska) return;
  doumao = true;
  Ska->Play(kTeased);
  DelayCall(this, kTeasedSeconds, [this] {
    doumao = false;
    Idle();
  });
}

// Eating

void Animal_Ctrl::EatFood(Goods& item) {
  IdleAfter(kEat);
  PlaySound(Random::Range(0, 10) > 4 ? SoundType::CDC_12 : SoundType::CDC_11);
  if (const Ref<Vessel> own = node().Get<Vessel>()) item.wasInVessels.emplace_back(own);
  if (isSick) SickComplete();

  // The first child marks the back of the mouth. The moves are worked out in the item's own space, since the slots
  // keep local tweens.
  const Ref<Node> parent = item.node().Parent();
  const Vec3 end = node().ChildCount() > 0 ? node().Child(0).Position() : node().Position();
  const auto local = [&parent](Vec3 world) { return parent ? parent->ToLocal(world) : world; };
  const float riseY = local(end + Vec3(0, kFoodRise, 0)).y, endY = local(end).y;
  item.moveY_Tween = Sequence(item.node())
                         .Append(Tweens::LocalMoveY(item.node(), riseY, kFoodRiseSeconds))
                         .Append(Tweens::LocalMoveY(item.node(), endY, kFoodDropSeconds).SetEase(Ease::InQuad));
  item.moveX_Tween = Tweens::LocalMoveX(item.node(), local(end).x, kFoodSlideSeconds);
  item.LockTouch();

  const Ref<Goods> food = item;
  ThisDelayCall(this, kSwallowDelay, [food] {
    if (!food) return;
    // The node alone is shrunk, not the food's own scale slot, so that a save while it goes keeps it whole: it falls
    // out of the mouth at the next visit rather than lying there, touchable, at no size.
    food->scaleTween.Kill();
    Tweens::Scale(food->node(), 0, kSwallowSeconds).OnComplete(food.get(), [food] {
      if (!food) return;
      food->KillMoveTweens();
      food->InTrash();
    });
  });
}

// Dressing

void Animal_Ctrl::ChangeCloth(std::string_view slotName, std::string_view attName) {
  PlaySound(SoundType::CDC_8);
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, node(), pos());
  ChangeYiFuSlot(slotName, Color::White());
  if (!Ska) return;
  if (const Ref<Slot> slot = Ska->FindSlot(slotName)) slot->Show(attName);
}

void Animal_Ctrl::ChangeYiFuSlot(std::string_view slotName, Color colour) {
  if (!Ska || !Contains(kGarmentSlots, slotName)) return;
  if (const Ref<Slot> slot = Ska->FindSlot(slotName)) slot->color = colour;
}

// Sickness

void Animal_Ctrl::StartSickTimer() {
  sickTime = Random::Range(kSickSoonest, kSickLatest);
  curCor.Stop();
  curCor = StartRoutine(SickTimer());
}

Task Animal_Ctrl::SickTimer() {
  co_await Seconds(sickTime);
  sickTime = kSickSecondWait;
  co_await Seconds(kSickSecondWait);
  isSick = true;
  const Vec3 spot = BubbleSpot();
  ShowHint(node(), spot, 0);
  // The bubble is made once, where the pet was then; she may have carried it somewhere else since.
  if (hintBubble) hintBubble->node().SetLocalPosition(spot);
  if (hintBubble && hintBubble->minMaxScale != kBubblePulse) {
    hintBubble->minMaxScale = kBubblePulse;
    hintBubble->ShowHint(0);
  }
}

Vec3 Animal_Ctrl::BubbleSpot() const {
  const MoveCam& camera = MoveCam::Instance();
  const float roof = camera.upMax() + SceneProperty::HalfScreenHeight_World() - kTopButtonsBand;
  return pos().y + kBubbleAbove.y + kBubbleReach > roof ? kBubbleBeside : kBubbleAbove;
}

void Animal_Ctrl::SickComplete() {
  DelayCall(this, kCureToHappySeconds, [this] { Animal_Happy(); });
  StopStick();
  HideHint();
  sickTime = kSickSecondWait;
  // One timer only: a cure of a pet that was well would otherwise leave the old one running beside the new.
  curCor.Stop();
  curCor = StartRoutine(SickTimer());
}

void Animal_Ctrl::StopStick() {
  if (!isSick) return;
  isSick = false;
  curCor.Stop();
  curCor = {};
}

// The bed

AnimalVessel::AnimalVessel() { Mytitle = _MyTitleEnum::animal; }

bool AnimalVessel::CanInVessel(Goods& goods) { return goods.node().Get<Animal_Ctrl>() && Base::CanInVessel(goods); }

// The mouth

PetMouthVes::PetMouthVes() {
  Mytitle = _MyTitleEnum::food;
  onlyInclude = true;
}

bool PetMouthVes::CanInVessel(Goods& goods) { return goods.IsFood() && Base::CanInVessel(goods); }

}  // namespace tt
