#include "game/props/kit/kit.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/places/kapibala/capybara.h"
#include "game/props/kit/random_ids.h"
#include "support/play_stage.h"
#include "tools/workshop.h"

namespace tt {
namespace {

// A crab behind a rock, with the five animations of the peeking creature, each of a length easy to count in.
constexpr const char* kCrabRig =
    R"(<svg viewBox="0 0 100 100"><g id="crab"><rect width="100" height="100"/></g></svg>)";
constexpr const char* kCrabKeys = R"(
mix: 0
animations:
  moren: {crab: {y: -90}}
  chu_moren: {length: 2, crab: {y: [-90, 0]}}
  hui_moren: {length: 0.5, crab: {y: [0, -90]}}
  yun: {length: 1, crab: {rotate: [0, 10, 0]}}
  hui_yun: {length: 0.5, crab: {y: [0, -90]}}
)";

class Kit : public PlayStage {
 protected:
  Kit() : content({{"crab.skeleton/rig.svg", kCrabRig}, {"crab.skeleton/keys.yaml", kCrabKeys}}) {
    EXPECT_EQ(content.Mistakes(), "");
  }

  /// A crab that has just hidden, with its clock at nought, and a log of each animation that starts.
  Kux_Click_SpineAniS& Crab() {
    Node& node = AddBox("crab", {0, 0}, {1, 1});
    auto& skeleton = node.Add<Skeleton>();
    skeleton.SetData(Assets::Load<SkeletonData>(content.PathOf("crab")));
    skeleton.onStart.Add(&skeleton, [this](TrackEntry& entry) { started.emplace_back(entry.Name()); });
    auto& crab = node.Add<Kux_Click_SpineAniS>();
    // The button's own click has no sound in a test's world.
    crab.clickPlaySound = false;
    crab.InitAll();
    crab.time = 0;
    return crab;
  }
  bool Started(std::string_view name) const { return std::ranges::count(started, name) > 0; }

  BakedContent content;
  std::vector<std::string> started;
};

// Every eight seconds it comes out and goes back; in between it takes no touch, so that a finger there pans.
TEST_F(Kit, ThePeekingCrabComesOutEveryEightSecondsAndHidesBetween) {
  auto& crab = Crab();
  StepSeconds(7.8f);
  EXPECT_FALSE(Started(Kux_Click_SpineAniS::kOut));
  StepSeconds(0.4f);
  EXPECT_TRUE(Started(Kux_Click_SpineAniS::kOut));
  EXPECT_TRUE(crab.canClick && crab.touchSign().canTouch);
  StepSeconds(2.7f);
  EXPECT_TRUE(Started(Kux_Click_SpineAniS::kBack));
  EXPECT_FALSE(crab.canClick || crab.touchSign().canTouch);
  started.clear();
  // Eight seconds after it came out, not after it went back.
  StepSeconds(4.8f);
  EXPECT_FALSE(Started(Kux_Click_SpineAniS::kOut));
  StepSeconds(0.4f);
  EXPECT_TRUE(Started(Kux_Click_SpineAniS::kOut));
}

// Tapped while out, it is dazed and goes back dizzy, never by its ordinary way; and it is out again eight seconds after
// it last came out.
TEST_F(Kit, ACrabTappedWhileOutReelsBackAndNeverTakesItsOrdinaryWayThatTime) {
  auto& crab = Crab();
  StepSeconds(8.2f);
  crab.onTouchClick();
  EXPECT_FALSE(crab.canClick);
  StepSeconds(1.8f);
  EXPECT_TRUE(Started(Kux_Click_SpineAniS::kDazed));
  EXPECT_TRUE(Started(Kux_Click_SpineAniS::kDazedBack));
  EXPECT_FALSE(Started(Kux_Click_SpineAniS::kBack));
  EXPECT_TRUE(crab.CanPlaymoren);
  EXPECT_FALSE(crab.touchSign().canTouch);
  started.clear();
  StepSeconds(6.4f);
  EXPECT_TRUE(Started(Kux_Click_SpineAniS::kOut));
}

// Beside a dispenser, each goods that it makes is of a kind drawn afresh from the range; the first draw is made at
// once, before any tap.
TEST_F(Kit, TheRandomIdsDrawEachCreationAfreshFromTheirRange) {
  Node& node = AddBox("basket", {0, 0}, {1, 1});
  node.SetActive(false);
  auto& basket = node.Add<Kapibala_ClickNewItem>();
  basket.BsetID = 1;
  auto& ids = node.Add<Kux_RandomDragBaseID>();
  ids.startBaseID = 100;
  ids.baseidMAX = 3;
  node.SetActive(true);
  EXPECT_EQ(ids.newBaseID, (std::vector<int>{100, 101, 102}));
  std::set<int> made{basket.BsetID};
  for (int i = 0; i < 60; ++i) {
    basket.onCreateSth();
    made.insert(basket.BsetID);
  }
  EXPECT_EQ(made, (std::set<int>{100, 101, 102}));
}

// Each list of the panel's is put in the order of its pattern, by name; a list of another length is left alone.
TEST_F(Kit, TheListsTakeTheOrderOfTheirPatternWhereTheyMatchIt) {
  const auto list = [](Node& parent, std::string name, std::vector<std::string> items) -> Node& {
    Node& made = Node::Create(std::move(name), parent);
    for (const std::string& item : items) Node::Create(item, made);
    return made;
  };
  Node& demo = Node::Create("demo", place);
  Node& reset = Node::Create("reset", place);
  list(demo, "a", {"x", "y", "z"});
  list(demo, "b", {"p", "q"});
  Node& a = list(reset, "a", {"z", "x", "y"});
  Node& b = list(reset, "b", {"q", "p", "r"});
  auto& sorter = place->Add<Kux_ResetUIIndex>();
  sorter.demoItems = demo;
  sorter.ResetItems = reset;
  sorter.ResetIndex();
  EXPECT_EQ(a.Child(0).Name(), "x");
  EXPECT_EQ(a.Child(2).Name(), "z");
  EXPECT_EQ(b.Child(0).Name(), "q");
}

}  // namespace
}  // namespace tt
