/*
 * Checks how config tables load and how rows and cells are picked from them. The ConfigTest cases
 * write a small table with WriteTable before they first ask ConfigManager or a table class for it,
 * so that the lookup finds the made-up rows. An ExpectedError is likewise declared ahead of the
 * lookup that reports its text. The last case needs no table and places a node directly.
 */
#include <gmock/gmock.h>

#include "game/core/config/food_config.h"
#include "game/core/config/look_configs.h"
#include "game/core/config/template_configs.h"
#include "game/core/toy_town.h"

namespace tt {
namespace {

TEST(BakedTablesTest, EveryTableLoads) {
  ConfigManager::CleanCacheConfigTable();
  for (const ConfigTableAttribute& table : ConfigTableAttribute::All()) ConfigManager::GetConfig(table.table);
  // The enum has exactly one value without a table, so a new table needs both an enum value and an
  // attribute or the two counts drift apart.
  EXPECT_EQ(ConfigTableAttribute::All().size() + 1, EnumValues<ConfigTableType>().size());
}

class ConfigTest : public ToyTownTest {
 protected:
  void WriteTable(const std::string& name, const std::string& rows) {
    // The rows go in verbatim, so they must be JSON objects parted by commas: FoodConfig with
    // {"baseId": 3} becomes {"FoodConfigModelList": [{"baseId": 3}]}.
    WriteContent("general/config/binary/" + name + ".bytes", "{\"" + name + "ModelList\": [" + rows + "]}");
  }
};

TEST_F(ConfigTest, RowsAreFoundByIdWhateverItsSignAndTheFirstWins) {
  WriteTable("FoodConfig", R"({"baseId": 3, "name": "kelp", "foodType": 2}, {"baseId": 3}, {"baseId": 4001})");
  // Asking for -3 must find baseId 3, and of the two rows with that id the first one, which has
  // the name.
  const FoodConfigModel* kelp = ConfigManager::GetConfigModelItem<FoodConfigModel>(-3);
  ASSERT_TRUE(kelp);
  EXPECT_EQ(kelp->name, "kelp");
  EXPECT_EQ(ConfigManager::GetConfigModels<FoodConfigModel>().Find(&FoodConfigModel::foodType, FoodStateType::cut),
            kelp);

  // The same address is expected after the table is dropped, so a row pointer that is already held
  // stays good.
  ConfigManager::DeleConfigTable(ConfigTableType::Food);
  EXPECT_EQ(ConfigManager::GetConfigModelItem(3), kelp);

  const ExpectedError noRow("没这个键5000"), noTable("加载不到这个配置表数据：general/config/binary/CharaConfig.bytes");
  EXPECT_FALSE(ConfigManager::GetConfigModelItem(5000));
  EXPECT_TRUE(ConfigManager::GetConfigModels<CharaConfigModel>().empty());
}

TEST_F(ConfigTest, TheCheckoutKnowsListedGoodsAndChargesALittleForOthers) {
  WriteTable("SupermarketPanelConfig", R"({"Name": "milk", "Price": 2.5}, {"Name": "milk", "Price": 9})");
  EXPECT_EQ(SupermarketPanelConfigModel::PriceOf("milk"), 2.5f);
  const ExpectedError unlisted("商品价格没找到:kelp");
  EXPECT_EQ(SupermarketPanelConfigModel::PriceOf("kelp"), 1.23f);
}

TEST_F(ConfigTest, AReadyMadeLookIsOneColumn) {
  // A look is a column and a body part is a row. The text cell splits at its comma into skin and
  // colour, the object cell gives a skin without a colour, and the hat has no npc_c2 cell, so its
  // skin is empty.
  WriteTable("DefCharaConfig", R"({"partType": "hair_front", "npc_c2": "qianfa/qianfa3,Color_7"},
      {"partType": "eyeshadow", "npc_c2": {"skinName": "yanying1"}}, {"partType": "hat", "npc_c3": "hat"})");
  const std::optional<CharaLook> look = DefCharaConfig::GetMakeCharaData("npc_c2");
  ASSERT_TRUE(look);
  EXPECT_EQ(ToJson(ToValue(look->SkinDict)), R"({"hair_front":"qianfa/qianfa3","eyeshadow":"yanying1","hat":""})");
  EXPECT_EQ(look->curMakeCharaColorData.CurBangsColorKeyName, "Color_7");
  // The eyeshadow cell names no colour, so this one is the default.
  EXPECT_EQ(look->curMakeCharaColorData.CurEyeShadowColorKeyName, "Color_9");
  EXPECT_FALSE(DefCharaConfig::GetMakeCharaData("partType"));
}

TEST_F(ConfigTest, AnOutfitKeepsTheHatButClearsTheBackHair) {
  struct Diary : SuitCharaConfig::Wearer {
    void Wear(ClothesPartType part, const std::string& skin) override { lines.push_back(EnumName(part) + "=" + skin); }
    void WearHair(ClothesPartType part, const std::string& skin, const std::string& color) override {
      Wear(part, skin + " in " + color);
    }
    void LogEvent(const std::string& name) override { lines.push_back(name); }
    std::vector<std::string> lines;
  } diary;
  // Under xe5 the hat and the back hair both lack a cell, yet the hat is left alone while the back
  // hair is worn as an empty skin. The plait and the boot have cells but leave no line in the
  // diary.
  WriteTable("SuitCharaConfig", R"({"partType": "hat"}, {"partType": "suit", "xe5": "gown"}, {"partType": "hair_back"},
      {"partType": "hair_front", "xe5": "fringe,Color_3"}, {"partType": "hair_middle", "xe5": "plait"},
      {"partType": "shoe", "xe5": "boot"})");
  SuitCharaConfig::SetMakeCharaData("xe5", diary);
  EXPECT_THAT(diary.lines,
              testing::ElementsAre("换1次套装的人数", "suit=gown", "hair_back=", "hair_front=fringe in Color_3"));
}

TEST(AttachDetailsTest, ABaldHeadHasItsOwnPlacement) {
  AttachDetails hat;
  hat.Pos = "1;2";
  hat.Rotation = 30;
  EXPECT_EQ(hat.GetPos2(), Vec2(1, 2));
  // The third number is a scale, not a depth: z stays 0 and the node shrinks to 0.8. The angle
  // still comes from Rotation.
  hat.Pos2 = "0.5;1.2;0.8";
  Node& node = Node::Create("hat");
  hat.SetPos(node, true);
  EXPECT_EQ(node.LocalPosition(), Vec3(0.5f, 1.2f, 0));
  EXPECT_EQ(node.LocalScale().x, 0.8f);
  EXPECT_EQ(node.LocalAngles().z, 30);
}

}  // namespace
}  // namespace tt
