#pragma once

#include "engine/tween/tween.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The seat of a boat, for one who sits. She sits at its child "charaPoint", a little further forward when she faces
/// right; a newcomer takes the seat of whoever sat there.
class BoatVessel : public Vessel {
 public:
  COMPONENT(BoatVessel, Vessel)

  BoatVessel();
  void OnLoaded() override;
  void InitAll() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  virtual void CharacterSitDown(Goods& goods, bool isSitDown);

  /// Forward of the point, for a sitter who faces right.
  static constexpr float kFacingRightShift = 0.89f;
};

/// A boat on a pond. A character seated in its child "vessel" sails across to the other shore, with the camera
/// following and the player's touch off on the way; there the boat turns round for the trip back.
class Boat : public Component {
 public:
  COMPONENT(Boat, Component, range)

  void Start() override;
  void OnDisable() override;

  /// The local x of the left shore and of the right one.
  Vec2 range{-33, 32};
  /// How long a crossing takes.
  static constexpr float kSailSeconds = 4;

 private:
  void OnChildAdded(Goods& goods);
  void Arrive(bool wasFacingRight);
  void StopSailSound();

  Ref<Vessel> vessel;
  Tween sail;
  int soundId = 0;
};

}  // namespace tt
