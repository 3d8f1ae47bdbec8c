#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/dragon_island/dragons.h"
#include "game/places/dragon_island/incubator.h"
#include "game/places/dragon_island/volcano.h"
#include "game/places/subway_station/machines.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using DragonIslandTest = PlayStage;

/// Something that wishes, as a dragon does, and counts its wishes.
class Wisher : public Component, public ILong_RoomMang {
 public:
  COMPONENT(Wisher, Component)
  bool canPlay() const override { return pending; }
  void canPlay(bool value) override { pending = value; }
  void CryFunc() override { pending = true; }
  void HappyFunc() override { pending = false; }
  bool pending = false;
};
DEFINE_TYPE(Wisher);

int Wishing(const std::vector<Wisher*>& dragons) {
  return static_cast<int>(std::ranges::count_if(dragons, [](const Wisher* each) { return each->pending; }));
}

// A wish comes every 35 s to one without one, never a fifth at once; a wish met leaves room for the next.
TEST_F(DragonIslandTest, WishesComeOneEveryThirtyFiveSecondsAndNoMoreThanFourAtOnce) {
  Random::Seed(5);
  std::vector<Wisher*> dragons;
  for (int i = 0; i < 5; ++i) dragons.push_back(&Node::Create("dragon", place).Add<Wisher>());
  place->Add<LongRoom_RandomCry>();

  StepSeconds(LongRoom_RandomCry::CRYTIME - 1);
  EXPECT_EQ(Wishing(dragons), 0);
  for (int turn = 1; turn <= 4; ++turn) {
    StepSeconds(LongRoom_RandomCry::CRYTIME);
    EXPECT_EQ(Wishing(dragons), turn);
  }
  StepSeconds(LongRoom_RandomCry::CRYTIME);
  EXPECT_EQ(Wishing(dragons), 4) << "a fifth waits until one is met";

  Wisher& met = **std::ranges::find_if(dragons, [](const Wisher* each) { return each->pending; });
  met.HappyFunc();
  StepSeconds(LongRoom_RandomCry::CRYTIME);
  EXPECT_EQ(Wishing(dragons), 4);
}

// Switched off, the driver gives no wishes; on again, it waits a whole 35 s before the next.
TEST_F(DragonIslandTest, TheWishDriverRestartsItsWaitWhenSwitchedOnAgain) {
  Wisher& dragon = Node::Create("dragon", place).Add<Wisher>();
  LongRoom_RandomCry& driver = place->Add<LongRoom_RandomCry>();
  StepSeconds(30);
  driver.SetEnabled(false);
  StepSeconds(30);
  driver.SetEnabled(true);
  StepSeconds(30);
  EXPECT_FALSE(dragon.pending);
  StepSeconds(6);
  EXPECT_TRUE(dragon.pending);
}

// A dragon stroked while it wishes for nothing greets the stroke as it greets a tap; while it wishes, it answers with
// one of its happy reactions, and the wish stays: only food or a pat meets it.
TEST_F(DragonIslandTest, AStrokeGetsTheTapGreetingWithoutAWishAndAHappyReactionWithOne) {
  constexpr int kRedDragon = 29568;
  NZ_Pet& dragon = *SpawnManager::CreateObject(kRedDragon, place, Vec3(0, kGroundY, 0)).Get<NZ_Pet>();
  StepFrames(1);
  Skeleton& figure = *dragon.skAnim;
  dragon.onPlayAnim("chongwu/chongwu_fumo", kMotionStart);
  EXPECT_EQ(figure.CurrentName(), "dian");

  Random::Seed(2);
  dragon.CryFunc();
  for (int i = 0; i < 8; ++i) {
    dragon.onPlayAnim("Asecond/dongwu_chuo", kMotionStart);
    EXPECT_THAT((std::array<std::string_view, 4>{"xiangshou", "tietie", "shenzhua", "cengceng"}),
                testing::Contains(figure.CurrentName()));
  }
  EXPECT_TRUE(dragon.canPlay()) << "a stroke meets no wish";
}

