#pragma once

#include <span>

#include "game/characters/actor.h"
#include "game/goods/worn_item.h"
#include "game/maker/make_chara_data.h"
#include "game/vessels/chara_slots.h"
#include "game/vessels/slot_owner.h"

namespace tt {

class AnimalMouth;
class BabyTouVessel;
class Ho_Vessel_BabyToy;

struct BabySaveData : BagBanGoods_BackSaveData {
  RECORD(BabySaveData, BagBanGoods_BackSaveData, babyMakeData, toward, interSaveData)
  CharaLook babyMakeData;
  int toward = kFacingLeft;
  std::optional<InterSaveData> interSaveData;
};

/// A baby: it sits, crawls, cries until it is given something, and is dressed. Its template extends `_baby`.
///
/// It owns its head slot, so that whoever carries it does not; but it lists no slots, for all of them are found by
/// their colliders like any other vessel.
class Ho_Baby : public Actor,
                public IMakeChara,
                public IInteractionTrigger,
                public ICharaInsideVesselPar,
                public IOwnFace {
 public:
  COMPONENT(Ho_Baby, Actor, interType, looksLike, crying)
  METHODS(CryFunc, HappyFunc)
  SAVED_AS(Baby, BabySaveData)
  void SaveTo(BabySaveData& data) const;
  void LoadFrom(const BabySaveData& data);

  static constexpr std::string_view animName_moren = "zuo", animName_linqi = "linqi", animName_Pa = "pa",
                                    animName_chi = "chi", animName_kaixin = "biaoqing/weixiao",
                                    animName_daku = "biaoqing/ku", animName_shui = "chuang/shui";

  Ho_Baby();
  void InitAll() override;
  void Init_FirstRun() override;
  void Init_DoneData() override;

  void TouchDown() override;
  void OnTouchDrag() override;
  void TouchUp() override;

  Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop) override;
  std::vector<InterType> OwnInteractions(bool isInBed) const override;

  // Moods

  /// It cries until it is made happy.
  void CryFunc();
  /// It smiles once, and sits.
  void HappyFunc();
  /// Without a sound, and for as long as nothing else happens to it.
  void SetAsleep(bool isAsleep);

  // Dressing

  /// An empty name takes the part off. With `isInit` nothing sparkles.
  void ChangeClothes(std::optional<ClothesPartType> partType, std::string skinName, bool isInit);
  /// Pants or a tail.
  void NewChangeCloth(ClothesPartType partType, std::string skinName);
  void NewChangeBBToushi(const std::string& hatName, bool wear);
  /// Makes the goods on its head anew: those listed, or else those that its look has.
  void InitChangeTouShi(std::span<const AccInfo> toushiInfoList = {});
  void RenewAccessories() override { InitChangeTouShi(); }
  /// Gives it a look that was made elsewhere.
  void NewBabyInit(const CharaLook& newData);
  /// Whether that is one of the ten pieces of head wear made for babies.
  static bool IsBabyToushi(std::string_view toushiName);

  // Her face, in the names of grown-ups' eyes, which lenses carry.

  std::string EyeSkin() const override;
  bool PutOnEyes(std::string_view eyeSkin) override;
  bool PaintFace(ClothesPartType part, const std::string& colorKey) override;

  /// Set on a place's thing, it is found crying at the first visit.
  bool crying = false;
  Ref<BabyTouVessel> touVessel;
  Ref<Ho_Vessel_BabyToy> leftHandVessel, rightHandVessel;
  Ref<AnimalMouth> mouth;

 protected:
  void PlayMotion(const InterEventArgs& choice, const IAMotionData& motion) override;

 private:
  void OnEatFood();
  void SetMood(std::string_view restAnim);
  void HuangDongAnim(InterEventArgs choice, const IAMotionData& motion);
  void PlayRengAnim(const InterEventArgs& choice, const IAMotionData& motion);
  void StartLook();
  void TakeLookOf(std::string_view charaName);
  void WearOnHead(const AccInfo& accessory);

  /// The ready-made look that it starts with, unless its own name is that of one.
  std::string looksLike;
  /// Kept until the vessels that it names exist.
  std::optional<InterSaveData> interSaveData;
};

}  // namespace tt
