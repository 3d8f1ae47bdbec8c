/*
 * Gives make-up sticks to a kitten character and to a baby, and checks the colour that ends up on
 * the face. The kitten takes the stick in her hand and paints over many frames, so the test polls
 * until the picture and her record are both there, then looks for the saved file. The baby is
 * tinted within the call and the stick falls beside it. The fixture runs the whole game, so
 * characters and data must be taken down in order.
 */
#include "game/wardrobe/makeup.h"

#include "engine/render/pixels.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "game/characters/baby.h"
#include "game/characters/character_make_data_binder.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/roles_switcher.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using Part = CharacterPartType;

/// Some of the wardrobe's make-up, and what each paints on a face.
struct Stick {
  int id;
  std::string_view name;
  // The key under which her record keeps the result, which the test waits for.
  Part recorded;
  /// A picture of her face that it paints, and the colour of its key in the part's palette.
  std::string_view picture;
  std::string_view color;
};

constexpr Stick kSticks[] = {{1580, "redLipstick", Part::Mouth, "zui01_2", "#FF3B5C"},
                             {1584, "blusher", Part::Blush, "saihong", "#FF9DAE"},
                             {1586, "goldShadow", Part::Eyeshadow, "yanying", "#FFCB5C"},
                             {1589, "browPencil", Part::Eyebrow, "mei01_1", "#6A6080"}};

/// Her own kitten and a baby stand in the test place.
class FaceMakeup : public WholeGame {
 protected:
  static constexpr int kBaby = 1180;

  FaceMakeup() {
    Go(RoomNameType::SCRoomTest);
    // The character must be dropped into the room before the roster can hand her out below.
    RolesSwitcher::DropOrc({1});
    kitten = OrcRoster::GetOrc(1);
    kitten->SetAsSelected();
    StepSeconds(1);
  }
  ~FaceMakeup() override {
    // She reads her record until she is gone, and the game's last save still steps the world.
    SpawnManager::MyDestory(Ref<IEntityBase>(kitten.get()), true);
    // Lets the destruction finish before the data she reads is unloaded.
    StepFrames(1);
    CharacterData::Unload();
  }

  // The id must belong to a make-up item, as the result is dereferenced unchecked.
  static Ho_Makeup& Spawn(int id, Vec3 at) {
    return *SpawnManager::CreateObject(id, MyGlobal::activeRoom_Tf(), at).Get<Ho_Makeup>();
  }
  static CharaTouVessel& HeadOf(Component& owner) { return *owner.node().GetBelow<CharaTouVessel>(); }
  /// The colour of the most opaque pixel of the picture that the slot shows, when it is one that was painted.
  std::optional<Color> Painted(std::string_view slot) const {
    const AttachmentPtr& shown = kitten->skAnim->GetSlot(slot).Shown();
    // An atlas page is the stock picture shared with other art; a painted one has a texture of its
    // own.
    if (!shown || !shown->sprite || shown->sprite->tiles.front().texture->IsPage()) return {};
    const Pixels pixels = shown->sprite->tiles.front().texture->Read();
    // Soft edges make most pixels poor samples, so the most opaque one stands for the colour.
    const Rgba best = *std::ranges::max_element(pixels.data, {}, &Rgba::a);
    if (best.a == 0) return {};
    // Colour is stored multiplied by alpha, so dividing restores it: a red of 100 at alpha 200
    // gives 0.5. The check above rules out a division by zero.
    return Color(best.r / float(best.a), best.g / float(best.a), best.b / float(best.a), 1);
  }

  Ref<Orc> kitten;
};

TEST_F(FaceMakeup, HerOwnCharacterTakesEachStickInHandAndWearsWhatItPaints) {
  for (const Stick& stick : kSticks) {
    SCOPED_TRACE(stick.name);
    Ho_Makeup& goods = Spawn(stick.id, kitten->pos() + Vec3(1, 0, 0));
    StepFrames(2);
    // Offered to the head, but it must end up in a hand.
    HeadOf(*kitten).InVessel(goods);
    EXPECT_TRUE(goods.parentVessel.Is<CharaHandVessel>()) << "it is worn on her head";
    const auto isPainted = [&] { return Painted(stick.picture).has_value(); };
    // The brows are left out of this check before painting.
    if (stick.recorded != Part::Eyebrow) EXPECT_FALSE(isPainted());
    // Picture and record need not arrive in the same frame, so both are awaited, for at most 600
    // frames.
    for (int frame = 0;
         frame < 600 && !(isPainted() && kitten->dataSource().makeData.makeupDict.contains(stick.recorded)); ++frame) {
      StepFrames(1);
    }
    // Stops here on failure, because the lines below dereference the colour.
    ASSERT_TRUE(Painted(stick.picture)) << "nothing was painted";
    EXPECT_NEAR(Painted(stick.picture)->r, Color::FromHex(stick.color)->r, 0.02f);
    EXPECT_NEAR(Painted(stick.picture)->b, Color::FromHex(stick.color)->b, 0.02f);
    EXPECT_TRUE(DataFolder::Get().Exists(
        CharacterMakeDataBinder::MakeupFile(1, kitten->skAnim->GetSlot(stick.picture).Shown()->name)));
    // Removes the stick and waits, so that the next one starts with a free hand.
    SpawnManager::MyDestory(Ref<IEntityBase>(&goods), true);
    StepSeconds(3);
  }
}

TEST_F(FaceMakeup, ABabysFaceTakesTheColourAtOnceAndTheStickDropsBesideIt) {
  Ho_Baby& baby =
      *SpawnManager::CreateObject(kBaby, MyGlobal::activeRoom_Tf(), kitten->pos() + Vec3(3, 0, 0)).Get<Ho_Baby>();
  StepSeconds(1);
  // White means untinted, which proves that a later tint comes from the stick.
  for (const char* slot : {"zui", "cheeks"}) EXPECT_EQ(baby.skAnim->GetSlot(slot).TintTop(), Color::White()) << slot;
  const struct {
    int id;
    std::string_view slot;
    std::string_view color;
    // False for the eye shadow, which has no slot to check here but must still drop like the
    // others.
    bool isColoured;
  } cases[] = {{1580, "zui", "#FF3B5C", true},
               {1584, "cheeks", "#FF9DAE", true},
               {1589, "mei1_1", "#6A6080", true},
               {1586, "", "", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    Ho_Makeup& goods = Spawn(each.id, baby.pos() + Vec3(1, 0, 0));
    StepFrames(2);
    HeadOf(baby).InVessel(goods);
    // No frame is stepped since InVessel, so the tint has to be set within that call.
    if (each.isColoured) EXPECT_EQ(baby.skAnim->GetSlot(each.slot).TintTop(), *Color::FromHex(each.color));
    StepSeconds(1.5f);
    EXPECT_NE(goods.parentVessel.get(), &HeadOf(baby)) << "it is worn on her head";
    EXPECT_FALSE(goods.node().GetAbove<Ho_Baby>()) << "it is in her hand, not at her feet";
    EXPECT_NEAR(goods.pos().x, baby.pos().x, 1.5f);
  }
}

}  // namespace
}  // namespace tt
