/*
 * Checks palace props one behaviour at a time. The photo name and carried doll tests are plain
 * functions over a table of cases; the others build nodes by hand on the stage, set the
 * component's public fields, call it, and read back positions, active children or save data.
 * Fields are filled in before the call that uses them, because that call works from whatever
 * stands there at that moment. The resident's marker also needs an event, and putting a thing back
 * needs its first state recorded beforehand.
 */
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_const.h"
#include "game/props/init_data_markers.h"
#include "game/props/mini_play.h"
#include "game/props/palace_performers.h"
#include "game/props/palace_switches.h"
#include "game/props/photo.h"
#include "game/props/photo_frame.h"
#include "game/props/seats.h"
#include "game/props/swimming_fish.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using PalaceProps = PlayStage;

// A name passes as a slash, one folder, a slash and a number. The folder may hold letters, digits
// and underscores, and the number may have leading zeros. An empty folder or number, a missing
// first slash, dots, spaces, a further level or a file ending each refuse it, so no accepted row
// can climb out of its folder.
TEST(PhotoNames, OnlyAPlaceFolderAndANumberAreTakenFromAFile) {
  struct Case {
    std::string_view name;
    bool taken;
  };
  for (const auto& [name, taken] : std::initializer_list<Case>{{"/SeabedPalace/1", true},
                                                               {"/1234/17", true},
                                                               {"/Seabed_Palace/0042", true},
                                                               {"", false},
                                                               {"/SeabedPalace/", false},
                                                               {"//3", false},
                                                               {"SeabedPalace/3", false},
                                                               {"/../3", false},
                                                               {"/SeabedPalace/../../3", false},
                                                               {"/SeabedPalace/3/4", false},
                                                               {"/a b/3", false},
                                                               {"/SeabedPalace/3.png", false}}) {
    EXPECT_EQ(TevPhotoToy::IsPhotoName(name), taken) << name;
  }
}

TEST_F(PalaceProps, AFishWhoseWaterLiesOutsideItsBoxSwimsToTheBoxsMiddle) {
  Node& water = Node::Create("water", *place);
  Port_FishMoveRange& range = water.Add<Port_FishMoveRange>();
  // The three marks outline a triangle around (10, 10) to (11, 11), while the box set below runs
  // from (0, 0) to (2, 4). No point of the box lies in the outline, so the answer must fall back
  // to the box's middle, (1, 2).
  for (const Vec2& corner : {Vec2{10, 10}, Vec2{11, 10}, Vec2{11, 11}}) {
    Node& mark = Node::Create("corner", water);
    mark.SetLocalPosition({corner, 0});
    range.range_Tfs.emplace_back(mark);
  }
  range.lRangePoint = &Node::Create("l", water);
  range.rRangePoint = &Node::Create("r", water);
  range.rRangePoint->SetLocalPosition({2, 4, 0});
  const Vec3 point = range.GetNextPoint();
  EXPECT_NEAR(point.x, 1, 1e-4f);
  EXPECT_NEAR(point.y, 2, 1e-4f);

  // Inside, every point lies in the outline, though the box is larger.
  range.range_Tfs[0]->SetLocalPosition({0, 0, 0});
  range.range_Tfs[1]->SetLocalPosition({2, 0, 0});
  range.range_Tfs[2]->SetLocalPosition({0, 4, 0});
  // The corners were moved after the first component had already given a point, so the second half
  // asks a new one that has given none. It shares the same marks and box.
  Port_FishMoveRange& fresh = Node::Create("water2", *place).Add<Port_FishMoveRange>();
  fresh.range_Tfs = range.range_Tfs;
  fresh.lRangePoint = range.lRangePoint;
  fresh.rRangePoint = range.rRangePoint;
  for (int i = 0; i < 50; ++i) {
    const Vec3 inside = fresh.GetNextPoint();
    // The outline is now the triangle (0, 0), (2, 0), (0, 4), whose slanting side is the line x/2
    // + y/4 = 1. A point such as (1, 1) gives 0.75 and passes, while the box's far corner (2, 4)
    // would give 2. Half the box lies beyond that line, so fifty draws would hardly all pass by
    // luck.
    EXPECT_LE(inside.x / 2 + inside.y / 4, 1 + 1e-4f);
  }
}

