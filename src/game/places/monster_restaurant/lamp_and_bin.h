#pragma once

// The small props of the restaurant's rooms: the lamps, the sea-trash bin, the turning food stands and the star.

#include <optional>
#include <string>

#include "game/core/entity/basic_entity.h"
#include "game/props/open_light.h"
#include "game/props/theater2/stage_sets.h"
#include "game/vessels/vessel.h"

namespace tt {

class SortingGroup;

struct Qob_SpineLightSaveData : OpenLightSaveData {
  RECORD(Qob_SpineLightSaveData, OpenLightSaveData)
};

/// A hanging lamp: a tap switches it, and the place is a step darker while it is off. It loops `kai` while lit and
/// `guan` while dark, and is saved as lit or not.
class Qob_SpineLight : public OpenLight_Spine {
 public:
  COMPONENT(Qob_SpineLight, OpenLight_Spine, guan, kai)
  SAVED_AS(Qob_SpineLight, Qob_SpineLightSaveData)

  void Init_DoneData() override;
  void SwitchLight() override;

  std::string guan = "moren";
  std::string kai = "dian";

 private:
  void Animate();
};

/// A bin for sea trash: whatever is let go inside it shrinks away and is thrown out.
class Qob_SeaTrash : public Vessel {
 public:
  COMPONENT(Qob_SeaTrash, Vessel)

  Qob_SeaTrash() { onlyInclude = true; }
  /// What the bin refuses, as what holds or wraps a pet, it refuses too.
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A food stand on a turning carrier. As the carrier takes it up to the back and down to the front, its drawing order
/// follows, so that the stands behind are drawn behind.
class Qob_XuanZhuanFoodVessel : public Vessel {
 public:
  COMPONENT(Qob_XuanZhuanFoodVessel, Vessel)

  Qob_XuanZhuanFoodVessel();
  void OnEnable() override;
  void OnDisable() override;
  // Its order follows its height, so a save keeps none: the carrier has moved on by the next visit.
  std::optional<int> SavedOrder() const override { return std::nullopt; }
  void SetSavedOrder(int /*order*/) override {}
  /// What its drawing order is at that height above the carrier.
  static int SortingOrderAt(float localHeight);

  /// The sorting group on its own node.
  Ref<SortingGroup> theSort;

 private:
  Task FollowHeight();
};

/// Turns the food stands below it round a flat ring, seen from the front, so that each rises to the back and comes
/// down to the front.
class Qob_FoodStandCarrier : public Component {
 public:
  COMPONENT(Qob_FoodStandCarrier, Component, radius, depth, secondsPerTurn)

  void Start() override;
  void Update() override;

  /// Half the ring's width, and half its rise from the front to the back.
  float radius = 1.5f, depth = 0.8f;
  float secondsPerTurn = 12;

 private:
  float turned = 0;
};

/// A star that only marks a place.
class Qob_StarMove : public BasicEntity {
 public:
  COMPONENT(Qob_StarMove, BasicEntity)
};

}  // namespace tt
