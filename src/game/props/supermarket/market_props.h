#pragma once

#include <string>

#include "game/goods/food.h"
#include "game/goods/toys.h"
#include "game/props/open_close.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A box or a bag of food on the supermarket's shelves: a tap opens it, and out comes the food named `foodName`, one
/// that is saved with the place, or `createNum` loose ones that are not. Named "packFood_" and a food, it opens into
/// that food unless `foodName` says otherwise.
class PackageFood : public Goods {
 public:
  COMPONENT(PackageFood, Goods, foodName, firstName, createNum)

  void OnLoaded() override;
  void Start() override;

  std::string foodName;
  std::string firstName = "packFood_";
  int createNum = 1;

 private:
  void Open();
  void SpillOne(int baseId, Node& parent, Vec3 at, bool isSaved);
};

/// A chilled cabinet with a glass door on a skeleton: what stands under `stuffT` can be reached only while it is open.
class SpineChuZi : public OpenCloseShelf {
 public:
  COMPONENT(SpineChuZi, OpenCloseShelf, stuffT, menSpine)

  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry& entry) override;

  /// The descendant "Stuff" unless set.
  Ref<Node> stuffT;
  /// The door's skeleton; the first one below unless set.
  Ref<Skeleton> menSpine;

 private:
  void ReachContents(bool isOpened);
};

/// A shop's vessel that counts, for the analytics, every good put into it. Nothing in it is cut or combined.
class LockFoodVessel : public Vessel, public ILockFoodVessel {
 public:
  COMPONENT(LockFoodVessel, Vessel)

  void InitAll() override;
};

/// The shopping bag: a toy with a vessel inside it.
class GouWuDaiToy : public Toys {
 public:
  COMPONENT(GouWuDaiToy, Toys)
};

/// The bag rack, which holds bags and nothing else.
class GouWuDaiVessel : public Vessel {
 public:
  COMPONENT(GouWuDaiVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// The inside of a bag, which takes anything but another bag.
class GouWuDaiGoodsVessel : public LockFoodVessel {
 public:
  COMPONENT(GouWuDaiGoodsVessel, LockFoodVessel)
  bool CanInVessel(Goods& goods) override;
};

/// The seat of a ride-in cart, for one rider at a time. A townsperson put in stands at ease facing the way the cart
/// looks; the player's own characters and babies keep to themselves.
class ShoppingCartRenVessel : public Vessel {
 public:
  COMPONENT(ShoppingCartRenVessel, Vessel)

  ShoppingCartRenVessel();
  void InitAll() override;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A ride-in cart that the player pushes about the floor. It faces the way it is pushed, and the townsperson riding in
/// it pushes along.
class ShoppingCartToy : public Toys {
 public:
  COMPONENT(ShoppingCartToy, Toys, theVessel, lastX)

  ShoppingCartToy();
  void Start() override;
  void TouchDown() override;
  void OnTouchDragMoving() override;
  void TouchUp() override;

  Ref<ShoppingCartRenVessel> theVessel;
  /// Where the finger was when the cart last turned.
  float lastX = 0;

 private:
  void RiderPlays(const char* animName) const;
};

}  // namespace tt
