/*
 * Walks the interaction table for grown characters and checks it against the real assets: each
 * motion must exist in the skeleton and have a picture.
 */
#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/core/config/inter_anim_config.h"
#include "game/props/motion_panel.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(MotionTable, EveryKindForAGrownCharacterHasMotionsThatItCanPlayEachWithItsOwnPicture) {
  const auto rig = Assets::Load<SkeletonData>("general/characters/ren");
  // Kinds are visited by number from 1 up to seed_Item, so one numbered after it would not be
  // checked.
  for (int number = 1; number <= static_cast<int>(InterType::seed_Item); ++number) {
    const auto kind = static_cast<InterType>(number);
    const std::string_view name = DescribeEnum(kind).NameOf(number);
    if (name.empty() || name.starts_with("baby_") || name.starts_with("pet_")) continue;
    SCOPED_TRACE(name);
    const InterAnimConfigModel* row = FindInteraction(kind);
    ASSERT_TRUE(row && !row->motionData.empty());
    // Only a thing in a hand can stand for itself.
    if (row->banTitleType != InterBanTitleType::hand || !row->banTitleSprName.empty()) {
      EXPECT_TRUE(InterAnimBan::FindPicture(row->banTitleSprName));
    }
    for (const IAMotionData& motion : row->motionData) {
      EXPECT_TRUE(rig->FindAnimation(motion.animName)) << motion.animName;
      // Compares addresses, which is why `motion` must be a reference. If a name is listed twice,
      // the lookup returns one entry and the other fails.
      EXPECT_EQ(FindMotion(kind, motion.animName), &motion) << motion.animName << " is listed twice";
      EXPECT_TRUE(InterAnimBan::FindPicture(motion.sprName)) << motion.sprName;
    }
  }
}

}  // namespace
}  // namespace tt
