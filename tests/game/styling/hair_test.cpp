/*
 * Puts ready-made cuts on the head of chara_1 and checks how its strands take them. Wear moves a
 * sample's strands into the look and passes that to SetData; a test that changes the look
 * afterwards has to call SetData again before the head shows it.
 */
#include "engine/scene/template.h"
#include "game/styling/hair_item.h"
#include "game/styling/hair_strands.h"
#include "support/support.h"

namespace tt {
namespace {

class FreeCut : public testing::Test {
 protected:
  void Wear(int sample) {
    HairStrandsSaved cut = HairStrandsSaved::Load(sample);
    look.isFreecut = true;
    look.frontHairStrands = std::move(cut.frontHairStrands);
    look.backHairStrands = std::move(cut.backHairStrands);
    hair->SetData(look);
  }
  Node& Layer(std::string_view name) { return hair->node().Child(0).Child(name); }
  HairItem& Back(int index) { return Layer("backHair").Child(index).Require<HairItem>(); }

  Ref<HairStrands> hair = Instantiate("general/characters/chara_1").GetBelow<HairStrands>();
  CharacterMakeData look = CharacterMakeData::Role(1);
};

TEST_F(FreeCut, EverySampleFitsTheHead) {
  for (int sample = 1; sample <= 12; ++sample) {
    Wear(sample);
    EXPECT_EQ(std::ssize(look.frontHairStrands), Layer("frontHair").ChildCount());
    EXPECT_EQ(std::ssize(look.backHairStrands), Layer("backHair").ChildCount());
  }
}

TEST_F(FreeCut, TheTowelCoversTheFrontAndAHeadMaskAllOfIt) {
  look.attDict[CharacterPartType::HeadIcon] = "TS_Meirong";
  Wear(1);
  EXPECT_FALSE(Layer("frontHair").ActiveInHierarchy());
  EXPECT_TRUE(Layer("backHair").ActiveInHierarchy());
  look.skinDict[CharacterPartType::HeadMask] = "toutao/toutao1";
  hair->SetData(look);
  EXPECT_FALSE(Layer("backHair").ActiveInHierarchy());
}

TEST_F(FreeCut, RaisedStrandsAreDrawnLastAndAShortListLeavesTheRestBare) {
  Wear(1);
  // The first six grow ever higher on the head.
  look.backHairStrands.resize(6);
  look.backHairStrands[0].rotation = -90;
  look.backHairStrands[1].rotation = 170;
  hair->SetData(look);
  // Of the strands left hanging, the higher 5 is drawn after 2. The two raised ones come after
  // both, with the one at -90 over the one at 170.
  EXPECT_LT(Back(2).sortingOrder, Back(5).sortingOrder);
  EXPECT_LT(Back(5).sortingOrder, Back(1).sortingOrder);
  EXPECT_LT(Back(1).sortingOrder, Back(0).sortingOrder);
  EXPECT_FALSE(Back(6).Enabled());
}

TEST_F(FreeCut, AStubCanStillBeHit) {
  Wear(1);
  HairItem& strand = Back(5);
  const auto isHitAt = [&](float y) { return strand.Contains(strand.node().ToWorld({0, y, 0})); };
  EXPECT_TRUE(isHitAt(-2) && !isHitAt(0.2f));
  // Cut down to 0.25, the strand takes a hit 0.2 above its root, where the longer strand took
  // none.
  strand.ChangeLength(0.25f);
  EXPECT_TRUE(isHitAt(0.2f) && !isHitAt(-0.3f));
}

}  // namespace
}  // namespace tt
