/*
 * Checks how a layout, a map from base id to the saved records of that id, is summed up, cleaned,
 * renumbered and sorted, and that the ready-made layouts agree with their rows and summaries. Most
 * tests build a small layout by hand, with walls and floors inside the root record and pieces as
 * entries of their own. A record's parPath names its holder by base id and number, then the path
 * inside it, and both cleaning and renumbering must follow these links. The last test loads the
 * game's own layouts and reads each one back.
 */
#include "game/blueprint/blueprint_module.h"

#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/active_place.h"
#include "game/core/save/save_manager.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/roller/scene_roller.h"
#include "game/shell/localization_key.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

/// The furniture tables are the game's own.
using BlueprintSummary = PanelStage;

int IdOf(FurnitureType type) { return FurnitureGlobal::Instance().BaseIdOf(type); }

/// A kind of piece that the tables make from an id of its own.
FurnitureType AKind() {
  for (const auto& [type, id] : FurnitureGlobal::Instance().furnBaseIdDic()) {
    // The summary goes from id to type, so the type must survive the way there and back. Otherwise
    // a test would expect one kind and be given another.
    if (BlueprintDetail::BaseId2FurnType(id) == type) return type;
  }
  // Reached only if no entry survives the round trip. AnIdThatMakesNoPieceIsLeftOut asserts that
  // this is not the case.
  return FurnitureType::none;
}

// The colour is hex without a leading sign: six digits, or eight with the alpha last.
SaveDataPtr Roller(FurnitureType type, std::string colorHex) {
  auto roller = std::make_shared<SceneRollerSaveData>();
  roller->rollerSaveData = {type, std::move(colorHex)};
  return roller;
}

/// A room whose root holds these surfaces, and `pieces` pieces of one kind.
BlueprintLayout Room(std::vector<SaveDataPtr> surfaces, int pieces) {
  BlueprintLayout layout;
  auto root = std::make_shared<banshiSaveData>();
  root->saveDatas = std::move(surfaces);
  // The surfaces travel inside the root's saveDatas and get no entry of their own in the layout.
  layout[1000].push_back(root);
  // All the pieces share one id, so seven of them are seven records in one list. With zero pieces
  // the id gets no entry at all.
  for (int piece = 0; piece < pieces; ++piece) layout[IdOf(AKind())].push_back(std::make_shared<BasicSaveData>());
  return layout;
}

TEST_F(BlueprintSummary, CountsEachKindOnceWallsAndFloorsFirst) {
  const BlueprintDetail detail(
      Room({Roller(FurnitureType::wallpaper_02, "FF0000"), Roller(FurnitureType::none, "00FF00"),
            Roller(FurnitureType::wallpaper_02, "0000FF"), Roller(FurnitureType::floorTile_04, "FFFFFF80")},
           7),
      "bp_1", "1Fa", true);
  // furnCount counts kinds, not pieces: two wallpapers, one floor and seven pieces come to 3, not
  // 10.
  ASSERT_EQ(detail.furnCount, 3);
  ASSERT_EQ(detail.furnDetailList.size(), 3u);
  const FurnDetail& wall = detail.furnDetailList[0];
  EXPECT_EQ(wall.furnType, FurnitureType::wallpaper_02);
  EXPECT_EQ(wall.count, 2) << "one entry for both walls; the unpainted surface adds nothing";
  EXPECT_EQ(wall.color, Color(1, 0, 0, 1)) << "the first wall's colour";
  // Hex 80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
  EXPECT_NEAR(detail.furnDetailList[1].color->a, 0.5f, 0.01f);
  // An ordinary piece carries no colour, unlike the surfaces before it.
  EXPECT_EQ(detail.furnDetailList[2], (FurnDetail{AKind(), 7, std::nullopt}));
  EXPECT_TRUE(detail.isOfficial);
}

TEST_F(BlueprintSummary, AnEmptyLayoutHasNothingAndLeavesASummaryAsItWas) {
  BlueprintDetail empty(BlueprintLayout(), "mine", "mine", false);
  EXPECT_EQ(empty.furnCount, 0);
  EXPECT_TRUE(empty.furnDetailList.empty());
  // Two pieces of one kind and a root without surfaces make a count of 1.
  empty.SaveDataParser(Room({}, 2));
  // Parsing an empty layout must leave the earlier result alone; a reset here would bring the
  // count back to 0.
  empty.SaveDataParser(BlueprintLayout());
  EXPECT_EQ(empty.furnCount, 1);
}

