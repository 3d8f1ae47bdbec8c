#pragma once

#include "game/goods/drawer.h"
#include "game/goods/goods_f.h"

namespace tt {

struct BagBanGoodsSaveData : GoodsSaveData {
  RECORD(BagBanGoodsSaveData, GoodsSaveData, belongTitle, linkCount)
  BagBanTitleType belongTitle{};
  int linkCount = 0;
};

/// Goods that can be kept in the drawer. There a sideways drag scrolls the drawer, and a pull upwards takes them out.
class BagBanGoods : public Goods_F, public IInBagBanStuff {
 public:
  COMPONENT(BagBanGoods, Goods_F, stuffData_)
  SAVED_AS(BagBanGoods, BagBanGoodsSaveData)
  void SaveTo(BagBanGoodsSaveData& data) const;
  void LoadFrom(const BagBanGoodsSaveData& data);

  BagBanGoods() { hitTitles = {_MyTitleEnum::bagBan}; }

  InBagBanStuffData& stuffData() override;
  void OnInBanShi() override { canMove = canEdgeMoveCam = false; }
  void OnOutBanShi() override { canMove = canEdgeMoveCam = true; }
  bool IsInDrawer() const { return parentVessel.Is<IBagBanContentVessel>(); }

  void TouchDown() override;
  void OnTouchDrag() override;
  void TouchUp() override;
  bool IsHitUI(Vec2 screenPos) override;
  void OnCollect() override;

  Event<> onDragOutBan;

 private:
  void PullOutOfDrawer();
  /// Resolves the drop, leaving the drawer out of it unless the finger let go over it.
  void LetGoInPlace();

  InBagBanStuffData stuffData_;
};

struct BagBanGoods_BackSaveData : BagBanGoodsSaveData {
  RECORD(BagBanGoods_BackSaveData, BagBanGoodsSaveData, isNeedBackBan, isInSmallFishBus)
  bool isNeedBackBan = true;
  bool isInSmallFishBus = false;
};

/// Drawer goods that go home to the drawer whenever the place is saved, and leave a mark to come back to. Every
/// character is one.
class BagBanGoods_Back : public BagBanGoods {
 public:
  COMPONENT(BagBanGoods_Back, BagBanGoods, isNeedBackBan)
  SAVED_AS(BagBanGoods_Back, BagBanGoods_BackSaveData)
  void SaveTo(BagBanGoods_BackSaveData& data) const;
  void LoadFrom(const BagBanGoods_BackSaveData& data);

  void SaveRoomData_Before() override;
  /// False too inside another that goes back, since it then travels with that one.
  virtual bool CanBackBan();
  virtual void BeforeSaveReturnBan();

  bool isNeedBackBan = true;
  bool isInSmallFishBus = false;
};

}  // namespace tt
