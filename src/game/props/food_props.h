#pragma once

#include "game/goods/food.h"

namespace tt {

/// The base of foods that have motions of their own.
class InterFood : public Food {
 public:
  COMPONENT(InterFood, Food)
};

ENUM(RebuildPointType, top, center, down);

/// A fruit or a vegetable that grows back where it was picked.
class Food_CustomGrow : public Food {
 public:
  COMPONENT(Food_CustomGrow, Food, rebPointType, isDropAnim)

  void Init_DoneData() override;
  void RebuildAnim() override;

  /// Which part of it the growth starts from.
  RebuildPointType rebPointType = RebuildPointType::down;
  /// It grows a little above its spot, and then drops onto it.
  bool isDropAnim = true;

 private:
  Vec3 rebuildLPos{0};
};

/// Shows a goods as half buried in sand, until it is first touched.
class GoodsInSand : public Component {
 public:
  COMPONENT(GoodsInSand, Component, goods, maskColor, maskY_W, distortionMagnitude, distortionInverseWaveLength)

  void Start() override;

  /// The node's own unless set.
  Ref<Goods> goods;
  Color maskColor = *Color::FromHex("#E8D4A1");
  /// The height of the sand, in the world.
  float maskY_W = 0;
  float distortionMagnitude = 0.09f;
  float distortionInverseWaveLength = 3.53f;

 private:
  void Uncover();
};

}  // namespace tt
