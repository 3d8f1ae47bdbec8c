#include "engine/audio/microphone.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character.h"
#include "game/characters/humanoid.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/look_configs.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/make_mermaid_room/creation_machine.h"
#include "game/places/make_mermaid_room/travel_chair.h"
#include "game/places/make_mermaid_room/voice_machine.h"
#include "game/places/make_mermaid_room/workshop_props.h"
#include "game/props/open_light.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "support/whole_game.h"

namespace tt {
namespace {

// Enters the workshop and lets sixty frames pass before looking for the machine, so that each test
// starts in a room that has been built and has settled.
class CreationMachineTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(ByName<RoomNameType>("MakeMermaidRoom"));
    StepFrames(60);
    machine = MyGlobal::activeRoom_Tf()->GetBelow<TevCreateRoleVessel>();
    ASSERT_TRUE(machine);
  }
  static CharaLook Made(std::string_view looksLike, std::string name, std::string_view figure) {
    CharaLook look = DefCharaConfig::GetMakeCharaData(looksLike).value();
    // The name is what Named() searches for later, so each look in a list needs one of its own.
    // The figure replaces the one from the config, which lets a test choose an adult or a child.
    look.charaName = std::move(name);
    look.SkinDict[ClothesPartType::figure] = std::string(figure);
    return look;
  }
  // Finds a character by the name in its look, not by its node's name. Goods that are no
  // characters are passed over, and an empty reference comes back when nobody has that name.
  static Ref<Character> Named(std::string_view name) {
    for (const Ref<Goods>& goods : MyGlobal::Instance().allChara) {
      const Ref<Character> character = goods.As<Character>();
      if (character && character->CurMakeData.charaName == name) return character;
    }
    return {};
  }
  // Riding is read from the node tree: a character hangs somewhere below the machine while the
  // fish carries her, and is moved out from under it when she is set down.
  bool Rides(const Ref<Character>& character) const { return character->node().IsInside(machine->node()); }

  Ref<TevCreateRoleVessel> machine;
};

TEST_F(CreationMachineTest, TheNewComeOutOneFishAtATimeAndLandAtTheirOwnSize) {
  SaveManager::DataInfo().makedChraList = {Made("npc_c10", "MakeCharacter_3", Figure::kAdult),
                                           Made("npc_c14", "MakeCharacter_4", Figure::kChild)};
  // The camera is first sent away to x = 20, so that finding it within 5 of the machine half a
  // second later proves that ShowRole() moved it.
  SceneProperty::MoveMainCam({20, 0, SceneProperty::camPos().z});
  machine->ShowRole();
  StepSeconds(0.5f);
  EXPECT_LT(std::abs(SceneProperty::camPos().x - machine->node().Position().x), 5) << "the view comes to the machine";
  const Ref<Character> adult = Named("MakeCharacter_3"), child = Named("MakeCharacter_4");
  ASSERT_TRUE(adult && child);
  EXPECT_TRUE(Rides(adult));
  EXPECT_GT(child->pos().y, 50) << "the second waits out of sight until the first is down";
  EXPECT_FALSE(machine->coll->Enabled()) << "the ball rests while the fish is out";
  const Node& fish = machine->node().GetBelow<TevCreateFish>()->node();
  // The drawing order is checked twice because it changes on the way: at 0.5 seconds the ball
  // covers the fish, and at 2 seconds the fish covers the ball.
  EXPECT_TRUE(IsDrawnOver(machine->btnsort->node(), fish)) << "she comes out of the hatch from behind the ball";
  StepSeconds(1.5f);
  EXPECT_TRUE(IsDrawnOver(fish, machine->btnsort->node())) << "and swims on in front of it";

  // Four seconds after ShowRole() the adult is down and the child has taken her turn; the four
  // seconds that follow bring the child down too.
  StepSeconds(2);
  EXPECT_FALSE(Rides(adult));
  EXPECT_TRUE(adult->IsGrounded());
  EXPECT_NEAR(adult->node().LocalScale().x, adult->defScale.x, 0.01f);
  EXPECT_TRUE(Rides(child));

  StepSeconds(4);
  EXPECT_TRUE(child->IsGrounded());
  EXPECT_NEAR(child->node().LocalScale().x, child->defScale.x, 0.01f);
  EXPECT_LT(child->defScale.x, adult->defScale.x);
  EXPECT_TRUE(machine->coll->Enabled());
  EXPECT_EQ(machine->Waiting(), 0u);
}

