#include "game/places/diy_clothes_room/diy_clothes_room.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/places/diy_clothes_room/big_screen.h"
#include "game/places/diy_clothes_room/delivery.h"
#include "game/places/diy_clothes_room/workshop_props.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/travel/bus_stop.h"
#include "support/bus_trip.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class DiyClothesRoomTest : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("DiyClothesRoom")); }

  static DiyClothesRoomBase& Root() { return *RoomBase::GetInstance<DiyClothesRoomBase>(); }
  static Node& At(std::string_view path) { return *MyGlobal::activeRoom_Tf()->Find(path); }
  /// A thing of the place, wherever it lies.
  static Goods& Thing(std::string_view name) {
    for (const Ref<Goods>& goods : MyGlobal::activeRoom_Tf()->GetAllBelow<Goods>(Search::All)) {
      if (goods->node().Name() == name) return *goods;
    }
    throw std::runtime_error("no such thing");
  }
  static Qob_DaPingMuTool& Screen() { return At("galleryThings/bigScreen").Require<Qob_DaPingMuTool>(); }
  static std::string Showing(Qob_DaPingMuTool& screen) {
    for (Node* child : screen.node().Children()) {
      if (child->ActiveSelf()) return child->Name();
    }
    return "";
  }
};

// Both stops' buses run to the hub: the text that the hub's sign gave the trip chooses the stop, and an arrival
// with any other text goes to the right one. A bus from a place that neither runs to is logged and left.
TEST_F(DiyClothesRoomTest, AnArrivalFromTheHubParksAtTheStopThatTheSignChose) {
  const Ref<SmallFishBusPos> left = Root().thePos.As<SmallFishBusPos>();
  const Ref<SmallFishBusPos> right = Root().thePos2;
  ASSERT_TRUE(left && right && left != right);
  const RoomNameType hub = ByName<RoomNameType>("SelectRoom");
  const struct {
    const char* para;
    Ref<SmallFishBusPos> stop;
  } cases[] = {{"", left}, {"2", right}, {"9", right}};
  for (const auto& [para, stop] : cases) EXPECT_EQ(DiyClothesRoomBase::StopFor(right, left, hub, para), stop) << para;
  EXPECT_FALSE(DiyClothesRoomBase::StopFor(right, left, ByName<RoomNameType>("CatHouse"), ""));

  bus_trip::Arriving(hub, "2");
  DontDestory::Instance().busPara = "2";
  Root().CheckSmallFishBusFun();
  EXPECT_EQ(Root().moveBus, right);
  EXPECT_TRUE(Root().comeBus);
  bus_trip::ExpectTheTripForgotten();
}

TEST_F(DiyClothesRoomTest, ABusFromElsewhereIsLoggedAndLeft) {
  bus_trip::Arriving(ByName<RoomNameType>("CatHouse"));
  {
    const ExpectedError error("没有找到对应的小鱼车");
    Root().CheckSmallFishBusFun();
  }
  EXPECT_FALSE(Root().moveBus);
  EXPECT_FALSE(Root().comeBus);
  bus_trip::ExpectTheTripForgotten();
  Root().BackCheckSmallFishBusFun();
}

// Four taps go round the pictures back to the spectrum; a saved second picture shows after the place is rebuilt,
// with the spectrum off, and a record from elsewhere with no such picture shows the spectrum.
TEST_F(DiyClothesRoomTest, TheBigScreenGoesRoundItsPicturesAndKeepsTheOneShown) {
  Qob_DaPingMuTool& screen = Screen();
  ASSERT_EQ(Showing(screen), "wave");
  for (const char* next : {"dress", "fish", "stars", "wave"}) {
    screen.Next();
    EXPECT_EQ(Showing(screen), next);
  }
  EXPECT_TRUE(screen.needShowWave);
  for (const auto& [index, shown] : {std::pair{2, "fish"}, {7, "wave"}}) {
    Qob_DaPingMuToolSaveData record;
    record.showIndex = index;
    screen.LoadFrom(record);
    screen.Init_DoneData();
    EXPECT_EQ(Showing(screen), shown) << index;
    EXPECT_EQ(screen.needShowWave, std::string(shown) == "wave") << index;
  }
}

// The bars rise with the music's loudest bands and fall back to the floor of 5 in silence, towards their height
// within a frame or two.
TEST_F(DiyClothesRoomTest, TheBarsFollowTheSpectrumOfTheMusic) {
  Qob_DaPingMuTool& screen = Screen();
  auto clip = std::make_shared<AudioClip>();
  constexpr int kBand = 6;
  for (int n = 0; n < 44100; ++n) {
    clip->samples.push_back(static_cast<int16_t>(
        30000 * std::sin(2 * std::numbers::pi_v<float> * kBand * static_cast<float>(n) / (2 * 64))));
  }
  AudioSource& music = *screen._audio;
  music.loop = true;
  music.SetClip(clip);
  music.Play();
  StepFrames(10);
  const auto height = [&](int bar) { return screen._waveList[bar]->LocalScale().y; };
  EXPECT_GT(height(kBand), 12);
  EXPECT_NEAR(height(kBand + 8), 5, 0.5f);
  music.Stop();
  StepFrames(10);
  EXPECT_NEAR(height(kBand), 5, 0.5f);
}

