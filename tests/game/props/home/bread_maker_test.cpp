/*
 * Gets a loaf into the bread machine in two ways, by dropping one in and by tapping its button,
 * and follows it until it has risen. The fixture builds the machine by hand, and the tests step
 * the clock to points before and after the rise ends. At such points they compare the live loaf,
 * which is locked, with the record a save would make of it, which must be touchable.
 */
#include "game/props/home/bread_maker.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The record is made anew by the call, so it shows the loaf as a save at this very moment would
// keep it.
const GoodsSaveData& Saved(Goods& goods) { return static_cast<GoodsSaveData&>(*goods.saveEntity().GenSaveData()); }

class BreadMaker : public PlayStage {
 protected:
  static constexpr int kBreadId = 538;
  static constexpr Vec2 kMouth{0, 0};

  BreadMaker() {
    Node& node = AddBox("maker", kMouth, {2, 2});
    Node::Create("bake", node).SetLocalPosition({0, -0.7f, 0});
    button = node.Add<MyCollButton>();
    maker = node.Add<HD_Mianbaoji>();
    maker->Mytitle = _MyTitleEnum::food;
    maker->InitAll();
  }

  Goods& Spawn(int id, Vec2 position = {6, kGroundY}) {
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<Goods>();
  }
  // Searches the node tree and not childGoodss, since a loaf baked by a tap hangs under the
  // machine without being listed among its contents.
  std::vector<Ref<Goods>> Loaves() const { return maker->node().GetAllBelow<Goods>(Search::All); }

  Ref<MyCollButton> button;
  Ref<HD_Mianbaoji> maker;
};

// A loaf rises for a second and a half, locked. Leaving then used to save it untouchable, and it stayed so for good.
TEST_F(BreadMaker, ALoafPutInRisesAndASaveOnTheWayKeepsItTouchable) {
  Goods& loaf = Spawn(kBreadId);
  ASSERT_TRUE(maker->CanInVessel(loaf));
  maker->InVessel(loaf, maker->pos());
  StepSeconds(0.4f);
  EXPECT_FALSE(loaf.canTouch);
  EXPECT_FALSE(maker->canUseVessel) << "it takes no second loaf meanwhile";
  EXPECT_TRUE(Saved(loaf).canTouch);
  StepSeconds(0.6f);
  EXPECT_TRUE(Saved(loaf).canTouch) << "nor while it rises";

  // This brings the total to 2 seconds, past the second and a half of rising; the checks before it
  // stood at 0.4 and 1.0.
  StepSeconds(1);
  EXPECT_NEAR(loaf.localPos().y, 0.1f, 1e-4);
  EXPECT_TRUE(loaf.canTouch);
  EXPECT_TRUE(maker->canUseVessel);
}

TEST_F(BreadMaker, ATapBakesALoafOnlyWhileNoneLiesInIt) {
  button->onTouchClick();
  ASSERT_EQ(Loaves().size(), 1u);
  Goods& loaf = *Loaves()[0];
  EXPECT_TRUE(loaf.saveEntity().id().IsSameBaseId(kBreadId));
  EXPECT_TRUE(maker->childGoodss.empty()) << "baked, it lies in the machine without being its contents";
  EXPECT_FALSE(loaf.canTouch);
  EXPECT_TRUE(Saved(loaf).canTouch);
  EXPECT_NEAR(Saved(loaf).lPos.y, 0.1f, 1e-4) << "a save on the way records it risen";
  StepSeconds(0.6f);
  EXPECT_TRUE(loaf.canTouch);
  EXPECT_NEAR(loaf.localPos().y, 0.1f, 1e-4);

  button->onTouchClick();
  EXPECT_EQ(Loaves().size(), 1u) << "the first is still there";
  // Moving the loaf's node out from under the machine is enough to free it, so the count of 1
  // below is the new loaf alone.
  loaf.node().SetParent(place);
  button->onTouchClick();
  EXPECT_EQ(Loaves().size(), 1u) << "once it is taken away, the next";
}

TEST_F(BreadMaker, ItTakesOnlyItsOwnLoaf) {
  Goods& teddy = SpawnTeddy({6, kGroundY});
  EXPECT_FALSE(maker->CanInVessel(teddy));
  // The flag is cleared by hand to stand for a busy machine; the loaf has the right id, so the
  // refusal comes from the flag.
  maker->canUseVessel = false;
  EXPECT_FALSE(maker->CanInVessel(Spawn(kBreadId))) << "nor that while it is busy";
}

}  // namespace
}  // namespace tt
