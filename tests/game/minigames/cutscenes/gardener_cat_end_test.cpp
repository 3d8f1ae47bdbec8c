#include "game/minigames/cutscenes/gardener_cat_end.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/services/analytics.h"
#include "support/support.h"

namespace tt {
namespace {

class Events : public IAnalyticsService {
 public:
  void CheckDependencies(std::function<void(const std::string&)> done) override { done({}); }
  void Send(std::string_view name, std::optional<double>) override { sent.emplace_back(name); }
  std::vector<std::string> sent;
};

class ClosingScene : public testing::Test {
 protected:
  ClosingScene() {
    auto events = std::make_unique<Events>();
    log = events.get();
    MyFlurry::Instance().service = std::move(events);
    MyFlurry::Instance().InitFirebase();
  }

  Node& Shot(const char* name) const { return scene.Child(name); }
  Skeleton& Cat(const char* shot) const { return Shot(shot).Child("cat").Require<Skeleton>(); }
  /// Seconds from a shot's start until its animation ends, its first frame held for a second first.
  float Length(const char* shot, const char* animation) const {
    return GardenerCat_End::kHoldSeconds + Cat(shot).DurationOf(animation);
  }
  int TeaEvents() const { return int(std::count(log->sent.begin(), log->sent.end(), GardenerCat_End::kTeaEvent)); }

  Node& scene = Instantiate("general/minigames/cutscenes/GardenerCatEnd");
  GardenerCat_End& ending = scene.Require<GardenerCat_End>();
  Events* log = nullptr;
};

TEST_F(ClosingScene, EachShotHoldsItsFirstFrameThenHandsOverUnderItsOwnFade) {
  int finished = 0;
  ending.onFin = [&] { ++finished; };
  StepFrames(1);
  // Paying: held on its first frame for a second.
  ASSERT_TRUE(Shot("payMoney").ActiveSelf());
  EXPECT_FALSE(Shot("drinkTea").ActiveSelf());
  StepSeconds(0.9);
  EXPECT_EQ(Cat("payMoney").Current()->Time(), 0);
  StepSeconds(Length("payMoney", "moren") - 0.9 + 0.05);
  // The tea shot already shows, held, behind the paying one that fades out in front of it.
  EXPECT_TRUE(Shot("drinkTea").ActiveSelf());
  EXPECT_EQ(Cat("drinkTea").CurrentName(), "daoshui");
  EXPECT_EQ(Cat("drinkTea").timeScale, 0);
  StepSeconds(0.5);
  EXPECT_LT(Cat("payMoney").color.a, 1);
  EXPECT_GT(Cat("payMoney").color.a, 0);
  EXPECT_EQ(Shot("payMoney").Position().z, -10);
  StepSeconds(0.6);
  EXPECT_FALSE(Shot("payMoney").ActiveSelf());
  EXPECT_EQ(Cat("drinkTea").timeScale, 1);
  EXPECT_EQ(TeaEvents(), 0);

  StepSeconds(Length("drinkTea", "daoshui") - 1.1 + 0.05);
  EXPECT_EQ(TeaEvents(), 1);
  EXPECT_EQ(Cat("leave").CurrentName(), "chumen");
  StepSeconds(Length("leave", "chumen") + Cat("leave").DurationOf("zou") - 0.2);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.3);
  EXPECT_EQ(finished, 1);
  // The cat stays on the last frame of its walk, and nothing runs on.
  EXPECT_EQ(Cat("leave").CurrentName(), "zou");
  StepSeconds(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(TeaEvents(), 1);
  EXPECT_TRUE(Shot("leave").ActiveSelf());
}

TEST_F(ClosingScene, WithoutACallbackItEndsQuietlyAndDeactivatingItStopsTheShot) {
  StepSeconds(30);
  EXPECT_EQ(Cat("leave").CurrentName(), "zou");

  Node& again = Instantiate("general/minigames/cutscenes/GardenerCatEnd");
  StepSeconds(2);
  again.SetActive(false);
  StepSeconds(30);
  EXPECT_TRUE(again.Child("payMoney").ActiveSelf());
  EXPECT_FALSE(again.Child("drinkTea").ActiveSelf());
}

}  // namespace
}  // namespace tt
