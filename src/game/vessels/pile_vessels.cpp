/*
 * Stacks food slices and keeps the pile's bookkeeping in step with what lies on it. A whole food
 * let go on a pile is cut, and the piece comes back through InVessel as a slice. In PileVessel_Ham
 * each arrival, dropped or restored, goes through StackFood, which places the slice at nextFoodY
 * and then calls Grow to raise that height together with both touch boxes. Two removal events undo
 * this: one frees the slice, the other flattens the pile once it is empty.
 */
#include "game/vessels/pile_vessels.h"

#include "engine/physics/collider.h"
#include "game/core/util/my_extension.h"
#include "game/goods/food_compose.h"

namespace tt {

DEFINE_TYPE(FoodCutPileVessel);
DEFINE_TYPE(PileVessel_Ham);

namespace {

constexpr float kFootReach = 0.5f;

/// Only for a food whose origin is about at its foot.
void PuffAt(Food& food) {
  if (glm::distance(Vec2(food.pos()), BottomCenter(food.this_Coll2D()->Bounds())) >= kFootReach) return;
  HitSth::CreateFoodEffect(EffectBaseIdType::smoke_Food, food);
}

}  // namespace

// Half the height goes into the offset because a box grows both ways from its centre. With size 1,
// offset 0 and height 0.1, the top moves from 0.5 to 0.6 and the bottom stays at -0.5. A negative
// height shrinks it in the same way.
void GrowUpwards(BoxCollider& box, float height) {
  box.size.y += height;
  box.offset.y += height / 2;
}

FoodCutPileVessel::FoodCutPileVessel() {
  Mytitle = _MyTitleEnum::cutFood;
  onlyInclude = true;
  canOverride = false;
}

void FoodCutPileVessel::InitAll() {
  Base::InitAll();
  // The machine is looked up at each arrival, so a pile that has been moved tells the one that it
  // is in now.
  onChildAdded.Add(this, [this] {
    if (const Ref<IPileWatcher> machine = node().GetAbove<IPileWatcher>()) machine->OnPileGrown();
  });
}

bool FoodCutPileVessel::CanInVessel(Goods& inGoods) {
  const Ref<Food> food = Ref(inGoods).As<Food>();
  if (!food || !Base::CanInVessel(inGoods) || !this_Coll2D()->Enabled()) return false;
  const FoodConfigModel& row = food->foodInfo();
  // A wrapped food is not cut through its wrapper.
  return !food->isPackaging && row.stack != 0 &&
         (row.foodType == FoodStateType::cut || FoodCompose::CanCutFood({food.get()}));
}

void FoodCutPileVessel::InVessel(Goods& inGoods, Vec3 dropPos) {
  const Ref<Food> whole = Ref(inGoods).As<Food>();
  if (!whole || node().GetAbove<ILockFoodVessel>() || !FoodCompose::CanCutFood({whole.get()})) {
    return Base::InVessel(inGoods, dropPos);
  }
  PuffAt(*whole);
  // The piece is asked about afresh, since cutting gives another food; if the pile refuses it, it
  // looks for a vessel of its own.
  if (const Ref<Food> piece = HitSth::CutFood(*whole)) CanInVessel(*piece) ? InVessel(*piece) : piece->HitVessel();
}

void PileVessel_Ham::OnCreate() {
  hamFoodCutBoxColl2D = node().GetAbove<Food_Cut>()->node().Require<BoxCollider>();
  if (foodUpItem) foodUpStartLocalY = foodUpItem->LocalPosition().y;
  startNextFoodY = nextFoodY;
}

void PileVessel_Ham::Start() {
  Base::Start();
  onChildRemoved_B.Add(this, &PileVessel_Ham::Release);
  // This has to be onChildRemoved: when onChildRemoved_B is raised, the leaving slice is still
  // listed and the pile never looks empty.
  onChildRemoved.Add(this, &PileVessel_Ham::FlattenIfEmpty);
}

bool PileVessel_Ham::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // Records come kind by kind, so each slice goes back in at the height that it was saved at.
  const Vec3 saved = goods.localPos();
  // StackFood still runs for a restored slice, so that the pile and its boxes grow by one step
  // each; only its height and order are then put back. With a start of 0 and a step of 0.1, a
  // slice saved at 0.2 gets order 1 + 2 = 3, as the third slice dropped would.
  StackFood(goods.node().Require<Food>());
  if (saved.y < startNextFoodY) return true;
  goods.SetLocalPos(WithY(goods.localPos(), saved.y));
  goods.SetThisSortingOrder(1 + static_cast<int>(std::round((saved.y - startNextFoodY) / stackMoveY)));
  return true;
}

void PileVessel_Ham::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  Food& slice = goods.node().Require<Food>();
  StackFood(slice);
  if (slice.pileVessel) {
    // The slice is stacked first, so what it carried ends up above it in the same order. The loop
    // runs over a copy because OutVessel shortens the list.
    for (const Ref<Goods>& carried : slice.pileVessel->GoodsInside()) {
      carried->OutVessel(true);
      InVessel(*carried);
    }
  }
  PuffAt(slice);
}

void PileVessel_Ham::StackFood(Food& inFoodCut) {
  inFoodCut.LockTouch();
  // A buried slice must not take goods on its own top; Release opens it again.
  if (inFoodCut.pileVessel) inFoodCut.pileVessel->SetVesselCanUse(false);
  inFoodCut.SetThisSortingOrder(++nowStackCount);
  inFoodCut.KillMoveTweens();
  inFoodCut.SetLocalPos({0, nextFoodY, 0});
  Grow(stackMoveY);
  if (foodUpItem) SetLocalPosY(*foodUpItem, nextFoodY + foodUpStartLocalY);
}

void PileVessel_Ham::Release(Goods& slice) {
  if (const Ref<Vessel> top = slice.node().Require<Food>().pileVessel) top->SetVesselCanUse(true);
  slice.UnlockTouch();
}

void PileVessel_Ham::FlattenIfEmpty() {
  if (!childGoodss.empty()) return;
  nowStackCount = 0;
  // Grows by a negative height: from 0.3 back to a start of 0 is -0.3, which also returns both
  // boxes to their first size.
  Grow(startNextFoodY - nextFoodY);
  if (foodUpItem) SetLocalPosY(*foodUpItem, foodUpStartLocalY);
}

void PileVessel_Ham::Grow(float height) {
  nextFoodY += height;
  GrowUpwards(*hamFoodCutBoxColl2D, height);
  GrowUpwards(node().Require<BoxCollider>(), height);
}

}  // namespace tt
