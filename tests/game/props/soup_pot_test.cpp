/*
 * Checks how a soup pot takes its colour from food, gets rid of what sinks into it, and passes
 * soup on through a ladle to a bowl. The colour helpers are tested alone first; the fixture then
 * builds a pot with a surface sprite and a scoop collider. Goods are handed to the pot directly,
 * and time is stepped to let them sink.
 */
#include "game/props/soup_pot.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kAppleId = 500;   // its row's colour is #FF8A8A
constexpr int kBananaId = 502;  // #FFE98A

TEST(SoupColour, OnlyTheUnsetColourLeavesTheSoupAsItIs) {
  struct Case {
    Color food;
    bool tints;
  };
  // The second case differs from clear by a millionth and still counts as unset, so the comparison
  // has a tolerance. Black and an alpha of 0.01 both count as real colours.
  for (const auto& [food, tints] :
       {Case{Color::Clear(), false}, Case{{1e-6f, 0, 0, 0}, false}, Case{Color::Black(), true},
        Case{{0, 0, 0, 0.01f}, true}, Case{{1, 0.54f, 0.54f, 1}, true}}) {
    EXPECT_EQ(TintsSoup(food), tints) << food.r << " " << food.a;
  }
}

TEST(SoupColour, ADrinkIsSixUpperCaseDigitsWithoutAlpha) {
  EXPECT_EQ(SoupDrink(Color::White()), "#FFFFFF");
  EXPECT_EQ(SoupDrink(Color::Black()), "#000000");
  // The alpha digits 80 are dropped, leaving a hash and six digits.
  EXPECT_EQ(SoupDrink(Color::FromHex("#FF8A8A80").value()), "#FF8A8A");
}

class SoupPot : public PlayStage {
 protected:
  SoupPot() {
    pot = &AddVessel<Ho_PotVessel>({0, 0}, Vec2(2), _MyTitleEnum::food);
    Node& soup = Node::Create("soup", pot->node());
    pot->soupSR = soup.Add<SpriteRenderer>();
    Node& scoop = Node::Create("soupLadleColl", pot->node());
    scoop.Add<BoxCollider>().size = Vec2(2, 0.5f);
    // The pot is listed as a drag target just as the bowl is in AddCupLike; the ladle looks for
    // something to scoop from or pour into.
    MyGlobal::Instance().AllDragHitTars.emplace_back(pot->node().Get<IDragHitTar>());
  }

  // Spawns a goods, gives it one frame, then hands it to the pot where it lies. It may be gone
  // once it has sunk, so a caller that looks at it later should hold a Ref.
  Goods& Drop(int id, Vec2 from) {
    Goods& goods = *SpawnManager::CreateObject(id, place, Vec3(from, 0)).Get<Goods>();
    StepFrames(1);
    pot->InVessel(goods, goods.pos());
    return goods;
  }

  // Builds a ladle or a bowl with its child nodes in place before the component is added, then
  // runs the loading calls by hand in order. Only a Bowl is listed as a drag target, since the
  // ladle is the one that pours.
  template <class T>
  T& AddCupLike(std::string name, Vec2 at) {
    Node& node = AddBox(std::move(name), at, Vec2(1));
    Node::Create("cupWhite", node).Add<SpriteRenderer>();
    Node::Create("soupColl", node).Add<BoxCollider>().size = Vec2(0.6f);
    T& cup = node.Add<T>();
    cup.OnLoaded();
    cup.InitAll();
    cup.Init_DoneData();
    if constexpr (std::is_same_v<T, Bowl>) MyGlobal::Instance().AllDragHitTars.emplace_back(node.Get<IDragHitTar>());
    return cup;
  }

  Ref<Ho_PotVessel> pot;
};

// The soup takes the colour of the last food added, the surface follows once it has sunk, and nothing stays inside.
TEST_F(SoupPot, TheLastFoodGivesItsColourAndWhatSinksIsBinned) {
  Goods& apple = Drop(kAppleId, {0, 3});
  Drop(kBananaId, {0.5f, 3});
  EXPECT_EQ(SoupDrink(pot->soupColor), "#FFE98A") << "at once, before the surface tints";
  EXPECT_FALSE(apple.canTouch) << "held while it sinks";
  StepSeconds(3);
  EXPECT_EQ(SoupDrink(pot->soupSR->color), "#FFE98A");
  EXPECT_TRUE(pot->childGoodss.empty());

  const Ref<Goods> teddy = &Drop(kTeddyId, {0, 3});
  StepSeconds(3);
  EXPECT_EQ(SoupDrink(pot->soupColor), "#FFE98A") << "a toy sinks without colouring it";
  // Either outcome is accepted: the toy is destroyed, or it still exists but is inactive.
  EXPECT_TRUE(!teddy || !teddy->node().ActiveInHierarchy());
}

TEST_F(SoupPot, NothingIsSavedInsideThePot) {
  Drop(kAppleId, {0, 3});
  StepFrames(2);
  ASSERT_FALSE(pot->childGoodss.empty());
  // Sent while the apple is still sinking. No frame is stepped before the check, so the pot must
  // empty itself during the event.
  EventManager::Send(EventID::SaveRoomData_BeforeB);
  EXPECT_TRUE(pot->childGoodss.empty());
  EXPECT_EQ(SoupDrink(pot->soupColor), "#FF8A8A") << "the soup keeps the colour of a food cut short";
}

// An empty ladle scoops the pot's soup; a full one pours it into a bowl and forgets it, so that a rebuilt ladle is
// empty too.
TEST_F(SoupPot, ALadleScoopsAndPoursAndKeepsNothingAfterPouring) {
  auto& ladle = AddCupLike<Ho_SoupLadle>("ladle", {0, 0});
  ladle.ToHitVesselOnDrag();
  EXPECT_EQ(ladle.waterName, "#FFFFFF") << "a pot never fed is white";

  auto& bowl = AddCupLike<Bowl>("bowl", {6, 0});
  // At x 6 the ladle is clear of the pot, which is 2 wide at the origin, so the same call now
  // meets only the bowl and pours.
  ladle.node().SetPosition({6, 0, 0});
  ladle.ToHitVesselOnDrag();
  EXPECT_EQ(bowl.waterName, "#FFFFFF");
  EXPECT_TRUE(ladle.isEmpty);
  EXPECT_EQ(ladle.waterName, "") << "the record must not fill it again";
}

}  // namespace
}  // namespace tt
