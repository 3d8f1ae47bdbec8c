/*
 * Builds small home grounds from generated JSON and checks how plots, buildings and the player's
 * record stay in step. The record maps plot names to home types; it belongs to SaveManager, so a
 * test fills it before Make, and the ground builds from it as it starts. After that, clicks on
 * plots, on a home's controls or on a home type button change both the scene and the record, often
 * only after a short animation, which is why many checks wait first.
 */
#include "game/hub_homes/home_ground.h"

#include "engine/core/value.h"
#include "engine/scene/template.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/hub_homes/building_panel.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// Cast from the same numbers that Make writes as roomType, so a stored home finds its building.
const RoomNameType kSecond = static_cast<RoomNameType>(1001), kThird = static_cast<RoomNameType>(1002);

/// A home ground of plots in a row and the buildings given, with nothing built in a new game.
class HomeGround : public PlayStage {
 protected:
  // The record outlives the fixture, so homes, due vans and the build count are emptied before a
  // ground is made.
  HomeGround() {
    MyDataInfo& record = SaveManager::DataInfo();
    record.AddRoomList.clear();
    record.PlayAniRoom.clear();
    record.AddFurnCount = 0;
  }

  /// `buildings` holds one home type a building, in order.
  AddRoomManager& Make(int plots, const std::vector<int>& buildings) {
    // kept gathers the building nodes and list their paths for RoomItemS. The name carries its own
    // quotes, so dropping the first one turns "b0" into the tail of "Buildings/b0".
    std::string kept, list;
    for (size_t i = 0; i < buildings.size(); ++i) {
      const std::string name = "\"b" + std::to_string(i) + "\"";
      kept += (i ? "," : "") + fmt::format(R"({{"name": {}, "components": [{{"type": "Se_RoomBtn", "roomType": {}}},
                                               {{"type": "FurnRoomItem"}}]}})",
                                           name, buildings[i]);
      list += (i ? ", \"Buildings/" : "\"Buildings/") + name.substr(1);
    }
    // The parent is inactive, so a building stays out of sight for as long as it is kept there.
    std::string children = fmt::format(R"({{"name": "Buildings", "active": false, "children": [{}]}})", kept);
    // Plots are named from 1 and stand 3 apart: plot1 at x = 3, plot2 at x = 6.
    for (int i = 1; i <= plots; ++i) {
      children += fmt::format(R"(, {{"name": "plot{}", "pos": [{}, 0, 0],
                                   "components": [{{"type": "AddFurnItem", "MyButton": "button"}}],
                                   "children": [{{"name": "button", "components": [{{"type": "BoxCollider"}},
                                                                                  {{"type": "MyCollButton"}}]}}]}})",
                              i, 3 * i);
    }
    const std::string json = fmt::format(
        R"({{"name": "ground", "components": [{{"type": "AddRoomManager", "RoomItemS": [{}]}}], "children": [{}]}})",
        list, children);
    Node& ground = Template::FromValue(ParseJson(json))->Instantiate(place);
    StepFrames(2);
    return ground.Require<AddRoomManager>();
  }

  // Numbers follow the plots' names, from 1, while the list counts from 0.
  static AddFurnItem& Plot(AddRoomManager& manager, int number) { return *manager.Plots().at(number - 1); }
  // A plot missing from the record reads the same as an empty one, so a test that cares about the
  // difference checks the size of the list too.
  static RoomNameType Entry(const std::string& plot) {
    return SaveManager::DataInfo().AddRoomList.GetOr(plot, RoomNameType::None);
  }
};

TEST_F(HomeGround, ANewGameListsEveryPlotEmptyAndBuildsNothing) {
  AddRoomManager& manager = Make(6, {1001, 1002});
  EXPECT_EQ(SaveManager::DataInfo().AddRoomList.size(), 6u);
  for (const Ref<AddFurnItem>& plot : manager.Plots()) {
    EXPECT_FALSE(plot->isAdd) << plot->ItemName;
    EXPECT_EQ(Entry(plot->ItemName), RoomNameType::None);
    EXPECT_FALSE(plot->IsClickable()) << "outside build mode a finger on a plot pans the view";
  }
}

TEST_F(HomeGround, AStoredHomeWithoutABuildingLeavesThePlotEmptyAndItsRecordAsItIs) {
  // No building has type 1009. The plot stays empty, but the stored entry must survive rather than
  // be overwritten with None.
  SaveManager::DataInfo().AddRoomList["plot1"] = static_cast<RoomNameType>(1009);
  SaveManager::DataInfo().AddRoomList["plot2"] = kThird;
  AddRoomManager& manager = Make(3, {1001, 1002});
  EXPECT_FALSE(Plot(manager, 1).isAdd);
  EXPECT_EQ(Entry("plot1"), static_cast<RoomNameType>(1009));
  EXPECT_TRUE(Plot(manager, 2).isAdd);
  EXPECT_EQ(Plot(manager, 2).node().GetAllBelow<FurnRoomItem>().size(), 1u);
}

TEST_F(HomeGround, OfTwoBuildingsForOneHomeTheFirstIsBuilt) {
  SaveManager::DataInfo().AddRoomList["plot1"] = kSecond;
  AddRoomManager& manager = Make(2, {1001, 1001});
  EXPECT_EQ(manager.RoomTypeS.size(), 1u);
  EXPECT_TRUE(Plot(manager, 1).node().Find("b0"));
  EXPECT_FALSE(Plot(manager, 1).node().Find("b1"));
}

