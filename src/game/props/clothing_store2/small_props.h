#pragma once

// The second clothes shop's smaller props: the hat box that turns into a hat, the phone whose screens change at a
// tap, the belt of things that drift along and come round again, and two vessels of their own choosing.

#include <string>
#include <vector>

#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A hat box: a tap opens it into one of its hats, and the box is gone.
class cs2_HatBox : public InterToy {
 public:
  COMPONENT(cs2_HatBox, InterToy, randomNames)

  /// The loose hat that it becomes.
  static constexpr int kHatId = 1508;
  /// A second tap sooner than this is the same tap.
  static constexpr float kTapGuardSeconds = 0.2f;

  void InitAll() override;
  void TouchClickFunc();

  /// The hats it may hold, by skin name.
  std::vector<std::string> randomNames;
  double lstT = -1e9;
};

/// A phone: each tap shows its next screen, round and round; one with a single screen switches it off and on.
class cs2_Iphone : public InterToy {
 public:
  COMPONENT(cs2_Iphone, InterToy, changeObjs, index)

  void Start() override;
  void OnTouchClickFunc();

  std::vector<Ref<Node>> changeObjs;
  int index = 0;
};

/// A belt of things that drift to the right at a third of `moveSpeed` a second and, past `endPos`, start again at
/// `startPos`.
class cs2_MoveLoop : public Component {
 public:
  COMPONENT(cs2_MoveLoop, Component, moves, startPos, endPos, moveSpeed)

  /// It moves them on one frame in this many, by that frame's time.
  static constexpr int kFramesPerStep = 3;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  std::vector<Ref<Node>> moves;
  Ref<Node> startPos, endPos;
  Vec3 moveSpeed{0};
  bool move = false;
};

/// A place for a grown-up townsperson only: no child figure, and none of the player's own characters.
class cs2_VesselChara : public Vessel {
 public:
  COMPONENT(cs2_VesselChara, Vessel)

  cs2_VesselChara();
  bool CanInVessel(Goods& goods) override;
};

/// A vessel that takes babies and pets as it is told, and refuses whatever is named like one of its names.
class cs2_VesselWithoutLimitNames : public Vessel {
 public:
  COMPONENT(cs2_VesselWithoutLimitNames, Vessel, canInBaby, canInPet, withoutLimitNames)

  bool CanInVessel(Goods& goods) override;

  bool canInBaby = true;
  bool canInPet = true;
  /// Parts of names that it refuses; the spaces about each do not count.
  std::vector<std::string> withoutLimitNames;
};

}  // namespace tt