TEST_F(BlueprintSummary, AnIdThatMakesNoPieceIsLeftOut) {
  EXPECT_EQ(BlueprintDetail::BaseId2FurnType(1002), FurnitureType::none);
  ASSERT_NE(AKind(), FurnitureType::none);
  EXPECT_EQ(BlueprintDetail::BaseId2FurnType(0), FurnitureType::none);
}

TEST(BlueprintLayoutCleaning, DropsPeopleAndPointsWithAllTheyHoldAndTiesTheRootToTheRoom) {
  BlueprintLayout layout = Room({}, 1);
  // A wrong holder to begin with, so that the check below proves the path was rewritten for the
  // room.
  layout[1000].front()->parPath = "SomewhereElse";
  for (const int excluded : {1002, 1003, 1051, 1052, 1053})
    layout[excluded].push_back(std::make_shared<BasicSaveData>());
  // A resident of the room, the hat she wears and the pin on the hat.
  auto resident = std::make_shared<CharaSaveData>();
  resident->SetId({1126, 1000001});
  auto hat = std::make_shared<BasicSaveData>();
  hat->SetId({1508, 1000209});
  // The part before the question mark is the resident's id and number. The hat is known to be hers
  // by this link alone.
  hat->parPath = "1126-1000001?base/ren/Tou/floorToushi";
  auto pin = std::make_shared<BasicSaveData>();
  pin->parPath = "1508-1000209?top";
  layout[1126].push_back(resident);
  // The pin goes in before the hat that holds it. Cleaning must therefore follow the chain from
  // pin to hat to resident whatever the order of the records.
  layout[1508].push_back(pin);
  layout[1508].push_back(hat);
  // A baby asleep in a cot of the room, with the dummy she holds: the drawer takes her, so no copy may stay.
  auto baby = std::make_shared<BabySaveData>();
  baby->SetId({1179, 1000001});
  // The cot itself is not in the layout. The baby is dropped for what she is, and the dummy
  // because its path leads to her.
  baby->parPath = "130472-1000001?mattress/babyPearl";
  auto dummy = std::make_shared<BasicSaveData>();
  dummy->SetId({1520, 1000300});
  dummy->parPath = "1179-1000001?hand";
  layout[1179].push_back(baby);
  layout[1520].push_back(dummy);
  BlueprintModule::CleanLayout(layout, RoomNameType::Furn_Home);
  // The size counts base ids, so an id whose records are all dropped must lose its entry as well.
  EXPECT_EQ(layout.size(), 2u) << "only the root and the piece stay";
  EXPECT_FALSE(layout.contains(1179)) << "a baby is one of the room's people";
  EXPECT_EQ(layout[1000].front()->parPath, "Furn_Home");
  // The name is built from the room, so each room has an undo copy of its own.
  EXPECT_EQ(BlueprintModule::UndoCopyFile(RoomNameType::Furn_Home), "bp_history/undo_Furn_Home");
}