TEST_F(CreationMachineTest, NobodyIsSavedHangingFromAFish) {
  SaveManager::DataInfo().makedChraList = {Made("npc_c10", "MakeCharacter_3", Figure::kAdult),
                                           Made("npc_c11", "MakeCharacter_5", Figure::kAdult)};
  machine->ShowRole();
  StepSeconds(1);
  const Ref<Character> riding = Named("MakeCharacter_3"), waiting = Named("MakeCharacter_5");
  ASSERT_TRUE(Rides(riding));
  // Sent while the first character is on the fish and the second is still parked high above the
  // room, so that one event has to release both.
  EventManager::Send(EventID::SaveRoomData_Before);
  StepFrames(1);
  // The follower component stays on the character; what ends the ride is that it no longer names a
  // bone to follow.
  EXPECT_TRUE(riding->node().Require<BoneFollower>().BoneName().empty());
  StepSeconds(1);
  EXPECT_LT(waiting->pos().y, 0) << "the one who waited out of sight came down too";
  StepSeconds(6);  // the queue goes on: the fish still sets both down on the rug
  EXPECT_TRUE(riding->IsGrounded());
  EXPECT_TRUE(waiting->IsGrounded());
}

TEST_F(CreationMachineTest, OpeningTheMakerLetsEveryoneWaitingDropAtOnce) {
  SaveManager::DataInfo().makedChraList = {Made("npc_c10", "MakeCharacter_3", Figure::kAdult),
                                           Made("npc_c11", "MakeCharacter_5", Figure::kAdult)};
  machine->ShowRole();
  StepSeconds(1);
  // Disabled after one second, with the first ride under way and the second not begun. Neither may
  // stay in the queue, and the ball has to come back although no ride ended in the usual way.
  machine->Disable();
  StepSeconds(1.5f);
  EXPECT_EQ(machine->Waiting(), 0u);
  EXPECT_TRUE(machine->coll->Enabled());
  EXPECT_TRUE(Named("MakeCharacter_5")->IsGrounded());
}

TEST_F(CreationMachineTest, OnlyTheFirstArrivalSeatsWhatWasLeftAfreshAndEveryArrivalPutsTheLampsOut) {
  constexpr int kLamp = 27901;
  EXPECT_EQ(SaveManager::DataInfo().upVersion, 1);
  // Both helpers ask for the active room on each call, because the loop leaves and enters the
  // workshop again and a reference kept from before would belong to the earlier visit.
  const auto keeper = []() -> Goods& { return MyGlobal::activeRoom_Tf()->FindDeep("npc_c1")->Require<Goods>(); };
  const auto lamps = [] { return MyGlobal::activeRoom_Tf()->GetAllBelow<OpenLight>(Search::All); };
  // The first pass arrives with upVersion 1 and must leave the keeper where she was; the second
  // arrives with 0 and must move her. Both passes must end with upVersion at 1.
  for (const int upVersion : {1, 0}) {
    // Left standing in the water by an older game, beside a lamp.
    SpawnManager::CreateObject(kLamp, MyGlobal::activeRoom_Tf(), Vec3(1, -4.5f, 0));
    const Vec3 afloat = keeper().pos() + Vec3(0, 2, 0);
    keeper().SetPos(afloat);
    Go(RoomNameType::SelectRoom, false);
    // Set between leaving and arriving, so that leaving saves the room as it stood and only the
    // arrival sees the changed number.
    SaveManager::DataInfo().upVersion = upVersion;
    Go(ByName<RoomNameType>("MakeMermaidRoom"));
    StepSeconds(2);
    EXPECT_EQ(keeper().pos().y == afloat.y, upVersion == 1) << upVersion;
    // Without this check the loop below would pass on an empty list. The search has to include
    // inactive nodes, since the lamps it looks for are switched off.
    ASSERT_FALSE(lamps().empty());
    for (const Ref<OpenLight>& lamp : lamps()) EXPECT_FALSE(lamp->node().ActiveSelf());
    EXPECT_EQ(SaveManager::DataInfo().upVersion, 1);
  }
}

TEST_F(CreationMachineTest, APinOfTheSeaMapShowsItsCardAndIsCountedOnlyWhileItStandsForAPlace) {
  constexpr std::string_view kCounted = "创造地图快捷按钮的点击次数";
  // Reads the log afresh on each call and counts how often the phrase occurs. A log that does not
  // exist yet counts as zero.
  const auto counted = [&] {
    const std::string log = ReadFile(DataFolder::Get().PathOf("analytics.log")).value_or("");
    size_t count = 0;
    for (size_t at = log.find(kCounted); at != std::string::npos; at = log.find(kCounted, at + 1)) ++count;
    return count;
  };
  TevSceneColl& pin = MyGlobal::activeRoom_Tf()->FindDeep("pinMyHome")->Require<TevSceneColl>();
  Node& card = pin.node().Child("card");
  // The log may hold earlier clicks, so the test compares with this count and not with zero.
  const size_t before = counted();
  pin.onClick();
  StepSeconds(1);
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_EQ(counted(), before + 1);
  // Put away by hand, so that a card seen after the second click could only have been opened by
  // that click.
  card.SetActive(false);
  pin.nameType = RoomNameType::None;
  pin.onClick();
  StepFrames(1);
  EXPECT_FALSE(card.ActiveSelf());
  EXPECT_EQ(counted(), before + 1);
}

