/*
 * Covers the folded picture cut from a garment, garments painted by the player, the rack that
 * shows one garment, and skins that do not exist. The strip is tested on bare pixels; the rest
 * runs in the dress-up store of the whole game, with a rack found in the room and garments spawned
 * there. Destroyed garments are noticed through Ref, which turns false, after a frame has been
 * stepped.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/touch/my_global.h"
#include "game/wardrobe/floor_clothes.h"
#include "game/wardrobe/racks.h"
#include "support/whole_game.h"

namespace tt {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
const std::string kDesign = "tuseyifu/tuseyi1_7";

TEST(FoldedStrip, IsTheMiddleOfThePictureAtTheHeightOfAPile) {
  // Scaled to 200 by 132, the strip starts at column 42, which was column 84.
  Pixels wide(400, 264);
  // The second mark is the opposite corner: (42 + 115) * 2 = 314 across and 131 * 2 = 262 down.
  wide.At(84, 0) = wide.At(314, 262) = kRed;
  const Pixels strip = FoldedStripOf(wide);
  ASSERT_EQ(Vec2(strip.width, strip.height), Vec2(116, 132));
  EXPECT_EQ(strip.At(0, 0), kRed);
  EXPECT_EQ(strip.At(115, 131), kRed);

  // A picture 20 wide is centred in 116, with 48 empty columns on each side. It fills columns 48
  // to 67, so column 58 is red and column 0 clear.
  const Pixels narrow = FoldedStripOf(Pixels(20, 132, kRed));
  EXPECT_EQ(narrow.At(0, 0), Rgba());
  EXPECT_EQ(narrow.At(58, 0), kRed);
}

// Knows a single design by name; any other painted skin counts as deleted.
class OneDesign : public Object, public IDiyClothes {
 public:
  bool HasDiyClothes(std::string_view name) const override { return name == kDesign; }
  DIYClothData Get(std::string_view name) override { return {std::string(name), picture, picture}; }
  std::optional<Skin> GetSkin(std::string_view, const SkeletonData&) override { return {}; }

  // Kept as a member so that a test can check that the rack shows this very sprite.
  SpritePtr picture = Sprite::Create(Texture::Create(Pixels(140, 160, kRed)));
};

class Wardrobe : public WholeGame {
 protected:
  Wardrobe() {
    // The room must be entered first, since the rack is looked up inside it.
    Go(ByName<RoomNameType>("DressupStore"));
    rack = MyGlobal::activeRoom_Tf()->GetBelow<WardrobeClothes_CharaLike>();
  }

  static Ref<FloorClothes> Garment(std::string skin) {
    const auto garment =
        SpawnManager::CreateObject(MyConst::floorClothesId, MyGlobal::activeRoom_Tf(), Vec3(0)).Get<FloorClothes>();
    garment->SetClothes(std::move(skin));
    return garment;
  }

  Ref<WardrobeClothes_CharaLike> rack;
};

TEST_F(Wardrobe, APaintedGarmentLastsAsLongAsItsDesign) {
  OneDesign designs;
  // Set before the garments are made, so that their designs can be looked up.
  MakeCharaDontDestroy::diyClothes = designs;
  const Ref<FloorClothes> painted = Garment(kDesign), unknown = Garment("tuseyifu/tuseyi1_8");
  rack->ChangeClothes(kDesign);
  StepFrames(1);
  EXPECT_FALSE(unknown);
  EXPECT_EQ(painted->partType, ClothesPartType::suit);
  EXPECT_EQ(rack->node().Child("clothes").Require<SpriteRenderer>().sprite, designs.picture);

  // Deleting the design must remove the loose garment and clear the rack that shows it.
  EventManager::Send(EventID::deleteDiyClothesCallBack, kDesign);
  StepFrames(1);
  EXPECT_FALSE(painted);
  EXPECT_EQ(rack->skinName, "");
}

TEST_F(Wardrobe, HangingAGarmentSparesWhatWasPiledOnIt) {
  const Ref<FloorClothes> under = Garment("lianyi/LY1"), over = Garment("lianyi/LY2");
  // Piled on first, so that hanging the lower garment has something to spare.
  under->stackClothesVessel->InVessel(*over);
  rack->yijiaVessel->InVessel(*under);
  StepFrames(60);
  EXPECT_EQ(rack->skinName, "lianyi/LY1");
  EXPECT_TRUE(over->IsLive());
  EXPECT_EQ(over->skinName, "lianyi/LY2");
}

TEST_F(Wardrobe, AnUnknownSkinIsReportedAndSkipped) {
  const Ref<FloorClothes> garment = Garment("lianyi/LY1");
  {
    // Its block ends the expectation before the next one, for a different message, begins.
    const ExpectedError noPicture("图集里没这个衣服");
    garment->SetClothes("lianyi/none");
  }
  // A failed change keeps the previous skin.
  EXPECT_EQ(garment->skinName, "lianyi/LY1");

  const ExpectedError noRow("没这个衣服配置表数据：lianyi/none");
  rack->ChangeClothes("lianyi/none");
  EXPECT_TRUE(rack->yijiaVessel->isEmpty());
}

}  // namespace
}  // namespace tt
