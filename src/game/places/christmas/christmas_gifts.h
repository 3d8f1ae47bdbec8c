#pragma once

#include <vector>

#include "game/core/entity/basic_entity.h"
#include "game/goods/toys.h"
#include "game/props/christmas/gift_shell.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

struct ChristmasGiftCountSaveData : BasicSaveData {
  RECORD(ChristmasGiftCountSaveData, BasicSaveData, totalGift)
  std::vector<int> totalGift;
};

/// The Christmas house's stock of gifts, on its root's child "GiftCount": every box and shell that holds nothing of
/// its own takes the next, so the gifts come in one order, each once, across visits.
class ChristmasGiftCount : public BasicEntity, public IGiftCount {
 public:
  COMPONENT(ChristmasGiftCount, BasicEntity, totalGift)
  SAVED_AS(ChristmasGiftCount, ChristmasGiftCountSaveData)
  void SaveTo(ChristmasGiftCountSaveData& data) const { data.totalGift = totalGift; }
  void LoadFrom(const ChristmasGiftCountSaveData& data) { totalGift = data.totalGift; }
};

/// The lid of a gift box, on a child of the box. A tap opens it in a puff: what stands on the box falls off, the gift
/// drops out and the box is gone a second later. An empty box takes its gift from the place's stock, or else at
/// random from `GiftBox`; a box made at the wrapping desk gives back what was wrapped.
class ClickGiftbox : public MyCollButton {
 public:
  COMPONENT(ClickGiftbox, MyCollButton, GiftBox, opened_Obj, closed_Obj, ShelfVessel, isOpened, isSpawn)

  void InitAll() override;
  void Init_DoneData() override;

  /// Makes `inGoods` the hidden gift.
  void SetToys(Goods& inGoods);
  void GetGift();
  void RandomGift();

  std::vector<int> GiftBox = ChristmasGiftIds();
  Ref<Node> opened_Obj, closed_Obj;
  Ref<Vessel> ShelfVessel;
  bool isOpened = false, isSpawn = false;

 private:
  Ref<Goods> Gift() const;
  void HideGift();
  void DropShelf();
};

/// A wrapping spot: whatever is put on it, but a baby, becomes a closed gift box `giftboxId` holding it.
class Mz_GiftVessel : public Vessel {
 public:
  COMPONENT(Mz_GiftVessel, Vessel, giftboxId)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  int giftboxId = 0;

 private:
  void Wrap(Goods& goods);
};

/// The wrapping desk: lays out a row of copies of its spots, and a fresh row once each of them has wrapped something.
class PackageGiftBoxCtrl : public Component {
 public:
  COMPONENT(PackageGiftBoxCtrl, Component, DeskTrans, mz_GiftVessels, count, TotalCount)

  void Start() override;
  void SpawnPackage();

  Ref<Node> DeskTrans;
  std::vector<Ref<Node>> mz_GiftVessels;
  int count = 0, TotalCount = 0;
};

/// A sack of presents: each tap tosses out one of `toCreate_BaseId`, until `maxNum` have come, and then it is gone.
class Christmas_ClickCreateRandGoods : public Toys {
 public:
  COMPONENT(Christmas_ClickCreateRandGoods, Toys, toCreate_BaseId, onCreateSth, firebase, maxNum)

  void Start() override;
  virtual void ToCreateSth();

  std::vector<int> toCreate_BaseId;
  Event<Goods&> onCreateSth;
  std::string firebase;
  int maxNum = 6;
};

/// Sparkles over a vessel of `AllVessel` whenever something is put in it.
class InVesselPlayEffect : public Component {
 public:
  COMPONENT(InVesselPlayEffect, Component, AllVessel)

  void Start() override;
  void OnMyChildAdd(Vessel& item);

  std::vector<Ref<Vessel>> AllVessel;
};

}  // namespace tt
