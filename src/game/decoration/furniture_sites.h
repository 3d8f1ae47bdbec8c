#pragma once

#include "game/decoration/furniture.h"

namespace tt {

class OnGroundFurniture_GroundVessel;

/// A staircase's kind: its name's second word begins with "louti".
bool IsStairsKind(FurnitureType kind);

/// Laid into the floor, as a rug is: drawn behind what stands on it, and never pushed off another.
class Furniture_InGround : public Furniture {
 public:
  COMPONENT(Furniture_InGround, Furniture)

  /// Behind all that stands on the floor, people and pieces alike, as the room's own rugs are drawn.
  static constexpr int kLaidOrder = -5;
  /// Its depth in the floor once laid, behind the rugs that lie there since the room was made.
  static constexpr float kLaidDepth = 1;

  /// Laid in a floor, it lies behind what stands there, also when a save kept it as a standing piece.
  void Init_DoneData() override;
};

/// Stands on the floor: a bed, a sofa, a table. Its seats and tops take people and goods only while it stands there.
class Furniture_OnGround : public Furniture {
 public:
  COMPONENT(Furniture_OnGround, Furniture, CanLouTiMinY)

  void InitAll() override;
  void Init_DoneData() override;

  /// A staircase ("louti" its kind's second word) that always reaches the ceiling, through which it leads to the floor
  /// above: however low the finger takes it, its top never comes under the room's top.
  bool IsStairs() const;
  /// The lowest that its origin goes, in the world, while it is a staircase.
  float LowestStairY() const;

  bool CanLouTiMinY = false;
  /// The strip it stands on, as a floor for goods; it takes them only while the piece stands on a floor.
  Ref<OnGroundFurniture_GroundVessel> ground_Vessel;

 protected:
  void FollowFinger() override;

 private:
  /// Off as it leaves a floor, and on again as it stands on one. Only those that it switched off come on again: one
  /// that a part of it keeps shut, as a cupboard's door does its shelves, stays so.
  void EnableOwnVessels(bool enable);

  std::vector<Ref<Vessel>> switchedOff;
};

/// Hung on the back wall: a picture, a shelf, a clock. It goes to the wall under it that holds all of it.
class Furniture_FrontWall : public Furniture {
 public:
  COMPONENT(Furniture_FrontWall, Furniture)

  using Furniture::HitVessel;
  void HitVessel(Vec2 rayOrigin) override;
};

/// A window, which stays where it is dropped in an opening; or a partition made to stand in a doorway ("geduan" its
/// kind's second word), which stands on the opening's foot.
class Furniture_Window : public Furniture_FrontWall {
 public:
  COMPONENT(Furniture_Window, Furniture_FrontWall)

  /// A partition of a doorway.
  bool IsDoorwayPartition() const;

 protected:
  void FollowFinger() override;
};

/// A partition's kind: its name's second word begins with "geduan".
bool IsPartitionKind(FurnitureType kind);

/// Hangs from the ceiling: it follows the finger only within its band, and stays wherever it is let go.
class Furniture_Ceiling : public Furniture {
 public:
  COMPONENT(Furniture_Ceiling, Furniture, CanStatic)

  /// The top of the view in a room at its own size, from which the band is measured.
  static constexpr float kCeilingY = 5.4f;
  /// The lowest that any hanging piece reaches.
  static constexpr float kLowestY = -5.3f;

  void Init_DoneData() override;
  void TouchDown() override;
  void HitVessel() override;
  using Furniture::HitVessel;

  void InitAll() override;
  void OnDele() override;

  /// The lowest and highest heights of its origin, in the world.
  std::pair<float, float> Band() const;
  /// Where its origin may go for a wish to be at that height.
  float HeightFor(float wanted) const;
  /// Hangs a piece of a fixed height from the room's ceiling again, as the zoom has moved it.
  void ResetPosY();

  /// It hangs at a fixed height from the top of the room: the finger moves it only along.
  bool CanStatic = false;

 protected:
  void FollowFinger() override;
  /// Carried off the bin, it hangs under the ceiling again, as when it was taken.
  void LeaveDelTool() override;

 private:
  Ref<Node> upPoint, downPoint;
};

/// Hangs from the ceiling down to the floor, as a swing does: it slides along under the ceiling, and the finger's
/// height sets how near it stands, its depth kept between the front of the room and the top of the floor.
class Furniture_CeilingGround : public Furniture_Ceiling {
 public:
  COMPONENT(Furniture_CeilingGround, Furniture_Ceiling, heightOffsed)

  /// Taken from the finger's height for its depth.
  float heightOffsed = 0;

 protected:
  void FollowFinger() override;
};

/// Marks a partition. It does nothing of its own.
class Furniture_GeDuan : public Component {
 public:
  COMPONENT(Furniture_GeDuan, Component)
};

}  // namespace tt
