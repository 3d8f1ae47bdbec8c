/*
 * Tests where finished designs turn up again: the board's tab that lists them, and the room piece
 * that wears one. The tab mirrors the designs in the play save data and catches up when
 * updateDesignedFurnView is sent, so a test edits the map first and then sends the event.
 * Placeholder cards fill up the list behind the designs. The room piece takes its design from a
 * field and repaints only when UpdateFurn is called.
 */
#include "game/design/furn_in_rooms/designs_tab.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/board/board.h"
#include "game/design/design_furn.h"
#include "game/design/furn_in_rooms/df_furniture.h"
#include "game/menus/profile.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class DesignsTab : public WholeGame {
 protected:
  static OrderedMap<int, PaintFurnSaveData>& Designs() {
    return UploadDataModule::Instance().playSaveData().designFurnSaveData;
  }
  // Gives entries to parts 0 and 1 only, though a sofa has four parts; that is enough for a list
  // entry.
  static PaintFurnSaveData Sofa(int tintageId) {
    return {DesignFurnType::sofa, {{0, PaintType::color, tintageId}, {1, PaintType::color, tintageId}}};
  }
  /// Her home with the board open on the designs' tab.
  static Ref<BanFurnContent_designFurn> OpenTab() {
    Go(RoomNameType::Furn_Home);
    const Ref<Banshi_Furniture> board = Banshi_Furniture::Instance();
    board->OpenFuniture();
    board->onSwitchTitle(FurnTitleType::designFurn);
    StepFrames(3);
    const Ref<Banshi_Furniture_Content> content = board->ContentOf(FurnTitleType::designFurn);
    return content ? content->node().Get<BanFurnContent_designFurn>() : nullptr;
  }
  static std::vector<int> KeysShown(const BanFurnContent_designFurn& tab) {
    std::vector<int> keys;
    for (const auto& item : tab.furnItems()) keys.push_back(item->DFKey);
    return keys;
  }
};

TEST(DesignsTabCards, FillTheFirstRowsWhileFewAndNoneAtTheMost) {
  // Up to five designs, the cards make the total six: 4 designs and 2 cards. From 6 to 19 one card
  // remains, and at 20 or beyond there is none, without the count going negative at 25.
  const std::vector<std::pair<size_t, int>> cases{{0, 6}, {1, 5}, {4, 2}, {5, 1}, {6, 1}, {19, 1}, {20, 0}, {25, 0}};
  for (const auto& [designs, cards] : cases) EXPECT_EQ(PlaceholdersFor(designs), cards) << designs << " designs";
}

TEST_F(DesignsTab, FollowsHerListAndKeepsTheCardsAfterTheDesigns) {
  const Ref<BanFurnContent_designFurn> tab = OpenTab();
  ASSERT_TRUE(tab);
  EXPECT_TRUE(tab->furnItems().empty());
  EXPECT_EQ(tab->PlaceholderCount(), 6u);

  for (int key : {0, 1, 2, 3}) Designs()[key] = Sofa(key);
  EventManager::Send(EventID::updateDesignedFurnView);
  // No frame passes between the event and this check: the tab must rebuild its list while the
  // event is being sent.
  EXPECT_EQ(KeysShown(*tab), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(tab->PlaceholderCount(), 2u);
  // In the list's layout the designs come first, then the cards.
  std::vector<bool> isDesign;
  // Looks at the real order of the sibling nodes, since the tab's own list says nothing about
  // where the cards sit. Hidden cells take no place in the layout and are skipped.
  for (const Node* cell : tab->furnItems().front()->node().Parent()->Children()) {
    if (cell->ActiveSelf()) isDesign.push_back(static_cast<bool>(cell->Get<BanFurnItem_designFurn>()));
  }
  EXPECT_EQ(isDesign, (std::vector<bool>{true, true, true, true, false, false}));

  // A design deleted from the middle: the ones after it move up, and the first keeps its entry as it was.
  const Ref<BanFurnItem_designFurn> first = tab->furnItems().front();
  Designs().erase(1);
  EventManager::Send(EventID::updateDesignedFurnView);
  EXPECT_EQ(KeysShown(*tab), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(tab->furnItems().front(), first);
  EXPECT_EQ(tab->PlaceholderCount(), 3u);

  // Three designs are left, so this adds seventeen, with keys 10 to 26. Starting at 10 avoids the
  // keys in use, as writing to one of those would not make the map grow.
  for (int key = 10; Designs().size() < kMaxFurnDesigns; ++key) Designs()[key] = Sofa(1);
  EventManager::Send(EventID::updateDesignedFurnView);
  EXPECT_EQ(tab->furnItems().size(), kMaxFurnDesigns);
  EXPECT_EQ(tab->PlaceholderCount(), 0u);
  // Full: the design button stays, greyed and still.
  ASSERT_TRUE(tab->designBtn);
  EXPECT_TRUE(tab->designBtn->node().ActiveInHierarchy());
  EXPECT_LT(tab->designBtn->node().Get<Image>()->color.r, 1);
  EXPECT_EQ(tab->designBtn->node().LocalScale(), Vec3(1));

  // Tapped then, it asks, and a yes deletes the newest design rather than open the designer.
  const int newest = std::prev(Designs().end())->first;
  tab->designBtn->Click();
  StepSeconds(0.4);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_DesignFurn));
  ASSERT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_AlertPanel));
  GameUI::uiIns_List().back()->node().FindDeep("ok")->Require<Button>().Click();
  EXPECT_FALSE(Designs().contains(newest));
  // One deletion brings the count to 19, where the single card comes back. Again no frame is
  // stepped, so the tab must have followed within the click.
  EXPECT_EQ(tab->furnItems().size(), kMaxFurnDesigns - 1);
  EXPECT_EQ(tab->PlaceholderCount(), 1u);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_DesignFurn));
}

