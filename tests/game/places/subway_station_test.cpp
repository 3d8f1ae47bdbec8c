#include <algorithm>

#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/config/look_configs.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/subway_station/boards.h"
#include "game/places/subway_station/machines.h"
#include "game/places/subway_station/train.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class SubwayStationTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(ByName<RoomNameType>("SubwayStation"));
    StepUntil([] { return !Train().MoveTime && Train().CanOut; });
  }
  static SubwayStationI_tem& Train() { return *MyGlobal::activeRoom_Tf()->GetBelow<SubwayStationI_tem>(); }
  static Vessel& Floor() {
    return MyGlobal::activeRoom_Tf()->Child("Train/inside/Stuff/vessel_ground").Require<Vessel>();
  }
  static CharaLook Made(std::string_view looksLike, std::string name) {
    CharaLook look = DefCharaConfig::GetMakeCharaData(looksLike).value();
    look.charaName = std::move(name);
    return look;
  }
  static std::vector<CharaLook>& Listed() { return SaveManager::DataInfo().makedChraList; }
  /// Closes the maker, as it were, and waits for the train to come in and open its doors.
  static void HandOver() {
    Train().SendMakeMermaid();
    StepFrames(2);
    StepUntil([] { return !Train().MoveTime && Train().CanOut; });
  }
  static Ref<Goods> Named(std::string_view name) {
    for (const Ref<Goods>& goods : MyGlobal::Instance().allChara) {
      const Ref<IMakeChara> wearer = goods.As<IMakeChara>();
      if (wearer && wearer->CurMakeData.charaName == name) return goods;
    }
    return {};
  }
  static int CountNamed(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(MyGlobal::Instance().allChara, [name](const Ref<Goods>& goods) {
      const Ref<IMakeChara> wearer = goods.As<IMakeChara>();
      return wearer && wearer->CurMakeData.charaName == name;
    }));
  }
};

TEST_F(SubwayStationTest, MadeCharactersRideInChangedAndTheDeletedLeave) {
  const size_t residents = MyGlobal::Instance().allChara.size();
  Listed() = {Made("npc_c10", "MakeCharacter_0"), Made("npc_c14", "MakeCharacter_1"),
              Made("npc_c79", "MakeCharacter_2")};
  HandOver();
  ASSERT_EQ(MyGlobal::Instance().allChara.size(), residents + 3);
  // In list order, on the standing points in turn; the baby comes as a baby.
  for (int i = 0; i < 3; ++i) {
    const Ref<Goods> rider = Named(fmt::format("MakeCharacter_{}", i));
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->parentVessel.get(), &Floor());
    EXPECT_NEAR(rider->localPos().x, Train().PointS[i]->LocalPosition().x, 0.01f);
    EXPECT_TRUE(rider->canTouch) << "the doors are open";
  }
  EXPECT_TRUE(Named("MakeCharacter_2").Is<Ho_Baby>());

  // She is edited while she sits on a seat: she leaves it and rides in again in her new look; the other stays put.
  const Ref<Goods> edited = Named("MakeCharacter_0"), other = Named("MakeCharacter_1");
  other->OutVessel(true);
  other->SetPos({2, -4.5f, -4.5f});
  MyGlobal::activeRoom_Tf()->Child("Seat1/Stuff/seat").Require<Vessel>().InVessel(*edited);
  ASSERT_NE(edited->parentVessel.get(), &Floor());
  Listed()[0] = Made("npc_c11", "MakeCharacter_0");
  Listed()[0].isModifi = true;
  HandOver();
  EXPECT_FALSE(Listed()[0].isModifi);
  EXPECT_EQ(edited->parentVessel.get(), &Floor());
  EXPECT_EQ(edited.As<IMakeChara>()->CurMakeData.SkinOf(ClothesPartType::eye),
            Listed()[0].SkinDict.at(ClothesPartType::eye));
  EXPECT_EQ(CountNamed("MakeCharacter_0"), 1);
  EXPECT_NEAR(other->pos().x, 2, 0.01f);
  // Closed again with no edit, the maker leaves her where she is, and the train still comes in.
  edited->OutVessel(true);
  edited->SetPos({-2, -4.5f, -4.5f});
  HandOver();
  EXPECT_NEAR(edited->pos().x, -2, 0.01f);

  // Deleted in the maker, they go; the station's own people stay.
  Listed().erase(Listed().begin(), Listed().begin() + 2);
  HandOver();
  StepFrames(10);
  EXPECT_FALSE(Named("MakeCharacter_0"));
  EXPECT_FALSE(Named("MakeCharacter_1"));
  EXPECT_TRUE(Named("MakeCharacter_2"));
  EXPECT_EQ(MyGlobal::Instance().allChara.size(), residents + 1);
}

