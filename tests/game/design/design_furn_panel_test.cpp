/*
 * Runs the furniture designer inside the whole game, from choosing a kind through painting to
 * leaving or confirming. Painting changes a working design held by the panel, and only confirming
 * writes it to the play save data, under the key in DFKey, which then moves on by one.
 * justDesign_DFKey carries that key from the confirm until the board has taken it, and is -1
 * otherwise.
 */
#include <gtest/gtest.h>

#include "engine/render/pixels.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/design/design_furn.h"
#include "game/design/design_furn_pages.h"
#include "game/menus/profile.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class FurnDesigner : public WholeGame {
 protected:
  // Throws rather than asserts, because gtest's ASSERT macros return without a value and so cannot
  // be used in a function that returns a reference.
  static UI_DesignFurn& Open() {
    GameUI::ShowUI(UIPanelEnum::UI_DesignFurn);
    StepFrames(2);
    if (!UI_DesignFurn::instance) throw std::runtime_error("no designer");
    return *UI_DesignFurn::instance;
  }
  static void Click(Node& within, std::string_view button) {
    FindChild(within, std::string(button))->Require<Button>().Click();
    StepFrames(1);
  }
  static PlaySaveData& Play() { return UploadDataModule::Instance().playSaveData(); }
};

TEST_F(FurnDesigner, PaintingANewDesignLeavesThePiecesDefaultAndBackAsksBeforeItIsLost) {
  Go(RoomNameType::SelectRoom, false);
  UI_DesignFurn& designer = Open();
  EXPECT_FALSE(IsTouchOn());
  designer.OpenPaint(DesignFurnType::sofa);
  StepFrames(1);
  ASSERT_TRUE(designer.paintFurn->furnItem_ui);
  // A copy, not a reference: the preview piece that owns the default is gone by the time the sizes
  // are compared further down.
  const PaintFurnSaveData byDefault = designer.paintFurn->furnItem_ui->defPaintFurnSaveData();
  // The page's own first choice is no painting of hers.
  EXPECT_EQ(designer.paintFurn->nowSele_partIndex, 0);
  EXPECT_EQ(designer.paintFurn->nowSele_paintType, PaintType::color);
  EXPECT_FALSE(designer.paintFurn->needChooseDefCol);
  EXPECT_FALSE(designer.IsConfirmShown());

  designer.paintFurn->_3colPanel->ChooseBtnItem(3, false);
  EXPECT_TRUE(designer.IsConfirmShown());
  EXPECT_EQ(FindPart(designer.paintFurnSaveData, 0)->tintageId, 3);
  // The choice must land in the working design only. Were the two sharing their part entries, the
  // default would read 3 here and the next sofa would start out painted.
  EXPECT_EQ(FindPart(designer.paintFurn->furnItem_ui->defPaintFurnSaveData(), 0)->tintageId, 0);

  // Back asks first; cancelling keeps the painting.
  Click(designer.node(), "backBtn");
  StepSeconds(0.4);
  ASSERT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_AlertPanel));
  // The alert was opened last, so it is at the back of the list of shown panels; the designer
  // itself is still open beneath it.
  Click(GameUI::uiIns_List().back()->node(), "cancel");
  StepSeconds(0.4);
  EXPECT_EQ(FindPart(designer.paintFurnSaveData, 0)->tintageId, 3);
  EXPECT_TRUE(designer.paintFurn->node().ActiveSelf());

  Click(designer.node(), "backBtn");
  StepSeconds(0.4);
  Click(GameUI::uiIns_List().back()->node(), "ok");
  StepSeconds(0.4);
  EXPECT_TRUE(designer.chooseFurn->node().ActiveSelf());
  EXPECT_FALSE(designer.paintFurn->node().ActiveSelf());
  EXPECT_FALSE(designer.paintFurn->furnItem_ui);
  EXPECT_FALSE(designer.IsConfirmShown());
  // Accepting the loss stores nothing, so no key is used up either.
  EXPECT_TRUE(Play().designFurnSaveData.empty());

  // A sofa begun again starts from the default, not from what was painted.
  designer.OpenPaint(DesignFurnType::sofa);
  StepFrames(1);
  EXPECT_EQ(designer.paintFurnSaveData.partDatas.size(), byDefault.partDatas.size());
  EXPECT_EQ(FindPart(designer.paintFurnSaveData, 0)->tintageId, 0);
  EXPECT_FALSE(designer.IsConfirmShown());

  // On the choosing page, back closes at once.
  Click(designer.node(), "backBtn");
  StepSeconds(0.4);
  // Back from the painting page asks even when nothing has been painted, so this answer is needed
  // to reach the choosing page.
  Click(GameUI::uiIns_List().back()->node(), "ok");
  StepSeconds(0.4);
  Click(designer.node(), "backBtn");
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_AlertPanel));
  EXPECT_FALSE(UI_DesignFurn::instance);
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(FurnDesigner, ConfirmingAtHomeStoresTheDesignUnderTheNextKeyWithItsIconAndOpensTheBoard) {
  Go(RoomNameType::Furn_Home);
  // Starts from a key other than zero, to show that the design goes under the counter's value and
  // not under the number of designs stored, which would give 0.
  Play().DFKey = 7;
  UI_DesignFurn& designer = Open();
  designer.OpenPaint(DesignFurnType::chair);
  StepFrames(1);
  designer.paintFurn->_3colPanel->ChooseBtnItem(5, false);
  // Copied now, because the designer is destroyed while the game steps on, and the reference to it
  // must not be used after that.
  const PaintFurnSaveData painted = designer.paintFurnSaveData;
  Click(designer.node(), "confirmBtn");
  EXPECT_EQ(UI_DesignFurn::justDesign_DFKey, 7);
  // Waits for both ends of the handover: the panel has gone, and the pending key has been cleared
  // back to -1.
  StepUntil([] { return !UI_DesignFurn::instance && UI_DesignFurn::justDesign_DFKey == -1; });
  Settle();

  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::Furn_Home);
  EXPECT_EQ(Play().DFKey, 8);
  const PaintFurnSaveData* stored = Play().designFurnSaveData.Find(7);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->furnType, DesignFurnType::chair);
  EXPECT_EQ(FindPart(*stored, 0)->tintageId, FindPart(painted, 0)->tintageId);
  const std::optional<std::string> icon = DataFolder::Get().Read(UI_DesignFurn::IconFileOf(7));
  ASSERT_TRUE(icon);
  const std::optional<Pixels> picture = DecodePng(*icon);
  ASSERT_TRUE(picture);
  size_t drawn = 0;
  // Counts the pixels that are not fully transparent. An icon captured before the piece was drawn
  // would decode well but stay near zero, so more than a tenth must be covered.
  for (const Rgba& pixel : picture->data) drawn += pixel.a > 0;
  EXPECT_GT(drawn, picture->data.size() / 10);
  EXPECT_TRUE(IsTouchOn());
  // Nothing of the designer stays behind.
  EXPECT_TRUE(SpawnManager::GetAllUsingEntity<UI_DF_FurnItem>().empty());
}

