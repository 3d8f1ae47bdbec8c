/*
 * Lets a mushroom puff out bubbles that float to separate spots, rise and vanish, or burst under a
 * tap and drop their food. The mushroom draws a spot and a food for each bubble and passes them to
 * InitFun, which starts the bubble's own routine. Bubbles are spawned below the mushroom's node,
 * and CanCreate looks there for active ones before a tap may puff again. Both ways out of a
 * bubble's life end in Park.
 */
#include "game/places/mansion/garden_bubbles.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(Qob_QiPaoItem);
DEFINE_TYPE(Qob_CreateQiPaoTool);

namespace {

constexpr float kMaxDelay = 0.5f, kSecondsPerUnit = 0.1f;
constexpr float kFullScale = 1.6f, kEmptyScale = 1;
// A bubble rises for six seconds, to just below the buttons along the top of the screen, where it is gone: not on out
// of sight as far as the place's y 13, since it would pass under those buttons on its way.
constexpr float kRiseToWorldY = 3.2f, kRiseSeconds = 6;
constexpr float kRestSeconds = 1;

}  // namespace

// A bubble

void Qob_QiPaoItem::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_QiPaoItem::Pop);
}

void Qob_QiPaoItem::InitFun(const BubbleFood& food, Vec3 targetPos) {
  createId = food.goodsId;
  if (foodPic) {
    foodPic->node().SetActive(createId != 0);
    if (food.picture) foodPic->sprite = food.picture;
  }
  // Starts from nothing and deaf to taps; Float makes it grow, and opens it to taps once it has
  // reached its spot.
  node().SetLocalScale(Vec3(0));
  canClick = false;
  StartRoutine(Float(targetPos, createId != 0 ? kFullScale : kEmptyScale));
}

Task Qob_QiPaoItem::Float(Vec3 targetPos, float fullScale) {
  co_await Seconds(Random::Range(0.f, kMaxDelay));
  // The time follows the distance, so that near and far bubbles travel at one pace: 5 units take
  // 0.5 seconds. Growing takes the same time, so full size is reached at the spot.
  const float seconds = glm::distance(node().LocalPosition(), targetPos) * kSecondsPerUnit;
  Tweens::Scale(node(), fullScale, seconds);
  co_await Tweens::LocalMove(node(), targetPos, seconds);
  canClick = true;
  Tweens::Kill(node());
  const Vec3 at = node().Position();
  co_await Tweens::Move(node(), {at.x, SceneProperty::camPos().y + kRiseToWorldY, at.z}, kRiseSeconds)
      .SetEase(Ease::Linear);
  Park();
}

void Qob_QiPaoItem::Pop() {
  MyFlurry::LogEvent("豪宅花园蘑菇气泡的点击次数");
  // Float must end here along with its tweens, or it would go on moving and parking a bubble that
  // has already burst.
  StopAllRoutines();
  Tweens::Kill(node());
  PlaySound(SoundType::bubblePop);
  const Vec3 where = node().Position();
  if (createId != 0) {
    // A furniture piece comes only from a bubble that holds food; an empty one just bursts.
    if (!pieceKey.empty()) DontDestory::CollectFurniturePiece(pieceKey, where);
    const Ref<Goods> food = SpawnManager::CreateObject(createId, MyGlobal::activeRoom_Tf(), where).Get<Goods>();
    if (food) {
      // Thrown away, it is not replaced.
      food->canRebuild = false;
      food->HitVessel();
    }
  }
  Park();
}

void Qob_QiPaoItem::Park() {
  StopAllRoutines();
  SpawnManager::MyDestory(Ref<Node>(&node()), false);
}

// The mushroom

void Qob_CreateQiPaoTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    // The rest begins with the tap even when bubbles are still about and no puff follows.
    StartRoutine(Rest());
    if (CanCreate()) ClickFun();
  });
}

void Qob_CreateQiPaoTool::Start() {
  Base::Start();
  // A puff is out as soon as the place is.
  ClickFun();
}

Task Qob_CreateQiPaoTool::Rest() {
  canClick = false;
  co_await Seconds(kRestSeconds);
  canClick = true;
}

bool Qob_CreateQiPaoTool::CanCreate() const {
  for (const Ref<Qob_QiPaoItem>& bubble : node().GetAllBelow<Qob_QiPaoItem>()) {
    if (bubble && bubble->node().ActiveInHierarchy()) return false;
  }
  return true;
}

void Qob_CreateQiPaoTool::ClickFun() {
  MyFlurry::LogEvent("豪宅花园蘑菇的点击次数");
  if (!targetGroup || foodList.empty()) return;
  std::vector<Ref<Node>> targets;
  for (Node* target : targetGroup->Children()) targets.emplace_back(target);
  PlaySound(SoundType::bubbles);
  // Each bubble uses up one target, so a puff is the smaller of the two numbers: with createNum at
  // 5 and three targets, three bubbles come out.
  for (int each = 0; each < createNum && !targets.empty(); ++each) CreateQiPaoFun(targets);
}

void Qob_CreateQiPaoTool::CreateQiPaoFun(std::vector<Ref<Node>>& targets) {
  const auto target = targets.begin() + Random::Range(0, static_cast<int>(targets.size()));
  // This is local to targetGroup, but the bubble moves to it in the mushroom's space, so the two
  // spaces have to agree.
  const Vec3 spot = (*target)->LocalPosition();
  // Removed so that no two bubbles of a puff share a spot; foods stay in their list and may
  // repeat.
  targets.erase(target);
  const BubbleFood& food = foodList[Random::Range(0, static_cast<int>(foodList.size()))];
  const Vec3 start = createPos ? createPos->Position() : node().Position();
  const Ref<Qob_QiPaoItem> bubble = SpawnManager::CreateObject_Temp(bubbleId, node(), start).Get<Qob_QiPaoItem>();
  if (bubble) bubble->InitFun(food, spot);
}

}  // namespace tt
