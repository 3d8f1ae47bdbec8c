#pragma once

#include "game/core/save/chara_look.h"
#include "game/maker/hair_colors.h"

namespace tt {

class Skeleton;

/// The codes that a look keeps under its `figure` part.
namespace Figure {
inline constexpr std::string_view kAdult = "1", kElder = "2", kChild = "3", kBaby = "4";
}

/// The hair that a grown figure starts with.
struct FigureHair {
  static FigureHair Of(std::string_view figureCode);
  const char *front, *back, *color;
};

/// The laughter lines that an elder starts with.
inline constexpr std::string_view kElderFacewear = "mianshi/lianzs6";

/// An eye skin's number, taken apart. Shapes and colours count from 1.
struct EyeInfo {
  static constexpr int kColors = 5;

  explicit EyeInfo(int id);
  EyeInfo(int shape, int color) : EyeInfo(color + (shape - 1) * kColors) {}
  /// Of a skin such as "yanzhu/yanzhu12"; the first eye for any other name.
  static EyeInfo OfSkin(std::string_view skinName);
  void ChangeColor(int newColor) { *this = {shape, newColor}; }
  std::string SkinName(bool isBaby) const;

  int shape, color, id;
};

/// A look that is bound to the skeleton which wears it. MakeCharaDontDestroy draws it; a record stores its CharaLook.
class MakeCharaData : public CharaLook {
 public:
  MakeCharaData() = default;
  /// The starting look of that figure. The skeleton may be empty.
  MakeCharaData(Ref<Skeleton> skeleton, std::string_view figureCode);
  // Two looks must not share their dyed hair: use Clone or SetData.
  MakeCharaData(MakeCharaData&&) = default;
  MakeCharaData& operator=(MakeCharaData&&) = default;

  void SetFigureData(std::string_view figureCode);
  /// Copies the other's look, which then counts as the one that this started from.
  void SetData(const CharaLook& other);
  /// SetData from a saved look of this same character: the face that make-up comes off to is the saved one, not what
  /// she wears now. A look saved without one starts from what she wears.
  void Restore(const CharaLook& saved);
  void SetInitData(const CharaLook& other);
  /// With no skeleton.
  MakeCharaData Clone() const;

  /// What is worn there; empty for nothing.
  const std::string& SkinOf(ClothesPartType part) const;
  bool Wears(ClothesPartType part) const { return !SkinOf(part).empty(); }
  bool IsBaby() const { return SkinOf(ClothesPartType::figure) == Figure::kBaby; }
  bool IsChild() const { return SkinOf(ClothesPartType::figure) == Figure::kChild; }
  bool IsAdult() const { return !IsBaby() && !IsChild(); }
  bool HasPaw() const { return Wears(ClothesPartType::paws); }
  bool HasExtra() const { return Wears(ClothesPartType::extra); }

  /// Shows all four limbs.
  void ResumeLegs() const;
  /// The same, but for the one that a prosthesis replaces.
  void Update4Limib() const;

  EyeInfo GetEyeInfo() const { return EyeInfo::OfSkin(SkinOf(ClothesPartType::eye)); }
  /// Does not redraw.
  void ChangeEyeShape(int shape);
  void ChangeEyeColor(int color);

  Ref<Skeleton> CurSkeleton;
  /// The first layer of every skin made for it.
  Skin characterSkin;
  HairCache hairCache;
};

/// Somebody who carries a look: a town character, a baby or a mannequin.
class IMakeChara {
 public:
  virtual ~IMakeChara() = default;
  /// Its look has been replaced: it swaps the goods that it wears for those that the look names.
  virtual void RenewAccessories() {}

  MakeCharaData CurMakeData;
};

}  // namespace tt
