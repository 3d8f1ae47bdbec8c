/*
 * Covers the sea horse from its making to its life in the water. The first tests turn a chosen
 * part into pairs of slot and picture, and check against the real skeleton that each of those
 * pictures exists. The next ones limit how many sea horses may be kept, and the rest watch over
 * time how one sinks, turns and stirs a stream. Effects, a throw-away marker and a second camera
 * are tested beside it. Most of these tests change something, step a set time and then compare, so
 * the waits are chosen to fall on either side of a change.
 */
#include "game/props/sea_horse.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/places/sea_horse/sea_horse_room.h"
#include "game/props/sea_horse_stream.h"
#include "game/vessels/water_vessel.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum SeaHorseType;
using Shown = std::vector<std::pair<std::string, std::string>>;

// One choice and the pairs it should give, slot first and picture second; an empty picture blanks
// the slot.
struct PartCase {
  SeaHorseType type;
  const char* name;
  Shown shown;
};

TEST(SeaHorseParts, EachChoiceShowsItsSlotsAndWholeBodiesBlankTheRest) {
  // The ending of a back's name passes to both head slots: "stse1_4" brings "tou3se1_4" and
  // "tou1se1_4", and "zihaima_1" brings the two heads ending in "_1". The lists are compared in
  // order, so the order of the pairs matters too.
  const PartCase cases[] = {
      {Back, "stse1", {{"stse1", "stse1"}, {"tou3se1", "tou3se1"}, {"tou1se1", "tou1se1"}}},
      {Back, "stse1_4", {{"stse1", "stse1_4"}, {"tou3se1", "tou3se1_4"}, {"tou1se1", "tou1se1_4"}}},
      {Back, "zihaima_1", {{"stse1", "zihaima_1"}, {"tou3se1", "tou3se1_1"}, {"tou1se1", "tou1se1_1"}}},
      {Front, "stse2_5", {{"stse2", "stse2_5"}, {"tou2se2", "tou2se2_5"}, {"tou4se2", "tou4se2_5"}}},
      // The pink whole-body front is its own head: the mane, the tail, the barbel and the head pieces go.
      {Front,
       "fenhaima_2",
       {{"stse2", ""},
        {"tou2se2", "fenhaima_2"},
        {"tou4se2", ""},
        {"toufa", ""},
        {"tou3se1", ""},
        {"haima_wei", ""},
        {"haima_xu", ""},
        {"tou1se1", ""}}},
      {Eye, "haima_yan4", {{"haima_yan", "haima_yan4"}}},
      {Eye, "huihaima_3", {{"haima_yan2", "huihaima_3"}}},
      {Tail, "haima_wei6", {{"haima_wei", "haima_wei6"}}},
      {Fim, "zihaima_4", {{"haima_qi", "zihaima_4"}}},
      // A barbel brings its extra curl by the text after its first "u", and "2" has none.
      {Barbel, "haima_xu5", {{"xu1", "xu5"}, {"haima_xu", "haima_xu5"}}},
      {Barbel, "haima_xu2", {{"xu1", ""}, {"haima_xu", "haima_xu2"}}},
      {Barbel, "haima_xu", {{"haima_xu", "haima_xu"}}},
      {Hair, "toufa3", {{"toufa", "toufa3"}}},
  };
  for (const PartCase& each : cases) {
    EXPECT_EQ(HorseAttachmentsFor(each.type, each.name), each.shown) << each.name;
  }
}

/// Whether every picture that choosing `name` for `type` shows is drawn in the sea horse's skeleton.
testing::AssertionResult IsDrawn(const SkeletonData& data, SeaHorseType type, const std::string& name) {
  for (const auto& [slot, attachment] : HorseAttachmentsFor(type, name)) {
    const int index = data.FindSlot(slot);
    if (index < 0) return testing::AssertionFailure() << "no slot " << slot;
    // A blanked slot has no picture to look for, but the slot itself must still exist.
    if (!attachment.empty() && !data.DefaultSkin().Find(index, attachment))
      return testing::AssertionFailure() << slot << " has no " << attachment << ", which " << name << " shows";
  }
  return testing::AssertionSuccess();
}

