/*
 * Holds the game's content against the names that code and tables use for it: skins, attachments,
 * animations, emoji faces and loose garment pictures. Most tests load the rig's data and walk a
 * table or a list of names, and a failure prints the name that was not found. The emoji test needs
 * the whole game running, because its names come from the nodes of the emoji list. The last test
 * looks inside the animations and checks that loops close.
 */
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/characters/emojis.h"
#include "game/core/config/look_configs.h"
#include "game/core/util/anim_names.h"
#include "game/maker/make_chara_data.h"
#include "support/whole_game.h"

namespace tt {
namespace {

SkeletonDataPtr Rig() { return SkeletonData::Load("general/characters/ren"); }

/// Whether a look may hold this name: a skin of the rig, or a picture that is hung on one of its slots.
bool CanBeWorn(const SkeletonData& rig, const std::string& name) {
  // Skins are tried first, then the attachment table, where the first row with the name decides.
  // All parts of that row need both their slot and their picture, so one missing picture makes the
  // whole attachment unwearable. A name found in neither place is refused.
  if (rig.FindSkin(name)) return true;
  for (const CharaAttachConfigModel& row : ConfigManager::GetConfigModels<CharaAttachConfigModel>()) {
    if (row.Name != name) continue;
    return std::ranges::all_of(
        row.parts, [&](const AttachDetails& part) { return rig.FindSlot(part.Slot) >= 0 && Sprite::Load(part.Path); });
  }
  return false;
}

TEST(RigContent, EverythingOfferedOrWornByTheTownsfolkExists) {
  const SkeletonDataPtr rig = Rig();
  int position = 0;
  for (const SpineClothesConfigModel& row : ConfigManager::GetConfigModels<SpineClothesConfigModel>()) {
    // The part type has to equal the row's position: 0 in the first row, 1 in the second and so
    // on. Together with the count after the loop this rules out gaps, repeats and missing rows.
    EXPECT_EQ(static_cast<int>(row.partType), position++);
    // A ready-made suit character is named by the maker's own table of what she puts on, and is no skin.
    if (row.partType == ClothesPartType::charaSuit) continue;
    for (const ClothesSkinData& item : row.skinData) {
      // An empty name means nothing is worn there, and baby pieces are not held against this rig.
      EXPECT_TRUE(item.skinName.empty() || item.isBaby || CanBeWorn(*rig, item.skinName)) << item.skinName;
    }
  }
  EXPECT_EQ(position, std::ssize(EnumValues<ClothesPartType>()));

  constexpr int kTownsfolk = 27;
  for (int number = 1; number <= kTownsfolk; ++number) {
    // Names run from npc_c1 to npc_c27. value() throws for a missing one, which ends the test
    // there.
    const CharaLook look = DefCharaConfig::GetMakeCharaData("npc_c" + std::to_string(number)).value();
    for (const auto& [part, skin] : look.SkinDict) {
      // The figure entry is exempt because it names a figure and not a skin.
      EXPECT_TRUE(skin.empty() || part == ClothesPartType::figure || CanBeWorn(*rig, skin)) << skin;
    }
  }
}

TEST(RigContent, AFreshlyMadeCharacterOfEveryFigureIsDressedInSkinsOfTheRig) {
  const SkeletonDataPtr rig = Rig();
  for (const std::string_view figure : {Figure::kAdult, Figure::kElder, Figure::kChild}) {
    // The look starts out empty, so whatever SkinDict holds afterwards was put in by the
    // constructor for that figure.
    const MakeCharaData blank({}, figure);
    for (const auto& [part, skin] : blank.SkinDict) {
      EXPECT_TRUE(skin.empty() || part == ClothesPartType::figure || CanBeWorn(*rig, skin)) << figure << " " << skin;
    }
  }
}

TEST(RigContent, HasEveryMotionThatTheCodeAsksForByName) {
  using namespace CharaAnimType;
  const SkeletonDataPtr rig = Rig();
  // Constants in a namespace cannot be walked through, so a new motion has to be added here by
  // hand to be checked.
  std::vector<std::string_view> named = {moren,
                                         moren2,
                                         draged,
                                         sitdown,
                                         prepare4Eat,
                                         eat,
                                         drink,
                                         happyAfterEat,
                                         sleep,
                                         legSitdown,
                                         walk_ren,
                                         zoulu_tuiche,
                                         Dressup_Foot,
                                         Dressup_Head,
                                         Request_Eat,
                                         Request_Sleep,
                                         Request_Shower,
                                         Request_Toilet,
                                         Request_Hospital,
                                         Request_Sick_Cold,
                                         Request_Sick_RedEye,
                                         Request_Sick_Wound,
                                         Request_Idle_Cold,
                                         Request_Idle_RedEye,
                                         Request_Idle_Wound};
  // These three are lists of motions, and each member has to exist as well.
  named.insert(named.end(), sitAnims.begin(), sitAnims.end());
  named.insert(named.end(), defaultAnims.begin(), defaultAnims.end());
  named.insert(named.end(), Dressup_Body.begin(), Dressup_Body.end());
  for (const std::string_view name : named) EXPECT_TRUE(rig->FindAnimation(name)) << name;
}

using EmojiList = WholeGame;

TEST_F(EmojiList, EveryIconIsAFaceOfTheGrownAndOfTheBabies) {
  const SkeletonDataPtr rigs[] = {Rig(), SkeletonData::Load("general/characters/baby")};
  const Ref<Emojis> list = World::FindComponent<Emojis>(Search::All);
  ASSERT_TRUE(list);
  // Counted because two empty rows would otherwise pass without a single check.
  int icons = 0;
  for (const char* row : {"mask/list/row1", "mask/list/row2"}) {
    for (const Node* icon : list->node().Child(row).Children()) {
      ++icons;
      for (const SkeletonDataPtr& rig : rigs) {
        // An icon's node name is the second half of its animation's name, so renaming the node
        // changes which face is looked for. Both rigs need that face.
        EXPECT_TRUE(rig->FindAnimation("biaoqing/" + icon->Name())) << rig->path << " " << icon->Name();
      }
    }
  }
  EXPECT_GT(icons, 0);
}

TEST(RigContent, EveryGarmentHasItsLoosePictures) {
  const auto clothes = SpriteAtlas::Load("general/characters/clothes.atlas");
  const auto accessories = SpriteAtlas::Load("general/characters/accessories.atlas");
  for (const HangUpClothesConfigModel& row : ConfigManager::GetConfigModels<HangUpClothesConfigModel>()) {
    for (const std::string& picture : {row.floorSprName, row.yijiaSprName}) {
      // Either atlas will do, but a row needs both its pictures, the one for the floor and the
      // other one.
      EXPECT_TRUE(clothes->Find(picture) || accessories->Find(picture)) << picture;
    }
  }
}

TEST(RigContent, LoopsEndInThePoseTheyStartIn) {
  using namespace CharaAnimType;
  const SkeletonDataPtr rig = Rig();
  std::vector<std::string> loops = {moren, moren2, draged, sitdown, legSitdown, sleep, walk_ren, prepare4Eat};
  // Animations with these two prefixes are picked up from the rig itself, so a new one is checked
  // without being listed.
  for (const Animation& animation : rig->Animations()) {
    if (animation.name.starts_with("biaoqing/") || animation.name.starts_with("xuqiu/"))
      loops.push_back(animation.name);
  }
  for (const std::string& name : loops) {
    const Animation* loop = rig->FindAnimation(name);
    // An assertion, since the next line follows the pointer. It ends the test at the first missing
    // loop.
    ASSERT_TRUE(loop) << name;
    for (const Animation::Curve& curve : loop->curves) {
      // Discrete channels switch from value to value instead of gliding, so their ends need not
      // meet.
      if (IsDiscrete(curve.channel)) continue;
      // One array holds the keys of all curves, and a curve is the stretch of keyCount keys from
      // firstKey. Taking front and back needs at least one key.
      const std::span keys(loop->keys.data() + curve.firstKey, curve.keyCount);
      // A start of 12 with an end of 12.008 passes; an end of 12.02 would show as a jump at each
      // repeat.
      EXPECT_NEAR(keys.front().value, keys.back().value, 0.01f) << name;
    }
  }
}

}  // namespace
}  // namespace tt