class DesignedRoomPiece : public WholeGame {
 protected:
  // Null if the object cannot be created or holds no DF_Furniture at or below its root. Setting
  // the design does not paint by itself; UpdateFurn has to follow.
  static Ref<DF_Furniture> MakeSofa(const PaintFurnSaveData& design) {
    const Ref<Node> made = SpawnManager::CreateObject_Temp(RoomPieceOf(DesignFurnType::sofa), {}, {}, {}).obj;
    const Ref<DF_Furniture> piece = made ? made->GetBelow<DF_Furniture>(Search::All) : nullptr;
    if (!piece) return nullptr;
    piece->paintFurnSaveData = design;
    piece->UpdateFurn();
    return piece;
  }
  static const FurnPartImg& Part(DF_Furniture& piece, int8_t index) {
    for (const FurnPartImg& part : piece.furnPartList()) {
      if (part.partIndex == index) return part;
    }
    throw std::runtime_error("no such part");
  }
};

TEST_F(DesignedRoomPiece, PaintsEachPartItCanAndLeavesTheOthersUnpainted) {
  const DF_TintageCM* pink = UI_DesignFurn::TintageOf(1);
  // The three colours are read by index below, for main image, shadow and outline, so a shorter
  // list must stop the test here.
  ASSERT_TRUE(pink && pink->colorList.size() >= 3);
  const Ref<DF_Furniture> piece = MakeSofa(
      {DesignFurnType::sofa,
       {{0, PaintType::color, 1}, {1, PaintType::color, 1}, {2, PaintType::color, 1}, {3, PaintType::color, 1}}});
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->furnPartList().size(), 4u);
  EXPECT_EQ(Part(*piece, 2).mainImg->color, pink->colorList[0]);
  EXPECT_EQ(Part(*piece, 2).shadowImg->color, pink->colorList[1]);
  EXPECT_EQ(Part(*piece, 2).lineImg->color, pink->colorList[2]);

  // Painted again from a design that names a colouring nobody has for one part and leaves out another: those two go
  // back to their own look rather than keep the pink.
  piece->paintFurnSaveData = {DesignFurnType::sofa,
                              {{0, PaintType::color, 1}, {1, PaintType::color, 9999}, {3, PaintType::color, 1}}};
  piece->UpdateFurn();
  EXPECT_EQ(Part(*piece, 0).mainImg->color, pink->colorList[0]);
  for (int8_t unpainted : {1, 2}) {
    EXPECT_EQ(Part(*piece, unpainted).mainImg->color, Color::White()) << int(unpainted);
    EXPECT_EQ(Part(*piece, unpainted).shadowImg->color, FurnPartImg::kShadow) << int(unpainted);
    EXPECT_EQ(Part(*piece, unpainted).lineImg->color, FurnPartImg::kOutline) << int(unpainted);
  }

  // A design of no kind changes nothing.
  piece->paintFurnSaveData = {};
  piece->UpdateFurn();
  EXPECT_EQ(Part(*piece, 0).mainImg->color, pink->colorList[0]);
}

}  // namespace
}  // namespace tt
