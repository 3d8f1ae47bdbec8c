/*
 * Lets pets answer hands, food and their holder's motions with animations. Pet::InitAll connects
 * the events once, and the two kinds of pet supply the answers through OnEatFood, OnClick and
 * OnPlayAnim. A toy vessel below a Ho_Pet adds itself to the pet's triggers while it holds a toy
 * and takes itself off when the toy goes.
 */
#include "game/props/pets.h"

#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/skeleton/tracks.h"
#include "game/props/animal_mouth.h"

namespace tt {

DEFINE_TYPE(Pet);
DEFINE_TYPE(Ho_Pet);
DEFINE_TYPE(Ho_Pet_Furn);
DEFINE_TYPE(Pet_ToyTitle);
DEFINE_TYPE(PetPlayToyVessel);

namespace {

// What a character does with a pet in its hand.
constexpr std::string_view kStroke = "chongwu/chongwu_fumo", kNuzzle = "chongwu/chongwu_shenhuxi",
                           kCuddle = "chongwu/chongwu_tietie", kPoke = "Asecond/dongwu_chuo";

}  // namespace

Pet::Pet() {
  followBoneType = FollowBoneSetting::BoneType::pet;
  nowToward = kFacingRight;
  // Never the bin, as no animal is: nothing would bring a pet back, and she would lose it for good.
  std::erase(hitTitles, _MyTitleEnum::trash);
}

void Pet::InitAll() {
  Base::InitAll();
  InitPerformer();
  onPlayAnim.Add(this, &Pet::OnPlayAnim);
  onTouchClick.Add(this, &Pet::OnClick);
  // Each pet must have a node named "mouth" below it, as the result is used at once.
  node().FindDeep("mouth")->Require<AnimalMouth>().onEatFood.Add(this, [this] { OnEatFood(); });
  stateDefAnim = animName_moren;
  PlayAnim(stateDefAnim, true);
}

void Pet::TouchUp() {
  Base::TouchUp();
  // A lift may have started the dangling loop, which would not end by itself.
  PlayAnim(stateDefAnim, true);
}

Ref<TrackEntry> Pet::PlayAnim(std::string_view animName, bool isLoop) {
  const Ref<TrackEntry> entry = Performer::PlayAnim(animName, isLoop);
  if (animName == animName_moren) StartAnywhere(entry);
  return entry;
}

void Ho_Pet::InitAll() {
  Base::InitAll();
  ListenForMotions();
  onTouchDown.Add(this, [this] {
    if (!touchPlaySound.empty()) PlaySound(Random::Pick(touchPlaySound));
  });
}

void Ho_Pet::TouchDown() {
  Base::TouchDown();
  PlayAnim(animName_linqi, true);
  SendSelected(-1);
}

void Ho_Pet::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  // The names here are the holder's motions, not the pet's. Reactions play once; the end of any
  // motion, even one without a reaction, brings the rest loop back.
  if (eventName == kMotionEnd) PlayAnim(animName_moren, true);
  if (eventName != kMotionStart) return;
  if (animName == kStroke) PlayAnim(animName_cengceng, false);
  if (animName == kNuzzle) PlayAnim(shenhuxiAnimName, false);
  if (animName == kCuddle) PlayAnim(animName_tietie, false);
}

void Ho_Pet_Furn::TouchDown() {
  Base::TouchDown();
  if (DownAniName) PlayAnim(animName_linqi, true);
}

void Ho_Pet_Furn::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  if (eventName == "kaixin") {
    PlayAnim(animName_moren, true);
  } else if (eventName == kMotionStart && Contains(std::array{kStroke, kNuzzle, kCuddle, kPoke}, animName)) {
    // All four motions get one answer here, the poke included.
    PlayAnim_Back({animName_kaixin, animName_moren});
  }
}

// The toy

void PetPlayToyVessel::InitAll() {
  Base::InitAll();
  // The vessel has to sit below a Ho_Pet, for the listeners use `pet` without a test.
  pet = node().GetAbove<Ho_Pet>();
  onChildAdded.Add(this, [this] {
    pet->AddTrigger(this);
    pet->SendSelected(1, this);
  });
  onChildRemoved.Add(this, [this] {
    pet->RemoveTrigger(this);
    pet->SendSelected(-1);
  });
}

bool PetPlayToyVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Pet_ToyTitle>() && Base::CanInVessel(goods);
}

bool PetPlayToyVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // Only the trigger is registered here, with no SendSelected; a toy that was refused registers
  // nothing.
  pet->AddTrigger(this);
  return true;
}

}  // namespace tt
