/*
 * Runs HairRoot on a small hand-made head, feeding it touches with different tools and reading the
 * strands' records afterwards. The look of character 1 is the source: Refill puts it on the head
 * through UpdateData, strokes change the strands there, and Save writes them back to a look. The
 * tool data is static, so the fixture resets it before and after each test.
 */
#include "game/styling/hair_root.h"

#include "engine/core/value.h"
#include "engine/render/texture.h"
#include "game/characters/character_data.h"
#include "game/styling/hair_item.h"
#include "game/styling/hair_strands.h"
#include "support/support.h"

namespace tt {
namespace {

/// A small head in a world without cameras, where a screen point is a point of the hair: four front strands side by
/// side, a little apart, and one longer back strand behind them.
class HairEngine : public testing::Test {
 protected:
  HairEngine() {
    UIHairFreeCutData::Reset();
    CharacterData::currentId = 1;
    Node& hair = Node::Create("hair");
    Node& strands = Node::Create("strands", hair);
    Node& front = Node::Create("frontHair", strands);
    Node& back = Node::Create("backHair", strands);
    for (const float x : kFrontX) Node::Create("strand", front).SetLocalPosition({x, 0, 0});
    Node::Create("strand", back).SetLocalPosition({0, 0.2f, 0});
    for (Node* layer : {&front, &back})
      for (Node* strand : layer->Children()) strand->Add<HairItem>();
    root = hair.Add<HairRoot>();
    StepFrames(1);
    look().isFreecut = true;
    look().frontHairStrands.assign(4, Hanging(3));
    look().backHairStrands.assign(1, Hanging(4));
    Refill();
  }
  ~HairEngine() override { UIHairFreeCutData::Reset(); }

  static HairStrandData Hanging(float length) {
    HairStrandData strand = HairRoot::DefaultStrand();
    strand.length = length;
    strand.rotation = 0;
    return strand;
  }
  static CharacterMakeData& look() { return CharacterData::currentData().makeData; }
  // Puts the current look on the head again. A test that edits the look has to call this for the
  // strands to follow.
  void Refill() {
    root->UpdateData();
    StepFrames(1);
  }
  // Touches down at the first point and then drags through the whole list, the first point
  // included, so three points give three drag steps, the first of them without movement.
  void Stroke(HairFreeCutToolType tool, std::initializer_list<Vec2> points) {
    UIHairFreeCutData::CurrentToolType = tool;
    root->TouchDown(*points.begin());
    for (const Vec2& point : points) root->DragMove(point);
    root->TouchUp();
  }

  HairItem& FrontInTreeOrder(int index) {
    return root->node().Child("strands/frontHair").Child(index).Require<HairItem>();
  }
  HairItem& Back() { return root->node().Child("strands/backHair").Child(0).Require<HairItem>(); }

