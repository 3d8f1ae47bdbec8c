#pragma once

// The tables that say how characters can look.

#include <optional>

#include "game/core/config/config_manager.h"
#include "game/core/save/chara_look.h"

namespace tt {

class Node;

/// A skin and its colour. Also read from one text, "skin,colour,bdf".
struct SkinData {
  std::string skinName, colorName, bdf;
};
TT_DECLARE_CODEC(SkinData);

/// One item that the character maker offers for a part.
struct ClothesSkinData {
  FIELDS(imgName, skinName, babySkinName, path, isBaby, noShowUI, getState, belongs)
  /// The item's key in the maker.
  std::string imgName;
  std::string skinName, babySkinName;
  /// A hair item's preview template, under "general/ui/prefabs/".
  std::string path;
  bool isBaby = false;
  /// Neither offered nor chosen at random.
  bool noShowUI = false;
  ItemState getState{};
  ItemBelongEnum belongs{};
};

/// The items of one part. The rows are in the order of ClothesPartType.
struct SpineClothesConfigModel : IConfigModel {
  RECORD(SpineClothesConfigModel, IConfigModel, partType, skinData)
  ClothesPartType partType{};
  std::vector<ClothesSkinData> skinData;
};

/// What each ready-made character wears on one part.
struct DefCharaConfigModel : IConfigModel {
  RECORD(DefCharaConfigModel, IConfigModel, partType, orc_1, orc_2, orc_3, orc_4, npc_c1, npc_c2, npc_c3, npc_c4,
         npc_c5, npc_c6, npc_c7, npc_c8, npc_c9, npc_c10, npc_c11, npc_c12, npc_c13, npc_c14, npc_c15, npc_c16, npc_c17,
         npc_c18, npc_c19, npc_c20, npc_c21, npc_c22, npc_c23, npc_c24, npc_c25, npc_c26, npc_c27, npc_c78, npc_c79,
         npc_c80, npc_c81, npc_c82, npc_c83, npc_home3, npc_witch, npc_hwgirl, npc_hwboy, npc_ifgirl, npc_ifboy)
  ClothesPartType partType{};
  SkinData orc_1, orc_2, orc_3, orc_4, npc_c1, npc_c2, npc_c3, npc_c4, npc_c5, npc_c6, npc_c7, npc_c8, npc_c9, npc_c10,
      npc_c11, npc_c12, npc_c13, npc_c14, npc_c15, npc_c16, npc_c17, npc_c18, npc_c19, npc_c20, npc_c21, npc_c22,
      npc_c23, npc_c24, npc_c25, npc_c26, npc_c27, npc_c78, npc_c79, npc_c80, npc_c81, npc_c82, npc_c83, npc_home3,
      npc_witch, npc_hwgirl, npc_hwboy, npc_ifgirl, npc_ifboy;
};

struct DefCharaConfig {
  /// The look of a ready-made character, such as "npc_c5"; nothing for any other name.
  static std::optional<CharaLook> GetMakeCharaData(std::string_view charaName);
};

/// What each outfit set puts on one part.
struct SuitCharaConfigModel : IConfigModel {
  RECORD(SuitCharaConfigModel, IConfigModel, partType, xe5, xe6, dujiaoshou7, dujiaoshou1, dujiaoshou6, gongzhu5,
         gongzhu2, gongzhu1)
  ClothesPartType partType{};
  SkinData xe5, xe6, dujiaoshou7, dujiaoshou1, dujiaoshou6, gongzhu5, gongzhu2, gongzhu1;
};

struct SuitCharaConfig {
  /// The character being made.
  class Wearer {
   public:
    virtual ~Wearer() = default;
    /// An empty skin takes the part off.
    virtual void Wear(ClothesPartType part, const std::string& skinName) = 0;
    /// Makes the colour the maker's current one for the front or back hair, and puts on the skin in that colour.
    virtual void WearHair(ClothesPartType part, const std::string& skinName, const std::string& colorName) = 0;
    /// Records an analytics event.
    virtual void LogEvent(const std::string& eventName) = 0;
  };

  /// Dresses the wearer in an outfit set, such as "gongzhu1".
  static void SetMakeCharaData(std::string_view charaName, Wearer& wearer);
};

/// How a garment looks when nobody wears it.
struct HangUpClothesConfigModel : IConfigModel {
  RECORD(HangUpClothesConfigModel, IConfigModel, skinName, partType, floorSprName, yijiaSprName, yijiaPos)
  std::string skinName;
  ClothesPartType partType{};
  // On the floor, and on a hanger.
  std::string floorSprName, yijiaSprName;
  /// How far the top of its picture is from the middle of a hanger.
  Vec2 yijiaPos{0};
};

/// One sprite of an item that is fixed to a skeleton's slot.
struct AttachDetails {
  FIELDS(Id, Name, ObjID, Slot, Path, Pos, Rotation, BabyPos, Pos2)

  Vec2 GetPos() const;
  Vec2 GetBabyPos() const;
  // The placement on a bald head.
  Vec2 GetPos2() const;
  float scale() const;
  float rotation2() const;
  void SetPos(Node& node, bool bald) const;

  int Id = 0;
  std::string Name, ObjID, Slot, Path;
  /// "x;y"
  std::string Pos, BabyPos;
  float Rotation = 0;
  /// "x;y", "x;y;scale" or "x;y;scale;rotation"; empty for the same as `Pos`.
  std::string Pos2;
};

/// An item made of sprites, found by its name and either category.
struct CharaAttachConfigModel : IConfigModel {
  RECORD(CharaAttachConfigModel, IConfigModel, Id, Name, cate, charaCate, parts)
  int Id = 0;
  std::string Name;
  CharacterPartType cate{};
  ClothesPartType charaCate{};
  std::vector<AttachDetails> parts;
};

}  // namespace tt
