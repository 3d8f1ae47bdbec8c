/*
 * Opens the makeup panel in a running game and checks what it shows and what it leaves in the
 * character's saved data. A test that needs a special saved look sets it before Open. Choices then
 * change the preview, and Leave goes back out of the panel, after which the saved dictionaries
 * hold the result and DressupComplete has been raised. Opening, sliding and leaving take time, so
 * the clock is stepped before results are read.
 */
#include "game/styling/makeup_panel.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/roles_switcher.h"
#include "game/core/events/event_manager.h"
#include "game/shell/game_ui.h"
#include "game/styling/styling_lists.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using enum CharacterPartType;

/// The kitten in the test place, with the vanity open over it.
class MakeupPanel : public WholeGame {
 protected:
  // Character 1 is dropped into the place and selected here, ahead of Open. The listener collects
  // the panel named in each completion event.
  MakeupPanel() {
    Go(RoomNameType::SCRoomTest);
    RolesSwitcher::DropOrc({1});
    OrcRoster::GetOrc(1)->SetAsSelected();
    EventManager::Register(EventID::DressupComplete, &Node::Create("listener"),
                           [this](const Args& args) { completed.push_back(args.Get<UIPanelEnum>(0)); });
  }
  ~MakeupPanel() override { CharacterData::Unload(); }

  Ref<UIMakeup> Open() {
    const Ref<UIMakeup> panel = GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Makeup).As<UIMakeup>();
    StepSeconds(1.5);
    return panel;
  }
  static void Leave(UIMakeup& panel) {
    panel.Back();
    Settle();
    StepSeconds(1);
  }
  static CharacterMakeData& Saved() { return CharacterData::Get(1).makeData; }
  // Whether the preview shows any picture of that skin.
  static bool Shows(UIMakeup& panel, std::string_view skin) {
    // The skin must exist in the skeleton's data, as the result is used without a check. One
    // matching slot and key is enough, so a false answer means that none of its pictures is worn.
    const tt::Skin* wanted = panel.Preview().Data().FindSkin(skin);
    return std::ranges::any_of(wanted->Entries(), [&](const tt::Skin::Entry& entry) {
      return panel.Preview().WornSkin().Find(entry.slot, entry.key) != nullptr;
    });
  }

  std::vector<UIPanelEnum> completed;
};

TEST_F(MakeupPanel, LeavingUntouchedSavesTheLipsAsTheyLookAndRecordsTheMouth) {
  const std::string mouth = Saved().skinDict.GetOr(Mouth), brows = Saved().makeupDict.GetOr(Eyebrow);
  // The mouth's skin stays but its makeup entry goes, so the entry checked below is one the panel
  // wrote itself.
  Saved().makeupDict.erase(Mouth);
  Leave(*Open());
  EXPECT_EQ(Saved().makeupDict.GetOr(Mouth), mouth);
  EXPECT_EQ(Saved().makeupDict.GetOr(Eyebrow), brows);
  EXPECT_TRUE(DataFolder::Get().Exists(fmt::format("makeup/1/{}/zui01_2.png", mouth)));
  EXPECT_EQ(completed, std::vector{UIPanelEnum::UI_Makeup});
}

TEST_F(MakeupPanel, SavedMakeUpThatNoRowOffersOrThatIsDamagedIsLeftOut) {
  // Both entries are in place before the panel opens. The eyebrow skin has no row and gets no
  // paint; the eyeshadow still gets its layer, but a fully transparent one, as its picture can't
  // be read.
  Saved().makeupDict[Eyebrow] = "mei/gone";
  Saved().makeupDict[Eyeshadow] = "yanying/yanying";
  DataFolder::Get().Write("makeup/1/yanying/yanying/yanying.png", "not a picture");
  const Ref<UIMakeup> panel = Open();
  ASSERT_TRUE(panel);
  const CharacterMakeupData& state = CharacterMakeupData::Instance();
  EXPECT_TRUE(state.eyebrowPaints.empty());
  ASSERT_FALSE(state.eyeShadowPaints.empty());
  const auto& shadow = static_cast<const UIMakeupPaint&>(*state.eyeShadowPaints.front());
  EXPECT_TRUE(std::ranges::all_of(shadow.Shown().data, [](const Rgba& pixel) { return pixel.a == 0; }));
}