TEST_F(CreationMachineTest, TheEarringHeadWearsOnePairOfEarringsOffTheirCardAndNothingElse) {
  Node& room = *MyGlobal::activeRoom_Tf();
  CharaHeadModel& head = room.FindDeep("earringHead")->Require<CharaHeadModel>();
  Goods& pearls = room.FindDeep("pearlDrops")->Require<Goods>();
  Goods& stars = room.FindDeep("starDrops")->Require<Goods>();
  const auto onCard = [](Goods& earring) { return earring.node().Child("box").Child("di").ActiveSelf(); };
  const auto picture = [](Goods& earring) { return earring.node().Child("earring").Require<SpriteRenderer>().sprite; };
  const SpritePtr starsOnCard = picture(stars);
  // The head takes up the pearls only after its refresh delay, so the first checks wait a tenth of
  // a second longer than that.
  StepSeconds(CharaHeadModel::kRefreshDelay + 0.1f);
  ASSERT_EQ(pearls.parentVessel.get(), &head) << "as the workshop was built";
  EXPECT_FALSE(onCard(pearls));
  EXPECT_TRUE(onCard(stars));

  ASSERT_TRUE(head.CanInVessel(stars));
  head.InVessel(stars);
  StepSeconds(1);
  EXPECT_EQ(stars.parentVessel.get(), &head);
  EXPECT_FALSE(onCard(stars));
  // The earring's sprite is changed while it hangs on the head, and the one it had on the card
  // comes back when it is taken off.
  EXPECT_NE(picture(stars), starsOnCard) << "hung as she would wear them";
  EXPECT_FALSE(pearls.parentVessel.get() == &head) << "one pair at a time";
  EXPECT_TRUE(onCard(pearls));
  stars.OutVessel(true);
  EXPECT_TRUE(onCard(stars));
  EXPECT_EQ(picture(stars), starsOnCard);

  EXPECT_FALSE(head.CanInVessel(room.FindDeep("paintPalette")->Require<Goods>()));
}

TEST_F(CreationMachineTest, OneWhoIsGoneBeforeHerTurnIsPassedOver) {
  SaveManager::DataInfo().makedChraList = {Made("npc_c10", "MakeCharacter_3", Figure::kAdult),
                                           Made("npc_c11", "MakeCharacter_5", Figure::kAdult),
                                           Made("npc_c14", "MakeCharacter_6", Figure::kChild)};
  machine->ShowRole();
  StepSeconds(1);
  // She is second of three and still waiting. Her entry must neither stop the queue nor use up a
  // ride, so by the fourth second the third character is on the fish.
  Named("MakeCharacter_5")->node().Destroy();
  StepSeconds(3);
  EXPECT_TRUE(Rides(Named("MakeCharacter_6")));
  StepSeconds(3);
  EXPECT_EQ(machine->Waiting(), 0u);
  EXPECT_TRUE(machine->coll->Enabled());
}

class MiniMapTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(ByName<RoomNameType>("MakeMermaidRoom"));
    const Ref<UIBase> panel = GameUI::ShowUI(UIPanelEnum::UI_MiniMapPanel);
    StepFrames(2);
    strip = panel->node().GetBelow<TevSceneDownBtn>();
    ASSERT_TRUE(strip);
  }
  // Gives the places of the cards switched on, in tree order. Comparing this with the town
  // therefore checks the order of the cards as well as which ones there are.
  std::vector<RoomNameType> Carded() const {
    std::vector<RoomNameType> carded;
    for (const Ref<TevSceneBtn>& card : strip->node().GetAllBelow<TevSceneBtn>(Search::All)) {
      if (card->node().ActiveSelf()) carded.push_back(card->nameType);
    }
    return carded;
  }
  Ref<TevSceneDownBtn> strip;
};

