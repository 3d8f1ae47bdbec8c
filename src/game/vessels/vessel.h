#pragma once

#include <vector>

#include "game/core/entity/entity_base.h"
#include "game/vessels/my_title.h"

namespace tt {

class Collider;

struct VesselSaveData : BasicSaveData {
  RECORD(VesselSaveData, BasicSaveData)
};

/// What a vessel is to the floor of a furnished room.
enum class FloorRole {
  kNone,
  kRoomFloor,
  kRaisedFloor,  ///< A rug or a platform that a piece of furniture lays on it.
};

/// Somewhere that goods can be put: a shelf, a pot, a seat, a hand. See docs/goods.md.
class Vessel : public MyTitle, public IEntityBase {
 public:
  COMPONENT(Vessel, MyTitle, childGoodss, canUseVessel, onChildAddedFin)
  SAVED_AS(Vessel, VesselSaveData)

  void InitAll() override { RestHere(); }
  virtual Ref<Collider> this_Coll2D() const;

  // Taking in

  virtual bool CanInVesselTitle(Goods& goods);
  virtual bool CanInVessel(Goods& goods);
  /// Takes it without asking. A class that overrides one of these two needs `using Base::InVessel;`.
  virtual void InVessel(Goods& goods);
  virtual void InVessel(Goods& goods, Vec3 dropPos);
  /// Lists and parents it, and gives the goods that this pushed out, if any.
  virtual Ref<Goods> PutInSth(Goods& goods);
  /// Moves a goods that has just been listed to its spot. Override this for a vessel with its own way of receiving.
  virtual void HowDoInVessel(Goods& goods, Vec3 dropPos);
  /// The landing point, in the vessel's own space.
  virtual Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos);
  /// InVessel with no move.
  virtual void InVessel_Rebuild(Goods& goods);
  /// Lists a goods that a rebuild left under this vessel, raising no events. False when it is full.
  virtual bool InitInVessel(Goods& goods);
  using IEntityBase::InitInVessel;
  /// While first-visit records are made: puts a goods straight on the spot where a drop would leave it.
  virtual void SettleAsAuthored(Goods& goods);

  // Letting out

  virtual void OutVessel(Goods& goods);
  /// Sends a goods that was pushed out on its way.
  virtual void OutGoodsMove(Goods& goods);

  // Asking

  /// The one that has been here longest. Empty, with an error, when there is none.
  virtual Ref<Goods> GetLastGoods();
  virtual bool IsFull();
  /// A copy of `childGoodss`, for a loop that takes goods out or destroys them.
  std::vector<Ref<Goods>> GoodsInside() const { return childGoodss; }
  virtual void SetVesselCanUse(bool canUse) { canUseVessel = canUse; }
  /// True for one that only hands goods on, and so never wins over the vessel around it.
  virtual bool PassesGoodsOn() const { return false; }
  virtual FloorRole GetFloorRole() const { return FloorRole::kNone; }

  // Hovering

  /// Call it in each frame that a goods is held over the vessel.
  void HitSth_Drag();
  /// The hovering began.
  virtual void InHitSth_Drag() {}
  /// It ended half a second ago.
  virtual void RemoveHitSth_Drag() {}

  std::optional<int> SavedOrder() const override;
  void SetSavedOrder(int order) override;

  /// Oldest first.
  std::vector<Ref<Goods>> childGoodss;
  /// The goods has come to rest.
  Event<Goods&> onChildAddedFin;
  bool canUseVessel = true;

 protected:
  /// The end of PutInSth, for a vessel that parents its goods in a way of its own: lets the oldest out if there is now
  /// one too many, and announces the newcomer.
  Ref<Goods> Welcome(Goods& goods);

 private:
  void MoveToPoint(Goods& goods, Vec3 worldPoint);
  void LayStrayOnPoints(Goods& goods);
  Task CountDownHover();

  Routine hover;
  float leftTime = 0;
};

/// A vessel for one thing, which takes the position, rotation and scale of the vessel's first child.
class Vessel_PRS : public Vessel {
 public:
  COMPONENT(Vessel_PRS, Vessel)

  Vessel_PRS();
  void Start() override;
  void SettleAsAuthored(Goods& goods) override;

  Ref<Node> point_Tf;

 private:
  void TakePose(Goods& goods);
};

}  // namespace tt