// The tabs are the frame's column that wraps round, opened on the costumes in its middle; the list holds every row of
// a tab; the colours slide out from behind the tray for a tab that has them, and back for one that has none.
TEST_F(MakeupPanel, TheTabsWrapRoundAndTheColoursSlideInForPaintsOnly) {
  const Ref<UIMakeup> panel = Open();
  CategoryColumn& column = panel->node().FindDeep("cates")->Require<CategoryColumn>();
  ASSERT_EQ(column.Count(), 7);
  EXPECT_EQ(panel->CurrentType(), MakeupPartType::Suit);
  const Node& suit = column.node().Child("Scroll View/Viewport/Content/6");
  EXPECT_NEAR(suit.Position().y, column.node().Position().y, 1) << "the costumes stand in the middle";
  const Node& colors = *panel->node().FindDeep("colors");
  // Taken while the costumes are open, this is the resting place behind the tray. A smaller x
  // means further out.
  const float hidden = colors.LocalPosition().x;
  panel->TapCate(static_cast<int>(MakeupPartType::FacePaint));
  ItemList& list = panel->node().FindDeep("list")->Require<ItemList>();
  EXPECT_EQ(list.Shown().size(), UIMakeup::RowsOf(MakeupPartType::FacePaint).size());
  EXPECT_EQ(colors.LocalPosition().x, hidden);
  panel->TapCate(static_cast<int>(MakeupPartType::Blush));
  // One reading after 0.1 seconds and another after 0.4 show that the colours move over time and
  // do not jump.
  StepSeconds(0.1);
  const float sliding = colors.LocalPosition().x;
  StepSeconds(0.3);
  EXPECT_LT(colors.LocalPosition().x, sliding);
  EXPECT_LT(sliding, hidden);
  panel->TapCate(static_cast<int>(MakeupPartType::Suit));
  StepSeconds(0.3);
  EXPECT_EQ(colors.LocalPosition().x, hidden);
}

TEST_F(MakeupPanel, AnotherFacePaintTakesTheFirstOffWhole) {
  const Ref<UIMakeup> panel = Open();
  panel->OnFacePaintSelected("caihui/caihui1");
  panel->OnFacePaintSelected("tiezhi/tiezhi1");
  // Every picture of the first paint has to be gone, not just those in slots the second one fills.
  EXPECT_FALSE(Shows(*panel, "caihui/caihui1"));
  EXPECT_TRUE(Shows(*panel, "tiezhi/tiezhi1"));
  Leave(*panel);
  EXPECT_EQ(Saved().skinDict.GetOr(FacePaint), "tiezhi/tiezhi1");
}

TEST_F(MakeupPanel, ACostumeHidesThePaintUntilPaintingStartsAgain) {
  const Ref<UIMakeup> panel = Open();
  panel->TapCate(static_cast<int>(MakeupPartType::Blush));
  const MakeupPanelConfigModel& blush = *UIMakeup::RowsOf(MakeupPartType::Blush).front();
  panel->Prepare(blush, "", true);
  panel->OnSuitSelected("wanshengjie/zhuang1");
  EXPECT_TRUE(panel->IsHalloween());
  EXPECT_FALSE(Shows(*panel, "saihong"));
  // Taking the costume off brings the blush back without a new stroke, so the costume only hid it.
  panel->RemoveSuit();
  EXPECT_TRUE(Shows(*panel, "saihong"));
  panel->OnSuitSelected("wanshengjie/zhuang2");
  Leave(*panel);
  EXPECT_EQ(Saved().skinDict.GetOr(MakeupSuit), "wanshengjie/zhuang2");
  // The blush keeps its saved entry even though a costume covers it when the panel closes.
  EXPECT_EQ(Saved().makeupDict.GetOr(Blush), "saihong");
}

}  // namespace
}  // namespace tt
