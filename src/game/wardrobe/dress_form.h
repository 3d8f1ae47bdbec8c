#pragma once

#include "game/core/enums/character_enums.h"
#include "game/maker/make_chara_data.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A slot that takes one kind of garment, shoes or head wear only.
class ClothingVes : public Vessel {
 public:
  COMPONENT(ClothingVes, Vessel, characterPartType)
  bool CanInVessel(Goods& goods) override;

  CharacterPartType characterPartType{};
};

/// A mannequin to dress. Its skeleton has no body and shows only what its slots hold; those goods lie there unseen, for
/// a finger to pull off.
class yijiaVessel_Mote : public Component, public IMakeChara {
 public:
  COMPONENT(yijiaVessel_Mote, Component, clothingVes, skAnim)
  void Start() override;

 private:
  void Init();
  void InMoteVes(Goods& goods, CharacterPartType part);
  void OutMoteVes(Goods& goods);
  void DropWhatIsIn(CharacterPartType part);
  void Wear(Goods& goods, bool isWorn);
  void SetSkinClear();
  void SetStackClothesVesselCanUse(Goods& goods);

  std::vector<Ref<ClothingVes>> clothingVes;
  Ref<Skeleton> skAnim;
};

}  // namespace tt
