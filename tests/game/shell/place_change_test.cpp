/*
 * Drives place changes and loading overlays in the running game, mostly by asking DontDestory and
 * then letting things settle. The tests follow what a change touches: the events it sends, the
 * touch switch, the stack of places to go back to, the camera and the goods in a room. A request
 * made while an overlay is busy must be refused and leave the stack as it was.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/game.h"
#include "game/goods/goods.h"
#include "game/shell/boot.h"
#include "game/shell/loading.h"
#include "game/shell/start_room.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using enum RoomNameType;
using testing::ElementsAre;

using PlaceChange = WholeGame;

TEST_F(PlaceChange, SendsItsEventsInOrderWithTouchOffUntilTheLast) {
  using enum EventID;
  // Only these ids are listened to, so a missing, repeated or swapped one shows up, while an event
  // outside the list goes unnoticed.
  const std::vector expected{StartLoading,
                             SaveRoomData_BeforeB,
                             SaveRoomData_Before,
                             SaveAllData_Done,
                             OnLoadingSaveDataDone,
                             OnInstantiateEntityBaseFin,
                             SetActiveRoom,
                             ApplyRoomData_Before,
                             ApplyRoomData_Done,
                             InitReturnScene,
                             Init_Done,
                             CreatRoomEntity_Done,
                             DoneLoading,
                             CloseLoading};
  std::vector<EventID> sent;
  for (const EventID id : expected) {
    EventManager::Register(id, &DontDestory::Instance(), [&sent, id](const Args& args) {
      sent.push_back(id);
      // Touch comes back with CloseLoading; at DoneLoading it is still off.
      EXPECT_EQ(IsTouchOn(), id == CloseLoading) << EnumName(id);
      // The old room must still be the active one when its data has been saved.
      if (id == OnLoadingSaveDataDone) EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::StartRoom);
      if (id != DoneLoading && id != CloseLoading) return;
      EXPECT_EQ(args.Get<RoomNameType>(0), SCRoomTest);
      EXPECT_EQ(args.Get<std::string>(1), "side door");
    });
  }
  DontDestory::LoadScene(SCRoomTest, true, "side door");
  Settle();
  EXPECT_EQ(sent, expected);
  // The handlers write to a local vector, so they must be gone before it is.
  for (const EventID id : expected) EventManager::UnRegister(id, &DontDestory::Instance());
}

TEST_F(PlaceChange, KeepsTheBackStack) {
  const std::vector<RoomNameType>& stack = DontDestory::Instance().roomNameLayer;
  EXPECT_FALSE(DontDestory::LoadScene(None, false)) << "there is nowhere to go back to";
  EXPECT_TRUE(IsTouchOn());

  for (const RoomNameType place : {SelectRoom, SCRoomTest, SCRoomTest, SCRoomTest}) Go(place);
  Go(SCRoomTest, false);
  // The stack holds the places behind the current one. The repeated visits to SCRoomTest leave a
  // single entry, and ReInRoom below takes that off as well.
  EXPECT_THAT(stack, ElementsAre(RoomNameType::StartRoom, SelectRoom, SCRoomTest));

  DontDestory::ReInRoom(SCRoomTest);
  Settle();
  EXPECT_THAT(stack, ElementsAre(RoomNameType::StartRoom, SelectRoom));
}

TEST_F(PlaceChange, ARefusedRequestChangesNothing) {
  // Fills the stack, so that a request let through by mistake would have something to change. The
  // vector below is a copy, to compare with afterwards.
  Go(SelectRoom);
  Go(SCRoomTest);
  Go(SCRoomTest);
  const DontDestory& global = DontDestory::Instance();
  const std::vector<RoomNameType> stack = global.roomNameLayer;
  std::vector<std::string> calls;
  ASSERT_TRUE(DontDestory::ShowPopupLoading([&] { calls.push_back("finished"); }, [&] { calls.push_back("closed"); },
                                            false, false));

  // From the very frame of the request to the last one of the picture.
  while (Loading::IsBusy()) {
    ASSERT_FALSE(DontDestory::LoadScene(None, false));
    ASSERT_FALSE(DontDestory::ReInRoom(SCRoomTest));
    ASSERT_FALSE(DontDestory::ShowMakeCharaFakeLoading([&] { calls.push_back("refused"); }));
    StepFrames(1);
  }
  EXPECT_THAT(calls, ElementsAre("finished", "closed"));
  EXPECT_EQ(global.roomNameLayer, stack);
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(PlaceChange, TheOverlayWaitsForItsCallerAndOutlivesItsMistakes) {
  float progress = 0.2f;
  bool isFinished = false, mayClose = false;
  Loading::Load_ByProgress({.updateProgressHandle = [&] { return progress; },
                            .finishedHandle = [&] { isFinished = true; },
                            .closeHandle = [] { throw Error("a mistake"); },
                            .allowClose = [&] { return mayClose; }});
  StepSeconds(10);
  // Held at 0.2, the overlay may not finish however long it waits. At 1 it finishes, yet it stays
  // until allowClose agrees.
  EXPECT_FALSE(isFinished);
  progress = 1;
  StepSeconds(10);
  EXPECT_TRUE(isFinished);
  EXPECT_TRUE(Loading::IsBusy());

  const ExpectedError mistake("a mistake");
  mayClose = true;
  // The error from closeHandle must be reported without keeping the overlay open.
  Settle();
}

TEST_F(PlaceChange, APopupBringsTheCurrentCharacterIntoViewOnlyIfItIsOutOfIt) {
  Go(SCRoomTest);
  const Ref<Node> orc = Node::Create("orc");
  DontDestory::Instance().findCurrentOrc = [orc] { return orc; };
  // From 0 the camera still sees x = 9 and stays; 30 is out of view, so it moves there. The near
  // case must run first, while the camera is at 0.
  for (const auto& [orcX, cameraX] : {std::pair{9.f, 0.f}, {30.f, 30.f}}) {
    orc->SetPosition({orcX, 0, 0});
    DontDestory::ShowPopupLoading({}, {}, true, true);
    Settle();
    EXPECT_NEAR(SceneProperty::camPos().x, cameraX, 0.01);
  }
}

TEST_F(PlaceChange, AnOlderLayoutIsSeatedAgainOnce) {
  Go(SCRoomTest);
  World::Find("teddy")->Require<Goods>().SetPos({38.4f, 0, 0});  // loose, above a table
  DontDestory& global = DontDestory::Instance();
  global.updateRoomList = {SCRoomTest};
  // One off the layout's own number, which makes the room due for seating. The first return puts
  // the teddy into a vessel; the second must not report it again, so the count stays at 1.
  global.roonVersionDic[SCRoomTest] = LayoutVersion(SCRoomTest).value() + 1;

  const ExpectedError reseated("旧房间地面物品重新过容器");
  Go(SCRoomTest);
  EXPECT_TRUE(World::Find("teddy")->Require<Goods>().parentVessel);
  Go(SCRoomTest);
  EXPECT_EQ(reseated.Count(), 1);
}

}  // namespace
}  // namespace tt
