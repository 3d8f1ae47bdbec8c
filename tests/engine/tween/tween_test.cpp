/*
 * Starts tweens on fresh nodes, steps the clock by hand and compares positions and angles with
 * values worked out beforehand. Options are chained onto a tween as it is started, and the handle
 * it returns can pause, seek, kill or rewind it. Where the ease is linear, the expected value
 * follows from the share of the time that has passed.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/support.h"

namespace tt {
namespace {

constexpr float kClose = 1e-3f;

TEST(Tween, EasesKeepTheirStoredNumbersAndShapes) {
  // The eases are picked by number, so renumbering the enum fails here. At half time 0.25 is 0.5
  // squared and 0.125 is 0.5 cubed; 1.0877 overshoots the end.
  const std::pair<int, float> halfWay[] = {{0, 0.75f}, {1, 0.5f},   {4, 0.5f},     {5, 0.25f},
                                           {6, 0.75f}, {8, 0.125f}, {27, 1.0877f}, {30, 0.7656f}};
  for (const auto& [number, value] : halfWay) EXPECT_NEAR(Eased(static_cast<Ease>(number), 0.5f), value, kClose);
  for (const Ease ease : EnumValues<Ease>()) EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02f) << EnumName(ease);
}

TEST(Tween, OptionsShapeTheWay) {
  struct Case {
    const char* name;
    Tween (*start)(Node&);
    float seconds, x;
  };
  // The plain way is 4 units, from 1 to 5. Based on speed, 2 means units a second, so it takes 2
  // seconds. Incremental loops add 4 each: 1 + 3 * 4 = 13. The path sets out from the node's own
  // place, 2 up and then 6 across; half of those 8 units ends 2 across, at x = 3.
  const Case cases[] = {
      {"plain", [](Node& n) { return Tweens::MoveX(n, 5, 1); }, 0.5f, 3},
      {"delay", [](Node& n) { return Tweens::MoveX(n, 5, 1).SetDelay(0.5f); }, 0.75f, 2},
      {"speed", [](Node& n) { return Tweens::MoveX(n, 5, 2).SetSpeedBased(); }, 1, 3},
      {"relative", [](Node& n) { return Tweens::MoveX(n, 5, 1).SetRelative(); }, 2, 6},
      {"from", [](Node& n) { return Tweens::MoveX(n, 5, 1).From(); }, 0.25f, 4},
      {"restart", [](Node& n) { return Tweens::MoveX(n, 5, 1).SetLoops(kLoopForever); }, 2.25f, 2},
      {"yoyo", [](Node& n) { return Tweens::MoveX(n, 5, 1).SetLoops(2, LoopType::Yoyo); }, 1.25f, 4},
      {"incremental", [](Node& n) { return Tweens::MoveX(n, 5, 1).SetLoops(3, LoopType::Incremental); }, 9, 13},
      {"instant", [](Node& n) { return Tweens::MoveX(n, 5, 0); }, 0.02f, 5},
      {"path",
       [](Node& n) {
         return Tweens::Path(n, {{1, 2, 0}, {7, 2, 0}}, 1);
       },
       0.5f, 3},
      {"punch",
       [](Node& n) {
         return Tweens::PunchPosition(n, {3, 0, 0}, 1);
       },
       1, 1},
  };
  for (const Case& each : cases) {
    Node& node = Node::Create(each.name);
    node.SetPosition({1, 0, 0});
    each.start(node).SetEase(Ease::Linear);
    StepSeconds(each.seconds);
    EXPECT_NEAR(node.Position().x, each.x, kClose) << each.name;
  }
}

TEST(Tween, RotationGoesTheShortWayUnlessExact) {
  Node &shortWay = Node::Create("a"), &longWay = Node::Create("b");
  // The short way to 340 is 20 degrees back, so half of it is -10.
  Tweens::LocalRotate(shortWay, {0, 0, 340}, 1).SetEase(Ease::Linear);
  Tweens::LocalRotate(longWay, {0, 0, 700}, 1, Turn::Exact).SetEase(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(shortWay.LocalAngles().z, -10, 0.01f);
  EXPECT_NEAR(longWay.LocalAngles().z, 350, 0.01f);
}

TEST(Tween, PauseHoldsSeekJumpsAndRealTimeIgnoresTheScale) {
  Node &held = Node::Create("held"), &real = Node::Create("real");
  const Tween paused = Tweens::MoveX(held, 4, 1).SetEase(Ease::Linear).Pause();
  Tweens::MoveX(real, 4, 1).SetEase(Ease::Linear).SetRealTime();
  Time::SetScale(0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(held.Position().x, 0);
  EXPECT_NEAR(real.Position().x, 2, kClose);
  // Seeking moves the node at once, while the tween is still paused: 0.75 of 4 is 3.
  paused.Seek(0.75f);
  EXPECT_NEAR(held.Position().x, 3, kClose);
  paused.Play();
  StepSeconds(0.25);  // an eighth of a second of game time
  EXPECT_NEAR(held.Position().x, 3.5f, kClose);
}

TEST(Tween, KillStopsWhereItIsAndCompleteFinishes) {
  Node& node = Node::Create("node");
  int completions = 0;
  const Tween across = Tweens::LocalMoveX(node, 4, 1).SetEase(Ease::Linear).OnComplete(&node, [&] { ++completions; });
  const Tween up = Tweens::LocalMoveY(node, 2, 1).OnComplete(&node, [&] { completions += 10; });
  EXPECT_EQ(up.EndValue(), Vec3(0, 2, 0));
  StepSeconds(0.25);
  // Killed a quarter of the way along, this move stays at x = 1 without its callback. `Complete`
  // then finishes only `up`, so the count is 10, not 11.
  across.Kill();
  Tweens::Complete(node);
  StepSeconds(1);
  EXPECT_NEAR(node.Position().x, 1, kClose);
  EXPECT_EQ(node.Position().y, 2);
  EXPECT_EQ(completions, 10);
  EXPECT_FALSE(across || up);
}

TEST(Tween, ASequenceRunsItsPartsInTurnEveryLoopAndRewinds) {
  Node& node = Node::Create("node");
  std::vector<Vec3> seen;
  const auto note = [&] { seen.push_back(node.Position()); };
  // A loop lasts 0.5 + 0.1 + 0.4 = 1 second, as the joined move runs beside the one before it and
  // adds no time. The second loop starts from the origin again.
  const Tween sequence = Sequence(node)
                             .AppendCallback(note)
                             .Append(Tweens::MoveX(node, 2, 0.5f))
                             .Join(Tweens::MoveY(node, 3, 0.2f))
                             .AppendCallback(note)
                             .AppendInterval(0.1f)
                             .Append(Tweens::MoveX(node, 7, 0.4f))
                             .SetLoops(2)
                             .KeepAlive();
  StepSeconds(2);
  EXPECT_EQ(seen, (std::vector<Vec3>{{0, 0, 0}, {2, 3, 0}, {0, 0, 0}, {2, 3, 0}}));
  EXPECT_EQ(node.Position(), Vec3(7, 3, 0));
  EXPECT_FALSE(sequence.IsPlaying());
  // Rewinding puts the node back at the start without playing, so a further second changes
  // nothing.
  sequence.Rewind();
  StepSeconds(1);
  EXPECT_EQ(node.Position(), Vec3(0));
}

}  // namespace
}  // namespace tt