TEST_F(FurnDesigner, AFirstDesignMadeInTheHubIsKeptAndTheBoardOpensOnceHerHomeHasLoaded) {
  Go(RoomNameType::SelectRoom, false);
  UI_DesignFurn& designer = Open();
  designer.OpenPaint(DesignFurnType::bed);
  StepFrames(1);
  designer.paintFurn->_3colPanel->ChooseBtnItem(2, false);
  Click(designer.node(), "confirmBtn");
  // The first design gets key 0, which is why "nothing pending" is -1. The wait spans the change
  // of room, since she confirmed in the hub and the board is in her home.
  StepUntil([] { return UI_DesignFurn::justDesign_DFKey == -1; });
  Settle();

  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::Furn_Home);
  // Leaving her home leads to the hub, and then to the title place.
  EXPECT_EQ(DontDestory::Instance().roomNameLayer,
            (std::vector<RoomNameType>{RoomNameType::StartRoom, RoomNameType::SelectRoom}));
  ASSERT_TRUE(Play().designFurnSaveData.Find(0));
  EXPECT_EQ(Play().DFKey, 1);
  EXPECT_TRUE(UI_DF_CreateIcon::GetFurnIcon(0));
  EXPECT_TRUE(IsTouchOn());
  // The board's handler went with its one use: the next overlay plays no effect, and input stays on.
  Go(RoomNameType::SelectRoom, false);
  EXPECT_TRUE(IsTouchOn());
  EXPECT_EQ(UI_DesignFurn::justDesign_DFKey, -1);
}

}  // namespace
}  // namespace tt
