#pragma once

// The garden's bubble mushroom, and the bubbles that it puffs out, some with a sweet inside. See docs/mansion.md.

#include <vector>

#include "engine/render/sprite.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class SpriteRenderer;

/// What a bubble may hold: a goods and its picture, or nothing (an id of 0).
struct BubbleFood {
  FIELDS(goodsId, picture)
  int goodsId = 0;
  SpritePtr picture;
};

/// A bubble: it grows as it floats to its spot, then rises out of sight. A tap pops it, and drops what it holds.
class Qob_QiPaoItem : public MyCollButton {
 public:
  COMPONENT(Qob_QiPaoItem, MyCollButton, foodPic, pieceKey)

  void InitAll() override;
  void InitFun(const BubbleFood& food, Vec3 targetPos);

  Ref<SpriteRenderer> foodPic;
  std::string pieceKey;

 private:
  Task Float(Vec3 targetPos, float fullScale);
  void Pop();
  void Park();

  int createId = 0;
};

/// The mushroom: each puff sends `createNum` bubbles to spots among the children of `targetGroup`, a third of them
/// empty as `foodList` has it. A tap makes a new puff only once the last one has gone.
class Qob_CreateQiPaoTool : public MyCollButton {
 public:
  COMPONENT(Qob_CreateQiPaoTool, MyCollButton, createPos, targetGroup, foodList, createNum, bubbleId)

  void InitAll() override;
  void Start() override;
  bool CanCreate() const;
  void ClickFun();

  Ref<Node> createPos, targetGroup;
  std::vector<BubbleFood> foodList;
  int createNum = 5;
  int bubbleId = 0;

 private:
  Task Rest();
  void CreateQiPaoFun(std::vector<Ref<Node>>& targets);
};

}  // namespace tt
