/*
 * Loads a picture atlas and a JSON layout table, and dresses the children of a node from them.
 * Init has to run first. LayOut then walks the body parts, asks PieceOf for the picture name,
 * place and flip of each, and turns the name into a sprite through GetClothesSpr.
 */
#include "game/characters/clothes_data_config.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/config/config_manager.h"
#include "game/core/my_addressables.h"
#include "game/core/util/my_const.h"

namespace tt {

DEFINE_TYPE(ClothesDataConfig);

namespace {

template <class T>
std::shared_ptr<T> LoadById(int baseId) {
  const ConfigModel* row = ConfigManager::FindConfigModelItem(baseId);
  return row ? MyAddressables::Load<T>(row->loadPath) : nullptr;
}

}  // namespace

void ClothesDataConfig::Init() {
  atlas = LoadById<SpriteAtlas>(MyConst::clothesSpriteAtlasId);
  const std::shared_ptr<TextAsset> layouts = LoadById<TextAsset>(MyConst::clothesConfigId);
  if (!layouts) return Log::Error("还没有衣服数据");
  FromValue(ParseJson(layouts->text), allClothesData);
}

SpritePtr ClothesDataConfig::GetClothesSpr(std::string_view clothesPieceName) const {
  return atlas && !clothesPieceName.empty() ? atlas->Find(clothesPieceName) : nullptr;
}

ClothesPartData ClothesDataConfig::PieceOf(std::string_view garment, BodyEnum piece) const {
  const auto layout = allClothesData.allClothesDataDic.find(garment);
  // A garment with no layout gives its own name to the body and nothing to the rest: for an
  // unlisted "hat", CBody yields "hat" and Cape yields an empty name, which GetClothesSpr turns
  // into null.
  if (layout == allClothesData.allClothesDataDic.end()) return {std::string(piece == BodyEnum::CBody ? garment : "")};
  const auto found = layout->second.clothesPosDic.find(piece);
  return found != layout->second.clothesPosDic.end() ? found->second : ClothesPartData();
}

void ClothesDataConfig::LayOut(Node& node, std::string_view garment) const {
  for (const BodyEnum name : EnumValues<BodyEnum>()) {
    const Ref<Node> child = node.Find(EnumName(name));
    if (!child) continue;
    const ClothesPartData piece = PieceOf(garment, name);
    SpriteRenderer& picture = child->GetOrAdd<SpriteRenderer>();
    // Assigned even when null, so that a child does not keep the picture of the garment it showed
    // before.
    picture.sprite = GetClothesSpr(piece.sprName);
    picture.flipX = piece.isFlipX;
    child->SetLocalPosition({piece.clothesPos, 0});
  }
}

}  // namespace tt
