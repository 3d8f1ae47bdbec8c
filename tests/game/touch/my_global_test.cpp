/*
 * Checks rules that hold across a whole place: how dark lamps make it, when a review is asked for,
 * how much things shrink with height, and where a dropped thing may land. Light and arrivals are
 * driven through shared singletons and events, the other two by direct calls with positions.
 */
#include "game/touch/my_global.h"

#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/touch/my_global_light.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using MyGlobalTest = PlayStage;

TEST_F(MyGlobalTest, LampsDarkenInStepsDownToAFloorAndLeavingRestoresTheDay) {
  MyGlobalLight& light = MyGlobalLight::Instance();
  light.ChangeLight(true, 4);
  EXPECT_FALSE(light.IsForSleep());
  // One more on top of the 4 is what tips the light over to sleep.
  light.ChangeLight(true);
  EXPECT_TRUE(light.IsForSleep());
  light.ChangeSunLight(true);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(light.currentLightIntensity(), 0.5f);

  light.ChangeLight(false);
  EventManager::Send(EventID::OnLoadingSaveDataDone);
  StepSeconds(0.3);
  EXPECT_EQ(light.currentLightIntensity(), 1);

  MyGlobal::SetActiveRoomType(RoomNameType::SelectRoom);
  light.ChangeLight(true, 20);
  // Even 20 stop at 0.65 in this room, above the 0.5 reached earlier. The target is read, not the
  // fading value, so no time has to pass.
  EXPECT_FLOAT_EQ(light.endIntensity, 0.65f);
}

struct Services : Object, IArrivalServices {
  void SetBannerShown(bool) override {}
  // Always willing, so any limit on the prompts has to come from the game's own counting.
  bool MayAskForReview() override { return true; }
  void Review() override { ++reviews; }
  void LogEvent(const std::string&) override {}
  void StartTime(const std::string&) override {}
  void EndTime(const std::string&) override {}

  int reviews = 0;
};

TEST_F(MyGlobalTest, EachReviewPromptComesOnceAndOnlyOnTheHub) {
  Services services;
  MyGlobal::Instance().arrival.services = services;
  // Returns the running total, not the prompts of this arrival: 1, 2, 2 means that the third
  // arrival on the hub asked nothing.
  const auto reviewsAfter = [&](RoomNameType arrivedAt) {
    EventManager::Send(EventID::DoneLoading, arrivedAt, std::string());
    return services.reviews;
  };
  EXPECT_EQ(reviewsAfter(RoomNameType::SelectRoom), 0);
  SaveManager::DataInfo().GetInRoom = 1;
  SaveManager::DataInfo().openGameTimes = 2;
  EXPECT_EQ(reviewsAfter(RoomNameType::SCRoomTest), 0);
  for (const int expected : {1, 2, 2}) EXPECT_EQ(reviewsAfter(RoomNameType::SelectRoom), expected);
}

TEST_F(MyGlobalTest, ThingsLookSmallerUpTheFloorAsFarAsTheGroundLine) {
  // Without a ground line nothing shrinks.
  EXPECT_EQ(InterExtension::UpdatePerspectiveState({0, 0}), 0);
  Node::Create("LowGroundLine", place).Add<EdgeCollider>().points = {{-20, -7}, {20, -7}};
  // The line lies at -7: below it the result is 0, one unit above it 0.2, and at 2 it is 0.4.
  for (const auto& [y, shrink] : {std::pair(-8.f, 0.f), {-6, 0.2f}, {2, 0.4f}}) {
    EXPECT_NEAR(InterExtension::UpdatePerspectiveState({0, y}), shrink, 1e-4) << y;
  }
}

TEST_F(MyGlobalTest, ADropIsKeptInsideThePlaceAndAboveTheScreensBottom) {
  Goods& toy = AddGoods({0, 0});
  // The screen's bottom, 5.4 under the camera, lies below the right end's marker.
  constexpr float bottom = -5.4f;
  // Each axis is limited by itself: (30, 2) loses only its x, and (3, 1), already inside, stays as
  // it is.
  for (const auto& [drop, kept] :
       {std::pair(Vec2(-25, -9), Vec2(-19.5f, bottom)), {{30, 2}, {19.5f, 2}}, {{3, 1}, {3, 1}}}) {
    const Vec2 fitted = MyGlobal::Fit_InScene(toy, drop);
    EXPECT_NEAR(fitted.x, kept.x, 1e-4) << drop.x;
    EXPECT_NEAR(fitted.y, kept.y, 1e-4) << drop.x;
  }
}

}  // namespace
}  // namespace tt
