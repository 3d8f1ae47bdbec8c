#include "game/places/monster_restaurant/lamp_and_bin.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(Qob_SpineLightSaveData);
DEFINE_TYPE(Qob_SpineLight);
DEFINE_TYPE(Qob_SeaTrash);
DEFINE_TYPE(Qob_XuanZhuanFoodVessel);
DEFINE_TYPE(Qob_FoodStandCarrier);
DEFINE_TYPE(Qob_StarMove);

namespace {

constexpr float kTrashShrinkSeconds = 0.5f;
constexpr float kSortEverySeconds = 0.5f;
/// A stand at the carrier's foot is drawn at this order; each unit higher, one lower.
constexpr float kFrontOrder = 6;

}  // namespace

// The lamp

void Qob_SpineLight::Init_DoneData() {
  // Only a dark lamp shifts the light as the place is built: were a lit one to brighten it too, a second lamp built
  // after a dark one would undo its darkness.
  Base::Init_DoneData();
  Animate();
}

void Qob_SpineLight::SwitchLight() {
  Base::SwitchLight();
  Animate();
}

void Qob_SpineLight::Animate() {
  if (skeletonAnimation) skeletonAnimation->Loop(isLighting ? kai : guan);
}

// The sea trash

bool Qob_SeaTrash::CanInVessel(Goods& goods) { return goods.CanInTrash() && Base::CanInVessel(goods); }

void Qob_SeaTrash::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  goods.LockTouch();
  goods.scaleTween = Tweens::Scale(goods.node(), 0, kTrashShrinkSeconds).OnComplete(this, [thrown = Ref(goods)] {
    if (thrown) thrown->InTrash();
  });
}

// The turning food stand

Qob_XuanZhuanFoodVessel::Qob_XuanZhuanFoodVessel() {
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
  pointCount = 1;
}

void Qob_XuanZhuanFoodVessel::OnEnable() {
  Base::OnEnable();
  StartRoutine(FollowHeight(), "FollowHeight");
}

void Qob_XuanZhuanFoodVessel::OnDisable() {
  StopRoutine("FollowHeight");
  Base::OnDisable();
}

int Qob_XuanZhuanFoodVessel::SortingOrderAt(float localHeight) { return int(kFrontOrder - localHeight); }

Task Qob_XuanZhuanFoodVessel::FollowHeight() {
  while (true) {
    co_await Seconds(kSortEverySeconds);
    if (!theSort) theSort = node().Get<SortingGroup>();
    if (theSort) theSort->sortingOrder = SortingOrderAt(node().LocalPosition().y);
  }
}

void Qob_FoodStandCarrier::Start() {
  Base::Start();
  Update();
}

void Qob_FoodStandCarrier::Update() {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  turned = std::fmod(turned + kTurn * Time::Delta() / secondsPerTurn, kTurn);
  const auto& stands = node().Children();
  for (size_t i = 0; i < stands.size(); ++i) {
    // Even spacing round the ring; at an angle of 0 a stand is at the front, at the carrier's foot.
    const float angle = turned + kTurn * float(i) / float(stands.size());
    const Vec3 at = stands[i]->LocalPosition();
    stands[i]->SetLocalPosition({radius * std::sin(angle), depth * (1 - std::cos(angle)), at.z});
  }
}

}  // namespace tt
