#pragma once

// The beauty shops' face make-up: paints and stickers that change places with those on a face, and the sheets of
// face masks.

#include <string>

#include "game/core/enums/character_enums.h"
#include "game/props/beauty_items.h"
#include "game/props/inter_toy.h"
#include "game/wardrobe/makeup.h"

namespace tt {

class Character;
class SpriteRenderer;

/// At her feet, or into what stands there, but never into her own hands.
void DropAtFeet(Character& character, Goods& goods);

struct Tev_FacePaintSaveData : GoodsSaveData {
  RECORD(Tev_FacePaintSaveData, GoodsSaveData, skinname)
  std::string skinname;
};

/// A pot of face paint, showing the paint it carries. Dropped on a townsperson's head it paints her face, and any paint
/// that was there comes back in the pot; held, it paints her own face as the other make-up does.
class TevFacePaint : public Ho_Makeup {
 public:
  COMPONENT(TevFacePaint, Ho_Makeup, skinname, drag, face)
  SAVED_AS(Tev_FacePaint, Tev_FacePaintSaveData)
  void SaveTo(Tev_FacePaintSaveData& data) const;
  void LoadFrom(const Tev_FacePaintSaveData& data);

  /// What a make-up remover gives a wiped-off paint back as.
  static constexpr int kGivenBackId = 22560;
  /// The folder of its pictures: "NAME_drag" for the pot, "NAME_face" for the paint as a stand shows it.
  static constexpr std::string_view path = "general/props/face_paint";

  void InitAll() override;
  void Init_DoneData() override;
  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  /// Her own characters' and babies' looks have no face paint: it is worn as anything else is.
  bool UseOnOwnFace(CharaTouVessel& head, IOwnFace& wearer) override;

  /// The pot while true, the paint alone while false.
  void SetState(bool isdrag);
  /// Redraws both pictures from `skinname`.
  void SetDate();
  /// Paints her face. The pot is used up on a bare face; on a painted one it takes the old paint, and falls below her
  /// when `isReHitVessel`, else stays where it is.
  void MakeUp(Character& character, bool isReHitVessel);

  /// The paint that it carries, "caihui/caihui1".
  std::string skinname;
  Ref<SpriteRenderer> drag, face;
  ClothesPartType partType = ClothesPartType::facePaint;

 protected:
  void OnPlayAnim(const std::string& animName, const std::string& eventName) override;
};

/// A make-up brush of the beauty shops: a lipstick, blusher, eye shadow or brow brush as its `interType` says, that
/// paints a townsperson's make-up in the skin `newSkinname` of its part, or the part's own when that is empty. A
/// blusher with `figure` tints the whole figure instead. Her own characters are painted as by the other make-up.
class TevMakeUp : public Ho_Makeup {
 public:
  COMPONENT(TevMakeUp, Ho_Makeup, newSkinname, figure)

  /// The part that it paints and the skin that it paints with; no part for a brush that paints nothing. An empty skin
  /// leaves the skin and changes the colour.
  struct Stroke {
    std::optional<ClothesPartType> part;
    std::string skin;
  };
  Stroke StrokeOf() const;

  std::string newSkinname;
  bool figure = false;

 protected:
  void OnPlayAnim(const std::string& animName, const std::string& eventName) override;
};

struct Tev_TieZhiSaveData : GoodsSaveData {
  RECORD(Tev_TieZhiSaveData, GoodsSaveData, tiezhiName)
  std::string tiezhiName;
};

/// A face sticker, showing the sticker that it carries.
class TevFaceTieZhi : public InterToy, public IFaceSticker {
 public:
  COMPONENT(TevFaceTieZhi, InterToy, tiezhiName, thissp)
  SAVED_AS(Tev_TieZhi, Tev_TieZhiSaveData)
  void SaveTo(Tev_TieZhiSaveData& data) const;
  void LoadFrom(const Tev_TieZhiSaveData& data);

  static constexpr std::string_view path = "general/props/face_sticker";

  void Init_DoneData() override;
  void SetDate() override;

  Ref<SpriteRenderer> thissp;
  ClothesPartType partType = ClothesPartType::tezhi;
};

struct Tev_MianMoSaveData : GoodsSaveData {
  RECORD(Tev_MianMoSaveData, GoodsSaveData, mianmoName)
  std::string mianmoName;
};

/// A sheet of face mask in its sachet: a toy that keeps its picture, and that no face takes.
class TevFaceMianMo : public InterToy {
 public:
  COMPONENT(TevFaceMianMo, InterToy, mianmoName, thissp)
  SAVED_AS(Tev_MianMo, Tev_MianMoSaveData)
  void SaveTo(Tev_MianMoSaveData& data) const;
  void LoadFrom(const Tev_MianMoSaveData& data);

  static constexpr std::string_view path = "general/props/face_mask";

  void Init_DoneData() override;
  void SetDate();

  std::string mianmoName;
  Ref<SpriteRenderer> thissp;
  ClothesPartType partType = ClothesPartType::mianmo;
};

}  // namespace tt