// Numbers are counted separately for each base id. The live table holds 1000201, so the layout's
// table becomes 1000202. For teapots the layout already uses 1000001 and 1000201 and the undo copy
// 1000202, so the two get 1000203 and 1000204.
TEST(BlueprintLayoutNumbers, EachPieceTakesANumberNothingElseHasAndWhatStandsOnItFollows) {
  ActivePlace::Get().roomType = RoomNameType::Furn_Home;
  const auto record = [](Id id, std::string path) {
    auto made = std::make_shared<BasicSaveData>();
    made->SetId(id);
    made->parPath = std::move(path);
    return made;
  };
  constexpr int kRoot = 30300, kTable = 30304, kTeapot = 27904;
  BlueprintLayout layout;
  layout[kRoot].push_back(record({kRoot, 1000001}, "Furn_Home"));
  layout[kTable].push_back(record({kTable, 1000001}, "30300-1000001?kitchen/Floor/homeTable"));
  layout[kTeapot].push_back(record({kTeapot, 1000001}, "30304-1000001?top/teapot"));
  layout[kTeapot].push_back(record({kTeapot, 1000201}, "30300-1000001?teapot"));
  SaveManager::idDic().AddId({kTable, 1000201});  // a live table
  const Id inUndoCopy{kTeapot, 1000202};

  BlueprintModule::GiveOwnNumbers(layout, RoomNameType::Furn_Home, {inUndoCopy});
  EXPECT_EQ(layout[kRoot][0]->id(), (Id{kRoot, 1000001})) << "the root is the room's";
  EXPECT_EQ(layout[kTable][0]->id(), (Id{kTable, 1000202}));
  // Neither the layout's own numbers nor the undo copy's are given again.
  EXPECT_EQ(layout[kTeapot][0]->id(), (Id{kTeapot, 1000203}));
  EXPECT_EQ(layout[kTeapot][1]->id(), (Id{kTeapot, 1000204}));
  // The table was renumbered, so the path of the teapot on it must name the new number or the
  // teapot would lose its holder.
  EXPECT_EQ(layout[kTeapot][0]->parPath, "30304-1000202?top/teapot");
  // This teapot stands on the root, which keeps its number, so the path stays as it was.
  EXPECT_EQ(layout[kTeapot][1]->parPath, "30300-1000001?teapot");
}

TEST(BlueprintOfficialList, IsInTheOrderOfItsRowsWithAnyRowlessEntryLast) {
  std::vector<BlueprintDetail> details(4);
  const char* ids[] = {"bp_3", "lost", "bp_1", "mine"};
  for (int i = 0; i < 4; ++i) {
    details[i].blueprintId = ids[i];
    // Everything but "mine" is flagged ready-made. "lost" is flagged too but has no row below.
    details[i].isOfficial = i != 3;
  }
  // The row for "mine" has the lowest index. If rows were matched by id alone, her own layout
  // would come first.
  const std::vector<Se_Bp_official_Config> rows{
      {.blueprintId = "bp_1", .index = 2}, {.blueprintId = "bp_3", .index = 1}, {.blueprintId = "mine", .index = 0}};
  BlueprintModule::SortByRows(details, rows);
  std::vector<std::string> order;
  for (const BlueprintDetail& detail : details) order.push_back(detail.blueprintId);
  EXPECT_EQ(order, (std::vector<std::string>{"bp_3", "bp_1", "lost", "mine"})) << "her own never takes a row";
  // Sorting must not attach the row to her own layout, or it would pass for a ready-made one.
  EXPECT_FALSE(details[3].IsOfficial());
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

using ReadyMadeLayouts = PanelStage;

TEST_F(ReadyMadeLayouts, EachHasItsRowItsPictureItsNameAndALayoutThatReads) {
  BlueprintModule& module = ModuleManager::Get<BlueprintModule>();
  module.LoadOfficial();
  // Keeps the loop below from passing over an empty list.
  ASSERT_GE(module.bpDetails.size(), 6u);
  int lastIndex = -1;
  for (const BlueprintDetail& detail : module.bpDetails) {
    SCOPED_TRACE(detail.blueprintId);
    // Must hold before the config row is dereferenced on the next lines.
    ASSERT_TRUE(detail.IsOfficial());
    // Strictly greater, so two rows sharing an index fail as well as rows out of order.
    EXPECT_GT(detail.bp_official_config->index, lastIndex);
    lastIndex = detail.bp_official_config->index;
    EXPECT_TRUE(module.GetSpr(detail.blueprintId));
    EXPECT_TRUE(ParseEnum<LocalizationKey>("bp_" + detail.nameKey));
    const std::optional<BlueprintLayout> layout = BlueprintModule::ReadLayout(detail);
    ASSERT_TRUE(layout);
    // Counts the kinds again from the full layout and compares them with the loaded summary, which
    // would otherwise go stale unnoticed when a layout is edited.
    EXPECT_EQ(BlueprintDetail(*layout, detail.blueprintId, detail.nameKey, true).furnCount, detail.furnCount)
        << "the summary is of its layout";
  }
}

}  // namespace
}  // namespace tt
