#pragma once

// The ice field's puzzle and locks, each keeping whether it is open in a saved `Kux_LockItem` on its own node: the gem
// socket that slides a door open over a compartment of treasure, the ice coverings that one tap breaks away, and the
// keyholes that keep the first thing put in them.

#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Kux_LockItem;
class Skeleton;

/// A gem for the socket. It does nothing else.
class BY_Gem : public Toys {
 public:
  COMPONENT(BY_Gem, Toys)
};

/// The gem puzzle: the socket itself, which takes one `BY_Gem`. Set, it slides the door (`moveItem`) to `EndPos1` and
/// frees the goods of the compartment (`LockVessel`) behind it, for good. The door's skeleton plays "dian1" and then
/// "dian2" at a tap while the door is shut, "dian3" as it opens, and rests in "moren1".
class BY_JieMi : public Vessel {
 public:
  COMPONENT(BY_JieMi, Vessel, moveItem, EndPos1, LockVessel)

  static constexpr float kOpenSeconds = 2;

  void InitAll() override;
  void OnDele() override;
  bool CanInVessel(Goods& goods) override;

  /// Applies the saved state, once the place's data is in.
  void InItDoneData();

  Ref<Node> moveItem;
  float EndPos1 = 0;
  Ref<Vessel> LockVessel;

 private:
  bool IsUnLock() const;
  void OnInsert(Goods& gem);
  void Knock();
  void SetCompartmentFree(bool free);

  Ref<Kux_LockItem> lockItem;
  Ref<Skeleton> skeletonAnimation;
  Tween doorT;
  bool setUp = false;
};

/// An ice covering over something: one tap breaks it away for good. A covering named "ice" hides the colliders below
/// its parent whose names contain "ice", until it is gone.
class BY_LockItem : public MyCollButton {
 public:
  COMPONENT(BY_LockItem, MyCollButton, sound, UnLockCollider2D)

  void InitAll() override;
  void OnDele() override;
  void InItDoneData();
  /// Breaks it away.
  void Open();

  SoundType sound{};
  Ref<Collider> UnLockCollider2D;

 private:
  void SetParentColliderEnabled(bool enabled) const;

  Ref<Kux_LockItem> lockItem;
  bool CanInit = false;
};

/// A keyhole: it takes one thing, and keeps it for good, untouchable.
class BY_VesselLock : public Vessel {
 public:
  COMPONENT(BY_VesselLock, Vessel)

  static constexpr const char* kBookPiece = "IceFieldPiece4";

  void InitAll() override;
  void OnDele() override;
  bool CanInVessel(Goods& goods) override;
  void InItDoneData();

 private:
  bool IsUnLock() const;
  void Lock(Goods& goods);

  Ref<Kux_LockItem> lockItem;
  bool CanInit = false;
};

}  // namespace tt