TEST_F(HomeGround, TheLastThreeFreePlotsAreHiddenAndComeBackWhenAFourthIsFree) {
  AddRoomManager& manager = Make(5, {1001, 1002});
  // A hidden plot is still active but scaled away from 1, so the scale is what tells it from a
  // shown one.
  const auto shown = [&] {
    int count = 0;
    for (const Ref<AddFurnItem>& plot : manager.Plots()) count += !plot->isAdd && plot->node().LocalScale().x == 1;
    return count;
  };
  manager.ResetNoAddItems();
  EXPECT_EQ(shown(), 5);
  // One home on five plots leaves four free, and all four show. A second leaves three, and all
  // three hide.
  ASSERT_TRUE(Plot(manager, 1).AddRoom(kSecond));
  manager.ResetNoAddItems();
  EXPECT_EQ(shown(), 4);
  ASSERT_TRUE(Plot(manager, 2).AddRoom(kThird));
  manager.ResetNoAddItems();
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(manager.noAddItem.size(), 3u);

  Plot(manager, 2).RemoveRoom(true);
  // The removal needs this time to finish before the plot counts as free again.
  StepSeconds(0.5);
  manager.ResetNoAddItems();
  EXPECT_EQ(shown(), 4);
}

TEST_F(HomeGround, AMoveLeavesTheOldPlotEmptyAndASwapExchangesTheHomes) {
  SaveManager::DataInfo().AddRoomList["plot1"] = kSecond;
  SaveManager::DataInfo().AddRoomList["plot2"] = kThird;
  AddRoomManager& manager = Make(3, {1001, 1002});
  manager.isShow = true;
  // Looked up afresh at each use, because a move takes the controls to another plot along with
  // their building.
  const auto controls = [&](int plot) { return Plot(manager, plot).node().GetBelow<FurnRoomItem>(); };

  controls(1)->StartMoveClick();
  EXPECT_EQ(manager.SelectRoomType, kSecond);
  Plot(manager, 3).OnClick();
  StepSeconds(0.5);
  EXPECT_EQ(Entry("plot1"), RoomNameType::None);
  EXPECT_EQ(Entry("plot3"), kSecond);
  EXPECT_FALSE(Plot(manager, 1).isAdd);
  EXPECT_FALSE(manager.SelectMoveItem);

  // A swap starts like a move but ends on the other home's own controls instead of on an empty
  // plot.
  controls(3)->StartMoveClick();
  controls(2)->MoveClick();
  StepFrames(2);
  EXPECT_EQ(Entry("plot2"), kSecond);
  EXPECT_EQ(Entry("plot3"), kThird);
  EXPECT_TRUE(Plot(manager, 2).node().Find("b0"));
  EXPECT_TRUE(Plot(manager, 3).node().Find("b1"));
  EXPECT_FALSE(Plot(manager, 2).node().Find("b1"));
}

TEST_F(HomeGround, AHomeTypeBuildsOnceBringsTheVanOnceAndOpensAgainWhenRemoved) {
  AddRoomManager& manager = Make(4, {1001});
  manager.isShow = true;
  // Created inactive so that the home type is set before the button first wakes.
  Node& button = Node::Create("home2", place, false);
  auto& home = button.Add<AddFurnBtn>();
  home.FurnRoomType = kSecond;
  button.SetActive(true);
  StepFrames(1);
  ASSERT_TRUE(home.canClick);

  Plot(manager, 2).OnClick();
  StepSeconds(0.4);  // While the view brings the plot to the middle, no finger counts.
  home.OnClick();
  MyDataInfo& record = SaveManager::DataInfo();
  EXPECT_EQ(Entry("plot2"), kSecond);
  EXPECT_EQ(record.AddFurnCount, 1);
  // The fallbacks are opposite on purpose: false here and true below, so a missing entry fails
  // both checks.
  EXPECT_TRUE(record.PlayAniRoom.GetOr(kSecond, false)) << "the van is due";
  EXPECT_FALSE(home.canClick);
  StepSeconds(0.5);
  EXPECT_FALSE(record.PlayAniRoom.GetOr(kSecond, true)) << "and has come";

  // Shut, it builds nothing, picked plot or not.
  Plot(manager, 3).OnClick();
  StepSeconds(0.4);
  home.OnClick();
  EXPECT_EQ(Entry("plot3"), RoomNameType::None);
  EXPECT_EQ(record.AddFurnCount, 1);

  // The type to remove has to be set before the event, which makes the button look at it and open
  // again.
  manager.RemoveRoomType = kSecond;
  EventManager::Send(EventID::ResetFurnUIBtn);
  EXPECT_TRUE(home.canClick);
}

TEST_F(HomeGround, AHomeTypeTappedWithNoPlotPickedBuildsOnAFreeOneAMomentLater) {
  SaveManager::DataInfo().AddRoomList["plot1"] = kThird;
  AddRoomManager& manager = Make(2, {1001, 1002});
  manager.isShow = true;
  Node& button = Node::Create("home2", place);
  auto& home = button.Add<AddFurnBtn>();
  home.FurnRoomType = kSecond;
  StepFrames(1);
  home.OnClick();
  // Nothing is built at once; the ground first picks a free plot, and plot1 is taken, so only
  // plot2 is left.
  EXPECT_EQ(Entry("plot2"), RoomNameType::None);
  StepSeconds(AddFurnBtn::kPickSeconds + 0.1);
  EXPECT_EQ(Entry("plot2"), kSecond);
  EXPECT_EQ(Entry("plot1"), kThird);
}

}  // namespace
}  // namespace tt