TEST(SeaHorseParts, EveryPieceThatTheMakerOffersAndEveryPresetIsDrawn) {
  const auto data = Assets::Load<SkeletonData>("general/sea_horse/sea_horse");
  ASSERT_TRUE(data);
  std::vector<HorseLook> looks = initHorseDataList();
  looks.push_back(DefaultHorseLook());
  for (const HorseLook& look : looks) {
    for (int part = 0; part < kSeaHorseParts; ++part) {
      // An empty entry means that the look chooses nothing for this part.
      if (!look[part].empty()) EXPECT_TRUE(IsDrawn(*data, static_cast<SeaHorseType>(part), look[part]));
    }
  }
  Node& panel = Instantiate("general/sea_horse/UI_MakeSeaHorsePanel");
  int offered = 0;
  for (const Ref<MakeHorseCloneItem>& item : panel.GetAllBelow<MakeHorseCloneItem>(Search::All)) {
    // The lists are named after the slots, and each piece after what it puts on.
    const std::string list = item->node().Parent()->Parent()->Name();
    // Drops the first four characters of the list's name; what is left has to be the name of a
    // part, such as Tail.
    const auto slot = ParseEnum<SeaHorseType>(std::string_view(list).substr(4));
    ASSERT_TRUE(slot) << list;
    EXPECT_TRUE(IsDrawn(*data, *slot, item->node().Name()));
    ++offered;
  }
  // Without a lower bound, a panel in which nothing was found would pass. Seven parts with five
  // pieces each make 35.
  EXPECT_GE(offered, 7 * 5) << "several of each part";
}

/// A cap of twenty: at or over it, the oldest that she made go, so that a new one makes twenty; ready-made ones never.
class SeaHorseCap : public PlayStage {
 protected:
  Ref<SeaHorseToys> Horse(int order, bool readyMade = false) {
    SeaHorseToys& horse = Node::Create("horse", *place).Add<SeaHorseToys>();
    horse.madeOrder = order;
    horse.isNPC = readyMade;
    return horse;
  }
  std::vector<Ref<SeaHorseToys>> horses;
};

TEST_F(SeaHorseCap, TheOldestMadeGoUntilThereIsRoomForOne) {
  for (const bool readyMade : {true, true, true}) horses.push_back(Horse(0, readyMade));
  // Added newest first, behind the three ready-made ones, so the oldest, order 1, ends up at index
  // 18. A choice by place in the list instead of by madeOrder would take the wrong one.
  for (int order = 16; order >= 1; --order) horses.push_back(Horse(order));
  EXPECT_THAT(EnterUIMakeSearHorse::ToMakeRoom(horses), testing::IsEmpty()) << "nineteen leave room";
  horses.push_back(Horse(17));
  EXPECT_THAT(EnterUIMakeSearHorse::ToMakeRoom(horses), testing::ElementsAre(horses[18])) << "the first made";
  horses.push_back(Horse(18));
  horses.push_back(Horse(19));
  // Three ready-made and nineteen made are 22; to get down to 19 three have to go, the orders 1, 2
  // and 3, listed oldest first.
  const auto gone = EnterUIMakeSearHorse::ToMakeRoom(horses);
  ASSERT_EQ(gone.size(), 3u);
  for (const Ref<SeaHorseToys>& horse : gone) EXPECT_FALSE(horse->isNPC);
  EXPECT_EQ(gone[2]->madeOrder, 3);
}

TEST_F(SeaHorseCap, ReadyMadeOnesAreNeverTaken) {
  // Over the cap by five, yet none qualifies, so the result is empty rather than the cap being
  // forced.
  for (int i = 0; i < 25; ++i) horses.push_back(Horse(0, true));
  EXPECT_THAT(EnterUIMakeSearHorse::ToMakeRoom(horses), testing::IsEmpty());
}

class SeaHorseInWater : public PlayStage {};

