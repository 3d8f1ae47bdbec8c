#include "game/places/hub/sea_life.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using SeaLife = PlayStage;

TEST_F(SeaLife, AFishSwimsToItsFirstChildAndBackFacingItsWay) {
  Node& school = AddBox("school", {10, 2}, Vec2(1));
  Node& fish = AddBox("fish", {11, 2}, Vec2(1));
  fish.SetParent(school);
  Node& turn = AddBox("to", {17, 2}, Vec2(1));
  turn.SetParent(fish);
  fish.SetActive(false);
  auto& swimmer = fish.Add<SelectFishMove>();
  fish.SetActive(true);
  EXPECT_FLOAT_EQ(swimmer.timeNum, 9);
  EXPECT_EQ(swimmer.targetPos, Vec3(7, 0, 0));

  // Each way takes 9 s at an even pace, and it faces where it goes.
  const struct {
    double at;
    float x, facing;
  } path[] = {{4.5, 4, 1}, {4.5, 7, -1}, {4.5, 4, -1}, {4.5, 1, 1}, {2.25, 2.5, 1}};
  for (const auto& [seconds, x, facing] : path) {
    StepSeconds(seconds);
    EXPECT_NEAR(fish.LocalPosition().x, x, 0.05f);
    EXPECT_EQ(fish.LocalScale().x, facing) << x;
  }

  fish.SetActive(false);
  EXPECT_EQ(fish.LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(fish.LocalScale().x, 1);
  StepSeconds(2);
  EXPECT_EQ(fish.LocalPosition(), Vec3(1, 0, 0));
}

class SeaMonsterTest : public SeaLife {
 protected:
  SeaMonsterTest()
      : monster(Instantiate("room/SelectRoom/SeaMonster.prefab", place, Placement{.worldPosition = Vec3(0, -3, 0)})),
        kraken(monster.Require<SelectKrakenMove>()),
        skeleton(monster.Require<Skeleton>()) {
    monster.Require<TapOverlayAnim>().InitAll();
    StepFrames(1);
  }

  /// The names that track 0 plays over so many seconds, one for each time it changes, and whether the monster
  /// bobbed during each.
  std::vector<std::pair<std::string, bool>> Watch(double seconds) {
    std::vector<std::pair<std::string, bool>> seen;
    float lastY = monster.LocalPosition().y;
    for (double t = 0; t < seconds; t += 0.1) {
      StepSeconds(0.1);
      const std::string name(skeleton.CurrentName());
      const float y = std::exchange(lastY, monster.LocalPosition().y);
      // The step in which one ends and the next begins belongs to neither.
      if (seen.empty() || seen.back().first != name) {
        seen.emplace_back(name, false);
      } else if (std::abs(lastY - y) > 1e-4f) {
        seen.back().second = true;
      }
    }
    return seen;
  }

  Node& monster;
  SelectKrakenMove& kraken;
  Skeleton& skeleton;
};

TEST_F(SeaMonsterTest, JeersAfterEverySecondRoundOfIdlingWhileTheBobbingWaits) {
  const std::vector<std::pair<std::string, bool>> expected = {
      {"moren", true}, {"chaofeng", false}, {"moren", true}, {"chaofeng", false}, {"moren", true}};
  // moren and moren are one run of names: 6 s of idling, then 2 s of jeering.
  EXPECT_EQ(Watch(6 + 2 + 6 + 2 + 1), expected);
  EXPECT_EQ(kraken.indexNum, 4);
  EXPECT_GE(monster.LocalPosition().y, -3);
  EXPECT_LE(monster.LocalPosition().y, -2);
}

TEST_F(SeaMonsterTest, ATapAnswersOverTheIdlingWithoutBreakingItsRounds) {
  StepSeconds(1);
  Press({-1, -1});
  Release();
  EXPECT_EQ(skeleton.CurrentName(1), "dian");
  EXPECT_EQ(skeleton.CurrentName(0), "moren");
  StepSeconds(1.2);
  EXPECT_NE(skeleton.CurrentName(1), "dian");
  // The rounds go on as before: the jeer comes 6 s after the start.
  StepSeconds(6 - 2.2 + 0.1);
  EXPECT_EQ(skeleton.CurrentName(0), "chaofeng");
}

class PictureShowTest : public SeaLife {
 protected:
  PictureShowTest()
      : show(Instantiate("room/SelectRoom/PictureShow.prefab", place)),
        player(show.Require<OpAnim>()),
        stage(show.Child("stage").Require<Skeleton>()) {
    show.Require<OpeningShow>().InitAll();
    StepFrames(1);
  }

  std::string Backdrop() const { return player.bgSR->sprite->name; }

  Node& show;
  OpAnim& player;
  Skeleton& stage;
};

TEST_F(PictureShowTest, PlaysItsScenesInTurnOnTheirBackdropsAndIsReadyAgainAfterwards) {
  // Rounds of idling are not the show's scenes, and move it on not at all.
  StepSeconds(7);
  EXPECT_EQ(stage.CurrentName(), "moren");
  EXPECT_EQ(player.nowAnimPlayIndex, 0);

  for (int show = 0; show < 2; ++show) {
    int finished = 0;
    player.PlayOpAnim([&finished] { ++finished; });
    const struct {
      const char* anim;
      const char* backdrop;
      double length;
    } scenes[] = {{"kaichang", "show_dawn", 3}, {"youyu", "show_sea", 3}, {"wanan", "show_night", 3.2}};
    for (const auto& [anim, backdrop, length] : scenes) {
      EXPECT_EQ(stage.CurrentName(), anim);
      EXPECT_NE(Backdrop().find(backdrop), std::string::npos) << Backdrop();
      EXPECT_EQ(finished, 0);
      StepSeconds(length + 0.02);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player.nowAnimPlayIndex, 0);
    EXPECT_FALSE(player.onAnimFin);
  }
}

TEST_F(PictureShowTest, OneSceneEndsTheShowWhenItCompletesAndATapDuringItIsIgnored) {
  player.animDatas.resize(1);
  Press({0, 1.5f});
  Release();
  EXPECT_EQ(stage.CurrentName(), "kaichang");
  StepSeconds(1);
  Press({0, 1.5f});
  Release();
  StepSeconds(2.1);
  // Back to idling, through the picture show's own callback.
  EXPECT_EQ(stage.CurrentName(), "moren");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.nowAnimPlayIndex, 0);
}

}  // namespace
}  // namespace tt