  static constexpr std::array<float, 4> kFrontX{-0.9f, -0.3f, 0.3f, 0.9f};
  Ref<HairRoot> root;
};

TEST_F(HairEngine, ScissorsThinABunchAndSpareTheHairBehindIt) {
  // Across all four: the top-most two are cut, then every other one.
  Stroke(HairFreeCutToolType::Scissors, {{-2, -1}, {2, -1}});
  std::vector<float> lengths;
  for (int i = 0; i < 4; ++i) lengths.push_back(FrontInTreeOrder(i).Data().length);
  // The lengths are counted, so the test does not depend on which strand lies on top: of four, the
  // top two and the fourth are cut and the third is spared.
  EXPECT_EQ(std::ranges::count(lengths, 1.f), 3) << "three cut";
  EXPECT_EQ(std::ranges::count(lengths, 3.f), 1) << "one spared";
  EXPECT_FLOAT_EQ(Back().Data().length, 4);
  // Below the front hair only the back hair is reached.
  Stroke(HairFreeCutToolType::HairClipper, {{-2, -3.5f}, {2, -3.5f}});
  // The back strand's root is at height 0.2, so a cut at -3.5 leaves 0.2 + 3.5 = 3.7.
  EXPECT_NEAR(Back().Data().length, 3.7f, 1e-4);
}

TEST_F(HairEngine, TheCombPicksOneStrandAndTheBigCombGathersThem) {
  // The first step only picks the strand; after that it follows the finger, even off the strand.
  UIHairFreeCutData::CurrentToolType = HairFreeCutToolType::Comb;
  root->TouchDown({-0.9f, -2});
  root->DragMove({-0.9f, -2});
  EXPECT_FLOAT_EQ(FrontInTreeOrder(0).Data().rotation, 0);
  root->DragMove({-3.9f, -0.5f});
  root->TouchUp();
  // The strand's root is at (-0.9, 0), so the finger is 3 to its left and 0.5 below: atan(3 / 0.5)
  // = 80.54 degrees away from hanging, negative toward the left.
  EXPECT_NEAR(FrontInTreeOrder(0).Data().rotation, -80.54f, 0.01f);
  EXPECT_FLOAT_EQ(FrontInTreeOrder(1).Data().rotation, 0);

  Refill();
  Stroke(HairFreeCutToolType::Comb2, {{-0.9f, -2}, {-0.3f, -2}, {0.3f, -2}});
  const float angle = FrontInTreeOrder(0).Data().rotation;
  EXPECT_NE(angle, 0);
  EXPECT_FLOAT_EQ(FrontInTreeOrder(1).Data().rotation, angle);
  EXPECT_FLOAT_EQ(FrontInTreeOrder(2).Data().rotation, angle);
  EXPECT_FLOAT_EQ(FrontInTreeOrder(3).Data().rotation, 0);
}

TEST_F(HairEngine, ARestingFingerDoesNothingButTheGrowthPotionGoesOn) {
  Stroke(HairFreeCutToolType::Scissors, {{-2, -1}, {-2, -1.05f}});
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(FrontInTreeOrder(i).Data().length, 3);
  Stroke(HairFreeCutToolType::Rogaine, {{-0.9f, -1}, {-0.9f, -1}, {-0.9f, -1}});
  // Each of the three drags on the same spot adds 0.08: 3 + 3 * 0.08 = 3.24.
  EXPECT_NEAR(FrontInTreeOrder(0).Data().length, 3.24f, 1e-4);
}

TEST_F(HairEngine, AFreshHeadGetsTheDefaultStrandsAndAShortOrStrangeListIsMended) {
  look().isFreecut = false;
  Refill();
  EXPECT_FLOAT_EQ(FrontInTreeOrder(2).Data().length, 3);
  // The recorded front strands are 3 long as well, so it is the angle of 180 instead of their 0
  // that shows the defaults were used.
  EXPECT_FLOAT_EQ(FrontInTreeOrder(2).Data().rotation, 180);
  EXPECT_EQ(FrontInTreeOrder(2).Data().baseColor, *Color::FromHex("#FF8C35"));
  EXPECT_FLOAT_EQ(Back().Data().length, 4);

  // A damaged save: two front strands of four, and none behind.
  look().isFreecut = true;
  look().frontHairStrands.assign(2, Hanging(1));
  look().backHairStrands.clear();
  Refill();
  // The recorded strands keep their length of 1, and the missing ones are filled in with defaults,
  // 3 long in front and 4 behind.
  EXPECT_FLOAT_EQ(FrontInTreeOrder(1).Data().length, 1);
  EXPECT_FLOAT_EQ(FrontInTreeOrder(3).Data().length, 3);
  EXPECT_TRUE(FrontInTreeOrder(3).Enabled());
  EXPECT_FLOAT_EQ(Back().Data().length, 4);
}

TEST_F(HairEngine, SavingMakesAFreeCutOfWhatIsOnTheHead) {
  // No Refill follows, so the recorded strands stay on the head although the look no longer calls
  // itself a free cut.
  look().isFreecut = false;
  Stroke(HairFreeCutToolType::Scissors, {{-2, -1}, {-1.5f, -1}, {-0.7f, -1}});
  root->Save(look());
  EXPECT_TRUE(look().isFreecut);
  ASSERT_EQ(look().frontHairStrands.size(), 4u);
  EXPECT_FLOAT_EQ(look().frontHairStrands[0].length, 1);
  EXPECT_FLOAT_EQ(look().frontHairStrands[1].length, 3);
  // The export is a ready-made cut that gives the same head.
  const auto cut = FromValue<HairStrandsSaved>(ParseJson(root->GetSaveData()));
  look().isFreecut = false;
  // The head goes back to the defaults first, so the length of 1 below can only come from the
  // exported cut.
  Refill();
  root->RenderWith(cut);
  EXPECT_FLOAT_EQ(FrontInTreeOrder(0).Data().length, 1);
}

TEST_F(HairEngine, ShampooFoamsOncePerSpotAndTheShowerRinsesIt) {
  // The fixture leaves the foam's sprite unset, so this test gives the root one.
  root->bubble = Sprite::Create(Texture::Create(Pixels(4, 4)));
  Stroke(HairFreeCutToolType::Shampoo, {{-0.9f, -1}, {-0.9f, -1.2f}, {-0.9f, -1.3f}});
  EXPECT_EQ(FrontInTreeOrder(0).bubbles.size(), 3u);
  Stroke(HairFreeCutToolType::Shampoo, {{-0.9f, -1.6f}, {-0.9f, -2}});
  EXPECT_EQ(FrontInTreeOrder(0).bubbles.size(), 6u);
  UIHairFreeCutData::OnMoveShower()({-0.9f, -1, 0});
  EXPECT_TRUE(FrontInTreeOrder(0).bubbles.empty());
}

}  // namespace
}  // namespace tt
