#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/mono_singleton.h"

namespace tt {

/// The pieces of a garment off the body. Its node has a child named after each piece that it can show.
ENUM(BodyEnum, CLArm, CBody, CRArm, CLLeg, CRLeg, Cape);

struct ClothesPartData {
  FIELDS(sprName, clothesPos, isFlipX)
  /// Empty for a piece that the garment does not have.
  std::string sprName;
  Vec2 clothesPos{0};
  bool isFlipX = false;
};

struct ClothesData {
  FIELDS(clothesPosDic)
  std::map<BodyEnum, ClothesPartData> clothesPosDic;
};

struct AllClothesData {
  FIELDS(allClothesDataDic)
  std::map<std::string, ClothesData, std::less<>> allClothesDataDic;
};

/// The pictures of clothes that lie on the floor or hang on a rack, and how those of several pieces are put together.
class ClothesDataConfig : public MonoSingleton<ClothesDataConfig> {
 public:
  COMPONENT(ClothesDataConfig, MonoSingleton)

  void Init() override;

  /// Null when there is none of that name.
  SpritePtr GetClothesSpr(std::string_view clothesPieceName) const;
  /// Shows the garment on the children of `node`; an empty name shows nothing. One that the layout table does not list
  /// is drawn whole: its body is the picture of its own name.
  void LayOut(Node& node, std::string_view garment) const;

  AllClothesData allClothesData;

 private:
  ClothesPartData PieceOf(std::string_view garment, BodyEnum piece) const;

  std::shared_ptr<SpriteAtlas> atlas;
};

}  // namespace tt
