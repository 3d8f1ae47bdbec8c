/*
 * Answers what foods can become, and carries it out when one is released over others. The queries
 * read only the food table and the pile state. _CompoundFood collects the overlapping foods, looks
 * for a recipe among them, and failing that for a pile. A dish appears only after both foods have
 * shrunk away, while cutting and piling happen at once. New foods take over the place and the
 * ingredient ids of the old ones, which are then binned without coming back themselves.
 */
#include "game/goods/food_compose.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/pile_vessels.h"

namespace tt::FoodCompose {

const FoodConfigModel* GetFoodInfo(int baseId) { return foodConfigModels().Find(&FoodConfigModel::baseId, baseId); }

const FoodConfigModel* GetFoodInfo(int foodid, FoodStateType foodStateType) {
  // The id alone is not enough, since a food and its cut form share it and differ in foodType.
  const FoodConfigModel* found =
      foodConfigModels().Find([&](auto& row) { return row.id == foodid && row.foodType == foodStateType; });
  if (!found) Log::Error("没找到");
  return found;
}

const FoodConfigModel* CanComFood(const Food& food1, const Food& food2) {
  // A piece in a pile is left out, as combining it would tear the pile apart.
  if (food1.isPile() || food2.isPile()) return nullptr;
  for (const FoodConfigModel& row : foodConfigModels()) {
    if (!row.IsMadeOf(food1.foodInfo().id, food2.foodInfo().id)) continue;
    // The first match in table order wins. A match without a path is logged and passed over, so a
    // later row can still serve.
    if (!row.loadPath.empty()) return &row;
    Log::Error("{}  食物预制体路径找不到", row.name);
  }
  return nullptr;
}

// Each food must stack, and at least one must still be an element with a cut form. An element and
// a slice pass; two slices do not, and neither does an empty list.
bool CanCutFood(std::initializer_list<const Food*> foods) {
  bool hasCutForm = false;
  for (const Food* food : foods) {
    const FoodConfigModel& row = food->foodInfo();
    if (row.stack == 0) return false;
    if (row.foodType == FoodStateType::element && GetFoodInfo(row.id, FoodStateType::cut)) hasCutForm = true;
  }
  return hasCutForm;
}

std::vector<int> GetComFoodElem(int foodBaseId) {
  const FoodConfigModel* dish = GetFoodInfo(foodBaseId);
  if (!dish || dish->cid1 <= 0 || dish->cid2 <= 0) return {};
  std::vector<int> baseIds;
  for (const int id : {dish->cid1, dish->cid2}) {
    // The columns cid1 and cid2 hold food ids, not base ids, so each is looked up again. An
    // ingredient without an uncut row is skipped, and the result is then shorter than two.
    const auto isUncut = [id](auto& row) { return row.id == id && row.foodType != FoodStateType::cut; };
    if (const FoodConfigModel* row = foodConfigModels().Find(isUncut)) baseIds.push_back(row->baseId);
  }
  return baseIds;
}

}  // namespace tt::FoodCompose