TEST(MiniPlayRules, ACarriedDollStopsWhereTheLineFromTheRoomsMiddleLeavesIt) {
  const std::vector<Vec2> room{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
  struct Case {
    Vec2 target, expected;
  };
  // A target inside the room comes back unchanged. For one outside, the line from the middle is
  // cut at the first wall: (-6, 1.5) meets x = -2 a third of the way along, where y is 0.5, and
  // (4, 2) is halved to (2, 1), exactly a corner.
  for (const auto& [target, expected] : std::initializer_list<Case>{
           {{1, 0.5f}, {1, 0.5f}}, {{4, 0}, {2, 0}}, {{0, -3}, {0, -1}}, {{4, 2}, {2, 1}}, {{-6, 1.5f}, {-2, 0.5f}}}) {
    const std::optional<Vec2> at = MiniPlayRules::ExitPoint({0, 0}, target, room);
    ASSERT_TRUE(at) << target.x << "," << target.y;
    EXPECT_NEAR(at->x, expected.x, 1e-4f) << target.x << "," << target.y;
    EXPECT_NEAR(at->y, expected.y, 1e-4f) << target.x << "," << target.y;
  }
}

TEST_F(PalaceProps, APictureSwitchShowsASavedChoiceBeyondItsCountAsTheOneItComesRoundTo) {
  Node& node = AddBox("picture", {0, 0}, {2, 2});
  for (int i = 0; i < 3; ++i) Node::Create(std::to_string(i), node);
  SP_ClickChangeSprite& picture = node.Add<SP_ClickChangeSprite>();
  picture.count = 3;
  picture.InitAll();
  // The index is set after InitAll, as a loaded save would leave it, and Init_DoneData brings it
  // into range: 5 with three pictures comes round to 2. The child of that number is then the one
  // shown.
  picture.index = 5;
  picture.Init_DoneData();
  EXPECT_EQ(picture.index, 2);
  EXPECT_FALSE(node.Child(0).ActiveSelf());
  EXPECT_TRUE(node.Child(2).ActiveSelf());
}

TEST_F(PalaceProps, AResidentsMarkerNamesHerAndListsOnlyTheObjectsThatAreTriggers) {
  Node& marker = Node::Create("marker", *place);
  Ho_InitDataCreatNPC& npc = marker.Add<Ho_InitDataCreatNPC>();
  // The marks are taken out and the first two parts joined. A third part is dropped, so
  // "guard&2&x" gives "guard2" and not "guard2x".
  for (const auto& [name, expected] : std::initializer_list<std::pair<std::string, std::string>>{
           {"npc_queen", "npc_queen"}, {"npc&_queen", "npc_queen"}, {"guard&2&x", "guard2"}}) {
    npc.npcName = name;
    EXPECT_EQ(npc.ObjectName(), expected) << name;
  }

  Node& throne = AddBox("throne", {0, 0}, {2, 1});
  Node& lamp = AddBox("lamp", {3, 0}, {1, 1});
  Node& harp = AddBox("harp", {6, 0}, {1, 1});
  throne.Add<Ho_ChairSingle>();
  harp.Add<Ho_ChairSingle>();
  // The lamp has no chair component, so it is left out of the saved list. The other two keep their
  // order, which puts the harp second.
  npc.interTriggers = {&throne, &lamp, &harp};
  npc.nowTriggerIndex = 1;
  const InterSaveData data = npc.GetInterSaveData();
  ASSERT_EQ(data.triggerSaveData.size(), 2u);
  EXPECT_TRUE(data.triggerSaveData[0].tarTriggerPath.ends_with("throne"));
  EXPECT_TRUE(data.triggerSaveData[1].tarTriggerPath.ends_with("harp"));
  EXPECT_EQ(data.nowTriggerIndex, 1);
}

TEST_F(PalaceProps, AResidentsMarkerMakesHerWhenTheFirstVisitIsMadeAndNotBefore) {
  Node& marker = Node::Create("marker", *place);
  marker.SetLocalPosition({4, -2, 0});
  Ho_InitDataCreatNPC& npc = marker.Add<Ho_InitDataCreatNPC>();
  npc.npc_id = MyConst::people_normal;
  // Blanks at both ends and the mark inside both have to go before the node is named, hence the
  // search for "npc_c52" below.
  npc.npcName = " npc_c5&2 ";
  npc.toward = 1;
  npc.isNeedBackBan = false;
  constexpr int kApple = 500;
  // The 0 is an empty entry and makes nothing, so only the resident and one apple are counted
  // below.
  npc.rHandGoods_id = {kApple, 0};
  npc.stateDefAnim = npc.nowAnimName = "daiji/moren2";
  // A frame passes without the event, to show that the marker's own start does not make her.
  StepFrames(1);
  EXPECT_FALSE(place->Find("npc_c52"));

  // No frame is stepped after this, so the resident has to exist by the time Send returns.
  EventManager::Send(EventID::Init_OnFirstRun);
  const Ref<Node> resident = place->Find("npc_c52");
  ASSERT_TRUE(resident);
  const Character& chara = *resident->Get<Character>();
  EXPECT_EQ(Vec2(resident->LocalPosition()), Vec2(4, -2));
  EXPECT_EQ(chara.GetNowToward(), 1);
  EXPECT_FALSE(chara.isNeedBackBan);
  ASSERT_TRUE(chara.interSaveData);
  EXPECT_EQ(chara.interSaveData->stateDefAnim, "daiji/moren2");
  // The resident comes first and her goods after her, since what she holds is hung on her arm bone
  // and needs her to be there.
  ASSERT_EQ(npc.made.size(), 2u);
  EXPECT_EQ(npc.made[0].obj, resident);
  EXPECT_EQ(npc.made[1].entityBase->saveEntity().id().baseId, kApple);
  EXPECT_EQ(npc.made[1].obj->Parent(), resident->FindDeep("RArm"));
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST_F(PlayStage, AThingPutBackWhereItBelongsKeepsItsPlaceInTheWorldAndGetsItsTurnsBack) {
  Node& shelf = Node::Create("shelf", place);
  shelf.SetPosition({3, 1, 0});
  Node& toy = Node::Create("toy", shelf);
  toy.SetLocalPosition({1, 0, 0});
  SpriteRenderer& picture = toy.Add<SpriteRenderer>();
  picture.sortingOrder = 4;
  SortingGroup& group = toy.Add<SortingGroup>();
  group.sortingOrder = 7;
  ParentInfo& info = toy.Add<ParentInfo>();
  // Init has to run while the toy is still on the shelf with orders 4 and 7, because this is the
  // state that the reset goes back to.
  info.Init();

  Node& hand = Node::Create("hand", place);
  toy.SetParent(&hand);
  // The world position is set after the change of parent, and the reset must keep it. Back under
  // the shelf at (3, 1), the toy's local position therefore becomes (-8, 1) and not the old (1,
  // 0).
  toy.SetPosition({-5, 2, 0});
  // Both orders are moved off their first values, so finding 4 and 7 again proves that they were
  // restored and not merely left alone.
  picture.sortingOrder = 40;
  group.sortingOrder = 70;
  info.ResetRehabilitate();
  EXPECT_EQ(toy.Parent().get(), &shelf);
  EXPECT_EQ(toy.Position(), Vec3(-5, 2, 0));
  EXPECT_EQ(picture.sortingOrder, 4);
  EXPECT_EQ(group.sortingOrder, 7);
}

}  // namespace
}  // namespace tt
