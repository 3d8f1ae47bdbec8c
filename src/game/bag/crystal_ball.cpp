/*
 * Lets a crystal ball carry one thing, held in packGoods, and act as a member of the bag's row.
 * Letting go of the ball leads through HitVessel to Drop, which either releases what is inside or
 * takes in the foremost candidate it overlaps, and then returns the ball to the bag or lets it
 * fall. The touch methods follow the row's rules while IsInRow holds and the base class's
 * otherwise. Taking in and letting out are tasks that wait for tweens, so packGoods changes before
 * their first wait.
 */
#include "game/bag/crystal_ball.h"

#include "engine/physics/collider.h"
#include "game/bag/bag_panel.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(Bag_CrystalBallSaveData);
DEFINE_TYPE(Bag_CrystalBall);

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
  // Rectangles that merely touch along an edge count as overlapping.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Ref<Node> BagNode() {
  const Ref<BagBanShi> bag = BagBanShi::Instance();
  return bag ? bag->node() : Ref<Node>();
}

}  // namespace

void Bag_CrystalBall::InitAll() {
  Base::InitAll();
  if (const Ref<Node> holder = node().Find("par")) ballVessel = holder->Get<Vessel>();
}

void Bag_CrystalBall::Init_DoneData() {
  Base::Init_DoneData();
  if (!ballVessel) return;
  for (Node* child : ballVessel->node().Children()) {
    // A restored thing is already a child of the holder. The first goods found becomes the
    // content, since a ball has room for one.
    if (const Ref<Goods> inside = child->Get<Goods>()) {
      packGoods = inside;
      break;
    }
  }
}

void Bag_CrystalBall::SaveRoomData_Before() {
  Base::SaveRoomData_Before();
  // So that it is saved inside the ball, wherever a tween left it.
  if (packGoods && ballVessel && !packGoods->node().IsInside(ballVessel->node())) {
    packGoods->node().SetParent(ballVessel->node());
  }
}

// Fills in what is missing on demand. The width is measured once and then kept, and as long as
// there is no collider it stays 0 and is tried again on the next call.
InBagBanStuffData& Bag_CrystalBall::stuffData() {
  if (_stuffData.id.baseId < 1) _stuffData.id = saveEntity().id();
  if (_stuffData.width == 0 && this_Coll2D()) _stuffData.width = this_Coll2D()->Bounds().Width();
  return _stuffData;
}

// In its row, a sideways drag scrolls the row, and a pull upwards takes the ball out.

void Bag_CrystalBall::TouchDown() {
  SetThisSortingLayer(SortingLayer::renBan);
  if (!IsInRow()) return Base::TouchDown();
  if (const Ref<BagBanShi> bag = BagBanShi::Instance()) bag->CloseBanshi_Coro();
  scaleTween = Tweens::Scale(node(), stuffData().inBagScale * kCarriedScale, kLiftSeconds);
}

void Bag_CrystalBall::OnTouchDrag() {
  if (!IsInRow()) return Base::OnTouchDrag();
  // Works in two steps: one call notes that the finger has risen by kPullDistance, and the next
  // takes the ball out. Until then the drag is left to the row.
  if (!canMove) {
    if (FingerRise_W() >= kPullDistance) canMove = canEdgeMoveCam = true;
    return;
  }
  PlaySound(SoundType::outBanshi);
  OutVessel(true);
  SetThisSortingOrder(kCarriedOrder);
  if (const Ref<BagBanShi> bag = BagBanShi::Instance()) {
    bag->SetScrollRectCanUse(false);
    bag->SetScrollRectCanUse(true);
  }
  SetPos({Vec2(pos()), MyGlobal::ondragZPos});
  onDragOutBan();
}

void Bag_CrystalBall::TouchUp() {
  SetThisSortingLayer(SortingLayer::Default);
  if (!IsInRow()) return Base::TouchUp();
  scaleTween = Tweens::Scale(node(), stuffData().inBagScale, kSettleSeconds);
}

bool Bag_CrystalBall::IsHitUI(Vec2 screenPos) {
  if (ignoreUI) return false;
  return IsInRow() ? IsPointerHitUI(screenPos, {}, BagNode()) : IsPointerHitUI(screenPos);
}

// Taking and letting out

void Bag_CrystalBall::HitVessel(Vec2 rayOrigin) { StartRoutine(Drop(rayOrigin)); }

// Lets out or takes in, never both in one drop: a full ball is emptied even when other goods lie
// under it.
Task Bag_CrystalBall::Drop(Vec2 rayOrigin) {
  bool hasLetOut = false;
  if (packGoods) {
    MyFlurry::LogEvent("放出物品的次数");
    co_await PutOutGoods();
    hasLetOut = true;
  } else if (const std::vector<Ref<Goods>> candidates = Candidates(); !candidates.empty()) {
    MyFlurry::LogEvent("把水晶球拿到场景收纳物品的次数");
    co_await PutInGoods(*candidates.front());
  }
  // A ball that belongs to the row by now has its place and must not fall.
  if (parentVessel.Is<Bag_ContentGoods_Vessel>()) co_return;
  const Ref<BagBanShi> bag = BagBanShi::Instance();
  if (bag && bag->bagBanVessel) co_return bag->bagBanVessel->PutInBagBan({*this});
  // Where there is no bag to go back to, the ball stays in the place, as any goods would; after letting its thing
  // out it rolls aside, so that the thing is not left hidden behind the glass.
  if (hasLetOut) {
    // The ray moves along with the ball: from x = 3 with a width of 2, both go to 5, and the fall
    // starts from there.
    const Vec2 aside{rayOrigin.x + stuffData().width, rayOrigin.y};
    co_await Tweens::MoveX(node(), aside.x, kPutSeconds);
    rayOrigin = aside;
  }
  Base::HitVessel(rayOrigin);
}

