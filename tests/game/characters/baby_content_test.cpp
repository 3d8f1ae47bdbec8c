/*
 * Compares the config tables with the skeletons and pictures they name, so that a missing skin or
 * motion shows up here and not in play. Nothing is spawned; the tests walk the rows and look each
 * name up.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/config/look_configs.h"
#include "game/maker/make_chara_data.h"
#include "game/props/motion_panel.h"

namespace tt {
namespace {

TEST(BabyContent, EverythingThatABabyCanBeGivenToWearExists) {
  const auto rig = Assets::Load<SkeletonData>("general/characters/baby");
  for (const SpineClothesConfigModel& row : ConfigManager::GetConfigModels<SpineClothesConfigModel>()) {
    for (const ClothesSkinData& item : row.skinData) {
      // Passes at once for items that are not for babies; for the rest the baby skin must exist.
      EXPECT_TRUE(!item.isBaby || rig->FindSkin(item.babySkinName)) << item.babySkinName;
      // Eyes are drawn from the grown ones' numbers.
      if (row.partType == ClothesPartType::eye) {
        // The eye is read from the grown skin's name and then asked for its baby form.
        EXPECT_TRUE(rig->FindSkin(EyeInfo::OfSkin(item.skinName).SkinName(true))) << item.skinName;
      }
    }
  }
  const MakeCharaData blank({}, Figure::kBaby);
  for (const auto& [part, skin] : blank.SkinDict) {
    // An empty name needs no skin, and the figure entry is not looked up.
    EXPECT_TRUE(skin.empty() || part == ClothesPartType::figure || rig->FindSkin(skin)) << skin;
  }
}

TEST(BabyContent, BabiesAndPetsCanPlayEveryMotionThatTheyAreOffered) {
  for (const InterAnimConfigModel& row : ConfigManager::GetConfigModels<InterAnimConfigModel>()) {
    const std::string kind = EnumName(row.interType);
    if (!kind.starts_with("baby_") && !kind.starts_with("pet_")) continue;
    // The text before the first underscore names the skeleton, so a kind starting with "pet_"
    // loads general/characters/pet.
    const auto rig = Assets::Load<SkeletonData>(fmt::format("general/characters/{}", kind.substr(0, kind.find('_'))));
    for (const IAMotionData& motion : row.motionData) {
      EXPECT_TRUE(rig->FindAnimation(motion.animName)) << kind << " " << motion.animName;
      EXPECT_TRUE(InterAnimBan::FindPicture(motion.sprName)) << motion.sprName;
    }
  }
}

}  // namespace
}  // namespace tt
