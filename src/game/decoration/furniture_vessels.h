#pragma once

#include <vector>

#include "game/decoration/placement_search.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class Furniture;

/// Marks the vessels that take furniture.
class IFurnitureVessel {
 public:
  virtual ~IFurnitureVessel() = default;
};

/// Shared by the furniture vessels: their markers, the first `pointCount` children, in the world.
class FurnVessel : public Vessel, public IFurnitureVessel {
 public:
  COMPONENT(FurnVessel, Vessel)

  /// The room's first furniture stands exactly where it was set.
  void SettleAsAuthored(Goods& /*goods*/) override {}

 protected:
  std::vector<Vec2> Markers() const;
  /// A piece put in without being lifted, as the first furniture is, is still listed where it stood.
  static void StopBlockingItself(Furniture& piece);
  /// Parents it here where it stands, and slides it onto that world point with the placing sound.
  void SlideInto(Furniture& piece, Vec3 worldTarget, FurnitureSiteType site, FurnBox footprint);
  /// Slides it onto that world point as the floor's last child, in the floor's depth behind what stands on it.
  void LayInto(Furniture& piece, Vec3 worldTarget, FurnBox footprint);

 private:
  void SlideTo(Furniture& piece, Vec3 localTarget);
};

/// The floor of a furnished room. A standing piece is moved off those already there, to the nearest free spot inside
/// the floor; a laid one, a rug, may lie under others. Goods of its kind are put down as on any floor.
class FurnVessel_Ground : public FurnVessel {
 public:
  COMPONENT(FurnVessel_Ground, FurnVessel)

  bool CanInVesselTitle(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  FloorRole GetFloorRole() const override { return FloorRole::kRoomFloor; }

  /// Where the piece's footprint would go, or none when it should float.
  std::optional<FurnBox> FitStanding(const Furniture& piece) const;
  std::optional<FurnBox> FitLaid(const Furniture& piece) const;

 private:
  /// The room's own polygon where it has one, or else its markers.
  std::vector<Vec2> Outline() const;
  Vec2 Clamp(Vec2 top, float minAboveBottom) const;
};

/// A back wall. A piece hung on it is kept inside it by its markers: 0 to 1 along the bottom, 1 to 2 up the right.
class FurnVessel_FrontWall : public FurnVessel {
 public:
  COMPONENT(FurnVessel_FrontWall, FurnVessel, windowColl2Ds)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  std::optional<FurnBox> FitHung(const Furniture& piece) const;

  /// The openings cut into the wall, which nothing is hung over.
  std::vector<Ref<Collider>> windowColl2Ds;

 protected:
  bool Takes(const Furniture& piece) const;
  virtual bool IsOwnKind(const Furniture& piece) const;
  /// A piece that may rise above the top of the wall or opening: a staircase on a wall, a partition in an opening.
  virtual bool MayBeTaller(const Furniture& piece) const;
};

/// An opening in a wall, which takes a window and keeps it where it is dropped, or a doorway, which takes a partition
/// too, however tall, and stands it on its foot.
class FurnVessel_Window : public FurnVessel_FrontWall {
 public:
  COMPONENT(FurnVessel_Window, FurnVessel_FrontWall)

  void InitAll() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// Where a piece would go: a window where it is, a doorway's partition on the opening's foot.
  FurnBox FitInOpening(const Furniture& piece) const;

 protected:
  bool IsOwnKind(const Furniture& piece) const override;
  bool MayBeTaller(const Furniture& piece) const override;
};

/// The strip of floor that a standing piece stands on (its child `GroundColl`), as a floor for goods: what is let go
/// over it is handed to the floor that holds the piece, just in front of the strip, so that it never stands hidden
/// behind the piece. It keeps nothing itself, so nothing of it is saved, and it goes wherever the piece goes.
class OnGroundFurniture_GroundVessel : public Vessel {
 public:
  COMPONENT(OnGroundFurniture_GroundVessel, Vessel)

  /// How far in front of the strip what is handed on stands.
  static constexpr float kInFront = 0.1f;

  OnGroundFurniture_GroundVessel();
  void Start() override;
  using Vessel::InVessel;
  /// Goes straight to HowDoInVessel: the goods are never listed here.
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// Where the floor around would put it, in this vessel's own space; the origin without such a floor.
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
  FloorRole GetFloorRole() const override { return FloorRole::kRaisedFloor; }

  /// Its own collider, the strip.
  Ref<Collider> coll2D;

 private:
  /// The nearest vessel around the piece: normally the floor that it stands on.
  Ref<Vessel> OuterVessel() const;
  /// The point in front of the strip below the drop point, in the world.
  Vec3 InFront(Vec3 dropPos) const;
};

}  // namespace tt