class Incubator : public DragonIslandTest {
 protected:
  Incubator() {
    vessel = &AddVessel<Kux_FuDanVessel>({0, -2}, {2, 2});
    Node::Create("spot", vessel->node()).SetLocalPosition({0, 0.2f, 0});
    incubator = &vessel->node().Add<Kux_FuDan>();
    StepFrames(1);
  }
  Toys& Egg() {
    Toys& egg = AddGoods({5, kGroundY});
    egg.node().SetName("bezha_longdan_red");
    return egg;
  }
  Kux_FuDanVessel* vessel = nullptr;
  Kux_FuDan* incubator = nullptr;
};

// It takes a dragon egg, one at a time, and nothing else.
TEST_F(Incubator, TakesOnlyAnEggAndOneAtATime) {
  Toys& toy = AddGoods({3, kGroundY});
  EXPECT_FALSE(vessel->CanInVessel(toy));
  Toys& egg = Egg();
  ASSERT_TRUE(vessel->CanInVessel(egg));
  vessel->InVessel(egg);
  EXPECT_FALSE(egg.canTouch) << "the egg stays in while it is warmed";
  EXPECT_FALSE(vessel->CanInVessel(Egg()));
}

// Coming back, an egg inside is kept in again, but a baby that hatched and was left there is free to be taken out,
// and the incubator takes the next egg.
TEST_F(Incubator, OnReturnAnEggIsKeptInAndABabyLeftInsideIsFree) {
  Toys& baby = AddGoods({0, -2});
  vessel->InitInVessel(baby);
  EventManager::Send(EventID::DoneLoading, RoomNameType::DragonIsland);
  EXPECT_TRUE(baby.canTouch);
  EXPECT_TRUE(vessel->CanInVessel(Egg()));

  Toys& egg = Egg();
  vessel->InitInVessel(egg);
  EventManager::Send(EventID::DoneLoading, RoomNameType::DragonIsland);
  EXPECT_FALSE(egg.canTouch);
  EXPECT_TRUE(baby.canTouch);
  EXPECT_FALSE(vessel->CanInVessel(Egg()));
}

class Magma : public DragonIslandTest {
 protected:
  Magma() { pool = &AddVessel<DD_MagmaVessel>({0, -2.5f}, {3, 1}); }
  static constexpr int kTicketId = 30051;
  Toys& Throwable(Vec2 at) {
    Toys& goods = AddGoods(at);
    goods.hitTitles = {_MyTitleEnum::rock, _MyTitleEnum::trash};
    return goods;
  }
  Ticket& ATicket() {
    Ticket& ticket = *SpawnManager::CreateObject(kTicketId, place, Vec3(0, -2, 0)).Get<Ticket>();
    StepFrames(1);
    return ticket;
  }
  DD_MagmaVessel* pool = nullptr;
};

// The pool takes what a bin would, the rock what a bin would not.
TEST_F(Magma, ThePoolTakesWhatABinWouldAndTheRockTheRest) {
  No_Trash& rock = AddVessel<No_Trash>({6, -2.5f}, {3, 1});
  Toys& throwable = Throwable({0, kGroundY});
  Toys& keepsake = AddGoods({2, kGroundY});
  keepsake.hitTitles = {_MyTitleEnum::rock};
  EXPECT_TRUE(pool->CanInVessel(throwable));
  EXPECT_FALSE(pool->CanInVessel(keepsake));
  EXPECT_FALSE(rock.CanInVessel(throwable));
  EXPECT_TRUE(rock.CanInVessel(keepsake));
}

// A ticket burnt in the magma is no longer counted as about, as one in a bin is not.
TEST_F(Magma, ATicketBurntIsNoLongerCounted) {
  int& about = SaveManager::DataInfo().TicketIndex;
  about = 3;
  pool->InVessel(ATicket());
  StepSeconds(1);
  EXPECT_EQ(about, 2);
}

// Whatever a save caught in the magma burns as the place comes back, all of it.
TEST_F(Magma, EverythingLeftInThePoolBurnsOnReturn) {
  int& about = SaveManager::DataInfo().TicketIndex;
  about = 3;
  for (int i = 0; i < 3; ++i) pool->InitInVessel(ATicket());
  pool->Init_DoneData();
  StepFrames(2);
  EXPECT_EQ(about, 0);
  EXPECT_TRUE(pool->childGoodss.empty());
}

}  // namespace
}  // namespace tt
