/*
 * Works on a single HairItem with no HairRoot around it. The strand's root is at the origin, so a
 * point's height is minus its distance down a hanging strand. Cutting, growing, dyeing and
 * changing type answer whether they took effect, and the outcome is read from the record, after
 * some stepped time for rinsing and dyeing. Tool and dye colours are static, hence the Reset
 * around each test.
 */
#include "engine/render/sprite_renderer.h"
#include "game/styling/free_cut_tools.h"
#include "game/styling/hair_item.h"
#include "support/support.h"

namespace tt {
namespace {

/// One strand hanging from the origin, unturned, in a world of one unit to the unit.
class StrandTools : public testing::Test {
 protected:
  StrandTools() { UIHairFreeCutData::Reset(); }
  ~StrandTools() override { UIHairFreeCutData::Reset(); }

  // Replaces the whole record, so length, angle and colours start afresh however the previous case
  // left them.
  HairItem& Strand(float length, float rotation = 0) {
    HairStrandData record;
    record.HairType = HairType::Straight;
    record.baseColor = kBrown;
    record.length = length;
    record.rotation = rotation;
    strand->SetData(record);
    return *strand;
  }
  float Length() const { return strand->Data().length; }

  static constexpr Color kBrown{0.5f, 0.3f, 0.2f, 1}, kPink{1, 0.4f, 0.7f, 1}, kBlue{0.2f, 0.4f, 1, 1};
  Ref<HairItem> strand = Node::Create("strand").Add<HairItem>();
};

TEST_F(StrandTools, CutsWhereTheStrokeCrossesAndNeverBelowTheToolsShortest) {
  struct Case {
    float length;
    float cutAt;
    bool limited;
    float left;
  };
  // A stroke across the strand at local height cutAt.
  for (const Case& c : {Case{0.6f, -0.2f, true, 0.5f}, Case{0.6f, -0.2f, false, 0.2f}, Case{3, -1.25f, true, 1.25f},
                        Case{3, -0.005f, false, 0.01f}}) {
    Strand(c.length);
    EXPECT_TRUE(strand->HandleHairCut({1, c.cutAt}, {-1, c.cutAt}, c.limited)) << c.length << " at " << c.cutAt;
    // The new length is the depth of the cut with a floor under it: limited, the floor is 0.5, so
    // 0.2 becomes 0.5; otherwise it is 0.01, so 0.005 becomes 0.01.
    EXPECT_FLOAT_EQ(Length(), c.left) << c.length << " at " << c.cutAt;
  }
  // The scissors leave the shortest strand alone; the clipper does not.
  Strand(0.5f);
  EXPECT_FALSE(strand->CanHairCut({1, -0.2f}, {-1, -0.2f}, true));
  EXPECT_TRUE(strand->CanHairCut({1, -0.2f}, {-1, -0.2f}, false));
}

TEST_F(StrandTools, AStrokeAlongTheStrandReachesItButCutsNothing) {
  Strand(3);
  // Below the finger's reach of the strand's body, along its axis.
  EXPECT_TRUE(strand->CanHairCut({0, -3.5f}, {0, -2.5f}, false));
  // A stroke lying on the strand's axis has no single height at which it crosses, so the strand is
  // reached but its length stays.
  EXPECT_FALSE(strand->HandleHairCut({0, -3.5f}, {0, -2.5f}, false));
  EXPECT_FLOAT_EQ(Length(), 3);
  // Beside it, it reaches nothing.
  EXPECT_FALSE(strand->CanHairCut({1, -1}, {1, -2}, false));
}

TEST_F(StrandTools, GrowsInStepsUpToTheLongest) {
  Strand(4.46f);
  // One step is 0.08. From 4.46 it gives 4.54; from 4.47 it would give 4.55 and is refused.
  EXPECT_TRUE(strand->HandleGrow({0, -1}));
  EXPECT_FLOAT_EQ(Length(), 4.54f);
  Strand(4.47f);
  EXPECT_FALSE(strand->HandleGrow({0, -1}));
  Strand(2);
  EXPECT_FALSE(strand->HandleGrow({2, -1}));
}

TEST_F(StrandTools, TheCombAndTheDrierTurnTheStrandTowardAndAwayFromTheFinger) {
  Strand(3);
  // Angles are measured from hanging straight down and are positive to the right: a finger at (1,
  // 0) draws the strand to 90 with the comb and drives it to -90 with the drier.
  strand->HandleComb({1, 0});
  EXPECT_NEAR(strand->Data().rotation, 90, 1e-3);
  EXPECT_NEAR(strand->node().LocalAngles().z, 90, 1e-3);
  strand->HandleHairDrier({1, 0});
  EXPECT_NEAR(strand->Data().rotation, -90, 1e-3);
  EXPECT_NEAR(strand->CalcAngle({0, -5}), 0, 1e-3);
}

TEST_F(StrandTools, TheShowerRinsesWhatItReachesAndTheStrandHangsAgain) {
  Strand(3, 120);
  Ref<Node> bubble = Node::Create("bubble");
  bubble->Add<SpriteRenderer>();
  strand->bubbles.push_back(bubble);
  // Too far to the side, and the rain above it misses the raised strand.
  strand->CheckShower({1.5f, -6});
  EXPECT_EQ(strand->bubbles.size(), 1u);
  strand->CheckShower({0.5f, -1});
  EXPECT_TRUE(strand->bubbles.empty());
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(strand->Data().rotation, 120) << "the record keeps the angle until the strand hangs";
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(strand->Data().rotation, 0);
  EXPECT_NEAR(strand->node().LocalAngles().z, 0, 1e-3);
  // This Ref does not keep the node alive, so it turns false once the bubble has been destroyed.
  EXPECT_FALSE(bubble) << "the foam is gone";
}

TEST_F(StrandTools, ATypeChangeSparklesFromTheTipUp) {
  std::vector<std::pair<float, float>> sparkles;  // height, delay
  UIHairFreeCutData::CreateHairChangeEffect().Add(Forever(),
                                                  [&](Vec3 at, float delay) { sparkles.emplace_back(at.y, delay); });
  Strand(3);
  EXPECT_FALSE(strand->TryChangeType({0, -1}, HairType::Straight));
  EXPECT_TRUE(sparkles.empty());
  EXPECT_TRUE(strand->TryChangeType({0, -1}, HairType::Wave1));
  EXPECT_EQ(strand->Data().HairType, HairType::Wave1);
  // A strand of 3 gives six sparkles from the tip at -3 up to -0.5, which is half a unit apart if
  // evenly spread. The strand of 0.4 further down changes type too, but is too short for any.
  ASSERT_EQ(sparkles.size(), 6u);
  EXPECT_FLOAT_EQ(sparkles.front().first, -3);
  EXPECT_FLOAT_EQ(sparkles.back().first, -0.5f);
  EXPECT_FLOAT_EQ(sparkles.back().second, 0.75f);
  sparkles.clear();
  Strand(0.4f);
  EXPECT_TRUE(strand->TryChangeType({0, -0.2f}, HairType::Braid));
  EXPECT_TRUE(sparkles.empty());
  // The listener fills a local vector and must not outlive it.
  UIHairFreeCutData::CreateHairChangeEffect().RemoveAll(Forever());
}

TEST_F(StrandTools, DyesTakeTheirTimeAndKeepTheColourLastChosen) {
  Strand(3);
  UIHairFreeCutData::CurrentToolType = HairFreeCutToolType::Color_Gradient;
  UIHairFreeCutData::fillColor = kPink;
  EXPECT_TRUE(strand->TrySetColor({0, -1}));
  EXPECT_FALSE(strand->TrySetColor({0, -1})) << "a second dye while the first runs";
  // The colour is changed in mid-dye and the record still ends up blue, so it is not fixed at the
  // moment the dye starts.
  UIHairFreeCutData::fillColor = kBlue;
  StepSeconds(0.25);
  EXPECT_EQ(strand->Data().shadowColorBottom.Value, kBlue);
  EXPECT_EQ(strand->Data().shadowColorTop.Value, kBlue);

  // A two-tone dye from the bowl, then a plain one: the blend and the second tone go.
  UIHairFreeCutData::CurrentToolType = HairFreeCutToolType::Color_Single;
  UIHairFreeCutData::isGradient = true;
  UIHairFreeCutData::gradientColor = kPink;
  EXPECT_TRUE(strand->TrySetColor({0, -1}));
  // A dye still running would refuse the next one, so each has to finish before the following
  // call.
  StepSeconds(0.35);
  EXPECT_EQ(strand->Data().baseColor, kBlue);
  EXPECT_EQ(strand->Data().gradientColor.Value, kPink);
  EXPECT_FALSE(strand->Data().shadowColorBottom.HasValue);
  UIHairFreeCutData::isGradient = false;
  EXPECT_TRUE(strand->TrySetColor({0, -1}));
  StepSeconds(0.35);
  EXPECT_FALSE(strand->Data().gradientColor.HasValue);
  EXPECT_FALSE(strand->TrySetColor({2, -1})) << "off the strand";
}

}  // namespace
}  // namespace tt
