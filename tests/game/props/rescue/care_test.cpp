/*
 * Tests the tools of patient care: a thermometer that reads whoever is under it, slots that accept
 * one kind of goods, and a towel that sheds its load when lifted. The thermometer tests call
 * Measure directly, which returns whether a new reading was taken, and compare the text on its
 * display. The slot tests ask CanInVessel or let goods settle and look at their parentVessel. Two
 * plain tests need no stage, one for the number format and one for the towel's picture.
 */
#include "game/props/rescue/care.h"

#include "engine/text/text_renderer.h"
#include "game/characters/actor.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// Whatever a thermometer counts as somebody.
class TestPatient : public Component, public IChara {
 public:
  COMPONENT(TestPatient, Component)
};
DEFINE_TYPE(TestPatient);

class CareThermometerTest : public PlayStage {
 protected:
  CareThermometerTest() {
    // The box is shifted up by half its height, 1.7 of 3.4, so it stands on the ground and the
    // thermometer at a height of 1 lies within it.
    AddBox("patient", {0, kGroundY}, {1.6f, 3.4f}, {0, 1.7f}).Add<TestPatient>();
    Node& display = AddBox("text", {0, kGroundY + 2}, Vec2(0.1f));
    thermometer = &AddGoods<RC_WenDuJi>({0, kGroundY + 1});
    display.SetParent(&thermometer->node());
    thermometer->dushu = &display.Add<TextRenderer>();
    // A known text to start from, so that a refused measurement can be told from a new one.
    thermometer->dushu->SetText("36.6");
  }
  std::string Reading() const { return thermometer->dushu->Text(); }

  RC_WenDuJi* thermometer = nullptr;
};

TEST_F(CareThermometerTest, ReadsOncePerSecondAtMostAndKeepsTheReadingMeanwhile) {
  ASSERT_TRUE(thermometer->Measure());
  const std::string first = Reading();
  EXPECT_NE(first, "36.6");
  const float degrees = std::stof(first);
  EXPECT_GE(degrees, RC_WenDuJi::kLowest);
  EXPECT_LE(degrees, RC_WenDuJi::kHighest);

  // 0.9 s is still inside the wait, and 0.2 s more makes 1.1 s, just past it.
  StepSeconds(0.9);
  EXPECT_FALSE(thermometer->Measure());
  EXPECT_EQ(Reading(), first);
  StepSeconds(0.2);
  EXPECT_TRUE(thermometer->Measure());
}

TEST_F(CareThermometerTest, OverNobodyItShowsNothingNew) {
  thermometer->SetPos({6, kGroundY + 1, 0});
  EXPECT_FALSE(thermometer->Measure());
  EXPECT_EQ(Reading(), "36.6");
}

TEST_F(CareThermometerTest, ItsWaitAfterAReadingEndsWithIt) {
  ASSERT_TRUE(thermometer->Measure());
  // The handle is copied because the component that holds it is gone by the time it is asked
  // again.
  const Routine cooling = thermometer->cooling;
  ASSERT_TRUE(cooling.IsRunning());
  thermometer->node().Destroy();
  StepFrames(2);
  EXPECT_FALSE(cooling.IsRunning());
  // Runs past the end of the one-second wait, when a routine that had survived would reach for the
  // destroyed thermometer.
  StepSeconds(1.5);
}

TEST(ThermometerReading, AlwaysHasOneDecimal) {
  for (const auto& [degrees, shown] : std::vector<std::pair<float, std::string>>{
           {35.5f, "35.5"}, {42.0f, "42.0"}, {37.04f, "37.0"}, {38.96f, "39.0"}}) {
    EXPECT_EQ(RC_WenDuJi::Format(degrees), shown) << degrees;
  }
}

/// Each care slot takes only its own kind of goods.
class CareSlotsTest : public PlayStage {};

TEST_F(CareSlotsTest, EachSlotTakesOnlyItsOwnGoods) {
  RC_MaoJinVessel& basket = AddVessel<RC_MaoJinVessel>({-4, 0}, {2, 2});
  RC_BingLiKaVes& holder = AddVessel<RC_BingLiKaVes>({4, 0}, {2, 2}, _MyTitleEnum::shelf);
  Goods& towel = AddGoods<RC_MaoJin>({0, kGroundY});
  Goods& card = AddGoods<RC_BingLiKa>({2, kGroundY});
  Goods& teddy = AddGoods({-2, kGroundY});
  EXPECT_TRUE(basket.CanInVessel(towel));
  EXPECT_FALSE(basket.CanInVessel(card));
  EXPECT_FALSE(basket.CanInVessel(teddy));
  EXPECT_TRUE(holder.CanInVessel(card));
  EXPECT_FALSE(holder.CanInVessel(towel));
  EXPECT_FALSE(holder.CanInVessel(teddy));
  // The towel's basket asks nothing else, not even whether it may be used; the holder minds the usual rules.
  basket.SetVesselCanUse(false);
  holder.SetVesselCanUse(false);
  EXPECT_TRUE(basket.CanInVessel(towel));
  EXPECT_FALSE(holder.CanInVessel(card));
}

TEST_F(CareSlotsTest, LiftingATowelDropsWhatLiesOnItIntoTheVesselBelow) {
  Vessel& shelf = AddVessel({0, kGroundY + 0.5f}, {4, 1}, _MyTitleEnum::shelf);
  RC_MaoJin& towel = AddGoods<RC_MaoJin>({0, kGroundY + 2});
  Vessel& lap = AddVessel({0, kGroundY + 2.5f}, {1, 1}, _MyTitleEnum::shelf);
  // The lap is a child of the towel and also its vessel_self: the first makes it move along, the
  // second tells the towel which slot is its own.
  lap.node().SetParent(&towel.node());
  towel.vessel_self = &lap;
  Goods& first = AddGoods({0, kGroundY + 2.5f});
  Goods& second = AddGoods({0.2f, kGroundY + 2.5f});
  lap.InVessel(first);
  lap.InVessel(second);
  StepSeconds(1);
  // Makes sure both had settled on the towel, or finding it empty later would prove nothing.
  ASSERT_EQ(lap.GoodsInside().size(), 2u);
  // Lifted, the towel's own slot takes nothing, so what lay on it falls through to the shelf.
  towel.onTouchDown();
  StepSeconds(1);
  EXPECT_TRUE(lap.GoodsInside().empty());
  EXPECT_EQ(first.parentVessel.get(), &shelf);
  EXPECT_EQ(second.parentVessel.get(), &shelf);
}

TEST(CareTowel, HangsOpenFromWhereItIsHeld) {
  // Held by a finger or a hand, the open towel hangs from its grip; standing up from it, it covered her face.
  const SpritePtr open = Sprite::Load("room/RescueCenter/care#towelOpen");
  ASSERT_TRUE(open);
  // A pivot is measured as a share of the picture's height from the bottom, so 1 is the top edge.
  EXPECT_GT(open->Pivot().y, 0.75f) << "the grip is near its top hem";
  EXPECT_LT(open->Pivot().y, 1.0f) << "and on the towel, not above it";
}

}  // namespace
}  // namespace tt