TEST_F(MiniMapTest, EveryPlaceHasACardAndEveryPageADotHoweverManyThereAre) {
  std::vector<RoomNameType> town;
  for (const EnumInfo::Member& place : DescribeEnum(RoomNameType{}).Members()) {
    if (place.number > static_cast<int>(RoomNameType::SelectRoom))
      town.push_back(static_cast<RoomNameType>(place.number));
  }
  // Thirty-one places at three to a page make ten full pages and an eleventh with a single card,
  // which is the case the checks below rely on.
  ASSERT_GE(town.size(), 31u);
  town.resize(31);
  strip->FillCards(town);
  // The town has more places than these, so pages are dropped, and a dropped page goes at the end of the frame.
  StepFrames(1);
  EXPECT_EQ(strip->PageCount(), 11);
  EXPECT_EQ(Carded(), town);
  Node& dots = strip->node().Parent()->Child("dots");
  const float first = dots.Child("dot1").Require<UiRect>().AnchoredPosition().x;
  const float last = dots.Child("dot11").Require<UiRect>().AnchoredPosition().x;
  // The row of dots is centred: the first lies as far left of the middle as the last lies right of
  // it, and eleven of them still fit in a width of 1000.
  EXPECT_NEAR(first, -last, 0.01f);
  EXPECT_LE(last - first, 1000.01f) << "the dots stay within the panel";
  const Ref<Node> lone = strip->node().FindDeep(EnumName(town.back()));
  EXPECT_NEAR(lone->Require<UiRect>().AnchoredPosition().x, 0, 0.01f) << "the last page's one card is in its middle";

  dots.Child("dot11").Require<Button>().Click();
  StepSeconds(1);
  // Dots are named from one and pages are counted from zero, so dot11 leads to index 10.
  EXPECT_EQ(strip->Index(), 10);
  EXPECT_TRUE(lone->ActiveInHierarchy());

  // Fewer places take the pages left over away again.
  town.resize(2);
  strip->FillCards(town);
  // The pages and dots left over are gone only once the frame has ended, so the count is taken
  // after it.
  StepFrames(1);
  EXPECT_EQ(strip->PageCount(), 1);
  EXPECT_EQ(Carded(), town);
  EXPECT_FALSE(dots.Find("dot2"));
}

using VoicePanelTest = CreationMachineTest;

TEST_F(VoicePanelTest, HidingInTheMiddleStopsTheMicrophoneAndGivesBackTheVolumesAsTheyWere) {
  Microphone::UseStandIn(true);
  AudioManager::Instance().ChangeMusicVolume(0.4f);
  // The panel records for whoever is named here, so the name is set before the panel is shown.
  TevLuyinPanel::charactername = "npc_c1";
  const Ref<TevLuyinPanel> panel = GameUI::ShowUI(UIPanelEnum::UI_Audio).As<TevLuyinPanel>();
  ASSERT_TRUE(panel);
  // Recording does not start at once; three and a half seconds are enough for the countdown to run
  // out and the music to be muted.
  StepSeconds(3.5f);
  ASSERT_TRUE(panel->IsRecording());
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0);
  // Hidden while the recording runs, so the microphone, the muted music and the unfinished file
  // all have to be cleared up by the hiding itself.
  GameUI::HideUI(UIPanelEnum::UI_Audio);
  StepSeconds(1);
  EXPECT_FALSE(Microphone::IsRecording());
  EXPECT_NEAR(AudioManager::Instance().MusicVolume(), 0.4f, 0.001f);
  EXPECT_FALSE(DataFolder::Get().Exists(VoiceFileOf("npc_c1"))) << "nothing half-recorded is kept";
}

TEST_F(VoicePanelTest, WithoutAMicrophoneItShowsSoAndRecordsNothing) {
  Microphone::UseStandIn(false);
  TevLuyinPanel::charactername = "npc_c1";
  const Ref<TevLuyinPanel> panel = GameUI::ShowUI(UIPanelEnum::UI_Audio).As<TevLuyinPanel>();
  // Longer than the wait after which the test above finds a recording running, so a countdown that
  // had started anyway would show itself here.
  StepSeconds(5);
  EXPECT_TRUE(panel->node().FindDeep("noMic")->ActiveInHierarchy());
  EXPECT_FALSE(panel->node().FindDeep("countdown")->ActiveInHierarchy());
  EXPECT_FALSE(panel->IsRecording());
}

TEST_F(VoicePanelTest, ADamagedVoiceIsSetAsideAndSaysNothing) {
  // The file opens like a WAV file but holds no sound data, so it exists and yet cannot be played.
  ASSERT_TRUE(DataFolder::Get().Write(VoiceFileOf("npc_c1"), "RIFF, but nothing more"));
  Ref<Humanoid> keeper;
  for (const Ref<Goods>& goods : MyGlobal::Instance().allChara) {
    if (goods->node().Name() == "npc_c1") keeper = goods.As<Humanoid>();
  }
  ASSERT_TRUE(keeper);
  keeper->audioname = "npc_c1";
  EXPECT_FALSE(keeper->PlayRecordedVoice());
  // The failed attempt also takes the file away from its place, so the same bad recording is not
  // met again.
  EXPECT_FALSE(DataFolder::Get().Exists(VoiceFileOf("npc_c1")));
}

}  // namespace
}  // namespace tt
