/*
 * Drives the character maker inside a whole running game. Most tests enter the test room, show the
 * UI_MakeMermaid panel and then act through two controllers reached by Existing(): the room
 * controller, which holds the slots, the row's view and the player's own figure, and the character
 * controller, which edits whichever slot was last given to SetRole. The save data is shared state,
 * so whatever the maker reads on opening, such as the listed looks or makeCharaIndex, is written
 * before the panel is shown. Results are read back from the slots, the save list and the camera.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/baby.h"
#include "game/characters/made_characters.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_character.h"
#include "game/maker/maker_panel.h"
#include "game/maker/maker_room.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/vessel.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using enum ClothesPartType;

/// The maker over the developers' test place.
class Maker : public WholeGame {
 protected:
  // The room comes first because the panel is laid over the active place. The stepped time lets
  // the opening run its course, so slots and controllers can be used on return.
  void Open() {
    Go(RoomNameType::SCRoomTest);
    panel = GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid).As<UI_MakeMermaid>();
    StepSeconds(1.5f);
  }
  // Existing() is dereferenced unchecked here and in Ctrl(), so neither may be called before the
  // panel has been shown.
  static MakeCharaRoomCtrl& Room() { return *MakeCharaRoomCtrl::Existing(); }
  static MakeCharaCtrl& Ctrl() { return *MakeCharaCtrl::Existing(); }
  static std::vector<CharaLook>& Listed() { return SaveManager::DataInfo().makedChraList; }

  /// The middle slot, with a starting look of that figure, under edit.
  static MakeCharacter& Make(std::string_view figure) {
    // The old look is dropped before the new figure is set, so one slot can serve each figure in
    // turn. SetRole comes last and makes this slot the one that RandomMakeChara changes.
    MakeCharacter& slot = Room().Slot(14);
    slot.ChangeRen(true);
    slot.DropLook();
    slot.SetRenData(true, figure, figure);
    Ctrl().SetRole(slot);
    return slot;
  }

  Ref<UI_MakeMermaid> panel;
};

TEST_F(Maker, ARandomLookKeepsTheFigureAndNeverGivesAChildOrABabyAFalseLimb) {
  Open();
  // A limb comes by chance, so a single draw proves nothing: the grown figures must get one at
  // least once in these tries, the child and the baby not once.
  constexpr int kTries = 20;
  for (const std::string_view figure : {Figure::kAdult, Figure::kElder, Figure::kChild, Figure::kBaby}) {
    MakeCharacter& slot = Make(figure);
    std::set<std::string> hair;
    bool hadLimb = false;
    for (int tried = 0; tried < kTries; ++tried) {
      Ctrl().RandomMakeChara();
      const MakeCharaData& look = slot.Look();
      EXPECT_EQ(look.SkinOf(ClothesPartType::figure), figure);
      hair.insert(look.SkinOf(hair_front));
      hadLimb = hadLimb || look.Wears(limb);
      if (figure == Figure::kBaby) EXPECT_FALSE(look.Wears(nose) || look.Wears(glasses) || look.Wears(hair_back));
    }
    EXPECT_EQ(hadLimb, figure == Figure::kAdult || figure == Figure::kElder) << "figure " << figure;
    // The set holds distinct fringes, so a size above one means that the draws really differ.
    EXPECT_GT(hair.size(), 1u) << "figure " << figure;
  }
}

TEST_F(Maker, ASlotShowsWhoeverIsListedThoughSheStandsInAnotherPlace) {
  CharaLook elsewhere = MakeCharaData({}, Figure::kChild);
  // The number at the end of the name ties a look to its slot: MakeCharacter_3 appears in Slot(3),
  // while Slot(4), with no look listed, stays empty.
  elsewhere.charaName = "MakeCharacter_3";
  Listed().push_back(elsewhere);
  Open();
  MakeCharacter& slot = Room().Slot(3);
  EXPECT_TRUE(slot.GetIsRen());
  ASSERT_TRUE(slot.HasLook());
  EXPECT_EQ(slot.Look().SkinOf(ClothesPartType::figure), Figure::kChild);
  EXPECT_FALSE(Room().Slot(4).GetIsRen());
}

TEST_F(Maker, FinishingAChangeOfFigureSetsDownTheBabyTheOldCharacterHeld) {
  Go(RoomNameType::SCRoomTest);
  CharaLook grown = MakeCharaData({}, Figure::kAdult);
  grown.charaName = "MakeCharacter_14";
  Listed().push_back(grown);
  // Sync puts the listed character into the room as a node bearing her charaName, which is how she
  // is found below.
  MadeCharacters::Sync();
  StepFrames(2);
  const Ref<Goods> mother = MyGlobal::activeRoom_Tf()->Find("MakeCharacter_14")->Get<Goods>();
  ASSERT_TRUE(mother);
  const Ref<Goods> baby = SpawnManager::CreateObject(1052, MyGlobal::activeRoom_Tf()).Get<Goods>();
  StepFrames(2);
  const Ref<Vessel> arms = mother->node().FindDeep("LArm")->Get<Vessel>();
  arms->InVessel(*baby);
  ASSERT_TRUE(baby->node().IsInside(mother->node()));

  panel = GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid).As<UI_MakeMermaid>();
  StepSeconds(1.5f);
  MakeCharacter& slot = Room().Slot(14);
  ASSERT_TRUE(slot.GetIsRen());
  Ctrl().SetRole(slot);
  // Figure 4 is the baby, as the last expectation confirms. The change reaches the listed look and
  // the character in the room when CharaDataUpdate runs as a routine.
  Ctrl().SetFigure(4);
  Routines::Start(slot, slot.CharaDataUpdate());
  StepSeconds(1);

  // The old character is gone, which empties this Ref. The baby was inside her node, so it lives
  // on only if it was moved out to the room first.
  EXPECT_FALSE(mother);
  ASSERT_TRUE(baby);
  EXPECT_TRUE(baby->node().IsInside(*MyGlobal::activeRoom_Tf()));
  // The changed look takes the place of the old entry instead of being added beside it.
  ASSERT_EQ(Listed().size(), 1u);
  EXPECT_EQ(Listed().front().SkinDict.GetOr(ClothesPartType::figure), Figure::kBaby);
}

TEST_F(Maker, AStoredSlotOutsideTheRowOpensOnItsNearestEnd) {
  // The row ends at slot 29, so 99 is brought down to 29, both in the choice of slot and in the
  // stored index.
  SaveManager::DataInfo().makeCharaIndex = 99;
  Open();
  EXPECT_EQ(Ctrl().curRole, Ref<MakeCharacter>(&Room().Slot(29)));
  EXPECT_EQ(SaveManager::DataInfo().makeCharaIndex, 29);
}

TEST_F(Maker, ThePlaceUnderTheMakerIsLeftUndrawnAndDrawnAgainWhenItCloses) {
  Open();
  Node& place = *MyGlobal::activeRoom_Tf();
  const Camera& camera = *Camera::Main();
  EXPECT_FALSE(camera.Sees(place));
  EXPECT_FALSE(camera.Sees(place.Child(0)));
  panel->ClosePanel();
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid));
  EXPECT_TRUE(camera.Sees(place));
  EXPECT_TRUE(camera.Sees(place.Child(0)));
}

TEST_F(Maker, ARowThatFitsItsViewStaysWhereItIs) {
  Open();
  UiRect& content = *Room().CharasView->content;
  // With the content exactly as wide as the viewport there is nothing to scroll. StartMove must
  // then leave the row alone yet still select slot 3.
  content.SetWidth(Room().CharasView->Viewport().Size().x);
  const Vec2 before = content.AnchoredPosition();
  Room().StartMove(3, 0);
  EXPECT_EQ(content.AnchoredPosition(), before);
  EXPECT_EQ(Ctrl().curRole, Ref<MakeCharacter>(&Room().Slot(3)));
}

TEST_F(Maker, ThePlayersOwnModeShowsOnlyHerAndItsWayBackShowsTheRowAgain) {
  // Set before opening, since the panel has to come up in this mode. The way back clears it again.
  MyGlobal::Instance().IsMakeCharaPlayer = true;
  Open();
  EXPECT_TRUE(Room().Player->ActiveSelf());
  EXPECT_FALSE(Room().Slot(14).node().ActiveSelf());
  EXPECT_FALSE(Room().ClearChara->node().ActiveSelf());
  EXPECT_FALSE(Room().CharasView->Enabled());

  panel->DoBackPlayer();
  // Touch stays off while the way back is under way and returns once it has finished.
  EXPECT_FALSE(IsTouchOn());
  StepSeconds(1.5f);
  EXPECT_TRUE(IsTouchOn());
  EXPECT_FALSE(MyGlobal::Instance().IsMakeCharaPlayer);
  EXPECT_FALSE(Room().Player->ActiveSelf());
  EXPECT_TRUE(Room().Slot(14).node().ActiveSelf());
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid));
}

TEST_F(Maker, TheClickRecorderTellsAClickFromADrag) {
  Go(RoomNameType::SCRoomTest);
  const Camera& camera = *SceneProperty::MainCam();
  const Vec2 from = camera.WorldToScreen(Vec2(camera.node().Position()));
  // The distances are in world units and lie on either side of the limit: 0.4 still counts as a
  // click, 0.6 is a drag. They are turned into screen points because that is what the pointer
  // events carry.
  for (const auto& [distance, isClick] : {std::pair{0.4f, true}, {0.6f, false}}) {
    // Each round has its own recorder, because the listeners hold references to counters that end
    // with the round.
    ClickCountRecord& record = Node::Create("shell", MyGlobal::activeRoom_Tf()).Add<ClickCountRecord>();
    StepFrames(1);
    int downs = 0, ups = 0, clicks = 0;
    record.OnMouseDown_.Add(&record, [&] { ++downs; });
    record.OnMouseUp_.Add(&record, [&] { ++ups; });
    record.OnMouseClick.Add(&record, [&] { ++clicks; });
    const Vec2 to = camera.WorldToScreen(Vec2(camera.node().Position()) + Vec2(distance, 0));
    record.OnPointerDown({.position = from});
    record.OnPointerUp({.position = to});
    EXPECT_EQ(std::tuple(downs, ups, clicks), std::tuple(1, 1, isClick ? 1 : 0)) << distance;
  }
}

}  // namespace
}  // namespace tt
