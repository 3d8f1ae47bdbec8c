#include "game/places/human_clothing_store/turtle_props.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/shell/room_base.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(TurtleVendingMachine);
DEFINE_TYPE(TurtleToyBag);
DEFINE_TYPE(TurtleToy);
DEFINE_TYPE(TurtleEyesController);
DEFINE_TYPE(AllStar);
DEFINE_TYPE(ClickFlower);

namespace {

// The name that a new bag is given, so that it can be told from the machine's other children.
constexpr std::string_view kBagName = "wuguidaizi";

void ShowSmoke(Vec3 at) { SpawnManager::CreateObject_Temp(kStoreSmokeEffect, MyGlobal::activeRoom_Tf(), at); }

/// Lets a goods fall from `from` onto the place's floor line, as anything let go does.
void DropToFloor(Goods& goods, Vec3 from) {
  const Ref<RoomBase> place = RoomBase::Instance();
  if (place && place->groundLine()) place->groundLine()->DropDown(goods, Vec2(from));
}

}  // namespace

void TurtleVendingMachine::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] { PutOutBag(); });
}

Ref<Node> TurtleVendingMachine::PutOutBag() {
  const Vec3 at = pos1 ? pos1->Position() : node().Position();
  const Ref<Node> bag = SpawnManager::CreateObject(turtleBagObjId, node().Parent(), at).obj;
  if (!bag) {
    Log::Error("turtle machine: bag {} cannot be made", turtleBagObjId);
    return {};
  }
  bag->SetName(std::string(kBagName));
  bag->SetLocalScale(Vec3(0));
  Tweens::Scale(*bag, 1, kGrowSeconds);
  return bag;
}

void TurtleToyBag::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] { Open(); });
}

Ref<Goods> TurtleToyBag::Open() {
  // A bag listed with fewer turtles than it is drawn from picks among those it has, and one with none stays shut.
  const int drawnFrom = std::min(kDrawnFrom, static_cast<int>(ints.size()));
  if (drawnFrom == 0) return {};
  const Vec3 at = node().Position();
  ShowSmoke(at);
  // The turtle comes out beside the bag rather than inside it, so that it stays in the place, on the floor or not,
  // when the bag goes back to the pool.
  const Ref<Goods> turtle =
      SpawnManager::CreateObject(ints[Random::Range(0, drawnFrom)], node().Parent(), at).Get<Goods>();
  if (turtle) DropToFloor(*turtle, at);
  SpawnManager::MyDestory(Ref<IEntityBase>(this), false);
  return turtle;
}

void TurtleEyesController::Start() {
  // Kept in the eyes' own frame: the place may still be moved into its spot after its props start.
  if (eyes) rest = eyes->LocalPosition();
}

void TurtleEyesController::Update() {
  const std::span<const Touch> touches = Touches::All();
  const Ref<Camera> camera = Camera::Main();
  if (!eyes || touches.empty() || !camera) return;
  const Ref<Node> frame = eyes->Parent();
  const Vec3 restAt = frame ? frame->ToWorld(rest) : rest;
  Vec3 finger = camera->ScreenToWorld(touches.front().position);
  finger.z = restAt.z;
  if (reach > 0) {
    const Vec3 toward = finger - restAt;
    const float distance = glm::length(toward);
    if (distance > reach) finger = restAt + toward * (reach / distance);
  }
  eyes->SetPosition(finger);
}

void AllStar::Start() {
  for (const Ref<Node>& child : node().CopyOfChildren()) {
    const Ref<SpriteRenderer> star = child->Get<SpriteRenderer>();
    if (!star) continue;
    // The big stars light up while the small ones fade, and back again.
    const bool big = child->Name() == kBigStar;
    star->color = Color::White().WithAlpha(big ? 0 : 1);
    Tweens::Fade(*star, big ? 1 : 0, kTwinkleSeconds).SetLoops(-1, LoopType::Yoyo);
  }
}

void ClickFlower::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] { GivePresent(); });
}

Ref<Goods> ClickFlower::GivePresent() {
  const Vec3 at = node().Position();
  ShowSmoke(at);
  const Ref<Goods> present = SpawnManager::CreateObject(kPresentId, node().Parent(), at).Get<Goods>();
  if (!present) return {};
  DropToFloor(*present, at);
  present->node().SetLocalScale(Vec3(1));
  return present;
}

}  // namespace tt