TEST_F(SeaHorseInWater, ItsFigureSinksAMomentAfterItIsPutInWaterAndComesUpAsItLeaves) {
  Node& body = AddBox("horse", {0, 0}, Vec2(1));
  // The figure is a child of the body, and only it sinks; the checks read its local height.
  Node& figure = Node::Create("figure", body);
  SeaHorseToys& horse = body.Add<SeaHorseToys>();
  horse.InitAll();
  Vessel& water = AddVessel<WaterVessel>({5, 0}, {4, 2});
  Vessel& shelf = AddVessel({-5, 0}, {4, 2});
  horse.onInVessel(shelf);
  // Longer than the 1.5 s that the water gets below, so a late sinking on the shelf would show.
  StepSeconds(2);
  EXPECT_EQ(figure.LocalPosition().y, 0) << "a shelf is dry";
  horse.onInVessel(water);
  StepSeconds(0.5f);
  EXPECT_EQ(figure.LocalPosition().y, 0) << "not at once";
  // With the 0.5 s before, 1.5 s cover both the pause and the sinking.
  StepSeconds(1);
  EXPECT_NEAR(figure.LocalPosition().y, SeaHorseToys::kSunkY, 1e-4);
  horse.onOutVessel(water);
  StepSeconds(1);
  EXPECT_NEAR(figure.LocalPosition().y, 0, 1e-4);
}

class ThrownAway : public PlayStage {};

TEST_F(ThrownAway, AGoodsThatCarriesItGoesAtTheNextEndOfALoading) {
  Goods& teddy = SpawnTeddy({0, 0});
  teddy.node().Add<SH_ThrowTrash>();
  StepFrames(1);
  const Ref<Goods> kept = teddy;
  EXPECT_TRUE(kept->node().ActiveInHierarchy());
  EventManager::Send(EventID::DoneLoading, RoomNameType::SelectRoom);
  StepFrames(1);
  // Holds whether the goods has been destroyed or merely hidden.
  EXPECT_FALSE(kept && kept->node().ActiveInHierarchy());
}

class SeaHorseEffects : public PlayStage {};

TEST_F(SeaHorseEffects, TurnWithItAndEachSparklesTrailKeepsBehindIt) {
  Node& body = AddBox("horse", {0, 0}, Vec2(1));
  Node& figure = Node::Create("figure", body);
  Node& effects = Node::Create("effects", body);
  // The names matter: the sparkle called cmLight_01 turns with the horse, and the glow called
  // cmLight_03 does not.
  Node& sparkle = Node::Create("cmLight_01", effects);
  Node& trail = Node::Create("Trail", sparkle);
  trail.SetLocalPosition({-0.5f, 0, 0});
  Node& glow = Node::Create("cmLight_03", effects);
  SeaHorseToys& horse = body.Add<SeaHorseToys>();
  horse.InitAll();
  horse.SwitchToward(kFacingLeft);
  EXPECT_EQ(figure.LocalScale().x, -1);
  // Turning sets a size of 1.2 with the sign of the direction, whereas the figure is only mirrored
  // to -1.
  EXPECT_FLOAT_EQ(sparkle.LocalScale().x, -1.2f);
  EXPECT_EQ(trail.LocalPosition().x, 0.5f) << "behind it, facing left";
  EXPECT_EQ(glow.LocalScale().x, 1) << "the one that never turns";
  // Zero is no direction, so the horse keeps facing the way it did.
  horse.SwitchToward(0);
  EXPECT_EQ(horse.nowToward, kFacingLeft) << "neither way changes nothing";
  horse.SwitchToward(kFacingRight);
  EXPECT_FLOAT_EQ(sparkle.LocalScale().x, 1.2f);
  EXPECT_EQ(trail.LocalPosition().x, -0.5f);
}

