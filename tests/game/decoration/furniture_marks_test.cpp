/*
 * Checks how a furniture name leads to an option, a title and enum values, and how new pieces are
 * gathered into hints. Sorting runs in two steps, name to option and then option to title. The
 * hints test passes one FunrHintItem through three calls, so what it expects later rests on what
 * the earlier calls left there.
 */
#include "game/decoration/furniture_marks.h"

#include <gtest/gtest.h>

#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"

namespace tt {
namespace {

// The first match has to be the right one: "home_chuangtougui1" also holds "chuang", the word that
// makes "home_chuang1" a bed.
TEST(FurnitureMarks, SortsAnItemByTheFirstWordItsNameHolds) {
  const struct {
    std::string_view name, option, title;
  } cases[] = {
      {"home_chuangtougui1", "bed_cabinet", "bedRoom"},  // not the bed that its name also holds
      {"home_chuang1", "bed_bed", "bedRoom"},
      {"home_zhiwujia2", "bed_shelf", "bedRoom"},  // not a plant
      {"home_zhiwu3", "deco_plant", "decorate"},
      {"gift_shiwaizhuangshi1", "deco_shiwaizhuangshi", "decorate"},  // neither an ornament nor food
      {"home_shiwu07", "kitchen_food", "kitchen"},
      {"haiyang_chongwu2", "deco_pet", "furniture"},  // pets are listed with the furniture
      {"home_shafa1", "furn_sofa", "furniture"},
      {"palace_louti1", "roller_geduan", "roller"},
      {"wallpaper_03", "", ""},
  };
  // The title is looked up from the option just computed, so a wrong option usually fails both
  // checks. A name with no known word gives an empty option, and that gives an empty title.
  for (const auto& each : cases) {
    const std::string option = FurnBanshiItemType::OptionOfName(each.name);
    EXPECT_EQ(option, each.option) << each.name;
    EXPECT_EQ(FurnBanshiItemType::TitleOfOption(option), each.title) << each.name;
  }
}

TEST(FurnitureMarks, MarksNewFurnitureOnceWithItsTitleAndTab) {
  FurnRows rows;
  rows[FurnitureType::home_shafa1] = {
      .furnType = FurnitureType::home_shafa1, .furnTitle = "furniture", .optionType = FurnOptionType::furn_sofa};
  // The row's title says "wall", but its option belongs to the roller, and the title expected
  // below follows the option.
  rows[FurnitureType::duobaan_guahua1] = {
      .furnType = FurnitureType::duobaan_guahua1, .furnTitle = "wall", .optionType = FurnOptionType::roller_wall};
  FunrHintItem hints;
  FurnMarks::AddFunrType(hints, rows, "shafa");
  // The same call again must add nothing to the three lists.
  FurnMarks::AddFunrType(hints, rows, "shafa");
  EXPECT_EQ(hints.furnTitleTypes, std::vector{FurnTitleType::furniture});
  EXPECT_EQ(hints.furnOptionType, std::vector{FurnOptionType::furn_sofa});
  EXPECT_EQ(*hints.FurnNames.Find(FurnOptionType::furn_sofa), std::vector<std::string>{"shafa"});

  // The furniture title is already listed, so only the roller's is appended; the sofa's name joins
  // the existing "shafa" entry, after it.
  FurnMarks::AddFunrType(hints, rows, std::vector{FurnitureType::duobaan_guahua1, FurnitureType::home_shafa1});
  EXPECT_EQ(hints.furnTitleTypes, (std::vector{FurnTitleType::furniture, FurnTitleType::roller}))
      << "a wall pattern is the roller's";
  EXPECT_EQ(*hints.FurnNames.Find(FurnOptionType::roller_wall), std::vector<std::string>{"duobaan_guahua1"});
  EXPECT_EQ(*hints.FurnNames.Find(FurnOptionType::furn_sofa), (std::vector<std::string>{"shafa", "home_shafa1"}));
}

TEST(FurnitureMarks, ReadsSoundsAndMotionsByTheirNames) {
  // An empty name gives the enum's zero value, while an unknown one throws.
  EXPECT_EQ(AAA::ToSoundType(""), SoundType{});
  EXPECT_EQ(AAA::ToSoundType("putFurniture"), SoundType::putFurniture);
  EXPECT_EQ(AAA::ToInterType("talk"), InterType::talk);
  EXPECT_THROW(AAA::ToSoundType("noSuchSound"), Error);
  EXPECT_EQ(AAA::ResetEnum<FurnitureSiteType>("window"), FurnitureSiteType::window);
}

}  // namespace
}  // namespace tt
