#include "game/props/cauldron.h"

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Color kLeft{1, 0, 0, 1}, kRight{0, 0, 1, 1};

/// A cauldron at the origin, whose glow has the brew and three potions.
class Cauldron : public PlayStage {
 protected:
  Cauldron() {
    Node& node = AddBox("cauldron", {0, 0}, {3, 1.5f});
    Node::Create("mouth", node).SetLocalPosition({0, 0.5f, 0});
    Node& glow = Node::Create("glow", node);
    for (const char* name : {"brew", "potion1", "potion2", "potion3"}) Node::Create(name, glow);
    cauldron = &node.Add<NWJ_MoYaoGuo>();
    cauldron->ani2 = &glow;
    cauldron->ResetItem = node.Add<SpriteRenderer>();
    cauldron->InitAll();
  }

  /// A teddy, spawned so that it can be thrown away, and made an ingredient of that side if it has one.
  Goods& Drop(std::optional<bool> side, Color color = Color::White()) {
    Goods& goods = SpawnTeddy(Vec2(0, 3));
    if (side) {
      NWJ_MoYaoItem& ingredient = goods.node().Add<NWJ_MoYaoItem>();
      ingredient.isLift = *side;
      ingredient.color = color;
    }
    cauldron->InVessel(goods, goods.pos());
    return goods;
  }

  Ref<NWJ_MoYaoGuo> cauldron;
};

TEST_F(Cauldron, ALeftAndARightIngredientInEitherOrderBrewOnePotionAndOneSideAloneNone) {
  Drop(false, kRight);
  Drop(false, kRight);
  EXPECT_EQ(cauldron->ShownResult(), 0) << "two of the right side";
  EXPECT_EQ(cauldron->LiquidColor(), kRight);

  Drop(std::nullopt);
  EXPECT_EQ(cauldron->LiquidColor().a, 1) << "a toy gives an opaque colour at random";
  EXPECT_EQ(cauldron->ShownResult(), 0);

  Drop(true, kLeft);
  EXPECT_EQ(cauldron->LiquidColor(), kLeft);
  const int first = cauldron->ShownResult();
  EXPECT_GE(first, 1);
  EXPECT_EQ(cauldron->AniIndex, 1);
  // The first potion's flags last a moment, and anything dropped in then brews again, clearing them at once.
  Drop(std::nullopt);
  EXPECT_GE(cauldron->ShownResult(), 1);
  EXPECT_FALSE(cauldron->liftOK || cauldron->rightOK);

  StepSeconds(3);
  EXPECT_TRUE(cauldron->childGoodss.empty()) << "what fell in was thrown away";
}

TEST_F(Cauldron, TakesWhatMayBeThrownAwayButNeverAWitchesLadle) {
  Goods& toy = AddGoods(Vec2(0, 3));
  EXPECT_TRUE(cauldron->CanInVessel(toy));
  Node& ladleNode = AddBox("ladle", {2, 3}, Vec2(1));
  Node::Create("soupColl", ladleNode).Add<BoxCollider>();
  NWJ_SoupLadle& ladle = ladleNode.Add<NWJ_SoupLadle>();
  EXPECT_FALSE(cauldron->CanInVessel(ladle));
}

}  // namespace
}  // namespace tt
