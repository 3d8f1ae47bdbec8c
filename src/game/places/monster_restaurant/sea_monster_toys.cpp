/*
 * Runs the lounge toys by callbacks on taps, finished animations and vessel changes. A tap on the
 * sea monster plays a sound and an animation, and the end of that animation brings back the idle
 * loop. Food added to the mouth's vessel makes the monster eat while the food itself shrinks and
 * is then thrown away. The two places accept either toy and turn it to the pose of a marker node
 * found by name under the toy.
 */
#include "game/places/monster_restaurant/sea_monster_toys.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Toys_HGSpine);
DEFINE_TYPE(Mouth_HG2);
DEFINE_TYPE(Toys_Zhangyu);
DEFINE_TYPE(Vessel_HaiGuai);
DEFINE_TYPE(Vessel_ZhangYu);

namespace {

constexpr const char* kEat = "chi";
constexpr float kPuffSeconds = 1.5f;
constexpr float kSwallowSeconds = 0.3f;
constexpr float kPoseSeconds = 0.3f;

// Both places ask this, so the octopus may also be put in the sea monster's place and the other
// way round.
bool IsSeaMonsterToy(Goods& goods) { return goods.node().Get<Toys_HGSpine>() || goods.node().Get<Toys_Zhangyu>(); }

}  // namespace

// The sea monster

void Toys_HGSpine::InitAll() {
  Base::InitAll();
  // A skeleton that is already assigned is kept; otherwise one is searched for below this node.
  if (!skeletonAnimation) skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  onTouchClick.Add(this, &Toys_HGSpine::OnClick);
  if (skeletonAnimation) skeletonAnimation->onComplete.Add(this, &Toys_HGSpine::State_Complete);
}

void Toys_HGSpine::OnDele() {
  onTouchClick.RemoveAll(this);
  if (skeletonAnimation) skeletonAnimation->onComplete.RemoveAll(this);
  Base::OnDele();
}

void Toys_HGSpine::OnClick() {
  PlaySound(AniSound);
  if (skeletonAnimation) skeletonAnimation->Play(clickAniName);
}

// The skeleton reports the end of whichever animation ran, so the name decides. With the default
// names, "dianji" leads back to the "moren" loop, and "chi" does the same and gives taps back. The
// end of "moren" itself matches neither branch, so the idle loop runs on undisturbed.
void Toys_HGSpine::State_Complete(TrackEntry& track) {
  if (track.Name() == clickAniName) {
    skeletonAnimation->Play(startAniName, true);
  } else if (track.Name() == kEat) {
    skeletonAnimation->Play(startAniName, true);
    canClick = true;
  }
}

void Toys_HGSpine::Eat() {
  if (skeletonAnimation) skeletonAnimation->Play(kEat);
  // State_Complete sets this back when "chi" is over.
  canClick = false;
}

void Mouth_HG2::Start() {
  vessel = node().Get<Vessel>();
  parent = node().GetAbove<Toys_HGSpine>();
  if (vessel) vessel->onChildAdded.Add(this, &Mouth_HG2::OnChlidAdd);
}

void Mouth_HG2::OnChlidAdd(Goods& food) {
  const GoData puff = SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, node(), node().Position());
  // Null for goods that are not food; the puff then takes Color(1) instead of a food colour.
  const Ref<Food> eaten = Ref(food).As<Food>();
  if (const Ref<Qob_Effect> effect = puff.Get<Qob_Effect>())
    effect->PlayEffectFun(eaten ? eaten->foodInfo().color : Color(1), kPuffSeconds);
  if (parent) parent->Eat();
  // Ends a scale tween that is still running, so that it does not pull against the shrinking that
  // starts next.
  food.scaleTween.Kill();
  // The callback keeps a Ref and tests it, since the food may be gone before the 0.3 seconds are
  // over.
  food.scaleTween = Tweens::Scale(food.node(), 0, kSwallowSeconds).OnComplete(this, [food = Ref(food)] {
    if (food) food->InTrash();
  });
}

// The octopus

void Toys_Zhangyu::InitAll() { Base::InitAll(); }

// Their places

bool Vessel_HaiGuai::CanInVessel(Goods& goods) { return IsSeaMonsterToy(goods) && Base::CanInVessel(goods); }

void Vessel_HaiGuai::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Node> pose = goods.node().Find("Vessel_HaiGuai");
  // The turn is for the sea monster alone. An octopus put here skips it, and where the toy ends up
  // is left to the base in both cases.
  if (pose && goods.node().Get<Toys_HGSpine>())
    goods.rotateTween = Tweens::LocalRotate(goods.node(), pose->LocalAngles(), kPoseSeconds);
  Base::HowDoInVessel(goods, dropPos);
}

bool Vessel_ZhangYu::CanInVessel(Goods& goods) { return IsSeaMonsterToy(goods) && Base::CanInVessel(goods); }

// Unlike the sea monster's place, this one replaces the base's placing when the toy has the
// marker: SortingGoods works out the end point from the marker's local position, and move and turn
// run side by side for 0.3 seconds. Without a marker the base does it all.
void Vessel_ZhangYu::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Node> pose = goods.node().Find("Vessel_ZhangYu");
  if (!pose) return Base::HowDoInVessel(goods, dropPos);
  const Vec3 end = HitSth::SortingGoods(this, pose->LocalPosition(), goods);
  goods.move_Tween = Tweens::LocalMove(goods.node(), end, kPoseSeconds);
  goods.rotateTween = Tweens::LocalRotate(goods.node(), pose->LocalAngles(), kPoseSeconds);
}

}  // namespace tt
