#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "game/core/config/food_config.h"
#include "game/core/enums/goods_prefab_name.h"

namespace tt {
namespace {

// A price a child counts out in coins.
constexpr float kDearest = 10;

/// Where the homes' dinner tables load a good from.
std::shared_ptr<Template> TemplateOf(const std::string& name) {
  const char* folder = name.starts_with("compose") ? "compose" : "element";
  return Assets::TryLoad<Template>(fmt::format("general/food/foodObjs/{}/{}.prefab", folder, name));
}

const Value* ComponentOf(const Template& source, std::string_view type) {
  for (const Value& component : source.Description()["components"].AsList()) {
    if (component[kTypeKey].AsString() == type) return &component;
  }
  return nullptr;
}

/// The picture a sprite shows, whatever size it is drawn at: "stock/all#lime@115@bottom" shows "stock/all#lime".
std::string PictureOf(const Template& source) {
  const Value* renderer = ComponentOf(source, "SpriteRenderer");
  if (!renderer || !(*renderer)["sprite"].IsString()) return "";
  const std::string& sprite = (*renderer)["sprite"].AsString();
  return sprite.substr(0, sprite.find('@'));
}

TEST(ShopGoodsContent, EveryGoodIsAFoodWithAPriceACountableSumAndAName) {
  const auto rows = ConfigManager::GetConfigModels<SupermarketPanelConfigModel>();
  for (const GoodsPrefabName good : EnumValues<GoodsPrefabName>()) {
    const std::string name = EnumName(good);
    const std::shared_ptr<Template> source = TemplateOf(name);
    ASSERT_TRUE(source) << name << " has no food template";
    EXPECT_TRUE(ComponentOf(*source, "Food")) << name << " is no food";
    EXPECT_NE(PictureOf(*source), "") << name << " shows nothing";

    const auto sameName = [&](const SupermarketPanelConfigModel& row) { return row.Name == name; };
    int rowsOfIt = 0;
    for (const SupermarketPanelConfigModel& row : rows) rowsOfIt += sameName(row);
    EXPECT_EQ(rowsOfIt, 1) << name << " needs one price row";
    const SupermarketPanelConfigModel* row = rows.Find(sameName);
    if (!row) continue;
    EXPECT_TRUE(row->Price >= 1 && row->Price <= kDearest && std::trunc(row->Price) == row->Price)
        << name << " costs " << row->Price;
    EXPECT_NE(row->GoodsName, "") << name;
  }
}

TEST(ShopGoodsContent, NoTwoGoodsShowTheSamePicture) {
  std::map<std::string, std::string> shownBy;
  for (const GoodsPrefabName good : EnumValues<GoodsPrefabName>()) {
    const std::string name = EnumName(good);
    const std::shared_ptr<Template> source = TemplateOf(name);
    if (!source) continue;  // The test above finds those.
    const auto [first, isNew] = shownBy.emplace(PictureOf(*source), name);
    EXPECT_TRUE(isNew) << name << " shows the picture of " << first->second << ": " << first->first;
  }
}

// A row whose name is misspelt prices nothing, and the good it meant falls back to the till's made-up price.
TEST(ShopGoodsContent, EveryPriceRowNamesAGood) {
  for (const SupermarketPanelConfigModel& row : ConfigManager::GetConfigModels<SupermarketPanelConfigModel>()) {
    EXPECT_TRUE(ParseEnum<GoodsPrefabName>(row.Name)) << row.Name << " is no good of the supermarket";
  }
}

}  // namespace
}  // namespace tt
