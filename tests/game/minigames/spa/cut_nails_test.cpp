#include "game/minigames/spa/cut_nails.h"

#include "engine/physics/collider.h"
#include "game/minigames/spa/gardener_cat_spa.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A spa with a back paw of two long nails side by side, close enough for the clipper's point to meet both, and the
/// clipper resting to the right.
class Clipper : public PlayStage {
 protected:
  Clipper() {
    Node& spa = Node::Create("spa", place);
    spa.SetActive(false);
    Node& backHand = Node::Create("backHand", spa);
    Node& longNails = Node::Create("nails_1", backHand);
    Node& shortNails = Node::Create("nails_2", backHand);
    for (int i = 0; i < 2; ++i) {
      const float x = 0.2f * static_cast<float>(i);
      Node& nail = AddBox(fmt::format("n{}", i + 1), {x, 0}, Vec2(0.4f, 1));
      nail.SetParent(&longNails);
      Node::Create("cut", nail).SetLocalPosition({0, 0.3f, 0});
      Node::Create(fmt::format("s{}", i + 1), shortNails).SetLocalPosition({x, -0.4f, 0});
    }
    spa.Add<GardenerCat_Spa>();
    spa.SetActive(true);
    backHand.SetActive(true);

    Node& tool = AddBox("clipper", {4, 0}, Vec2(1));
    tool.SetActive(false);
    Node::Create("hit", tool).SetLocalPosition({-0.5f, 0, 0});
    clipper = &tool.Add<CutNails>();
    clipper->onWorkFin.Add(clipper.get(), [this] { ++finished; });
    tool.SetActive(true);
    StepFrames(2);
    // As the spa does, the long nails slide out to where they were drawn.
    for (const NailDetail& nail : clipper->nailDetails) nail.nailColl2D->node().SetLocalPosition(nail.showNailLPos);
    StepFrames(1);
  }
  Node& Short(int i) { return place->Find(fmt::format("spa/backHand/nails_2/s{}", i)).get()[0]; }

  Ref<CutNails> clipper;
  int finished = 0;
};

TEST_F(Clipper, CutsTheFirstNailItMeetsAndTheOtherOnlyOnceThatCutIsDone) {
  ASSERT_EQ(clipper->nailDetails.size(), 2u);
  EXPECT_FALSE(Short(1).ActiveSelf()) << "the short nails wait hidden";
  Press({4, 0});
  MoveTo({0.6f, 0});  // the point lies over both nails, and stays there
  EXPECT_FALSE(clipper->canMove) << "busy while it cuts";
  EXPECT_FALSE(clipper->nailDetails[0].nailColl2D->Enabled());
  StepSeconds(0.4f);
  EXPECT_TRUE(clipper->nailDetails[1].nailColl2D->Enabled()) << "one nail at a time, the first in order";
  StepSeconds(2);
  EXPECT_TRUE(Short(1).ActiveSelf());
  EXPECT_TRUE(Short(2).ActiveSelf());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(clipper->HasFinger()) << "the last cut lets go of the finger";
  StepSeconds(1);
  EXPECT_LT(clipper->node().LocalPosition().x, 2) << "and, finished, it does not go back to rest: the spa takes it";
  EXPECT_FALSE(place->Find("spa/backHand/nails_1")->ActiveSelf());
}

TEST_F(Clipper, LetGoDuringACutItStaysUntilTheCutIsDoneAndThenGoesBackToRest) {
  Press({4, 0});
  MoveTo({0.5f, 0});
  Release();
  StepSeconds(0.2f);
  EXPECT_NE(clipper->node().LocalPosition().x, 4) << "it does not leave the nail in the middle of a cut";
  StepSeconds(2);
  EXPECT_NEAR(clipper->node().LocalPosition().x, 4, 0.01f);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace tt
