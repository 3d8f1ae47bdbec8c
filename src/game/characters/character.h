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

/// One of the townsfolk, on legs or with a tail. It carries its own look, and its name says which look it starts with.
class Character : public Humanoid, public IMakeChara, public ITownsperson {
 public:
  COMPONENT(Character, Humanoid, interSaveData, isInMiniPlay)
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
  void SitDown() override;
  void StandUp() override;

  // Dressing. Without a part, the tables say where the skin goes.

  /// An empty name takes the part off. Unless `isInit`, there is a sparkle, and what it wore there falls to the floor.
  void ChangeClothes(std::optional<ClothesPartType> partType, std::string skinName, bool isInit) override;
  /// Replaces the goods on its head and body by those listed, or else by those that its look names.
  void InitChangeTouShi(std::span<const AccInfo> accInfoList = {});
  void PutOnMakeup(std::optional<ClothesPartType> partType, std::string_view skinName,
                   std::string_view colorName) override;
  Ref<TrackEntry> PlayOnce(std::string_view animName) override { return PlayAnim_Back({animName}).front(); }

  bool isInMiniPlay = false;

 protected:
  std::string ResolveAnim(std::string_view animName) const override;
  void OnEnterVessel(Vessel& vessel) override;

 private:
  void TakeLookFromName();
  void DecInMiniPlay();
  void ShowChange(ClothesPartType part);
  void DropGarment(ClothesPartType part, const std::string& skinName);
  void Wear(const AccInfo& accessory);
  void UndressEarring(TrackEntry& entry, const SkeletonEvent& event);
  void DeleteDiyClothesCallBack(const Args& args);

  /// What it is doing on the first visit, if a place says so.
  std::optional<InterSaveData> interSaveData;
};

}  // namespace tt