std::vector<Ref<Goods>> Bag_CrystalBall::Candidates() const {
  std::vector<Ref<Goods>> found;
  const Ref<Collider> holder = ballVessel ? ballVessel->this_Coll2D() : Ref<Collider>();
  if (!holder) return found;
  const Rect reach = holder->Bounds();
  const Ref<Node> bag = BagNode();
  for (const Ref<IEntityBase>& entity : SpawnManager::GetAllUsingEntity()) {
    const auto* component = dynamic_cast<const Component*>(entity.get());
    Ref<Goods> goods = entity.As<Goods>();
    // The entity may be another component on the same node as the goods, so the node is asked as
    // well.
    if (!goods && component) goods = component->node().Get<Goods>();
    if (!goods || goods.get() == this || !goods->canTouch || !goods->node().ActiveInHierarchy()) continue;
    if (goods.Is<Bag_CrystalBall>() || goods->IsCharacter() || (bag && goods->node().IsInside(*bag))) continue;
    const Ref<Collider> shape = goods->this_Coll2D();
    if (shape && Overlaps(shape->Bounds(), reach)) found.push_back(goods);
  }
  // Lowest z first, which is the one Drop takes. Being stable, the sort leaves goods of equal
  // depth in the order the spawn manager gave.
  std::ranges::stable_sort(found, {}, [](const Ref<Goods>& goods) { return goods->node().Position().z; });
  return found;
}

// Fits the longer side to the holder's width. For a width of 2, a defScale of 1 and goods of 4 by
// 1, the scale is 0.5 and y is -0.25, half the shrunken height below the middle. The 0.01 avoids a
// division by zero, and kLargestScale keeps tiny things from being blown up.
void Bag_CrystalBall::CalculateLocalPosScale(const Goods& goods, float& scale, Vec3& localPos) const {
  const Ref<BoxCollider> box = ballVessel ? ballVessel->node().Get<BoxCollider>() : Ref<BoxCollider>();
  const float width = box ? box->size.x : 1;
  const float defaultScale = goods.defScale.x == 0 ? 1 : goods.defScale.x;
  const float larger = std::max({goods.size.x, goods.size.y, 0.01f});
  scale = std::min(defaultScale * width / larger, kLargestScale);
  localPos = {0, -0.5f * goods.size.y * scale / defaultScale, 0};
}

Task Bag_CrystalBall::PutInGoods(Goods& goods) {
  const Ref<Goods> taken = goods;
  // Claimed before anything else, so that the ball counts as full while the thing is still on its
  // way.
  packGoods = taken;
  // Riders get off first.
  for (const Ref<Goods>& rider : goods.node().GetAllBelow<Goods>()) {
    if (rider == taken || !rider->IsCharacter()) continue;
    rider->OutVessel(false);
    rider->HitVessel();
  }
  if (!ballVessel || !taken) co_return;
  // Leaving whatever held it, and listed nowhere.
  ballVessel->InVessel(*taken);
  taken->OutVessel(true);
  // Besides stopping touches, this keeps Candidates from offering the thing to another ball.
  taken->canTouch = false;
  taken->node().SetParent(ballVessel->node());
  float scale = 1;
  Vec3 localPos{0};
  CalculateLocalPosScale(*taken, scale, localPos);
  taken->node().SetLocalAngles(Vec3(0));
  taken->SetThisSortingOrder(kBehindBallOrder);
  taken->scaleTween = Tweens::Scale(taken->node(), scale, kPutSeconds);
  // Scale and move take the same time, so waiting for the move covers both. The local copy is what
  // is awaited, even if move_Tween is given another tween meanwhile.
  const Tween move = Tweens::LocalMove(taken->node(), localPos, kPutSeconds);
  taken->move_Tween = move;
  co_await move;
}

Task Bag_CrystalBall::PutOutGoods() {
  // Emptied at once, so the ball no longer counts the thing as its own while it grows back.
  const Ref<Goods> goods = std::exchange(packGoods, {});
  released = goods;
  if (!goods) co_return;
  goods->node().SetParent(MyGlobal::activeRoom_Tf());
  goods->OutVessel(true);
  const Tween grow = Tweens::Scale(goods->node(), goods->defScale, kPutSeconds);
  goods->scaleTween = grow;
  co_await grow;
  // The thing may have been destroyed during the wait.
  if (!goods) co_return;
  // PutInGoods took touches away; they come back at full size, just before it falls.
  goods->canTouch = true;
  // No longer behind the glass.
  goods->SetThisSortingOrder(0);
  goods->HitVessel();
}

}  // namespace tt
