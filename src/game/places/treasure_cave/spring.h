#pragma once

// The fountain of youth: two springs that fill cups, the cups whose drink makes a character beam or start, the ship in
// which goods sink out of sight, and the fish of the pool and of the water window.

#include <vector>

#include "engine/render/renderer.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/goods/cup.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class Skeleton;

/// The spring whose water a cup takes as it is carried through: "cupwater" shows.
class TreasureCaveQuanShui : public Component, public IDragAddCupWater_Machine {
 public:
  COMPONENT(TreasureCaveQuanShui, Component)
  std::string waterName() const override { return "water"; }
};

/// The spring whose stream fills a cup held in it, checked every half second: a cup is filled only once it has been in
/// the stream at two checks running, so a cup swung through it stays empty. It shows the cup's child "cup" + name.
class RM_QuanShui : public Component {
 public:
  COMPONENT(RM_QuanShui, Component, waterName, water_Coll)

  static constexpr float kCheckSeconds = 0.5f;

  void OnEnable() override;
  void OnDisable() override;

  std::string waterName = "Water";
  /// The stream: its direct child "WaterColl", unless set.
  Ref<Collider> water_Coll;
  bool canAddWater = false;

 private:
  Task AddWater();
  std::vector<Ref<Cup>> CupsInStream() const;

  Routine filling;
  std::vector<Ref<Cup>> inStream;
};

/// A cup of the springs. Whoever drinks from a `good` one beams with brimming eyes, with a sparkle at her mouth
/// (20088); from one that is not, she starts, with a puff over it (20089). Then she is as she was.
class TC_Cup : public Cup {
 public:
  COMPONENT(TC_Cup, Cup, good)

  static constexpr int kGoodSparkle = 20088, kBadPuff = 20089;
  static constexpr std::string_view kGoodFace = "biaoqing/shuiwangwangyan", kBadFace = "biaoqing/haipa";

  void DragToDrink() override;
  void OnPlayInterAnim(const std::string& animName, const std::string& eventName) override;
  void SetEmpty() override;

  bool good = false;
  /// The idle motion of the one who drinks, as it was when she began.
  std::string curretnCharacterStateDefAnim;

 private:
  /// The mouth it was last held to, if any.
  Ref<Vessel> Mouth() const;
  void RememberDrinker();
  void React();
};

/// Goods in the ship are drawn only outside its masks, so that they sink out of sight into its hull; taken out, they
/// are drawn whole again.
class Ship_Vessel : public Vessel {
 public:
  COMPONENT(Ship_Vessel, Vessel)

  void InitAll() override;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void OutVessel(Goods& goods) override;
  /// What a rebuild put back in it is masked too.
  void OnClosing();

 private:
  static void Mask(Node& under, MaskInteraction mask);
};

/// A fish that potters about where it started: it swims to a spot near there, bobs a while, flicks its tail, and
/// swims on.
class TCFishSwim : public Component {
 public:
  COMPONENT(TCFishSwim, Component, swimSpeed, swimRange)

  void Start() override;
  void OnDestroy() override;
  /// Plays "dian" once, then its own animation again.
  void OnClick();
  /// A spot within `swimRange` of where it started.
  Vec3 GetNextPoint_Local() const;
  virtual void SwimDirection(bool isRight);

  float swimSpeed = 2;
  Vec2 swimRange{4, 2};

 private:
  Task Swim();

  Vec3 swimBasePos{};
  Ref<Skeleton> skAnim;
  std::string defAnimName;
  Tween idleTween, moveTween;
  Routine swimCoro;
};

/// A shoal that crosses the water window and back, turning at each side.
class TCYuqun : public Component {
 public:
  COMPONENT(TCYuqun, Component, initX, targetX)

  static constexpr float kThereSeconds = 10, kBackSeconds = 12;

  void Start() override;
  void OnDestroy() override { crossing.Kill(); }

  float initX = 0, targetX = 0;

 private:
  void Cross();
  void Back();
  Tween crossing;
};

}  // namespace tt
