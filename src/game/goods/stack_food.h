#pragma once

#include "engine/render/sprite.h"
#include "game/goods/food.h"

namespace tt {

/// A layer for a tower of food, such as a scoop or a pancake. It combines with nothing else.
class StackFood_FoodItem : public Food {
 public:
  COMPONENT(StackFood_FoodItem, Food, stackedFoodSpr, stackedMoveY)

  /// Joins a tower that it overlaps.
  bool ComplateFood() override;

  /// How it looks in the tower, and how much taller it makes that.
  SpritePtr stackedFoodSpr;
  float stackedMoveY = 0;
};

/// The foot of such a tower. Its child "UpFood" rides on top. The layers are only pictures, and are not saved.
class StackFood_StackTarget : public Food {
 public:
  COMPONENT(StackFood_StackTarget, Food, nextFoodY, nowStackCount, stackedFoodPar)

  /// A taller tower would leave the screen.
  static constexpr int kMostLayers = 12;

  void InitAll() override;
  void InTrashReset() override;
  /// Uses the item up.
  void ToStack(StackFood_FoodItem& foodItem);

  float nextFoodY = 0;
  int nowStackCount = 0;
  Ref<Node> stackedFoodPar;

 private:
  void Grow(float height);

  Ref<Node> FoodUpItem;
  float foodUpStartLocalY = 0, startNextFoodY = 0;
};

}  // namespace tt
