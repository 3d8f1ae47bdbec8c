#include "game/places/hai_di/hai_di.h"

#include "engine/render/camera.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/props/seabed_fish.h"
#include "game/touch/scene_property.h"
#include "support/support.h"
#include "support/whole_game.h"

namespace tt {
namespace {

// The key of a way in is looked through for its parts in a fixed order, so a key with two of them takes the first.
TEST(HaiDiViews, TheFirstKeyThatTheWayInContainsWins) {
  HaiDi::EntranceViews views;
  views.surface.size = 1;
  views.arch.size = 2;
  views.floor.size = 3;
  views.other.size = 4;
  const struct {
    std::string_view key;
    float size;
  } cases[] = {{"phb", 1}, {"hlw", 2}, {"skt", 3}, {"xxsktxx", 3}, {"skt phb", 1}, {"hlwskt", 2}, {"xyz", 4}, {"", 4}};
  for (const auto& each : cases) EXPECT_EQ(HaiDi::ViewFor(each.key, views).size, each.size) << each.key;
}

// A place narrower than the view has bounds that cross: below the lower one gives it, anything else the upper one.
TEST(HaiDiViews, ACameraMiddleIsHeldBetweenBoundsThatMayCross) {
  EXPECT_EQ(HaiDi::ClampToSpan(-5, 0, 10), 0);
  EXPECT_EQ(HaiDi::ClampToSpan(4, 0, 10), 4);
  EXPECT_EQ(HaiDi::ClampToSpan(12, 0, 10), 10);
  EXPECT_EQ(HaiDi::ClampToSpan(3, 5, 2), 5);
  EXPECT_EQ(HaiDi::ClampToSpan(9, 5, 2), 2);
}

class Seabed : public WholeGame {
 protected:
  static void GoWithKey(const std::string& key) {
    ASSERT_TRUE(DontDestory::LoadScene(RoomNameType::HaiDi, true, key));
    Settle();
  }
};

// Each way in opens at its own view.
TEST_F(Seabed, EachWayInOpensAtItsView) {
  GoWithKey("hlw");
  const Ref<HaiDi> seabed = RoomBase::GetInstance<HaiDi>();
  ASSERT_TRUE(seabed);
  EXPECT_NEAR(SceneProperty::MainCam()->size, 5.4f, 0.01f);
  EXPECT_NEAR(SceneProperty::camPos().x, seabed->entranceViews.arch.x, 0.01f);
  EXPECT_NEAR(SceneProperty::camPos().y, seabed->entranceViews.arch.y, 0.01f);
  GoWithKey("skt");
  EXPECT_NEAR(SceneProperty::MainCam()->size, 8, 0.01f);
  EXPECT_NEAR(SceneProperty::camPos().y, RoomBase::GetInstance<HaiDi>()->entranceViews.floor.y, 0.01f);
  // An empty key is a key, and matches none: the widest view, held inside the place's bottom.
  GoWithKey("");
  const float size = SceneProperty::MainCam()->size;
  EXPECT_NEAR(size, RoomBase::GetInstance<HaiDi>()->entranceViews.other.size, 0.01f);
  EXPECT_NEAR(SceneProperty::camPos().y - size, RoomBase::GetInstance<HaiDi>()->entranceViews.other.y, 0.01f);
}

// A goods that bobs in the water rests its own height under the surface, those put there when the place was made as
// well as those dropped in, and is saved where it came to rest, so that it does not creep from one visit to the next.
TEST_F(Seabed, FloatingGoodsRestUnderTheSurfaceAndStayThereFromVisitToVisit) {
  GoWithKey("phb");
  const auto water = [] { return RoomBase::Instance()->node().Find("Water")->Get<HD_SeaSurface>(); };
  ASSERT_TRUE(water());
  // As a save does: each goes back to where it came to rest.
  StepSeconds(2.3);
  EventManager::Send(EventID::SaveRoomData_BeforeB);
  std::unordered_map<std::string, float> rests;
  for (const Ref<Goods>& goods : water()->GoodsInside()) {
    const float lowest = water()->TopLPosY - goods->size.y * goods->node().WorldScale().x;
    EXPECT_LE(goods->localPos().y, lowest + 0.01f) << goods->node().Name();
    rests[std::string(goods->node().Name())] = goods->localPos().y;
  }
  ASSERT_FALSE(rests.empty());
  for (int visit = 0; visit < 2; ++visit) {
    StepSeconds(2.3);
    Go(RoomNameType::SelectRoom);
    GoWithKey("phb");
  }
  StepSeconds(2.3);
  EventManager::Send(EventID::SaveRoomData_BeforeB);
  for (const Ref<Goods>& goods : water()->GoodsInside()) {
    const std::string name(goods->node().Name());
    ASSERT_TRUE(rests.contains(name)) << name;
    EXPECT_NEAR(goods->localPos().y, rests[name], 0.01f) << name;
  }
}

}  // namespace
}  // namespace tt
