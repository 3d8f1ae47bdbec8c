#pragma once

// The beauty shops' bag of make-up, which hands out eight things, one at a tap.

#include "engine/scene/component.h"
#include "game/goods/toys.h"

namespace tt {

/// Sits on a toy and gives out `createid` at `createpos` at each tap, eight in all; then the bag is used up. How many
/// are left is not saved: a bag built again from the save is full again.
class TevHuazhuangmianBag : public Component {
 public:
  COMPONENT(TevHuazhuangmianBag, Component, toys, createid, createpos)

  static constexpr int kFull = 8;
  static constexpr int kOpenEffect = 2013;

  void Start() override;
  void OnDestroy() override;
  void Click();

  Ref<Toys> toys;
  int createid = 0;
  Ref<Node> createpos;
  int index = kFull;
};

}  // namespace tt