TEST_F(SubwayStationTest, RidersBeyondTheStandingPointsCrowdNearOne) {
  const std::vector<Ref<Node>>& points = Train().PointS;
  const int crowd = static_cast<int>(points.size()) + 3;
  for (int i = 0; i < crowd; ++i) Listed().push_back(Made("npc_c10", fmt::format("MakeCharacter_{}", i)));
  HandOver();
  for (int i = static_cast<int>(points.size()); i < crowd; ++i) {
    const float x = Named(fmt::format("MakeCharacter_{}", i))->localPos().x;
    const bool isNearAPoint = std::ranges::any_of(
        points, [x](const Ref<Node>& point) { return std::abs(x - point->LocalPosition().x) <= 1.01f; });
    EXPECT_TRUE(isNearAPoint) << "at x = " << x;
  }
}

TEST_F(SubwayStationTest, TheTrainComesBackAfterTheMakerFromWhereverItWas) {
  // Away when the maker closes: it comes in from its re-entry with the doors shut, and opens them at the platform.
  Train().PlayDiTie();
  StepUntil([] { return !Train().MoveTime && !Train().CanOut; });
  Train().SendMakeMermaid();
  StepFrames(3);
  EXPECT_TRUE(Train().MoveTime);
  EXPECT_GT(Train().node().LocalPosition().x, Train().waitX);
  Train().PlayDiTie();
  StepFrames(1);
  EXPECT_TRUE(Train().MoveTime) << "a call while it moves does nothing";
  StepUntil([] { return !Train().MoveTime && Train().CanOut; });
  EXPECT_NEAR(Train().node().LocalPosition().x, Train().ditieStartX, 0.01f);
}

// Every way a ticket goes for good lets the machine issue one more.
TEST_F(SubwayStationTest, TicketsGoneForGoodNoLongerCount) {
  CreateTicket& machine = MyGlobal::activeRoom_Tf()->Child("TicketMachine/button").Require<CreateTicket>();
  int& about = SaveManager::DataInfo().TicketIndex;
  about = kTicketLimit - 2;
  machine.CreateObj();
  machine.CreateObj();
  EXPECT_EQ(about, kTicketLimit);
  EXPECT_EQ(machine.node().LocalScale().x, 0);
  machine.CreateObj();
  EXPECT_EQ(about, kTicketLimit) << "sold out";
  StepFrames(60);

  // One goes with a made character who is deleted, holding it.
  std::vector<Ref<Ticket>> tickets = SpawnManager::GetAllUsingEntity<Ticket>();
  ASSERT_EQ(tickets.size(), 2u);
  Listed() = {Made("npc_c10", "MakeCharacter_0")};
  HandOver();
  const Ref<Goods> holder = Named("MakeCharacter_0");
  Vessel& hand = holder->node().FindDeep("LArm")->Require<Vessel>();
  hand.InVessel(*tickets[0]);
  ASSERT_TRUE(tickets[0]->node().IsInside(holder->node()));
  Listed().clear();
  HandOver();
  StepFrames(10);
  EXPECT_EQ(about, kTicketLimit - 1);
  EXPECT_EQ(machine.node().LocalScale().x, 1);

  // Another in a bin; and a count that is somehow short never goes below none.
  tickets[1]->InTrash();
  EXPECT_EQ(about, kTicketLimit - 2);
  about = 0;
  machine.CreateObj();
  StepFrames(60);
  SpawnManager::GetAllUsingEntity<Ticket>().at(0)->InTrash();
  EXPECT_EQ(about, 0);

  // A reset throws away every ticket there is.
  about = kTicketLimit;
  SaveManager::ResetRoomData();
  EXPECT_EQ(about, 0);
}

TEST(AnalogClock, HandsTurnClockwiseFromTwelve) {
  struct Case {
    int h, m, s;
    float hour, minute, second;
  };
  for (const Case& c : {Case{3, 30, 0, 105, 180, 0}, Case{12, 0, 0, 0, 0, 0}, Case{23, 59, 30, 359.75f, 357, 180}}) {
    EXPECT_FLOAT_EQ(AnalogClock::CalculateHourAngle(c.h, c.m, c.s), c.hour);
    EXPECT_FLOAT_EQ(AnalogClock::CalculateMinuteAngle(c.m, c.s), c.minute);
    EXPECT_FLOAT_EQ(AnalogClock::CalculateSecondAngle(c.s), c.second);
  }
}

}  // namespace
}  // namespace tt
