#pragma once

#include <string>

#include "game/core/enums/character_enums.h"
#include "game/props/beauty_items.h"
#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

class SpriteRenderer;

struct Tev_MeiTongSaveData : GoodsSaveData {
  RECORD(Tev_MeiTongSaveData, GoodsSaveData, colorName, skinName)
  std::string colorName, skinName;
};

/// A pair of coloured lenses, which show the eyes that they carry. Dropped on a head they become her eyes, and her old
/// eyes come back as this same pair; a make-up remover gives them back as a new one.
class MeiTongNew : public InterToy, public IContactLens {
 public:
  COMPONENT(MeiTongNew, InterToy, skinName, colorName, yanqiu, yanzhu, gaoguang, partType, vessel)
  SAVED_AS(Tev_MeiTong, Tev_MeiTongSaveData)
  void SaveTo(Tev_MeiTongSaveData& data) const;
  void LoadFrom(const Tev_MeiTongSaveData& data);

  /// What a make-up remover gives back.
  static constexpr int kRemovedLensId = 1510;
  /// The folder of the lens pictures.
  static constexpr std::string_view path = "general/props/lens";

  MeiTongNew();
  void Init_DoneData() override;
  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  /// Redraws it from `skinName` and `colorName`.
  void SetDate() override;

  /// The eyeball, the pupil and the highlight.
  Ref<SpriteRenderer> yanqiu, yanzhu, gaoguang;
  ClothesPartType partType = ClothesPartType::eye;
  /// While it holds something, a head takes the lens as it would any goods.
  Ref<Vessel> vessel;

 private:
  void DrawWholeEye(const std::string& style);
  void DrawOrdinaryLens(int number);
  /// Shows the picture once it has come, and holds it for as long as it is shown.
  void LoadPicture(const Ref<SpriteRenderer>& renderer, std::string_view picture);
};

/// A stand for lenses, which takes nothing else.
class MeitongVessel : public Vessel {
 public:
  COMPONENT(MeitongVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
