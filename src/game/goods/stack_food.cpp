/*
 * Builds a tower of food out of plain pictures. A layer searches AllFoods for a tower that it
 * overlaps and hands itself to ToStack, which draws it at nextFoodY, lifts the top piece, makes
 * the touch box taller and throws the item away. nextFoodY and nowStackCount carry the height from
 * layer to layer until InTrashReset puts them back.
 */
#include "game/goods/stack_food.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/goods/food_compose.h"
#include "game/touch/my_global.h"
#include "game/vessels/pile_vessels.h"

namespace tt {

DEFINE_TYPE(StackFood_FoodItem);
DEFINE_TYPE(StackFood_StackTarget);

namespace {

constexpr int kLayersOrder = 5;

}  // namespace

bool StackFood_FoodItem::ComplateFood() {
  const Rect area = this_Coll2D()->Bounds();
  for (const Ref<Goods>& food : MyGlobal::Instance().AllFoods) {
    const Ref<StackFood_StackTarget> tower = food.As<StackFood_StackTarget>();
    // A full tower is passed over rather than ending the search, so another one in the overlap can
    // still take the layer.
    if (!tower || !tower->IsInReach() || tower->nowStackCount >= StackFood_StackTarget::kMostLayers) continue;
    if (!tower->this_Coll2D()->Bounds().Overlaps(area)) continue;
    tower->ToStack(*this);
    return true;
  }
  return false;
}

void StackFood_StackTarget::InitAll() {
  Base::InitAll();
  FoodUpItem = node().Child("UpFood");
  foodUpStartLocalY = FoodUpItem->LocalPosition().y;
  startNextFoodY = nextFoodY;
  if (stackedFoodPar) return;
  stackedFoodPar = Node::Create("StackedFoodPar", node());
  stackedFoodPar->Add<SortingGroup>().sortingOrder = kLayersOrder;
}

void StackFood_StackTarget::ToStack(StackFood_FoodItem& foodItem) {
  Node& layer = Node::Create("Food" + std::to_string(++nowStackCount), stackedFoodPar);
  layer.SetLocalPosition({0, nextFoodY, 0});
  SpriteRenderer& picture = layer.Add<SpriteRenderer>();
  picture.sprite = foodItem.stackedFoodSpr;
  picture.sortingOrder = nowStackCount;
  // Runs before Grow, so the top is placed from this layer's height. With nextFoodY 0.5, a top
  // offset of 0.2 and a stackedMoveY of 0.3, the layer sits at 0.5, the top at 0.7, and the next
  // layer at 0.8.
  SetLocalPosY(*FoodUpItem, nextFoodY + foodUpStartLocalY);
  Grow(foodItem.stackedMoveY);

  PlaySound(SoundType::compoundFood);
  HitSth::CreateFoodEffect(EffectBaseIdType::smoke_Food, layer.Position(), foodItem.foodInfo().color);
  // Comes last, since the lines above still read the item.
  foodItem.onInTrash();
}

void StackFood_StackTarget::Grow(float height) {
  nextFoodY += height;
  GrowUpwards(node().Require<BoxCollider>(), height);
}

void StackFood_StackTarget::InTrashReset() {
  Base::InTrashReset();
  stackedFoodPar->DestroyChildren();
  nowStackCount = 0;
  // A negative growth takes off all that the layers added: from 1.4 back to a start of 0.5 is
  // -0.9, for the box as well.
  Grow(startNextFoodY - nextFoodY);
  SetLocalPosY(*FoodUpItem, foodUpStartLocalY);
}

}  // namespace tt
