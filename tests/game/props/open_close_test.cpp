/*
 * Checks containers that open and close, the lamps that dim the global light and the renaming of
 * shelf sounds. Cupboards and lamps come from their real templates and are initialised by hand,
 * InitAll before Init_DoneData, so their state can be changed at once. The sound test builds its
 * shelf from bare components instead and relies on a frame to start them.
 */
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
  // The inner cupboard hangs under the outer one's contents, so whatever the outer does to its
  // contents could reach the inner shelves too.
  OpenCloseShelf_Coll& inner = AddCupboard(outer.stuffPar);
  Goods& toy = AddGoods({0, 0});
  ShelfOf(inner).InVessel(toy);
  outer.ChangeState(true, false);
  EXPECT_TRUE(ShelfOf(outer).canUseVessel);
  // The toy lies behind two doors, and opening the outer one must not free it while the inner one
  // is shut.
  EXPECT_FALSE(ShelfOf(inner).canUseVessel || toy.canTouch);
  inner.ChangeState(true, false);
  outer.ChangeState(false, false);
  EXPECT_FALSE(toy.canTouch);
  // The inner cupboard was left open, so opening the outer one again is enough to free the toy:
  // each container remembers its own state.
  outer.ChangeState(true, false);
  EXPECT_TRUE(toy.canTouch);
}

TEST_F(OpenCloseTest, ContentsAreMaskedAtOnceButHiddenOnlyWhenTheDoorHasShut) {
  OpenCloseShelf_Coll& cupboard = AddCupboard(place);
  cupboard.CanMask = cupboard.CloseStuff = true;
  Goods& teddy = SpawnTeddy({0, 0});
  ShelfOf(cupboard).InVessel(teddy);
  // A reference to the live field, so the checks below read the mask as it is at that moment.
  const MaskInteraction& mask = teddy.node().Require<SpriteRenderer>().maskInteraction;
  cupboard.ChangeState(false, false);
  StepSeconds(0.2);
  EXPECT_EQ(mask, MaskInteraction::VisibleInsideMask);
  EXPECT_TRUE(teddy.IsActive());
  // At 0.2 s the door is still moving and the teddy must be visible behind the mask. By 0.5 s it
  // has shut and the teddy may be switched off.
  StepSeconds(0.3);
  EXPECT_FALSE(teddy.IsActive());
  cupboard.ChangeState(true, false);
  EXPECT_TRUE(teddy.IsActive() && teddy.canTouch);
  EXPECT_EQ(mask, MaskInteraction::None);
}

// The least that can count as furniture: a component with the IFurniture side and nothing
// overridden, so onDelFurniture runs as inherited.
class TestFurniture : public Component, public IFurniture {
 public:
  COMPONENT(TestFurniture, Component)
};

DEFINE_TYPE(TestFurniture);

TEST_F(OpenCloseTest, DeletedFurnitureGivesBackTheLightThatItsLampTook) {
  auto& furniture = Node::Create("furniture", place).Add<TestFurniture>();
  MyGlobalLight& light = MyGlobalLight::Instance();
  light.ChangeLight(true);
  // One lamp is lit and the other is not. Only the lit one may take light, and the deletion must
  // not give any back for the dark one.
  for (const bool lit : {true, false}) {
    auto& lamp = Instantiate("general/props/Lamp", furniture.node()).Require<OpenLight>();
    lamp.isLighting = lit;
    lamp.multiple = 3;
    lamp.InitAll();
    lamp.Init_DoneData();
  }
  // 0.93 - 0.72 = 0.21 is what the lit lamp takes with a multiple of 3, and the deletion has to
  // return exactly that.
  EXPECT_NEAR(light.endIntensity, 0.72, 1e-4);
  furniture.onDelFurniture();
  EXPECT_NEAR(light.endIntensity, 0.93, 1e-4);
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// What a shelf's sounds become once its ResetSoundType has started, for both kinds of shelf on one node.
TEST_F(PlayStage, ShelfSoundsAreNamedOnlyWhenAnOpeningSoundIsGiven) {
  struct Case {
    std::string open, close;
    SoundType heardOpening, heardClosing;
  };
  const Case cases[] = {
      {"latch", "clink", SoundType::latch, SoundType::clink},
      // "none" for the opening keeps the authored pair, whatever the closing says.
      {"none", "clink", SoundType::openShelf, SoundType::closeShelf},
      // An opening without a closing shuts silently.
      {"latch", "none", SoundType::latch, SoundType::none},
      {"latch", "", SoundType::latch, SoundType::none},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.open + " / " + each.close);
    Node& shelf = AddBox("shelf", {0, 0}, {1, 1});
    OpenCloseShelf& door = shelf.Add<OpenCloseShelf>();
    OpenCloseShelf_Coll& cupboard = shelf.Add<OpenCloseShelf_Coll>();
    // Both kinds of shelf begin with the same authored pair, so any other sound found later was
    // put there by ResetSoundType.
    door.openShlf_Sound = cupboard.openShifSound = SoundType::openShelf;
    door.closeShlf_Sound = cupboard.closeShifSound = SoundType::closeShelf;
    ResetSoundType& names = shelf.Add<ResetSoundType>();
    names.shelfOpenSound = each.open;
    names.shelfCloseSound = each.close;
    StepFrames(1);
    // The test never sets closeShelf, so the component must have found the door on its own node.
    EXPECT_EQ(names.closeShelf.get(), &door);
    EXPECT_EQ(door.openShlf_Sound, each.heardOpening);
    EXPECT_EQ(door.closeShlf_Sound, each.heardClosing);
    EXPECT_EQ(cupboard.openShifSound, each.heardOpening);
    EXPECT_EQ(cupboard.closeShifSound, each.heardClosing);
  }
}

}  // namespace
}  // namespace tt
