/*
 * Checks the cat's litter box, the scoop and a pouring toy. The fixture owns one scoop, and
 * CarryTo stands in for a finger by moving it and then reporting the drag, so a scoop or an
 * emptying begins only from such a call. The goods themselves change hands some moments later, so
 * a short wait follows each carry before the contents are counted. The scoop's flags and its
 * vessel are therefore checked separately.
 */
#include "game/props/pets/litter.h"

#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/pets/pet_animal.h"
#include "game/vessels/trash.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The café's grey cat and its litter scoop.
constexpr int kCat = 28353, kScoop = 28380;

class Litter : public PlayStage {
 protected:
  template <class T>
  T& Spawn(int id, Vec2 at) {
    T& made = *SpawnManager::CreateObject(id, place, Vec3(at, 0)).Get<T>();
    // A frame is run so that what was made has had its first update before a test handles it.
    StepFrames(1);
    return made;
  }
  MaoShi& Dropping(Vec2 at) { return Spawn<MaoShi>(MaoShaVes::kDroppingId, at); }
  static size_t Droppings() { return SpawnManager::GetUsingCacheBaseId(MaoShaVes::kDroppingId).size(); }
  /// The scoop with its tip just over that point, as a finger carries it.
  void CarryTo(Vec2 point) {
    const Vec3 tip = scoop.node().Find("RayPoint")->Position();
    // Shifts the whole scoop by the gap between its tip and the target, then 0.3 up. With the tip
    // at (1, 2) and the point at (4, 0), the scoop moves by (3, -2) plus the lift, and the tip
    // ends at (4, 0.3). Its depth stays as it was.
    scoop.node().SetPosition(scoop.node().Position() + Vec3(point, 0) - Vec3(Vec2(tip), 0) + Vec3(0, 0.3f, 0));
    scoop.OnTouchDrag();
  }

  // Made while the fixture is being constructed, before any SetUp, so Spawn may rely only on what
  // the base class has ready by then.
  MaoChan& scoop = Spawn<MaoChan>(kScoop, {0, 2});
};

TEST_F(Litter, ACatSettledInTheBoxBlushesAndLeavesOneDroppingAtItsFirstChild) {
  Node& boxNode = AddBox("litterBox", {-6, -2}, {3, 2});
  Node& spot = Node::Create("droppingSpot", boxNode);
  // The spot is off the box's middle, so a dropping left at the middle would fail the position
  // check. It is the box's first child, which is how the box finds it.
  spot.SetLocalPosition({1, -0.5f, 0});
  MaoShaVes& box = boxNode.Add<MaoShaVes>();
  box.InitAll();
  Animal_Ctrl& cat = Spawn<Animal_Ctrl>(kCat, {-6, kGroundY});
  box.InVessel(cat);
  StepSeconds(1);

  EXPECT_EQ(cat.Ska->CurrentName(0), "hongyunlian");
  ASSERT_EQ(Droppings(), 1u);
  const GoData dropping = SpawnManager::GetUsingCacheBaseId(MaoShaVes::kDroppingId).front();
  EXPECT_NEAR(dropping.obj->Position().x, spot.Position().x, 1e-4f);
  EXPECT_EQ(dropping.obj->Parent().get(), &boxNode);
}

TEST_F(Litter, TheScoopTakesDroppingsAfterAMomentAndEmptiesThemOneAtATimeOverTheBin) {
  Dropping({4, kGroundY});
  Dropping({4.3f, kGroundY});
  Trash& bin = AddVessel<Trash>({-5, -2}, {2, 2}, _MyTitleEnum::trash);

  // Both under it in the same moment are scooped.
  CarryTo({4.15f, kGroundY + 0.1f});
  // The flags change with the drag itself, while the droppings enter the scoop's vessel only after
  // the wait.
  EXPECT_TRUE(scoop.isFull && scoop.isMaoShi);
  EXPECT_TRUE(scoop.maoChanVes->childGoodss.empty());
  StepSeconds(0.3);
  EXPECT_EQ(scoop.maoChanVes->childGoodss.size(), 2u);

  // Let go while full, it keeps what it carries.
  scoop.onTouchUp();
  EXPECT_TRUE(scoop.isFull);
  CarryTo({-5, -1.5f});
  StepSeconds(0.3);
  EXPECT_FALSE(scoop.isMaoShi);
  EXPECT_EQ(scoop.maoChanVes->childGoodss.size(), 1u);
  // Without another drag the second dropping stays in the scoop, however long it is held there.
  // The first is out of use altogether and does not become the bin's content.
  StepSeconds(2);
  EXPECT_EQ(Droppings(), 1u);
  EXPECT_TRUE(bin.childGoodss.empty());
}

TEST_F(Litter, AnEmptiedScoopScoopsAgainOnlyOnceItHasBeenLetGo) {
  AddVessel<Trash>({-5, -2}, {2, 2}, _MyTitleEnum::trash);
  Dropping({4, kGroundY});
  CarryTo({4, kGroundY + 0.1f});
  StepSeconds(0.3);
  CarryTo({-5, -1.5f});
  StepSeconds(0.3);
  ASSERT_TRUE(scoop.maoChanVes->childGoodss.empty());

  Dropping({4, kGroundY});
  // The scoop is empty but has not been let go since it was filled, so this carry takes nothing.
  // The same carry after onTouchUp succeeds.
  CarryTo({4, kGroundY + 0.1f});
  StepSeconds(0.3);
  EXPECT_TRUE(scoop.maoChanVes->childGoodss.empty());
  scoop.onTouchUp();
  EXPECT_FALSE(scoop.isFull);
  CarryTo({4, kGroundY + 0.1f});
  StepSeconds(0.3);
  EXPECT_EQ(scoop.maoChanVes->childGoodss.size(), 1u);
}

TEST_F(Litter, APourerTiltsAndShowsItsStreamOnlyWhileHeldAndOnlyWithAPartToTilt) {
  struct Case {
    bool withTilting;
    bool streams;
  };
  // Without a part to tilt the stream stays hidden even while the toy is held, and the spout keeps
  // its angle.
  for (const Case& each : {Case{true, true}, Case{false, false}}) {
    Toys& can = AddGoods<Toys>({2, kGroundY});
    Node& spout = Node::Create("spout", can.node());
    Node& stream = Node::Create("stream", spout);
    stream.Add<ParticleSystem>();
    DragRotateZPlayEffect& pour = can.node().Add<DragRotateZPlayEffect>();
    if (each.withTilting) pour.dragRotateTf = spout;
    StepFrames(1);
    EXPECT_FALSE(stream.ActiveSelf());

    can.onTouchDown();
    // Long enough for the tilt to reach its full 45 degrees; the 0.3 s after release bring it back
    // to 0.
    StepSeconds(0.4);
    EXPECT_EQ(stream.ActiveSelf(), each.streams);
    if (each.withTilting) EXPECT_NEAR(spout.LocalAngles().z, 45, 0.01f);
    can.onTouchUp();
    StepSeconds(0.3);
    EXPECT_FALSE(stream.ActiveSelf());
    EXPECT_NEAR(spout.LocalAngles().z, 0, 0.01f);
  }
}

}  // namespace
}  // namespace tt
