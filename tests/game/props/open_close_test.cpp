#include "game/props/open_close.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/goods/decorating.h"
#include "game/props/open_light.h"
#include "game/touch/my_global_light.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class OpenCloseTest : public PlayStage {
 protected:
  OpenCloseShelf_Coll& AddCupboard(Ref<Node> parent) {
    auto& cupboard = Instantiate("general/props/Cupboard", parent).Require<OpenCloseShelf_Coll>();
    cupboard.InitAll();
    cupboard.Init_DoneData();
    return cupboard;
  }
  static Vessel& ShelfOf(OpenCloseShelf_Coll& cupboard) { return cupboard.stuffPar->Child("upper").Require<Vessel>(); }
};

TEST_F(OpenCloseTest, OpeningAContainerLeavesAClosedOneInsideItClosed) {
  OpenCloseShelf_Coll& outer = AddCupboard(place);
  OpenCloseShelf_Coll& inner = AddCupboard(outer.stuffPar);
  Goods& toy = AddGoods({0, 0});
  ShelfOf(inner).InVessel(toy);
  outer.ChangeState(true, false);
  EXPECT_TRUE(ShelfOf(outer).canUseVessel);
  EXPECT_FALSE(ShelfOf(inner).canUseVessel || toy.canTouch);
  inner.ChangeState(true, false);
  outer.ChangeState(false, false);
  EXPECT_FALSE(toy.canTouch);
  outer.ChangeState(true, false);
  EXPECT_TRUE(toy.canTouch);
}

TEST_F(OpenCloseTest, ContentsAreMaskedAtOnceButHiddenOnlyWhenTheDoorHasShut) {
  OpenCloseShelf_Coll& cupboard = AddCupboard(place);
  cupboard.CanMask = cupboard.CloseStuff = true;
  Goods& teddy = SpawnTeddy({0, 0});
  ShelfOf(cupboard).InVessel(teddy);
  const MaskInteraction& mask = teddy.node().Require<SpriteRenderer>().maskInteraction;
  cupboard.ChangeState(false, false);
  StepSeconds(0.2);
  EXPECT_EQ(mask, MaskInteraction::VisibleInsideMask);
  EXPECT_TRUE(teddy.IsActive());
  StepSeconds(0.3);
  EXPECT_FALSE(teddy.IsActive());
  cupboard.ChangeState(true, false);
  EXPECT_TRUE(teddy.IsActive() && teddy.canTouch);
  EXPECT_EQ(mask, MaskInteraction::None);
}

class TestFurniture : public Component, public IFurniture {
 public:
  COMPONENT(TestFurniture, Component)
};

DEFINE_TYPE(TestFurniture);

TEST_F(OpenCloseTest, DeletedFurnitureGivesBackTheLightThatItsLampTook) {
  auto& furniture = Node::Create("furniture", place).Add<TestFurniture>();
  MyGlobalLight& light = MyGlobalLight::Instance();
  light.ChangeLight(true);
  for (const bool lit : {true, false}) {
    auto& lamp = Instantiate("general/props/Lamp", furniture.node()).Require<OpenLight>();
    lamp.isLighting = lit;
    lamp.multiple = 3;
    lamp.InitAll();
    lamp.Init_DoneData();
  }
  EXPECT_NEAR(light.endIntensity, 0.72, 1e-4);
  furniture.onDelFurniture();
  EXPECT_NEAR(light.endIntensity, 0.93, 1e-4);
}

}  // namespace
}  // namespace tt
