/*
 * Checks that the tray of brow pencils lays each one at its own spot and refuses other goods, and
 * that the quilt can be turned back halfway through its fold. Both run on a bare stage with nodes
 * built by hand, and the checks follow after stepped time because the movements take a while.
 */
#include "game/places/mansion/dressing_table.h"

#include "engine/render/sprite_renderer.h"
#include "game/places/mansion/small_props.h"
#include "support/play_stage.h"

namespace tt {

class PencilTray : public PlayStage {
 protected:
  PencilTray() {
    Node& node = AddBox("tray", {0, 0}, {2, 1}, {0, 0.5f});
    // The two corner nodes set the limits checked later: x from -0.8 to -0.4 and y from 0.1 to
    // 0.5. They are in place before the tray is set up.
    Node::Create("left", node).SetLocalPosition({-0.8f, 0.1f, 0});
    Node::Create("right", node).SetLocalPosition({-0.4f, 0.5f, 0});
    tray = node.Add<Qob_MeiBiVessel>();
    tray->InitAll();
  }
  Qob_MeiBi& AddPencil(Vec2 position) {
    Node& node = AddBox("pencil", position, {0.3f, 1.3f}, {0, 0.65f});
    Node::Create("meibi_bai", node).Add<SpriteRenderer>();
    node.Add<SortingGroup>();
    auto& pencil = node.Add<Qob_MeiBi>();
    // Chosen before the set-up calls, which are to pass it on to the meibi_bai picture.
    pencil.meibiColor = Color(1, 0.69f, 0.78f, 1);
    pencil.InitAll();
    pencil.InitCycle();
    pencil.Init_DoneData();
    StepFrames(1);
    EXPECT_EQ(node.Child("meibi_bai").Get<SpriteRenderer>()->color, pencil.meibiColor);
    return pencil;
  }

  Ref<Qob_MeiBiVessel> tray;
};

TEST_F(PencilTray, EachPencilLiesAcrossItAtASpotOfItsOwnBetweenItsCorners) {
  std::vector<float> spots;
  for (int each = 0; each < 10; ++each) {
    Qob_MeiBi& pencil = AddPencil({static_cast<float>(each) - 5, 3});
    ASSERT_TRUE(tray->CanInVessel(pencil));
    tray->InVessel(pencil);
    StepSeconds(1.5f);
    EXPECT_NEAR(pencil.node().LocalAngles().z, -90, 0.01);
    const Vec3 at = pencil.localPos();
    EXPECT_GE(at.x, -0.8f);
    EXPECT_LE(at.x, -0.4f);
    EXPECT_GE(at.y, 0.1f);
    EXPECT_LE(at.y, 0.5f);
    spots.push_back(at.x);
  }
  std::ranges::sort(spots);
  // Sorting puts equal values side by side, so finding no equal neighbours means that no two
  // pencils share an x.
  EXPECT_EQ(std::ranges::adjacent_find(spots), spots.end());
}

TEST_F(PencilTray, ItTakesNothingButBrowPencils) {
  EXPECT_FALSE(tray->CanInVessel(AddGoods({0, 0.3f})));
  EXPECT_FALSE(tray->CanInVessel(AddGoods<Qob_HuaZhuang>({0, 0.3f})));
}

using Quilt = PlayStage;

TEST_F(Quilt, ATapFoldsItBackAndASecondOneSoonAfterSpreadsItFromWhereItIs) {
  Node& node = AddBox("quilt", {0, 0}, {3, 1});
  node.SetLocalScale(Vec3(0.5f));
  auto& quilt = node.Add<Qob_BeiZiBtn>();
  quilt.InitAll();
  // Setting up replaces the scale of 0.5 given above with the quilt's own closed scale.
  EXPECT_EQ(node.LocalScale(), quilt.closeScale);
  quilt.onTouchClick();
  StepSeconds(0.2f);
  const float partWay = node.LocalScale().x;
  EXPECT_LT(partWay, 1);
  // The bounds catch the quilt in mid-movement, so the second tap has to turn it round from there
  // and not from an end.
  EXPECT_GT(partWay, 0.72f);
  quilt.onTouchClick();
  StepFrames(2);
  EXPECT_GT(node.LocalScale().x, partWay);
  StepSeconds(0.6f);
  EXPECT_EQ(node.LocalScale(), quilt.closeScale);
}

}  // namespace tt
