#pragma once

#include "game/core/audio/sound.h"
#include "game/core/enums/character_enums.h"
#include "game/goods/toys.h"
#include "game/vessels/head_slot.h"

namespace tt {

class MakeCharaData;

/// A powder brush: it sheds glitter while it is held, and puffs on the first face that its child "huaZhuangPoint"
/// meets. That character, a townsperson or one of her own, then takes it.
class HuaZhuang : public Toys {
 public:
  COMPONENT(HuaZhuang, Toys, dragPlaySound)

  void Start() override;
  void ToHitAllVessel() override;

 private:
  void OnPressed();
  void OnReleased();
  Task HitTou();
  Ref<CharaInsideVessel> HeadAtTip() const;

  SoundType dragPlaySound{};
  Ref<Node> effect, huaZhuangPoint;
  Routine search;
  int audioId = kNoSound;
  bool isHitAllVessel = true;
};

/// The side of a goods that is a sticker for the face. It changes places with the one that was there.
class IFaceSticker : public IFaceItem {
 public:
  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  /// Redraws it from its name.
  virtual void SetDate() = 0;

  std::string tiezhiName;
};

/// The side of a goods that is a pair of coloured lenses. The eyes that they replace are given back as a pair too.
class IContactLens : public IFaceItem {
 public:
  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  /// Her own characters' eyes are all of the numbered kind, so the pair always comes back.
  bool UseOnOwnFace(CharaTouVessel& head, IOwnFace& wearer) override;
  /// Redraws it from its name and colour.
  virtual void SetDate() = 0;

  /// Without a skin, it only colours the eyes.
  std::string skinName, colorName;

 protected:
  /// The goods that the old eyes come back as: this one, unless it is of a kind that is used up.
  virtual Ref<Goods> PairToGiveBack(CharaTouVessel& head);

 private:
  void PutOn(ITownsperson& wearer, MakeCharaData& look) const;
};

}  // namespace tt