namespace tt::HitSth {
namespace {

/// The foods that it overlaps, nearest the camera first.
std::vector<Ref<Food>> PartnersOf(Food& released) {
  std::vector<Ref<Food>> partners;
  const Rect area = released.this_Coll2D()->Bounds();
  for (const Ref<Goods>& goods : MyGlobal::Instance().AllFoods) {
    const Ref<Food> food = goods.As<Food>();
    // One that another finger is carrying is not up for cooking.
    if (!food || food.get() == &released || !food->canMove || food->allowMove || food->isPackaging) continue;
    if (food->this_Coll2D()->Bounds().Overlaps(area)) partners.push_back(food);
  }
  // Foods at the same depth keep their order in AllFoods.
  std::ranges::stable_sort(partners, {}, [](const Ref<Food>& food) { return food->pos().z; });
  return partners;
}

bool IsCut(const Food& food) { return food.Type().IsA(Food_Cut::StaticType()); }

void MoveOnto(Food& released, const Food& target) {
  released.KillMoveTweens();
  released.move_Tween =
      Tweens::LocalMove(released.node(), released.node().Parent()->ToLocal(target.pos()), kSettleSeconds);
}

/// Puts a newcomer where another food lay.
void TakePlace(Food& food, Ref<Vessel> vessel, Vec3 spot) {
  if (vessel) {
    vessel->InVessel(food, spot);
  } else {
    food.HitVessel(Vec2(spot));
  }
}

void ServeDish(Food& released, Food& target, int dishId) {
  // Scale and vessel are read before OutVessel takes the target out, so that the dish can have
  // both.
  const Vec3 scale = target.endlocalScale;
  const Ref<Vessel> vessel = target.parentVessel;
  target.OutVessel(true);
  if (const Ref<Food> dish = SpawnManager::CreateObject(dishId, target.node().Parent(), target.pos()).Get<Food>()) {
    TakePlace(*dish, vessel, dish->pos());
    dish->SetLocalScale(scale);
    // Must come before the two InTrash calls, while the foods still hold their lists and ids.
    dish->AddFoodElemIds(released);
    dish->AddFoodElemIds(target);
  }
  released.InTrash(false);
  target.InTrash(false);
}

void Combine(Food& released, Food& target, const FoodConfigModel& recipe, FoodEffect effect) {
  Log::Debug("{}***{}", released.node().Name(), target.node().Name());
  PlaySound(SoundType::compoundFood);
  MoveOnto(released, target);
  for (Food* food : {&released, &target}) {
    // Keeps fingers off both foods until the shrinking ends, when the dish replaces them or the
    // released food is unlocked.
    food->LockTouch();
    CreateFoodEffect(effect, *food);
    ShrinkAway(*food, kSettleSeconds);
  }
  // A second recipe for a dish is a row of its own, but makes the same thing as the first.
  const int dishId = FoodCompose::GetFoodInfo(recipe.id, recipe.foodType)->baseId;
  // The target may have gone during the shrinking. No dish is made then, and the released food is
  // unlocked, grown back and put down.
  released.scaleTween.OnComplete(&released, [released = Ref(released), target = Ref(target), dishId] {
    if (target && target->node().ActiveInHierarchy()) return ServeDish(*released, *target, dishId);
    released->UnlockTouch();
    released->OutVesselAnim();
    released->HitVessel();
  });
}

// Each piece holds at most one other, so the last one found down the chain is the top.
Food& TopOfPile(Food& food) { return IsCut(food) ? *food.node().GetAllBelow<Food_Cut>().back() : food; }

bool CanLieOn(Food& upper, Food& lower) { return lower.pileVessel && lower.pileVessel->CanInVessel(upper); }

void PileUp(Food& dropped, Food& lying) {
  // Tries the dropped piece on top first, then the other way round. In the second case the dropped
  // piece becomes the bottom of the pile and takes the lying one's vessel and spot. If neither
  // fits, it is just put down.
  if (CanLieOn(dropped, lying)) return lying.pileVessel->InVessel(dropped);
  if (!CanLieOn(lying, dropped)) return dropped.HitVessel();
  const Ref<Vessel> vessel = lying.parentVessel;
  const Vec3 spot = lying.pos();
  lying.OutVessel(true);
  dropped.pileVessel->InVessel(lying);
  TakePlace(dropped, vessel, spot);
}

void CutAndPile(Food& released, Food& target, FoodEffect effect) {
  PlaySound(SoundType::compoundFood);
  MoveOnto(released, target);
  // Turns a whole food into its cut piece and returns a cut one as it is. The vessel is noted
  // before the cut, because CutFood bins the food, and the new piece then goes into it.
  const auto asPiece = [effect](Food& food) -> Ref<Food> {
    if (IsCut(food)) return food;
    CreateFoodEffect(effect, food);
    const Ref<Vessel> vessel = food.parentVessel;
    const Ref<Food> piece = CutFood(food);
    if (piece && vessel) vessel->InVessel(*piece);
    return piece;
  };
  const Ref<Food> dropped = asPiece(released);
  const Ref<Food> lying = asPiece(target);
  if (dropped && lying) {
    PileUp(*dropped, *lying);
  } else if (dropped) {
    dropped->HitVessel();
  }
}

}  // namespace

bool _CompoundFood(Food& dragFood, FoodEffect foodEffect) {
  const std::vector<Ref<Food>> partners = PartnersOf(dragFood);
  // All partners are tried for a recipe before one is tried for a pile, so a dish with a food
  // further back wins over a pile with the nearest.
  for (const Ref<Food>& partner : partners) {
    const FoodConfigModel* recipe = partner->IsInReach() ? FoodCompose::CanComFood(dragFood, *partner) : nullptr;
    if (!recipe) continue;
    Combine(dragFood, *partner, *recipe, foodEffect);
    return true;
  }
  for (const Ref<Food>& partner : partners) {
    Food& top = TopOfPile(*partner);
    // A partner below the dragged piece in its own pile can lead back up to that piece, which must
    // not be piled on itself.
    if (&top == &dragFood || !top.IsInReach() || !FoodCompose::CanCutFood({&dragFood, &top})) continue;
    CutAndPile(dragFood, top, foodEffect);
    return true;
  }
  return false;
}

Ref<Food> CutFood(Food& food1) {
  const FoodConfigModel* row = FoodCompose::GetFoodInfo(food1.foodInfo().id, FoodStateType::cut);
  // Both early returns leave the food untouched. Once a piece is returned, the old food is in the
  // bin and the caller should go on with the piece.
  if (!row) return {};
  const Ref<Food> piece = SpawnManager::CreateObject(row->baseId, food1.node().Parent(), food1.pos()).Get<Food>();
  if (!piece) return {};
  piece->SetLocalScale(Vec3(kCutFoodScale));
  piece->SetThisSortingOrder(food1.ThisSortingOrder());
  piece->AddFoodElemIds(food1);
  food1.InTrash(false);
  return piece;
}

void CreateFoodEffect(EffectBaseIdType effectBaseIdType, Vec3 pos, Color color) {
  const Ref<Effect> effect = SpawnManager::CreatEffect(effectBaseIdType, MyGlobal::activeRoom_Tf(), pos).Get<Effect>();
  if (!effect || !effect->ps) return;
  // The next to take it from the pool expects its own colour.
  effect->onCollect.Add(effect.get(), [ps = effect->ps, own = effect->ps->startColor] { ps->startColor = own; });
  effect->ps->startColor = color;
}

void CreateFoodEffect(FoodEffect foodEffect, Food& food) {
  if (!foodEffect) return;
  // The smoke is centred on the collider, not on the food's origin, but keeps the food's depth.
  CreateFoodEffect(*foodEffect, {food.this_Coll2D()->Bounds().Center(), food.pos().z}, food.foodInfo().color);
}

}  // namespace tt::HitSth
