/*
 * Turns a press, drag and release on the shark into one star shot. The press shows the crosshair
 * and stops the camera, the drag moves the crosshair, and the release plays the firing animation,
 * whose event sends the star off. When the star lands, a short ray looks for a fish, and the shark
 * takes presses again; `canClick` stays false from the press until then, unless the shark is
 * disabled first. Feeding runs apart from this, started by the mouth vessel.
 */
#include "game/places/monster_restaurant/shark_laser.h"

#include <algorithm>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/places/monster_restaurant/fish_catch.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Qob_ShaYuTool);
DEFINE_TYPE(Qob_StarItem);

namespace {

// The star flies at this many seconds per unit.
constexpr float kStarSecondsPerUnit = 0.1f;
// How far below the crosshair a fish is looked for.
constexpr float kCatchReach = 0.1f;
// The firing animation's moment of firing.
constexpr std::string_view kFireEvent = "xiaoguo";
// How long the crumbs effect is told to play, and how long the food takes to shrink to nothing.
constexpr float kCrumbsSeconds = 1.5f, kSwallowSeconds = 0.3f;

}  // namespace

void Qob_ShaYuTool::Start() {
  Base::Start();
  if (!theSpine) theSpine = node().GetBelow<Skeleton>();
  if (zhunxing) zhunxing->SetActive(false);
  onTouchDown.Add(this, &Qob_ShaYuTool::Press);
  onTouchUp.Add(this, &Qob_ShaYuTool::Release);
  if (mouthVessel) mouthVessel->onChildAdded.Add(this, &Qob_ShaYuTool::Eat);
}

// A star in flight stops with the shark when its floor is put away: the shark is ready again when it comes back.
void Qob_ShaYuTool::OnDisable() {
  Base::OnDisable();
  canClick = true;
  // The camera is handed back just when an aim had taken it; a shark put away while idle leaves
  // the camera's state alone.
  if (std::exchange(isAiming, false)) MoveCam::Instance().SetCanUse(true);
  if (zhunxing) zhunxing->SetActive(false);
}

// Holds x and y each within their own range and leaves z as it is. With the default limits, (2, 1,
// 0) becomes (-1.45, 3.3, 0).
Vec3 Qob_ShaYuTool::Clamp(Vec3 local) const {
  return {std::clamp(local.x, minX, maxX), std::clamp(local.y, minY, maxY), local.z};
}

void Qob_ShaYuTool::Press() {
  if (!canClick || !zhunxing) return;
  canClick = false;
  isAiming = true;
  // Each aim begins at `startPos`, not under the finger; from there the crosshair follows the
  // finger's movement.
  zhunxing->SetLocalPosition(startPos);
  zhunxing->SetActive(true);
  touchStart = touchPos_W;
  MoveCam::Instance().SetCanUse(false);
  MyFlurry::LogEvent("海怪鲨鱼怪的点击次数");
}

void Qob_ShaYuTool::OnTouchDrag() {
  if (!isAiming || !zhunxing) return;
  const Vec3 now = touchPos_W;
  const Vec3 moved = zhunxing->LocalPosition() + Vec3(Vec2(now - touchStart), 0);
  // Moves on even when the crosshair is held at an edge, so it turns back as soon as the finger
  // does. At x = -1.45, a finger going 3 to the right changes nothing, and 1 back to the left then
  // gives -2.45.
  touchStart = now;
  zhunxing->SetLocalPosition(Clamp(moved));
}

void Qob_ShaYuTool::Release() {
  if (isAiming) {
    isAiming = false;
    if (zhunxing) zhunxing->SetActive(false);
    MoveCam::Instance().SetCanUse(true);
  }
  // With no skeleton there is no firing event to wait for, so the shot comes at once.
  if (!theSpine) return Fire();
  theSpine->ClearTracks();
  TrackEntry& firing = theSpine->Play(dian);
  // The animation may raise other events too; the star leaves at the one named `kFireEvent`.
  firing.onEvent.Add(this, [this](TrackEntry&, const SkeletonEvent& event) {
    if (event.name == kFireEvent) Fire();
  });
  firing.onComplete.Add(this, [this](TrackEntry&) {
    if (theSpine) theSpine->Loop(moren);
  });
}

void Qob_ShaYuTool::Fire() {
  if (!zhunxing) return;
  MyFlurry::LogEvent("海怪发射激光的次数");
  const Vec3 from = EffectCreatePos ? EffectCreatePos->Position() : node().Position();
  const Ref<Node> star = SpawnManager::CreateObject_Temp(starId, EffectParent, from).obj;
  // The target is read now, after the release has hidden the crosshair: hiding does not move it,
  // so it still stands where the finger left it.
  StartRoutine(Fly(star, zhunxing->Position()));
}

// Flight time grows with distance, so the speed is constant: 8 units take 0.8 seconds. Without a
// star the shot lands at once. The star is tested again after the wait, as it may have gone during
// the flight.
Task Qob_ShaYuTool::Fly(Ref<Node> star, Vec3 target) {
  if (star) co_await Tweens::Move(*star, target, glm::distance(star->Position(), target) * kStarSecondsPerUnit);
  Land(target);
  if (star) SpawnManager::MyDestory(star, false);
}

void Qob_ShaYuTool::Land(Vec3 target) {
  // Comes before the search, so a miss readies the shark as well.
  canClick = true;
  SpawnManager::CreatEffect(EffectBaseIdType::hit_light, node().Parent(), target);
  for (const RayHit& hit : Physics::RaycastAll(Vec2(target), Physics::kDown, kCatchReach)) {
    // The collider hit may lie on a child of the fish, so the fish is looked for from there
    // upwards.
    const Ref<Qob_HitFish> fish = hit.node().GetAbove<Qob_HitFish>();
    if (!fish) continue;
    // The piece starts from the fish's position, which is read before the fish is told that it is
    // collected.
    DontDestory::CollectFurniturePiece("MonsterRestaurantPiece9", fish->node().Position());
    MyFlurry::LogEvent("海怪抓到鱼的次数");
    fish->OnCollectFun();
    if (theTool) theTool->OtherFishRun();
    // One star catches one fish at most, even if several lie under it.
    break;
  }
}

void Qob_ShaYuTool::Eat(Goods& food) {
  if (!mouthVessel) return;
  const Ref<Food> eaten = food.node().Get<Food>();
  if (const Ref<Qob_Effect> crumbs =
          SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, mouthVessel->node(), mouthVessel->node().Position())
              .Get<Qob_Effect>()) {
    crumbs->PlayEffectFun(eaten ? eaten->foodInfo().color : Color(1), kCrumbsSeconds);
  }
  if (theSpine) {
    theSpine->ClearTracks();
    theSpine->Play("chi").onComplete.Add(this, [this](TrackEntry&) {
      if (theSpine) theSpine->Loop(moren);
    });
  }
  // Keeps a finger from taking the food back while it shrinks.
  food.LockTouch();
  food.scaleTween = Tweens::Scale(food.node(), 0, kSwallowSeconds).OnComplete(&food, [&food] { food.InTrash(); });
}

}  // namespace tt
