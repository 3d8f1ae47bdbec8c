/*
 * Plays the whole game in a test room and checks the character drawer: how its rows lay out and
 * order their contents, when tabs show, which items sleep, and what survives a restart or a change
 * of room. The fixture enters the room first, because spawned things are placed under the active
 * room's node. Tests put things in through the board or a row, step frames where movement or
 * loading needs time, and then read the row's list, the target positions or the nodes' activity.
 * One test at the end uses a separate bag row with its own kind of ball.
 */
#include "engine/device/app.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/characters/character.h"
#include "game/core/config/look_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/drawer/character_drawer.h"
#include "game/menus/profile.h"
#include "game/props/touch_relays.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using Title = BagBanTitleType;

class Drawer : public WholeGame {
 protected:
  Drawer() { Go(RoomNameType::SCRoomTest); }

  static BanShi& Board() { return *BanShi::Instance(); }
  static DrawerRow& Row(Title tab) { return *Board().GetTitleItem(tab)->tarContent; }
  static BagBanGoods& Spawn(int baseId) {
    return *SpawnManager::CreateObject(baseId, MyGlobal::activeRoom_Tf(), Vec3(0, -4, 0)).Get<BagBanGoods>();
  }
  // Makes a thing with a chosen width and position and nothing else set up. The row uses the width
  // for spacing, and x matters for the order in which things are lined up.
  template <class T>
  static T& Bare(float width, float x) {
    Node& node = Node::Create("thing", MyGlobal::activeRoom_Tf());
    node.SetPosition({x, 0, 0});
    T& thing = node.Add<T>();
    thing.stuffData().width = width;
    return thing;
  }
};

// Widths 2, 3 and 1 with two gaps of 0.5 span 7, centred on 0 from -3.5 to 3.5. The slim one is
// therefore centred at -2.5, the wide one at 0.5 and the button at 3. The characters follow their
// x, 0 before 5, while the button comes last although it starts leftmost at -5.
TEST_F(Drawer, ARowFitsItsCharactersAndKeepsTheMakersButtonLast) {
  Goods& entry = Bare<MakeMermaidEnterBtn>(1, -5);
  Goods& wide = Bare<BagBanGoods>(3, 5);
  Goods& slim = Bare<BagBanGoods>(2, 0);
  for (Goods* thing : {&entry, &wide, &slim}) Board().PutInBagBan(*thing, Title::make);
  EXPECT_NEAR(Row(Title::make).rectTf().Size().x, 11.754f, 1e-3f);
  EXPECT_EQ(slim.endlocalPos, Vec3(-2.5f, 0.51f, 0));
  EXPECT_EQ(wide.endlocalPos, Vec3(0.5f, 0.51f, 0));
  EXPECT_EQ(entry.endlocalPos, Vec3(3, 0.2f, 0));
}

TEST_F(Drawer, TheMakersTabShowsOnlyWhileSomebodyIsInIt) {
  BagBanTitleItem& tab = *Board().GetTitleItem(Title::make);
  const auto shown = [&] { return tab.node().ActiveSelf(); };
  Board().OpenBanshi(0);
  EXPECT_FALSE(shown());

  // As a game that was saved with somebody in it finds it.
  BagBanGoods& made = Spawn(MyConst::people_normal);
  Board().PutInBagBan(made, Title::make);
  // The tab is looked at only after the drawer has been closed and opened again, so this does not
  // test whether it appears at the moment somebody is put in.
  Board().CloseBanShi(0, 0);
  StepFrames(2);
  Board().OpenBanshi(0);
  EXPECT_TRUE(shown());
  Board().SwitchTitleItem(tab);
  // Leaves the row empty while its tab is chosen. The tab may only vanish once another one has
  // been chosen, as the next switch does.
  made.OutVessel(true);
  EXPECT_TRUE(shown()) << "the chosen tab stays";
  Board().SwitchTitleItem(Title::chara);
  EXPECT_FALSE(shown());
}

TEST_F(Drawer, ADrawerSavedBeforeTheMakerGainsItsButtonLastAmongTheGrownUpsAndOnlyOnce) {
  const auto entries = [] { return SpawnManager::GetAllUsingEntity<MakeMermaidEnterBtn>(); };
  const auto restart = [this] {
    // The quit event is raised before the game closes, and the new game opens on the same data
    // folder, so it finds what the last one saved. Booting and the start room must be finished
    // before the test can go to its room.
    App::OnQuit()();
    Game::Close();
    GameOptions options{.seed = 1};
    options.dataDir = data.Path().string();
    Game::Start(options);
    StepUntil([] { return !Start_Anim::IsBooting() && !RoomBase::GetInstance<StartRoom>()->IsPreparing(); });
    Go(RoomNameType::SCRoomTest);
  };
  ASSERT_EQ(entries().size(), 1u);
  // As an old drawer was saved: without the button.
  SpawnManager::MyDestory(Ref<IEntityBase>(entries().front()), true);
  StepFrames(1);
  ASSERT_TRUE(entries().empty());
  // The first launch has to add the missing button; the second finds a drawer that already has it
  // and must not add another.
  for (int launch = 0; launch < 2; ++launch) {
    restart();
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(Ref<Goods>(entries().front()), Row(Title::chara).childStuffs.back());
  }
}

