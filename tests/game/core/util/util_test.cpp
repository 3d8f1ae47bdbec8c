/*
 * Tests the small shared helpers one by one: delayed calls, child lookup, the object pool,
 * geometry, motions, table parsing, the ordered dictionary and the round dealer. Those that depend
 * on time are driven by stepping frames or seconds, and the others are compared directly with
 * values worked out by hand.
 */
#include <gmock/gmock.h>

#include "game/core/util/delay.h"
#include "game/core/util/game_object_pool.h"
#include "game/core/util/my_extension.h"
#include "game/core/util/my_helper.h"
#include "game/core/util/parse_util.h"
#include "game/core/util/random_round.h"
#include "game/core/util/serializable_dictionary.h"
#include "game/core/util/small_motions.h"
#include "support/support.h"

namespace tt {
namespace {

using testing::ElementsAre;

TEST(Delay, DeactivationStopsOnlyTheOwnersOwnDelaysAndDestructionStopsAll) {
  Component& owner = Node::Create("owner").Add<Component>();
  std::string called;
  // A delay of zero calls at once: "now" is heard although the owner is deactivated before the
  // first frame.
  ThisDelayCall(owner, 0, [&] { called += "now "; });
  ThisDelayCall(owner, 0.5f, [&] { called += "own "; });
  DelayCall(owner, 0.5f, [&] { called += "lasting "; });
  // An empty function must be accepted when its three frames are over.
  DelayFrameCall(owner, 3, {});
  DelayCall(owner, 0.2f, [&] { called += "stopped "; }).Stop();
  DelayCall(owner, 2, [&] { called += "late "; });
  owner.node().SetActive(false);
  // Half a second is 30 frames, so after 29 nothing more is due. The next frame brings "lasting"
  // but not "own", which the deactivation stopped.
  StepFrames(29);
  EXPECT_EQ(called, "now ");
  StepFrames(1);
  owner.node().Destroy();
  StepSeconds(3);
  EXPECT_EQ(called, "now lasting ");
}

TEST(FindChild, ADirectChildWinsAndThenTheEarliestBranch) {
  Node& root = Node::Create("root");
  Node& first = Node::Create("first", root);
  Node::Create("near", first);
  Node& deep = Node::Create("far", Node::Create("between", first));
  Node::Create("far", Node::Create("near", root));
  // The match inside "first" was created earlier, but a direct child goes before it.
  EXPECT_EQ(FindChild(root, "near")->Path(), "root/near");
  // Neither match is a direct child, so the first branch is searched to its end: its "far" wins
  // although the other one lies less deep.
  EXPECT_EQ(FindChild(root, "far").get(), &deep);
  EXPECT_FALSE(FindChild(root, "root"));
  const ExpectedError error("first 没有 ZRotate");
  // The node has no ZRotate. The error is logged, and the caller still receives one.
  EXPECT_TRUE(FindChild<ZRotate>(root, "first"));
}

TEST(GameObjectPool, ReusesIdleObjectsAndSweepsThemEveryHalfMinute) {
  const auto spark = Template::FromValue(ParseJson(R"({"name": "spark"})"));
  GameObjectPool& pool = GameObjectPool::Instance();
  const Ref<Node> first = pool.CreateObject(spark, {}), second = pool.CreateObject(spark, {});
  pool.MyDestory(first, 2);
  StepSeconds(2);
  EXPECT_EQ(pool.CreateObject(spark, {3, 0, 0}), first);
  EXPECT_EQ(first->Position().x, 3);
  pool.MyDestory(second);
  StepSeconds(27);
  EXPECT_TRUE(second);
  // The second object was parked at 2 seconds and is gone by 31, after 29 idle seconds at most, so
  // the half minute does not count from its parking.
  StepSeconds(2);
  EXPECT_TRUE(first && !second);
}

TEST(MyHelper, MeasuresASquare) {
  const Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_TRUE(MyHelper::IsInPolygon({0.5f, 0.5f}, square));
  EXPECT_FALSE(MyHelper::IsInPolygon({-0.5f, 0.5f}, square));
  EXPECT_EQ(MyHelper::FindGround({0.5f, 2, 0}, square).hitPoint, Vec3(0.5f, 1, 0));
  EXPECT_FALSE(MyHelper::FindGround({0.5f, 0.5f, 0}, square).isUp);
  // A point with no ground below it gets a hit far down instead of an error.
  EXPECT_EQ(MyHelper::FindGround({5, 5, 0}, square).hitPoint.y, -MyHelper::kFar);
  EXPECT_EQ(MyHelper::pintoToPolygonMinDist(square, {0.5f, 0.5f}), Vec2(0, 0.5f));
  EXPECT_EQ(MyHelper::FindMinMaxX({9, 1}, square).maxX, 1);
  // The first argument is the centre and the second the point: (1, 0) turned clockwise by 90
  // degrees is (0, -1), and z comes from the centre.
  EXPECT_LT(glm::distance(MyHelper::PointRotate({0, 0, 5}, {1, 0, 0}, 90), Vec3(0, -1, 5)), 1e-5f);
}

TEST(SmallMotions, RunByThemselves) {
  Node &pulse = Node::Create("pulse"), &wheel = Node::Create("wheel"), &moth = Node::Create("moth");
  pulse.Add<ZBreathe>();
  wheel.Add<ZRotate>().times = 2;
  moth.Add<AroundMove>();
  StepSeconds(3);
  EXPECT_NEAR(pulse.LocalScale().x, 1.1f, 0.005f);
  EXPECT_NEAR(wheel.LocalAngles().z, 180, 0.1f);
  // The upper bound leaves a little room for rounding at a distance of ten.
  EXPECT_THAT(glm::length(moth.Position()), testing::AllOf(testing::Gt(0), testing::Le(10.001f)));
}

TEST(ParseUtil, ReadsTableCellsAndRefusesNonsense) {
  EXPECT_EQ(ParseUtil::ParseColor("#00FF0080"), (Color{0, 1, 0, 128 / 255.f}));
  // Text of the wrong length falls back to white, whereas six characters that are not hex digits
  // throw.
  EXPECT_EQ(ParseUtil::ParseColor("F00"), Color::White());
  EXPECT_THAT([] { ParseUtil::ParseColor("ZZZZZZ"); }, testing::ThrowsMessage<Error>(testing::EndsWith("#ZZZZZZ")));
  EXPECT_THAT(ParseUtil::Format<int>("1;2;3"), ElementsAre(1, 2, 3));
  EXPECT_THROW(ParseUtil::Format<int>("1;x"), Error);
  EXPECT_THROW(ParseUtil::Parse("1,5"), Error);
  // That day was a Wednesday, which is 3 when Sunday counts as 0.
  EXPECT_EQ(ParseUtil::ParseDate("12/25/2024 18:30").weekday, 3);
  EXPECT_THROW(ParseUtil::ParseDate("2023-02-29"), Error);
}

TEST(SerializableDictionary, KeepsItsOrderAndItsIndexThroughRemovals) {
  SerializableDictionary<int, int> map;
  for (const int key : {7, 3, 5}) map.Add(key, key * 10);
  map.Remove(7);
  map[3] = 1;
  map[7] = 2;
  // Writing to 3 keeps its place, and 7 returns at the end as a new key. Removing 7 moved 5 from
  // the third position to the second, so the lookup of 5 fails if the index is not adjusted.
  EXPECT_THAT(map.Keys(), ElementsAre(3, 5, 7));
  EXPECT_EQ(map.at(5), 50);
  EXPECT_THROW(map.Add(5, 0), Error);
}

TEST(RandomRound, DealsEveryItemOnceARound) {
  Random_Round<int> dealer({1, 2, 2, 3});
  for (int round = 0; round < 5; ++round) {
    std::vector<int> dealt(4);
    // Four draws make one round, and the item listed twice comes twice in it. Several rounds show
    // that none of them borrows from the next.
    for (int& item : dealt) item = dealer.GetRandomItem();
    EXPECT_THAT(dealt, testing::UnorderedElementsAre(1, 2, 2, 3));
  }
}

}  // namespace
}  // namespace tt
