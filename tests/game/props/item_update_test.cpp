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

// Each place whose layout has moved saved things gives a place saved before where its layout now puts them: each
// update names the spot that a new game's layout gives, and a place saved under the older layout is moved there.
TEST_F(LayoutVersionTest, EachRelaidPlaceGivesAnOlderSaveTheSpotsOfItsLayout) {
  constexpr float kSame = 0.01f;
  // What stands on the floor is put back into its vessels as well, which is logged.
  const ExpectedError reseated("旧房间地面物品重新过容器");
  for (const std::string_view name : {"CatHouse", "Christmas", "Mansion", "Preschool", "RabbitHouse1", "Theater"}) {
    SCOPED_TRACE(name);
    const RoomNameType place = ByName<RoomNameType>(name);
    Go(place);
    Node& root = *MyGlobal::activeRoom_Tf();
    std::vector<std::pair<std::string, Vec3>> updated;
    for (const Ref<ItemUpdatePosition>& update : root.GetAllBelow<ItemUpdatePosition>()) {
      const std::string path = update->node().Path().substr(root.Path().size() + 1);
      ITransform& thing = update->node().Require<ITransform>();
      EXPECT_LT(glm::distance(thing.localPos(), update->newPos), kSame) << path;
      thing.SetLocalPos(kElsewhere);
      updated.emplace_back(path, update->newPos);
    }
    EXPECT_FALSE(updated.empty());
    RoomBase::Instance()->curUpVersion = 2;
    Go(RoomNameType::FurnRoomTest);
    Go(place);
    for (const auto& [path, newPos] : updated) {
      EXPECT_LT(glm::distance(MyGlobal::activeRoom_Tf()->Find(path)->Require<ITransform>().localPos(), newPos), kSame)
          << path;
    }
  }
}

}  // namespace
}  // namespace tt