TEST_F(SeaHorseEffects, TheStreamSwirlsAndFadesAtOnceAndSettlesThreeSecondsLater) {
  Node& node = AddBox("HaiMaXian", {0, 0}, {4, 1});
  ParticleSystem& bubbles = node.Add<ParticleSystem>();
  SeaHorse_HaiMaXian& stream = node.Add<SeaHorse_HaiMaXian>();
  StepFrames(1);
  stream.SetEffect();
  EXPECT_TRUE(stream.isClose);
  // By now the swirl is at full strength and the bubbles are clear, and isClose is already down
  // although settling takes three seconds more.
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(bubbles.sway, 1);
  EXPECT_FLOAT_EQ(bubbles.startColor.a, 0);
  EXPECT_FALSE(stream.isClose) << "a new swirl may start";
  StepSeconds(3);
  EXPECT_FLOAT_EQ(bubbles.sway, SeaHorse_HaiMaXian::kRestStrength);
  EXPECT_FLOAT_EQ(bubbles.startColor.a, 1);
}

TEST_F(SeaHorseEffects, ASeaHorseCarriedThroughTheStreamSetsItSwirling) {
  Node& node = AddBox("HaiMaXian", {4, 0}, {2, 2});
  node.Add<ParticleSystem>();
  SeaHorse_HaiMaXian& stream = node.Add<SeaHorse_HaiMaXian>();
  SeaHorseToys& horse = AddGoods<SeaHorseToys>({-4, kGroundY});
  // Pressed half a unit above its position, so that the finger lands on its body rather than at
  // its foot.
  Press(Vec2(horse.node().Position()) + Vec2(0, 0.5f));
  MoveTo({-1, 0});
  MoveTo({0, 0});
  EXPECT_FALSE(stream.isClose) << "not there yet";
  // The stream covers x 3 to 5, so the horse is taken there in steps, with the flag checked before
  // it arrives.
  MoveTo({2, -0.5f});
  MoveTo({4, -0.5f});
  EXPECT_TRUE(stream.isClose);
  Release();
}

// Its going is the spawner's, as for every effect; this is what comes before.
TEST_F(SeaHorseEffects, ABottleEffectPlaysAgainAndStopsAtTheEndOfItsLifeKeepingItsSize) {
  Node& node = Node::Create("bottle", *place);
  ParticleSystem& sparkles = node.Add<ParticleSystem>();
  // Turned off so that any emission seen below comes from DelayDestroy.
  sparkles.playOnEnable = false;
  FI_BottleEffect& effect = node.Add<FI_BottleEffect>();
  effect.ps = sparkles;
  node.SetLocalScale(Vec3(2));
  StepFrames(1);
  effect.DelayDestroy(Effect::DestroyType::destroy, 1);
  EXPECT_TRUE(sparkles.IsEmitting());
  StepSeconds(0.5f);
  // Called half a second into a life of one second, it starts the count again: the end moves from
  // 1.0 s to 1.5 s. The looks at 1.3 s and 1.7 s fall on either side of it.
  effect.DelayDestroy(Effect::DestroyType::destroy, 1);
  StepSeconds(0.8f);
  EXPECT_TRUE(sparkles.IsEmitting()) << "its life began again";
  StepSeconds(0.4f);
  EXPECT_FALSE(sparkles.IsEmitting()) << "its life is over";
  EXPECT_EQ(node.LocalScale().x, 2);
  // A negative life means no end, and the call also restarts an effect that had already stopped.
  effect.DelayDestroy(Effect::DestroyType::destroy, -1);
  StepSeconds(5);
  EXPECT_TRUE(sparkles.IsEmitting()) << "with no end, it plays on";
}

class SecondCamera : public PlayStage {};

TEST_F(SecondCamera, FollowsThePlacesZoom) {
  Node& room = *place;
  // The active place is shared by the whole program, so the test has to clear it at the end, or it
  // would go on pointing at this stage's room.
  ActivePlace::Get().root = &room;
  Node& lens = Node::Create("lens", room);
  Camera& camera = lens.Add<Camera>();
  SeaHorse_FllowRoomScale& follow = lens.Add<SeaHorse_FllowRoomScale>();
  follow.curCamera = camera;
  StepFrames(1);
  room.SetLocalScale(Vec3(1.2f));
  // The zoom is set before the event, and the check follows without a frame between, so the camera
  // has to be resized while the event is being sent.
  EventManager::Send(EventID::ScaleSlider);
  EXPECT_NEAR(camera.size, 8.016f, 1e-4);
  ActivePlace::Get() = {};
}

}  // namespace
}  // namespace tt