// The bare display follows a sound of its own, without the screen's floor: a tone at nine tenths of full scale shows
// at half that in its band, lifted by (4 x 4 x 0.5 + 50).
TEST_F(DiyClothesRoomTest, TheBareDisplayFollowsItsOwnSound) {
  Node& display = Node::Create("display");
  AudioWaveTool& wave = display.Add<AudioWaveTool>();
  AudioSource& sound = display.Add<AudioSource>();
  wave._audio = &sound;
  for (int bar = 0; bar < 12; ++bar) wave._waveList.push_back(&Node::Create("bar", &display));
  auto clip = std::make_shared<AudioClip>();
  constexpr int kBand = 4;
  for (int n = 0; n < 44100; ++n) {
    clip->samples.push_back(static_cast<int16_t>(
        30000 * std::sin(2 * std::numbers::pi_v<float> * kBand * static_cast<float>(n) / (2 * 64))));
  }
  sound.loop = true;
  sound.SetClip(clip);
  sound.Play();
  StepFrames(10);
  EXPECT_NEAR(wave._waveList[kBand]->LocalScale().y, (kBand * kBand * 0.5f + 50) * 0.5f * 30000 / 32768, 0.5f);
  EXPECT_LT(wave._waveList[kBand + 6]->LocalScale().y, 1);
}

// Only paper goes on the board; a sheet that lands shows a drawing and a finger on it wipes it. Where a sheet lands
// keeps inside the frame, the lower bound first.
TEST_F(DiyClothesRoomTest, TheBlackboardTakesPaperAndKeepsItInsideItsFrame) {
  Qob_HeiBanVessel& board = At("sewingThings/blackboard").Require<Qob_HeiBanVessel>();
  Goods& spool = Thing("dcSpool");
  Qob_Paper& paper = Thing("paper1").node().Require<Qob_Paper>();
  EXPECT_FALSE(board.CanInVessel(spool));
  ASSERT_TRUE(board.CanInVessel(paper));
  const SpriteRenderer& drawing = paper.node().Child("ctSpr").Require<SpriteRenderer>();
  EXPECT_EQ(drawing.color.a, 0);
  board.InVessel(paper, board.node().Position() + Vec3(4, 3, 0));
  StepFrames(60);
  EXPECT_EQ(paper.parentVessel.get(), &board);
  EXPECT_EQ(drawing.color.a, 1);
  EXPECT_TRUE(drawing.sprite);
  EXPECT_LE(paper.node().LocalPosition().x, Qob_HeiBanVessel::kMaxX + 1e-3f);
  EXPECT_LE(paper.node().LocalPosition().y, Qob_HeiBanVessel::kMaxY + 1e-3f);
  paper.TouchDown();
  EXPECT_EQ(drawing.color.a, 0);

  const struct {
    Vec3 in, out;
  } spots[] = {{{-3, 0, 0}, {-2.445f, 0, 0}}, {{3, 2.5f, 0}, {2.093f, 1.82f, 0}}, {{0.5f, -1, 0}, {0.5f, -1, 0}}};
  for (const auto& [in, out] : spots) {
    const Vec3 clamped = Qob_HeiBanVessel::Clamped(in);
    EXPECT_NEAR(clamped.x, out.x, 1e-4f) << in.x;
    EXPECT_NEAR(clamped.y, out.y, 1e-4f) << in.y;
  }
}

// The first six buttons open their own models; the seventh any of the six, each about as often.
TEST_F(DiyClothesRoomTest, TheSurpriseButtonPicksEachModelAlike) {
  for (int button = 0; button < Qob_DiyClothesGroup::kModels; ++button) {
    EXPECT_EQ(Qob_DiyClothesGroup::ModelOf(button), button);
  }
  std::array<int, Qob_DiyClothesGroup::kModels> picked{};
  constexpr int kDraws = 6000;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int model = Qob_DiyClothesGroup::ModelOf(Qob_DiyClothesGroup::kModels);
    ASSERT_GE(model, 0);
    ASSERT_LT(model, Qob_DiyClothesGroup::kModels);
    ++picked[model];
  }
  for (const int count : picked) EXPECT_NEAR(count, kDraws / Qob_DiyClothesGroup::kModels, 150);
}

// A toy in the water shows its wet look and hides outside the water's mask, its hidden pictures too; a finger dries
// it.
TEST_F(DiyClothesRoomTest, AWaterToyTakesItsWetLookAndAFingerDriesIt) {
  Qob_WaterToy& boat = Thing("dcBoat").node().Require<Qob_WaterToy>();
  const SpriteRenderer& wet = boat.node().Child("waterPic").Require<SpriteRenderer>();
  ASSERT_EQ(wet.color.a, 0);
  boat.node().Child("waterPic").SetActive(false);
  boat.InWaterFun(MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(wet.color.a, 1);
  EXPECT_EQ(wet.maskInteraction, MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(boat.node().Require<SpriteRenderer>().maskInteraction, MaskInteraction::VisibleOutsideMask);
  boat.TouchDown();
  EXPECT_EQ(wet.color.a, 0);
  EXPECT_EQ(wet.maskInteraction, MaskInteraction::None);
}

}  // namespace
}  // namespace tt
