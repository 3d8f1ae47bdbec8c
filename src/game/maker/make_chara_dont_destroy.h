#pragma once

#include <array>
#include <optional>

#include "game/core/mono_singleton.h"
#include "game/maker/make_chara_data.h"

namespace tt {

class SkeletonData;
class Sprite;
struct ClothesSkinData;

/// A painted garment, and its pictures unfolded and folded. An empty `SkinName` marks a name that could not be read.
struct DIYClothData {
  std::string SkinName;
  std::shared_ptr<Sprite> Icon, Folder;
  /// 1 or more for a garment; unique among her own.
  int id = 0;
  /// Empty for her own garments.
  std::string accountID;
  /// Its folder of pictures in the data folder ("diy_cloth/7").
  std::string dir;
  /// The folder holds its icon and its folded look; until then it shows its model's plain look.
  bool valid = false;

  /// The one name under which the game keeps and passes the garment: "tuseyifu/tuseyi1_5_".
  std::string floorClothesName() const { return SkinName + "_" + std::to_string(id) + "_" + accountID; }
};

/// The garments that the player has painted.
class IDiyClothes {
 public:
  virtual ~IDiyClothes() = default;
  virtual bool HasDiyClothes(std::string_view name) const = 0;
  virtual DIYClothData Get(std::string_view name) = 0;
  /// The painted copy of the garment's skin; nothing when the garment has none.
  virtual std::optional<Skin> GetSkin(std::string_view name, const SkeletonData& skeleton) = 0;
};

/// The skin builder: it dresses a skeleton from its look. A piece that the skeleton or a table lacks is logged and left
/// out, and the rest is still put on. The component itself only brings the maker's new-item marks up to date.
class MakeCharaDontDestroy : public MonoSingleton<MakeCharaDontDestroy> {
 public:
  COMPONENT(MakeCharaDontDestroy, MonoSingleton)

  /// The underwear.
  static constexpr std::string_view defaultJacket = "neiyi1", defaultPants = "neiyi2";

  void Start() override;

  // Dressing

  /// Gives it an empty base skin; or, for a mannequin, the skeleton's default one.
  static void UpdateCharacterSkin(MakeCharaData& look);
  static void UpdateCharacterSkinMote(MakeCharaData& look);
  /// Settles what cannot be worn together, and draws the whole look.
  static void InitSkin(MakeCharaData& look);
  /// Puts one skin on one part, takes off what cannot be worn with it, and redraws. With a use name it only redraws.
  static void MakeChara(MakeCharaData& look, ClothesPartType part, std::string skinName, std::string_view useName = {});
  /// Only redraws.
  static void UpdateCombinedSkin(MakeCharaData& look);
  static void MakeCharaSetColor(MakeCharaData& look, ClothesPartType part, std::string colorKey);

  // Make-up

  static void TakeOffTheMakeup(MakeCharaData& look);
  /// Empties eye shadow, blusher, paint and stickers, without a redraw.
  static void ResumeEmpty(MakeCharaData& look);
  static void ResumeInitBrow(MakeCharaData& look);

  // The tables

  /// What the maker offers for a part.
  static std::span<const ClothesSkinData> ItemsOf(ClothesPartType part);
  /// By the maker's table, or else by that of the hanging clothes. A painted garment goes by the one it was cut from.
  static std::optional<ClothesPartType> FindPart(std::string_view skinName);
  static MakeType GetMakeType(ClothesPartType part);
  static ClothesPartType GetClothesPartType(MakeType category);
  /// Records the table's items in the player's data, and marks the tabs that have new ones.
  static void StorageDataInit();

  // Painted garments

  static bool IsDiy(std::string_view skinName) { return skinName.starts_with("tuseyifu/"); }
  /// A painted garment that the player no longer has.
  static bool IsLostDiy(std::string_view skinName);
  static inline Ref<IDiyClothes> diyClothes;

  // Skins with rules of their own

  /// Lips that take no colour, by the end of the skin's name.
  static constexpr auto NoColorMouth = std::to_array<std::string_view>(
      {"z2", "z3", "z4", "z6", "z7", "z11", "z14", "z15", "z16", "z17", "z31", "z32", "z33", "z34"});
  /// Hair that takes no colour, and for which the maker shuts its palette.
  static constexpr auto NoColorHair = std::to_array<std::string_view>({"lh37", "lh38", "lh39"});
  static constexpr auto CloseColorPanelHair = NoColorHair;
  static constexpr auto NoRandomBrow =
      std::to_array<std::string_view>({"meimao/mei13", "meimao/mei14", "meimao/mei15", "meimao/mei16", "meimao/mei17",
                                       "meimao/mei18", "meimao/mei19", "meimao/mei20", "meimao/huazhuangmei"});
  static constexpr auto NoRandomFaceWear =
      std::to_array<std::string_view>({"lianzhuangshi/21", "lianzhuangshi/22", "lianzhuangshi/23", "lianzhuangshi/24",
                                       "lianzhuangshi/25", "lianzhuangshi/26"});
  static constexpr auto EyeShadowSkin = std::to_array<std::string_view>({"yanying/yanying", "yanying/yanying2"});
  static constexpr auto BlushSkin = std::to_array<std::string_view>({"saihong/saihong", "saihong/saihong2"});
  /// Hats that cover the middle hair.
  static constexpr auto NoShowHat = std::to_array<std::string_view>({"maozix26", "maozix34"});
  /// Eyes that idle with the second animation.
  static constexpr auto EyeChangeMorenAnim =
      std::to_array<std::string_view>({"yan/yan12", "yan/yan13", "yan/yan14", "yan/yan15", "yan/yan16", "yan/yan17"});
};

}  // namespace tt
