/*
 * Runs the whole game around one character and checks how its needs turn into requests, how a
 * request is shown, followed and met, and how lifting, saving and spawning leave the character.
 * The fixture empties the shared table of request spots, enters the test place and drops character
 * 1 there. A test then offers the spots it wants, sets needs directly and steps game time until
 * the bubble, the face or the camera can be checked.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/request_routes.h"
#include "game/characters/roles_switcher.h"
#include "game/core/config/place_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/toys.h"
#include "game/goods/worn_item.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/body_slots.h"

#include "support/whole_game.h"

namespace tt {
namespace {

using enum CharacterRequestType;
using enum RequestBubbleStatus;

/// The kitten stands in the test place, in a town whose only cures are those that a test offers.
class OwnCharacter : public WholeGame {
 protected:
  static constexpr float kSpotX = 23;

  // The table is emptied before the character arrives, so no row of the game's own can answer a
  // need. GetOrc has to follow DropOrc, which brings the character in.
  OwnCharacter() {
    Spots().clear();
    Go(RoomNameType::SCRoomTest);
    RolesSwitcher::DropOrc({1});
    kitten = OrcRoster::GetOrc(1);
    kitten->SetAsSelected();
  }
  // The spots were edited in place, so the table is dropped with the character list; otherwise the
  // changes could leak into the next test.
  ~OwnCharacter() override {
    ConfigManager::DeleConfigTable(ConfigTableType::RequestInfo);
    CharacterData::Unload();
  }

  static ConfigManager::Table& Spots() {
    return const_cast<ConfigManager::Table&>(ConfigManager::GetConfig(ConfigTableType::RequestInfo));
  }
  // The row carries orcId 2 while the kitten is character 1, and the kitten is still served by it.
  // Spot and camera share one x, so a single constant checks both.
  static void Offer(CharacterRequestType type, RoomNameType room = RoomNameType::SCRoomTest) {
    const auto spot = std::make_shared<RequestPosConfigModel>();
    spot->orcId = 2;
    spot->req = type;
    spot->room = room;
    spot->orcPos = {kSpotX, -4.5f, -1};
    spot->camPosX = kSpotX;
    Spots().push_back(spot);
  }
  CharacterPropData& Needs() { return kitten->dataSource().propData; }
  CharacterRequest& Request() { return kitten->requestData(); }
  Node& Bubble() { return kitten->node().Child("request"); }

  Ref<Orc> kitten;
};

TEST_F(OwnCharacter, TheMostPressingNeedShowsUntilItIsMet) {
  Offer(Eat);
  Offer(Sleep);
  // Low is pressing for both: hunger 10 comes before Strength 20, so Eat is shown and Sleep waits
  // its turn.
  Needs().Strength = 20;
  Needs().hunger = 10;
  // The two steps bracket the opening of the bubble: still hidden after 4.8 seconds, open after
  // 5.4.
  StepSeconds(4.8);
  EXPECT_EQ(Request().status, HIDE);
  StepSeconds(0.6);
  EXPECT_TRUE(Bubble().Child("Eat").ActiveInHierarchy());
  EXPECT_FALSE(Bubble().Child("Sleep").ActiveInHierarchy());

  // By 12.9 seconds the bubble has closed, yet the face still shows the need: hiding the picture
  // does not end the request.
  StepSeconds(7.5);
  EXPECT_FALSE(Bubble().ActiveSelf());
  EXPECT_EQ(kitten->GetNowFace(), "xuqiu/e");

  kitten->MeetRequest(Eat);
  EXPECT_EQ(kitten->GetNowFace(), "daiji/moren1");
  StepUntil([&] { return Request().status == SHOWED; });
  EXPECT_EQ(Request().requestType, Sleep);
}

TEST_F(OwnCharacter, NothingIsAskedForThatCannotBeHad) {
  // A row alone is not enough: its place has to be there too.
  Offer(Shower, RoomNameType::None);
  // Far more than any need can hold, so all of them are pressing while no usable spot exists.
  Needs().Consume(1e5);
  // One draw would prove little if the choice varies, hence fifty.
  for (int round = 0; round < 50; ++round) {
    Request().CreateReq();
    EXPECT_TRUE(Request().requestType == None || RequestRoutes::CanBeMet(Request().requestType));
    EXPECT_FALSE(std::set({Eat, Sleep, Toilet, Shower}).contains(Request().requestType));
  }
  for (const CharacterRequestType type : EnumValues<CharacterRequestType>()) {
    EXPECT_TRUE(type == None || Bubble().Find(EnumName(type))) << "no picture for " << EnumName(type);
  }
}

TEST_F(OwnCharacter, LiftingHidesTheBubbleAndTheFloorLetsItComeBack) {
  Offer(Toilet);
  // This need counts upwards, unlike hunger: 95 is pressing, and meeting it brings it to 0.
  Needs().useRestRoom = 95;
  StepUntil([&] { return Request().status == SHOWED; });
  kitten->TouchDown();
  StepSeconds(10);
  EXPECT_FALSE(Bubble().ActiveSelf());

  kitten->SetPos({-7, -4.8f, 0});
  kitten->TouchUp();
  // If the kitten had landed in a vessel, the rest would not test the floor.
  ASSERT_FALSE(kitten->parentVessel);
  StepSeconds(6);
  EXPECT_TRUE(Bubble().ActiveSelf());
}

TEST_F(OwnCharacter, ATapFromAnotherPlaceLeadsToTheFridge) {
  Offer(Eat);
  int fridgesOpened = 0;
  EventManager::Register(EventID::OpenFridge, kitten.get(), [&] { ++fridgesOpened; });
  Go(RoomNameType::SelectRoom);
  // Nobody follows the player to a test place, so it is sent ahead.
  kitten->dataSource().room = RoomNameType::SCRoomTest;
  Request().ShowSpecialReq(Eat);
  Bubble().Require<MyCollButton>().onClick();

  // The fridge marks the end of the trip, so place, camera, character and touch can all be checked
  // once it has opened.
  StepUntil([&] { return fridgesOpened == 1; });
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::SCRoomTest);
  EXPECT_NEAR(SceneProperty::camPos().x, kSpotX, 0.01);
  EXPECT_NEAR(kitten->pos().x, kSpotX, 0.01);
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(OwnCharacter, TouchComesBackWhenTheWayToTheSpotIsCutShort) {
  Offer(Sleep);
  RequestRoutes::Follow(*kitten, Sleep);
  StepFrames(2);
  EXPECT_FALSE(IsTouchOn());
  // Killing the tween ends the camera's move before it arrives. Touch was switched off for the
  // trip and has to return even so, or the player would be locked out.
  Tweens::Kill(MoveCam::Instance());
  StepFrames(2);
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(OwnCharacter, SoreEyesShowOnlyWhileTheyAreActedOut) {
  const auto areSore = [&] { return kitten->skAnim->GetSlot("hongyan_yanbai2").Shown() != nullptr; };
  Request().CreateReqSickRightNow(Sick_RedEye);
  StepUntil([&] { return kitten->GetNowFace() == "xinzeng/hongyan1"; });
  EXPECT_TRUE(areSore());
  kitten->MeetRequest(Sick_RedEye);
  StepSeconds(11);
  EXPECT_FALSE(areSore());
  EXPECT_EQ(Needs().sick, None);
}

TEST_F(OwnCharacter, ASaveInPassingLeavesTheCharacterWhereItWas) {
  kitten->DropAt({19.2f, 2, -1});
  StepSeconds(2);
  const Ref<Vessel> table = kitten->parentVessel;
  const Vec3 before = kitten->pos();
  // Without a vessel the parent check below would dereference null.
  ASSERT_TRUE(table);
  SaveManager::SaveData(false, {});
  StepFrames(10);
  EXPECT_EQ(kitten->node().Parent().get(), &table->node());
  EXPECT_EQ(kitten->pos(), before);
}

struct Shirt : Toys, IWearable {
  COMPONENT(Shirt, Toys)
  WornAs GetWornAs() const override { return WornAs::kClothes; }
  void ShowPicture(bool) override {}
  void ShowSkin(ClothesPartType, std::string_view) override {}
};

DEFINE_TYPE(Shirt);

TEST_F(OwnCharacter, AGarmentThatItCannotWearIsNotTakenFromTheChild) {
  const Ref<CharaBodyVessel> body = kitten->node().GetBelow<CharaBodyVessel>();
  Node& node = Node::Create("shirt");
  // Position and collider stay the same for both checks, so takesGarments alone makes the
  // difference.
  node.SetPosition(body->HitPointTf().Position() - Vec3(0, 0.5f, 0));
  node.Add<BoxCollider>().size = Vec2(1);
  Shirt& shirt = node.Add<Shirt>();
  EXPECT_FALSE(body->CanInVessel(shirt));
  body->takesGarments = true;
  EXPECT_TRUE(body->CanInVessel(shirt));
}

TEST_F(OwnCharacter, ASecondActorOfOneCharacterRemovesItself) {
  // Spawn ids are the base plus the character's number, so this asks for character 1 again. The
  // newcomer has to go and the first actor stay.
  SpawnManager::CreateObject(OrcRoster::kBaseId + 1, MyGlobal::activeRoom_Tf());
  StepFrames(1);
  EXPECT_EQ(MyGlobal::activeRoom_Tf()->GetAllBelow<Orc>(), std::vector{kitten});
}

}  // namespace
}  // namespace tt
