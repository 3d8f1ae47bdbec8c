#pragma once

// The post office's counter and parcels: the packing table, its parcels, the gift robot and its gift boxes, the
// wrapped toys with a lid, the spot where nobody takes anything in hand, and the stamp book.

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"
#include "game/goods/toys.h"
#include "game/props/package_toy.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;
class SpriteRenderer;

struct DaBaoVesselSaveData : VesselSaveData {
  RECORD(DaBaoVesselSaveData, VesselSaveData, curIndex)
  int curIndex = 0;
};

/// The packing table: whatever ordinary thing comes to rest on it is wrapped into a parcel of the kind that its
/// preview shows, and the next kind is drawn at random.
class DaBaoVessel : public Vessel {
 public:
  COMPONENT(DaBaoVessel, Vessel, boxIdArr, curIndex, packageArr)
  SAVED_AS(DaBaoVessel, DaBaoVesselSaveData)
  void SaveTo(DaBaoVesselSaveData& data) const { data.curIndex = curIndex; }
  void LoadFrom(const DaBaoVesselSaveData& data) { curIndex = data.curIndex; }

  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override;

  // Our parcels' own ids, one per preview box.
  std::vector<int> boxIdArr{27720, 27721, 27722, 27723, 27724};
  int curIndex = 0;
  /// One preview box per kind, in the order of `boxIdArr`, and no more of them.
  std::vector<Ref<Node>> packageArr;

 private:
  void Wrap(Goods& goods);
  void ShowPreview(bool animated);
  /// The index, made safe against a record from a table with more kinds.
  int ShownIndex() const;
};

/// A parcel from the packing table. The wrapped thing hangs unseen below "goodItemPos"; a tap unwraps it.
class OfficePackageBoxToy : public Toys {
 public:
  COMPONENT(OfficePackageBoxToy, Toys, shelfVessel, goodItemPos)

  void InitAll() override;
  void Init_DoneData() override;
  void OnEnable() override;

  /// Takes it inside, unseen.
  void PackageGoodsFun(Goods& theGoods);

  Ref<Vessel> shelfVessel;
  Ref<Node> goodItemPos;

 private:
  void Open();
  Ref<Goods> Wrapped() const;
};

/// Lets every goods on the vessel fall off it, and leaves the vessel unusable.
void DropAllFrom(Vessel& vessel);

struct OfficeGiftBoxToySaveData : GoodsSaveData {
  RECORD(OfficeGiftBoxToySaveData, GoodsSaveData, goodsId)
  std::string goodsId;
};

/// A gift box that the robot hands over; a tap opens it, and the gift named by `goodsId` comes out.
class OfficeGiftBoxToy : public Toys {
 public:
  COMPONENT(OfficeGiftBoxToy, Toys, goodsId, shelfVessel)
  SAVED_AS(OfficeGiftBoxToy, OfficeGiftBoxToySaveData)
  void SaveTo(OfficeGiftBoxToySaveData& data) const { data.goodsId = goodsId; }
  void LoadFrom(const OfficeGiftBoxToySaveData& data) { goodsId = data.goodsId; }

  void Start() override;
  void OnEnable() override;

  /// "normol_" and an item's id, or "clothes_" and a garment's skin.
  std::string goodsId;
  Ref<Vessel> shelfVessel;

 private:
  void Open();
  void MakeGift();
};

struct GiftRobotToolSaveData : BasicSaveData {
  RECORD(GiftRobotToolSaveData, BasicSaveData, curVersion, versionGiftDic)
  int curVersion = 0;
  OrderedMap<std::string, bool> versionGiftDic;
};

/// The gift robot over the counter: while the mail machine blinks, a tap brings the robot down with a gift box for
/// the next gift that has not been handed out, and the box lands on `theVessel`.
class GiftRobotTool : public MyCollButton {
 public:
  COMPONENT(GiftRobotTool, MyCollButton, robotHideY, robotShowY, liwuPos, jiqi, youjujiqi, zhuozi, theVessel, canUse,
            curVersion, versionGiftDic)
  SAVED_AS(GiftRobotTool, GiftRobotToolSaveData)
  void SaveTo(GiftRobotToolSaveData& data) const;
  void LoadFrom(const GiftRobotToolSaveData& data);

  void InitAll() override;
  void Init_DoneData() override;

  void CloseLoadingCallback();
  void UpdateGiftListFun();

  float robotHideY = 13;
  float robotShowY = 1.2f;
  Ref<Node> liwuPos;
  Ref<Skeleton> jiqi, youjujiqi, zhuozi;
  Ref<Vessel> theVessel;
  bool canUse = false;
  int curVersion = 0;
  /// Every gift ever offered, in the order of delivery; true once it has been handed out.
  OrderedMap<std::string, bool> versionGiftDic;
  /// Those still to hand out.
  std::vector<std::string> giftList;

 private:
  void Deliver();
  void Arrived(Ref<Goods> box);
  void ShowWaiting(bool waiting);
  /// The robot goes back up, and takes a tap again once it is there.
  void GoBackUp();
  Ref<Goods> BoxUnderway() const;
};

/// A wrapped toy whose wrapping carries a small vessel on its lid; unwrapped, what stood there falls off.
class PackageToyWithVessel : public PackageToy {
 public:
  COMPONENT(PackageToyWithVessel, PackageToy, shelfVessel)

  void InitAll() override;
  void Init_DoneData() override;

  Ref<Vessel> shelfVessel;

 protected:
  void Unwrap() override;
};

/// A spot for one townsperson, who takes nothing in hand while she stands there and keeps what she holds untouched.
class DisableHandVesselArea : public Vessel {
 public:
  COMPONENT(DisableHandVesselArea, Vessel)

  DisableHandVesselArea();
  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void OnCollect() override;

 private:
  static void SetHands(Goods& goods, bool usable);
};

struct Qob_BookToySaveData : GoodsSaveData {
  RECORD(Qob_BookToySaveData, GoodsSaveData, isOpen)
  bool isOpen = false;
};

/// A book that opens at a tap, and in a hand; it shuts again at a tap, or when it leaves the hand.
class Qob_BookToy : public Toys {
 public:
  COMPONENT(Qob_BookToy, Toys, isOpen, openBookSpr, closeBookSpr, bookSR)
  SAVED_AS(Qob_BookToy, Qob_BookToySaveData)
  void SaveTo(Qob_BookToySaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_BookToySaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;

  void ChangeBookFun();

  bool isOpen = false;
  SpritePtr openBookSpr, closeBookSpr;
  Ref<SpriteRenderer> bookSR;
};

}  // namespace tt