TEST_F(Drawer, FarCharactersSleepUntilTheyAreScrolledNearOrTakenOut) {
  for (int i = 0; i < 20; ++i) Board().PutInBagBan(Spawn(MyConst::people_normal), Title::chara);
  Board().OpenBanshi(0);
  StepFrames(60);
  // A copy of the list, so that crowd.back() still means the same item after that item has left
  // the row.
  const DrawerRow::Stuffs crowd = Row(Title::chara).childStuffs;
  EXPECT_FALSE(crowd.front()->node().ActiveSelf());
  // Just opened, the row is expected to have its front out of reach and asleep. Scrolling to 0
  // brings the front near and leaves the back asleep instead.
  Board().node().GetBelow<ScrollView>()->SetNormalizedX(0);
  StepFrames(2);
  EXPECT_TRUE(crowd.front()->node().ActiveSelf());
  EXPECT_FALSE(crowd.back()->node().ActiveSelf());
  crowd.back()->OutVessel(true);
  // Checked through the hierarchy, since an active node under a sleeping parent would still not be
  // awake.
  EXPECT_TRUE(crowd.back()->node().ActiveInHierarchy());
}

TEST_F(Drawer, ABabyGoesHomeToTheChildrenAndIsFetchedBackFromThem) {
  const Ref<BagBanGoods_Back> baby = Ref(Spawn(MyConst::people_baby)).As<BagBanGoods_Back>();
  baby->isNeedBackBan = true;
  // Titles combine as flags. The baby carries two of them, neither being the child title, yet it
  // is looked for in the children's row.
  baby->stuffData().belongTitle = Title::baby | Title::like;
  Go(RoomNameType::FurnRoomTest);
  EXPECT_TRUE(Row(Title::child).ContainStuff(*baby));
  Go(RoomNameType::SCRoomTest);
  // The active room is asked for again after the move, so this is the room just entered.
  EXPECT_TRUE(baby->node().IsInside(*MyGlobal::activeRoom_Tf()));
}

TEST_F(Drawer, DecoratingClosesItOnceAndPutsItsButtonAway) {
  std::vector<bool> told;
  EventManager::Register(EventID::onOpenCloseRenBan, &Board(),
                         [&](const Args& args) { told.push_back(args.Get<bool>(0)); });
  const Button& button = Board().node().Child("Open_Btn").Require<Button>();
  Board().OpenBanshi(0);
  for (const bool isDecorating : {true, false, true}) {
    EventManager::Send(EventID::ToggleFurnPanel, isDecorating);
    EXPECT_EQ(button.interactable, !isDecorating);
    StepFrames(60);
    EXPECT_NEAR(button.node().Child("image").LocalPosition().y, isDecorating ? -400 : 0, 0.1f);
  }
  // One opening and one closing, from OpenBanshi and the first switch to decorating. Ending the
  // decorating does not reopen the drawer, and decorating again finds it closed and reports
  // nothing.
  EXPECT_EQ(told, (std::vector{true, false}));
  // The handler refers to a local of this test, so it must be gone before the test body ends and
  // the fixture is torn down.
  EventManager::UnRegister(EventID::onOpenCloseRenBan, &Board());
}

TEST_F(Drawer, ThePlayersOwnCharacterIsKeptInItOnceAndHasAPortrait) {
  UploadDataModule& profile = UploadDataModule::Instance();
  for (const char* like : {"npc_c10", "npc_c16"}) {
    CharaLook look = *DefCharaConfig::GetMakeCharaData(like);
    // The new look takes over the version of the avatar already stored, or 0 when there is none
    // yet.
    look.makeVer = profile.selfAvatar().mAvatarData ? profile.selfAvatar().mAvatarData->makeVer : 0;
    Routines::Start(profile, profile.SaveCustomAvatarData(look));
    StepFrames(10);
    const Ref<Character> own = Ref(Row(Title::chara)).As<ICharaBagBanContent>()->GetTarChara("mAvatar");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->CurMakeData.SkinOf(ClothesPartType::eye), look.SkinDict.GetOr(ClothesPartType::eye));
    // After the second look there must still be one character: saving changes the existing one and
    // does not spawn another beside it.
    EXPECT_EQ(SpawnManager::GetUsingCacheBaseId(MyConst::people_normal).size(), 1u);
  }
  // A transparent corner and an opaque middle show that the character is cut out from its
  // background.
  const Pixels portrait = profile.GetSelfIcon()->Read();
  EXPECT_EQ(portrait.At(0, 0).a, 0);
  EXPECT_EQ(portrait.At(portrait.width / 2, portrait.height / 2).a, 255);
}

class Ball : public BagBanGoods, public ICrystalBall {
 public:
  COMPONENT(Ball, BagBanGoods)
  int BallIndex() const override { return index; }
  bool IsEmptyBall() const override { return index != 1; }
  int index = 0;
};

DEFINE_TYPE(Ball);

TEST_F(Drawer, TheBagsRowSortsThreeBallsAndPassesOverHiddenOnes) {
  auto& row = Node::Create("row", MyGlobal::activeRoom_Tf()).Add<Bag_ContentGoods_Vessel>();
  row.Init();
  std::vector<Ref<Goods>> balls;
  for (const int index : {2, 1, 0}) {
    // Positions run against the indexes: ball 2 stands at 8, ball 1 at 9 and ball 0 at 10. Ball 0
    // can come to the front only by its index, which happens once all three are in.
    Ball& ball = Bare<Ball>(1, 10.f - index);
    ball.index = index;
    row.InVessel(ball);
    balls.emplace_back(ball);
    EXPECT_EQ(row.childStuffs.front(), index == 0 ? balls.back() : balls.front());
  }
  EXPECT_FALSE(row.CanInVessel(Bare<BagBanGoods>(1, 0)));
  // Hides ball 0. The two visible balls of width 1 then span 2 around the middle, so ball 1 is
  // centred at -0.5, and its nearest neighbour is ball 2.
  balls[2]->node().SetActive(false);
  row.FitContent();
  EXPECT_EQ(balls[1]->endlocalPos.x, -0.5f);
  EXPECT_EQ(row.FindNearCrystalBall(*balls[1]), balls[0]);
}

}  // namespace
}  // namespace tt
