/*
 * Bakes a small room and checks the save records that come out, or the complaint when it cannot be
 * baked. BakeWith puts the given things into a room with one shelf, and Outline turns the records
 * into lines that show number and owner at a glance. Records are read through SaveManager, which
 * needs Assets to point at the baked folder first.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "game/core/save/save_manager.h"
#include "game/goods/goods.h"
#include "tools/workshop.h"

namespace tt {
namespace {

// A box brings a bead of its own, and its `inside` holds one thing at most.
constexpr std::string_view kKinds = R"(
bead: {id: 4001, group: 0, collider: 0.2, Toys: {}}
box:
  id: 4002
  group: 0
  collider: [1, 1]
  Toys: {}
  /inside: {Vessel: {maxCount: 1}, points: [[0, 0.5]]}
  things: [bead: {in: inside}]
)";

class BakeRecordsTest : public testing::Test, public Workshop {
 protected:
  void TearDown() override { Assets::SetRoot(realContent); }

  // Doubled braces come out of the format as single ones; the three plain pairs take the kinds,
  // the place's name and the things.
  ToolResult BakeWith(std::string_view things, std::string_view placeName = "CatHouse") {
    Write("t.yaml", fmt::format(R"({}
{}:
  id: 11000
  place: {{}}
  MulEntity: {{toSaveEntityList: [Shelf]}}
  /Shelf: {{pos: [3, 1], Vessel: {{}}, points: [[-2, 0.25], [2, 0.25]]}}
  things: {}
initData: {{common: [bead: {{name: luggage}}]}})",
                                kKinds, placeName, things));
    return Bake();
  }

  // A line reads as id, number and path of the owner: "4001-5001 4002-5001?inside/bead" is the
  // first bead, in `inside` of the first box.
  static std::vector<std::string> Outline(const SaveDataDic& records) {
    std::vector<std::string> lines;
    for (const CrEntity& each : SaveManager::CreCrEntity(records)) {
      lines.push_back(fmt::format("{}-{} {}", each.baseId, each.saveData->id().insId, each.saveData->parPath));
    }
    return lines;
  }

  // Read when the fixture is made, before a test changes the root, so TearDown can put it back.
  const std::string realContent = Assets::Root();
};

TEST_F(BakeRecordsTest, ThingsBecomeNumberedRecordsUnderTheirOwners) {
  const ToolResult result =
      BakeWith("[box: {in: Shelf, x: 1}, bead: {pos: [2, -4], scale: 2, Toys: {canRebuild: false}}]");
  ASSERT_TRUE(result.succeeded) << result.output;
  Assets::SetRoot(Baked());

  const SaveDataDic place = SaveManager::GetInitData("room-CatHouse");
  // Numbers start at 5001 for each id on its own. The box's bead comes before the loose one, which
  // is therefore 5002 though it is the only bead listed directly.
  ASSERT_THAT(Outline(place), testing::ElementsAre("11000-5001 CatHouse", "4002-5001 11000-5001?Shelf/box",
                                                   "4001-5001 4002-5001?inside/bead", "4001-5002 11000-5001?bead"));
  EXPECT_EQ(ToJson(ToValue(place.at(11000)[0])["saveDatas"]), "[]") << "parts have their first run on the first visit";
  // The shelf's points run from (-2, 0.25) to (2, 0.25), so x = 1 gives a spot at height 0.25,
  // relative to the shelf and not to the room.
  EXPECT_EQ(Vec2(dynamic_cast<GoodsSaveData&>(*place.at(4002)[0]).lPos), Vec2(1, 0.25));
  const auto& loose = dynamic_cast<GoodsSaveData&>(*place.at(4001)[1]);
  EXPECT_EQ(loose.deflScale.x, 2);
  EXPECT_FALSE(loose.canRebuild);

  // The records of a kind by itself count from 1, and its top line has no owner before the name.
  EXPECT_THAT(Outline(SaveManager::GetNestInitData(4002)),
              testing::ElementsAre("4002-1 box", "4001-1 4002-1?inside/bead"));
  EXPECT_THAT(Outline(SaveManager::GetInitData("common")), testing::ElementsAre(testing::EndsWith("luggage")));
}

TEST_F(BakeRecordsTest, WhatCouldNotBeRebuiltIsRefused) {
  // Each case has one thing wrong: two beads where one fits, a member misspelt by one letter, a
  // part that the kind lacks, a name with a character that separates the pieces of an owner's
  // path, and a place that does not exist. The last has no things, so only the place can be to
  // blame.
  const struct {
    const char *things, *place, *reason;
  } cases[] = {
      {"[box: {things: [bead: {in: inside}, bead: {in: inside}]}]", "CatHouse", "'inside' has no room for 'bead'"},
      {"[bead: {Toys: {canRebuilt: false}}]", "CatHouse", "canRebuilt"},
      {"[bead: {Vessel: {}}]", "CatHouse", "'bead' has no Vessel"},
      {"[bead: {name: a/b}]", "CatHouse", "neither '/' nor '?'"},
      {"[]", "Atlantis", "Atlantis"},
  };
  for (const auto& each : cases) {
    const ToolResult result = BakeWith(each.things, each.place);
    EXPECT_FALSE(result.succeeded) << each.things;
    // The complaint must name the source file as well as the reason.
    EXPECT_THAT(result.output, testing::AllOf(testing::HasSubstr("t.yaml:"), testing::HasSubstr(each.reason)));
  }
}

}  // namespace
}  // namespace tt
