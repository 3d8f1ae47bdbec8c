/*
 * Checks that a character made from a stored look is posed for its portrait according to its
 * figure. Each sitter is created in the test room, left to animate for a while and handed to
 * PoseForPortrait with a studio node. Its place, scale, animation, save flag and colliders are
 * then read back.
 */
#include "game/menus/avatar_pictures.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/characters/made_characters.h"
#include "game/core/config/look_configs.h"
#include "game/goods/goods.h"
#include "game/maker/make_chara_data.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class Portraits : public WholeGame {
 protected:
  // The sitters are made in an active place, so the room is entered before any test body runs.
  Portraits() { Go(RoomNameType::SCRoomTest); }
};

// A grown-up, a child and a baby, each drawn from a look as the page draws her own.
TEST_F(Portraits, EachSitterStandsByItsFigureStillInTheFirstMomentOfItsPose) {
  struct Case {
    const char* look;
    std::string_view figure;
    Vec3 feet;
    float scale;
    std::string_view pose;
  };
  const Case cases[] = {{"npc_c10", Figure::kAdult, {0, -2.35f, 0}, 0.9f, "daiji/moren1"},
                        {"npc_c6", Figure::kChild, {0, -1.7f, 0}, 0.65f, "daiji/moren1"},
                        {"npc_c78", Figure::kBaby, {0, -1.1f, 0}, 1, "zuo"}};
  for (const Case& sitting : cases) {
    SCOPED_TRACE(sitting.look);
    const CharaLook look = *DefCharaConfig::GetMakeCharaData(sitting.look);
    ASSERT_EQ(look.SkinDict.GetOr(ClothesPartType::figure), sitting.figure);
    Node& studio = Node::Create("studio");
    // Far above the room, which has no bearing on the expected position, as that is local to the
    // studio.
    studio.SetPosition({0, 500, 0});
    const Ref<Goods> sitter = MadeCharacters::CreatRealCharaFromMakeCharaData(look);
    ASSERT_TRUE(sitter);
    // Some way into whatever it was doing, as a townsperson met in a place would be.
    StepFrames(20);
    PoseForPortrait(*sitter, sitting.figure, studio);
    StepFrames(5);

    EXPECT_EQ(sitter->node().LocalPosition(), sitting.feet);
    EXPECT_EQ(sitter->node().LocalScale(), Vec3(sitting.scale));
    const Ref<TrackEntry> pose = sitter->node().GetBelow<Skeleton>(Search::All)->Current(0);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->Name(), sitting.pose);
    // Five frames have passed since the posing, so a time of 0 means that the pose is held and not
    // merely restarted.
    EXPECT_EQ(pose->AnimationTime(), 0);
    // A sitter exists only for its picture, so it must neither be written into the save nor be
    // touchable.
    EXPECT_FALSE(sitter->saveEntity().canBeSaved);
    for (const Ref<Collider>& collider : sitter->node().GetAllBelow<Collider>(Search::All)) {
      EXPECT_FALSE(collider->Enabled());
    }
    studio.Destroy();
  }
}

}  // namespace
}  // namespace tt
