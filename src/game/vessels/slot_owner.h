#pragma once

// What the slots ask of the character that they belong to.

#include <optional>
#include <string>
#include <string_view>

#include "game/core/enums/character_enums.h"
#include "game/goods/interaction.h"

namespace tt {

class CharaHandVessel;
class Goods;
class TrackEntry;

/// Somebody with two hands, and what those hands have to hear of.
class IBothHand {
 public:
  virtual ~IBothHand() = default;

  /// Each hand enters itself here when it is set up.
  Ref<CharaHandVessel> lHandVessel, rHandVessel;
  /// Raised after the trigger's own.
  MotionEvent onPlayAnim;
  /// One of the hands has just taken it.
  virtual void OnHandTook(Goods& /*goods*/) {}
  /// It has gone into the drawer; or is about to, for a save.
  Event<> onInBanShi, onReturnBan;
};

/// Somebody who eats and drinks what is put to their mouth.
class IDiner {
 public:
  virtual ~IDiner() = default;

  /// And then goes back to rest. The entry is empty when the character refuses.
  virtual Ref<TrackEntry> PlayOnce(std::string_view animName) = 0;
  virtual void OnFed() {}
};

/// A `Character`. Slots and seats dress and animate only these; any other owner just holds what it is given.
class ITownsperson {
 public:
  virtual ~ITownsperson() = default;

  // The entry is empty when the character refuses.
  virtual Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop) = 0;

  virtual void ChangeClothes(std::optional<ClothesPartType> partType, std::string skinName, bool isInit) = 0;
  virtual void PutOnMakeup(std::optional<ClothesPartType> partType, std::string_view skinName,
                           std::string_view colorName) = 0;
};

/// One of the player's own characters, whose face is kept with the rest of her look.
class IOwnFace {
 public:
  virtual ~IOwnFace() = default;
  virtual std::string EyeSkin() const = 0;
  /// False for eyes that her look cannot take.
  virtual bool PutOnEyes(std::string_view eyeSkin) = 0;
  /// The make-up of that part, in that colour of the part's palette, kept with her look. False for make-up that her
  /// face does not take.
  virtual bool PaintFace(ClothesPartType part, const std::string& colorKey) = 0;
};

}  // namespace tt
