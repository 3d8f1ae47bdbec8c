#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "game/core/enums/character_enums.h"

namespace tt {

/// A goods that stands for a piece of a look: a garment on the floor, a hat on a head.
/// It is spawned blank, and then told what it is.
class IWornItem {
 public:
  virtual ~IWornItem() = default;
  /// Takes the part, the name and the picture.
  virtual void ShowSkin(ClothesPartType part, std::string_view skinName) = 0;
};

/// How a slot treats a piece of a look. Clothes, shoes and earrings are used up; the rest stay in the slot, unseen.
enum class WornAs { kClothes, kShoes, kEarring, kLimb, kNecklace, kBag };

/// Any of those goods but head wear, which is a `TouShi`. A class that is one lists these two among its fields.
class IWearable : public IWornItem {
 public:
  virtual WornAs GetWornAs() const = 0;
  /// Its own picture, which is hidden while the wearer's skeleton shows it.
  virtual void ShowPicture(bool /*shown*/) {}
  /// Where the picture that a finger carries about is drawn, in the world; none when it draws nothing of its own.
  virtual std::optional<Rect> CarriedBounds() { return std::nullopt; }

  ClothesPartType partType{};
  std::string skinName;
};

/// An accessory to be put on a new character.
struct AccInfo {
  FIELDS(partType, accName, id)
  ClothesPartType partType{};
  std::string accName;
  int id = 0;
};

}  // namespace tt
