#include "game/props/item_update.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/events/event_manager.h"
#include "game/shell/room_base.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"
#include "support/support.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using ItemUpdate = PlayStage;

TEST_F(ItemUpdate, AnEntityIsSavedAtItsNewLayoutAndAPlainNodeIsOnlyMoved) {
  auto& entity = Node::Create("Lamp", place).Add<BasicEntity>();
  auto& prs = entity.node().Add<ItemUpdatePRS>();
  prs.newPos = {3, 1, 0};
  prs.newRotation = {0, 0, 30};
  prs.newScale = {2, 2, 1};
  prs.newSort = 7;
  Node& plain = Node::Create("Rock", place);
  plain.Add<ItemUpdatePosition>().newPos = {-2, 0, 0};

  EventManager::Send(EventID::UpdateRoomFixedSaveThing);

  EXPECT_EQ(entity.endlocalPos, Vec3(3, 1, 0));
  EXPECT_EQ(entity.endlocalAngle, Vec3(0, 0, 30));
  EXPECT_EQ(entity.endlocalScale, Vec3(2, 2, 1));
  EXPECT_EQ(entity.node().LocalAngles(), Vec3(0, 0, 30));
  EXPECT_EQ(plain.LocalPosition(), Vec3(-2, 0, 0));
}

class LayoutVersionTest : public WholeGame {
 protected:
  static ITransform& Button() { return MyGlobal::activeRoom_Tf()->Find("copyLook")->Require<ITransform>(); }
  static constexpr Vec3 kElsewhere{-12, 2, 1};
};

// The test room's file raises its layout: a room saved before that is given the button's new place once, and after
// that the button stays wherever it was saved.
TEST_F(LayoutVersionTest, ARoomSavedUnderAnOlderLayoutIsGivenTheNewOneOnce) {
  const RoomNameType room = RoomNameType::SCRoomTest;
  Go(room);
  const Vec3 newPlace = Button().localPos();
  Button().SetLocalPos(kElsewhere);
  RoomBase::Instance()->curUpVersion = 2;
  Go(RoomNameType::FurnRoomTest);
  const ExpectedError reseated("旧房间地面物品重新过容器");

  Go(room);
  EXPECT_EQ(Button().localPos(), newPlace);
  Button().SetLocalPos(kElsewhere);
  Go(RoomNameType::FurnRoomTest);

  Go(room);
  EXPECT_EQ(Button().localPos(), kElsewhere);
}

}  // namespace
}  // namespace tt
