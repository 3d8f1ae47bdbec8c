/*
 * Pours while a finger holds the pot, and fills cups under the stream. TouchDown starts the pour,
 * its tilt and a hit test that hands targets to AddWater, with 0.5 s as the time to fill; TouchUp
 * and OnCollect both stop it. Two named motions switch the drops on and off by themselves, without
 * filling a cup.
 */
#include "game/props/kettle.h"

#include "engine/physics/collider.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/goods/cup.h"

namespace tt {

DEFINE_TYPE(Kettle);

namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

Kettle::Kettle() {
  interType = InterType::coffee_kettle;
  followBoneType = FollowBoneSetting::BoneType::kettle;
}

void Kettle::InitAll() {
  Base::InitAll();
  kettleTf = FindChild(node(), "kettle");
  effect = FindChild(node(), "waterdrops");
  pouring.SetUp(kettleTf, effect, FindChild(node(), "waterColl")->Require<Collider>());
  onPlayAnim.Add(this, &Kettle::OnPlayInterAnim);
}

void Kettle::TouchDown() {
  Base::TouchDown();
  // Only the pot tips, so that the stream's area stays below the spout.
  TurnUpright();
  pouring.Start(dragSoundType);
  pouring.TiltTo(dragRotateZ);
  pouring.StartHit(*this, kFillSeconds, [this](IDragHitTar& target) { AddWater(target); });
}

void Kettle::TouchUp() {
  pouring.Stop();
  Base::TouchUp();
}

void Kettle::OnCollect() {
  // Ends a pour that no TouchUp has stopped.
  pouring.Stop();
  Base::OnCollect();
}

void Kettle::OnPlayInterAnim(const std::string& animName, const std::string& eventName) {
  if (!effect || (animName != "shuihu/chahu_daoshui" && animName != "shuihu/chahu_ganga")) return;
  if (eventName == kMotionStart || eventName == kMotionEnd) effect->SetActive(eventName == kMotionStart);
}

void Kettle::AddWater(IDragHitTar& target) {
  auto* cup = dynamic_cast<Cup*>(&target);
  // Anything but an empty cup that takes this drink is passed over, without the sound.
  if (!cup || !cup->isEmpty || !cup->CanAddWater(waterName)) return;
  PlaySound(SoundType::addCoffee);
  cup->ChangeCupState(waterName);
}

}  // namespace tt
