/*
 * Puts face masks on heads in the BeautyStore room of the whole game and checks when one opens and
 * when taking it off uses it up. A mask's state is read from outside: the titles it may go on, its
 * collider's size, its parent vessel and the skin in the character's make-up data. A spent mask
 * shows as one more entity with the used-sheet id, so a test counts those before and after and
 * compares the two. Frames are run in between, since the swap for a sheet is looked for only after
 * them.
 */
#include "game/props/beauty/face_mask.h"

#include "engine/physics/collider.h"
#include "game/characters/baby.h"
#include "game/characters/baby_slots.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

constexpr int kCucumberMask = 28920, kHeartMask = 28921, kBaby = 1052;

class FaceMask : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("BeautyStore")); }

  static Character& Stylist() { return *MyGlobal::activeRoom_Tf()->FindDeep("npc_stylist")->Get<Character>(); }
  static CharaTouVessel& HeadOf(Node& owner) { return *owner.GetBelow<CharaTouVessel>(Search::All); }
  static TevToushiMianmo& Mask(int id = kCucumberMask) {
    return *SpawnManager::CreateObject(id, MyGlobal::activeRoom_Tf(), Vec3(0, -4, 0)).Get<TevToushiMianmo>();
  }
  static int UsedSheets() {
    int count = 0;
    for (const Ref<IEntityBase>& entity : SpawnManager::GetAllUsingEntity())
      count += entity->saveEntity().id().baseId == TevToushiMianmo::kUsedMaskId;
    return count;
  }
  static bool MayGoOnHead(const Goods& goods) { return Contains(goods.hitCharaTitles, _MyTitleEnum::characters_Tou); }
};

TEST_F(FaceMask, ATapOpensAFoldedMaskOnceAndLetsItOntoAHead) {
  TevToushiMianmo& mask = Mask();
  StepFrames(1);
  EXPECT_FALSE(MayGoOnHead(mask));
  // Copied before the tap, because the collider's bounds are read afresh after it.
  const Vec2 foldedSize = mask.this_Coll2D()->Bounds().Size();
  mask.TouchClick();
  EXPECT_TRUE(mask.IsUnfolded());
  EXPECT_TRUE(MayGoOnHead(mask));
  EXPECT_GT(mask.this_Coll2D()->Bounds().Size().x, foldedSize.x) << "the sheet is wider than its fold";
  mask.TouchClick();
  // A second tap must not list the head again. MayGoOnHead could not tell one entry from two, so
  // the entries are counted.
  EXPECT_EQ(std::ranges::count(mask.hitCharaTitles, _MyTitleEnum::characters_Tou), 1);
}

// The rule in the table is that a mask is spent if it is opened or if the owner is a baby, which
// leaves only the folded one on the stylist to survive.
TEST_F(FaceMask, TakenOffAGrownHeadOnlyAnOpenedMaskIsSpentAndOffABabysAnyIs) {
  Ho_Baby& baby = *SpawnManager::CreateObject(kBaby, MyGlobal::activeRoom_Tf(), Vec3(6, -4, 0)).Get<Ho_Baby>();
  StepFrames(2);
  const struct {
    const char* what;
    Node* owner;
    bool opened, spent;
  } cases[] = {
      {"a folded mask that a save put on her", &Stylist().node(), false, false},
      {"an opened mask on her", &Stylist().node(), true, true},
      {"a folded mask on a baby", &baby.node(), false, true},
      {"an opened mask on a baby", &baby.node(), true, true},
  };
  for (const auto& [what, owner, opened, spent] : cases) {
    // Held by a weak handle: a spent mask is gone once the frames have run, and must not be read then.
    const Ref<TevToushiMianmo> mask = Mask();
    StepFrames(1);
    CharaTouVessel& head = HeadOf(*owner);
    if (opened) mask->TouchClick();
    // InitInVessel seats even a folded mask, as loading a save would, though a folded one does not
    // have the head among its titles.
    head.InitInVessel(*mask);
    ASSERT_EQ(mask->parentVessel.get(), &head) << what;
    // Counted anew for each case, as sheets from earlier cases may still be in the room.
    const int sheets = UsedSheets();
    head.OutVessel(*mask);
    StepFrames(2);
    EXPECT_EQ(UsedSheets(), sheets + (spent ? 1 : 0)) << what;
    EXPECT_EQ(mask && mask->IsLive(), !spent) << what;
    if (!mask) continue;
    EXPECT_NE(mask->parentVessel.get(), &head) << what;
    // Clears the surviving mask away before the next case spawns another at the same spot.
    mask->InTrash();
  }
}

TEST_F(FaceMask, AnOpenedMaskPutOnOverAnotherSwapsTheFaceAndDropsTheFirstAsAUsedSheet) {
  Character& stylist = Stylist();
  CharaTouVessel& head = HeadOf(stylist.node());
  // The first by a weak handle, since it is spent and gone once the frames have run.
  const Ref<TevToushiMianmo> first = Mask(kCucumberMask);
  // A plain reference will do here, as this mask is still on the head at the end.
  TevToushiMianmo& second = Mask(kHeartMask);
  StepFrames(1);
  first->TouchClick();
  second.TouchClick();
  head.InVessel(*first);
  EXPECT_EQ(stylist.CurMakeData.SkinOf(ClothesPartType::mianmo), "mianmo/mianmo1");
  const int sheets = UsedSheets();
  // Nothing takes the first mask off beforehand: the occupied head itself has to let go of it.
  head.InVessel(second);
  StepSeconds(1);
  EXPECT_EQ(stylist.CurMakeData.SkinOf(ClothesPartType::mianmo), "mianmo/mianmo2");
  EXPECT_EQ(second.parentVessel.get(), &head);
  EXPECT_FALSE(first && first->IsLive());
  EXPECT_EQ(UsedSheets(), sheets + 1);
}

}  // namespace
}  // namespace tt
