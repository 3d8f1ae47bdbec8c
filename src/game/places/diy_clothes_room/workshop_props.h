#pragma once

// The workshop's smaller props: the blackboard and its sheets of paper, the jellyfish, and the water toys of the wash
// tub.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"
#include "game/vessels/water_vessel.h"

namespace tt {

class Skeleton;
class SpriteRenderer;

/// A sheet of paper: on the blackboard it shows one of its drawings, picked afresh each time; taken off, it is blank.
class Qob_Paper : public Toys {
 public:
  COMPONENT(Qob_Paper, Toys, spArr)

  void TouchDown() override;
  /// Shows a drawing picked at random from `spArr`, or hides it.
  void SwitchCTFun(bool isShow);

  std::vector<SpritePtr> spArr;

 private:
  Ref<SpriteRenderer> Drawing();

  Ref<SpriteRenderer> ctSpr;
};

/// The blackboard: it takes only paper, and keeps each sheet within its frame.
class Qob_HeiBanVessel : public Vessel {
 public:
  COMPONENT(Qob_HeiBanVessel, Vessel)

  /// Where a sheet may land, in the board's own space: its middle stays this far inside the frame.
  static constexpr float kMinX = -2.445f, kMaxX = 2.093f, kMaxY = 1.82f;

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  bool InitInVessel(Goods& goods) override;
  using Vessel::InitInVessel;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
  /// The lower bound first, so that a board narrower than a sheet keeps it at its right edge.
  static Vec3 Clamped(Vec3 local);

 private:
  void Arrived(Goods& goods);
};

/// The jellyfish: a tap plays one of its wobbles at random, then it floats on.
class Qob_ShuiMuTool : public MyCollButton {
 public:
  COMPONENT(Qob_ShuiMuTool, MyCollButton, animaArr)

  void InitAll() override;
  void Wobble();

  std::vector<std::string> animaArr{"dian", "dian2"};

 private:
  Ref<Skeleton> theSpine;
};

/// A bath toy with a wet look of its own: the water shows its "waterPic" rather than tinting it, and a finger dries it.
class Qob_WaterToy : public Toys, public IWaterToy {
 public:
  COMPONENT(Qob_WaterToy, Toys)

  void InitAll() override;
  void TouchDown() override;
  void InWaterFun(MaskInteraction theType) override;

 private:
  Ref<SpriteRenderer> WaterPic();
  void SetMask(MaskInteraction type);

  Ref<SpriteRenderer> waterPic;
};

}  // namespace tt
