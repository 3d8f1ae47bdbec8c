#include "game/design/check_design_icons.h"

#include "engine/render/pixels.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/menus/profile.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class DesignIcons : public WholeGame {
 protected:
  static size_t Checkers() { return SpawnManager::GetAllUsingEntity<Se_CheckDesignFurnPreImg>().size(); }
  static OrderedMap<int, PaintFurnSaveData>& Designs() {
    return UploadDataModule::Instance().playSaveData().designFurnSaveData;
  }
  static std::optional<std::string> Icon(int key) { return DataFolder::Get().Read(UI_DesignFurn::IconFileOf(key)); }
  /// Steps until the last checker is gone, counting the frames; with `isTouchable`, fails if the hub ever stops
  /// hearing touches meanwhile.
  static int FramesUntilTheCheckersAreGone(bool isTouchable = false) {
    int frames = 0;
    for (; Checkers() > 0 && frames < 600; ++frames) {
      if (isTouchable) EXPECT_TRUE(IsTouchOn()) << "frame " << frames;
      StepFrames(1);
    }
    EXPECT_EQ(Checkers(), 0u);
    return frames;
  }
  /// Comes back to the hub from elsewhere, its first tour long over, and stops as soon as its checker has begun.
  static void EnterTheHub() {
    Go(RoomNameType::SCRoomTest);
    DontDestory::Instance().isHadShowSelect = true;
    ASSERT_TRUE(DontDestory::LoadScene(RoomNameType::SelectRoom, false));
    StepUntil([] { return Checkers() > 0; });
  }
};

TEST_F(DesignIcons, OnlyTheMissingIconIsDrawnAndItIsAPictureOfThePiece) {
  constexpr int kHasIcon = 3, kLacksIcon = 5;
  const std::string kept = "a picture of the design as the designer left it";
  Designs()[kHasIcon] = {DesignFurnType::sofa, {}};
  Designs()[kLacksIcon] = {DesignFurnType::bed, {{0, PaintType::color, 1}}};
  ASSERT_TRUE(DataFolder::Get().Write(UI_DesignFurn::IconFileOf(kHasIcon), kept));

  EnterTheHub();
  EXPECT_GT(FramesUntilTheCheckersAreGone(), 3);
  Settle();
  EXPECT_TRUE(IsTouchOn());

  EXPECT_EQ(Icon(kHasIcon), kept);
  ASSERT_TRUE(Icon(kLacksIcon));
  const std::optional<Pixels> icon = DecodePng(*Icon(kLacksIcon));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 256);
  // The piece fills a good part of its icon, and the rest is clear.
  size_t drawn = 0;
  for (const Rgba& pixel : icon->data) drawn += pixel.a > 0;
  EXPECT_GT(drawn, icon->data.size() / 10);
  EXPECT_LT(drawn, icon->data.size());
  // Neither the piece nor the icon maker stays behind in the hub.
  EXPECT_EQ(MyGlobal::activeRoom_Tf()->FindDeep("createIcon"), nullptr);
  EXPECT_TRUE(SpawnManager::GetAllUsingEntity<UI_DF_FurnItem>().empty());
  // The next bed of the catalogue wears its own colours, not the design's.
  const Ref<Node> bed = SpawnManager::CreateObject_Temp(UI_DesignFurn::UiTemplateOf(DesignFurnType::bed)).obj;
  ASSERT_TRUE(bed);
  for (const Ref<SpriteRenderer>& part : bed->GetAllBelow<SpriteRenderer>(Search::All)) {
    EXPECT_EQ(part->color, Color::White());
  }

  // Lost again, it is drawn again, and the hub plays on meanwhile.
  DataFolder::Get().Remove(UI_DesignFurn::IconFileOf(kLacksIcon));
  Se_CheckDesignFurnPreImg::DoCheck();
  FramesUntilTheCheckersAreGone(true);
  EXPECT_TRUE(Icon(kLacksIcon));
  EXPECT_EQ(Icon(kHasIcon), kept);
}

TEST_F(DesignIcons, WithEveryIconPresentTheCheckerSpawnsNothingAndGoesAtOnce) {
  for (const int key : {1, 2}) {
    Designs()[key] = {DesignFurnType::chair, {}};
    ASSERT_TRUE(DataFolder::Get().Write(UI_DesignFurn::IconFileOf(key), "icon"));
  }
  Go(RoomNameType::SelectRoom, false);
  Settle();
  Se_CheckDesignFurnPreImg::DoCheck();
  EXPECT_LE(FramesUntilTheCheckersAreGone(), 1);
  EXPECT_TRUE(SpawnManager::GetAllUsingEntity<UI_DF_FurnItem>().empty());
  for (const int key : {1, 2}) EXPECT_EQ(Icon(key), "icon");
}

}  // namespace
}  // namespace tt
