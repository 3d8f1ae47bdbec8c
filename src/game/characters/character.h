#pragma once

#include <span>

#include "game/characters/humanoid.h"
#include "game/goods/worn_item.h"
#include "game/maker/make_chara_data.h"

namespace tt {

struct SkeletonEvent;

struct CharaSaveData : HumanoidSaveData {
  RECORD(CharaSaveData, HumanoidSaveData, CurMakeData)
  CharaLook CurMakeData;
};

/// One of the townsfolk, on legs or with a tail. It carries its own look.
class Character : public Humanoid, public IMakeChara, public ITownsperson {
 public:
  COMPONENT(Character, Humanoid, looksLike, interSaveData, isInMiniPlay)
  METHODS(ChangeClothes)
  SAVED_AS(Chara, CharaSaveData)
  void SaveTo(CharaSaveData& data) const;
  void LoadFrom(const CharaSaveData& data);

  void InitAll() override;
  void Init_FirstRun() override;
  void Init_DoneData() override;

  void OnTouchDrag() override;
  void TouchUp() override;
  void BeforeSaveReturnBan() override;

  Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop) override;
  std::vector<InterType> OwnInteractions(bool isInBed) const override;
  void SitDown() override;
  void StandUp() override;

  // Dressing. Without a part, the tables say where the skin goes.

  /// An empty name takes the part off. Unless `isInit`, there is a sparkle, and what it wore there falls to the floor.
  void ChangeClothes(std::optional<ClothesPartType> partType, std::string skinName, bool isInit) override;
  /// Replaces the goods on its head and body by those listed, or else by those that its look names.
  void InitChangeTouShi(std::span<const AccInfo> accInfoList = {});
  void RenewAccessories() override { InitChangeTouShi(); }
  void PutOnMakeup(std::optional<ClothesPartType> partType, std::string_view skinName,
                   std::string_view colorName) override;

  /// False when no ready-made character has that name.
  bool TakeLookOf(std::string_view charaName);

  /// The ready-made character that it starts as, whatever it is named.
  std::string looksLike;
  bool isInMiniPlay = false;
  /// What it is doing on the first visit, if its place says so.
  std::optional<InterSaveData> interSaveData;

 protected:
  std::string ResolveAnim(std::string_view animName) const override;
  void OnEnterVessel(Vessel& vessel) override;

 private:
  void DecInMiniPlay();
  void ShowChange(ClothesPartType part);
  void DropGarment(ClothesPartType part, const std::string& skinName);
  std::vector<Ref<Goods>> GoodsOnHeadAndBody() const;
  void MakeMissingAccessories();
  void Wear(const AccInfo& accessory);
  void TakeNecklaceInHand();
  void UndressEarring(TrackEntry& entry, const SkeletonEvent& event);
  void DeleteDiyClothesCallBack(const Args& args);
  void TakeOffLostDiyClothes();
};

}  // namespace tt
