/*
 * Plays the market's props on a test stage and checks both what they show and what they report.
 * The base fixture installs a recording analytics service and hooks the static piece callback, so
 * a test can compare whole lists of events and pieces. Props are spawned from their templates or
 * put together by hand, driven by calling their handlers directly, and then given frames or
 * seconds for their animations to run. Saved states go in through LoadFrom followed by
 * Init_DoneData, or through InitInVessel for the statue's slots, and these ways must restore the
 * look without reporting anything.
 */
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/bubbles.h"
#include "game/props/market/hot_dog.h"
#include "game/props/market/market_props.h"
#include "game/props/market/statue.h"
#include "game/props/open_light.h"
#include "game/services/analytics.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The market's templates.
constexpr int kHotDog = 28721, kYellowBottle = 28722, kShell = 28724, kFan = 28729, kFishBun = 28732;

/// Counts what the market reports: the book's pieces and the analytics' events.
class Reports : public IAnalyticsService {
 public:
  // Calls back before it returns, so the dependency check never waits for a later frame.
  void CheckDependencies(std::function<void(const std::string&)> done) override { done({}); }
  // Keeps only the names, in the order sent and with repeats, so a list comparison also catches an
  // event sent twice.
  void Send(std::string_view name, std::optional<double>) override { events.emplace_back(name); }
  std::vector<std::string> events;
};

class SeabedStall : public PlayStage {
 protected:
  SeabedStall() {
    auto reports = std::make_unique<Reports>();
    // The raw pointer has to be taken before the move empties `reports`. The service owns the
    // object from then on, so `sent` is good only while that service stays installed.
    sent = reports.get();
    MyFlurry::Instance().service = std::move(reports);
    MyFlurry::Instance().InitFirebase();
    DontDestory::onPieceFound = [this](const std::string& piece, Vec3) { pieces.push_back(piece); };
  }
  // The hook is static and its lambda holds `this`, so it must be cleared before the fixture's
  // `pieces` is gone.
  ~SeabedStall() override { DontDestory::onPieceFound = {}; }

  // Makes template `id` at `at` and lets one frame pass before handing it out. The result of Get
  // is dereferenced unchecked, so the template must carry a T.
  template <class T>
  T& Spawn(int id, Vec2 at) {
    T& made = *SpawnManager::CreateObject(id, place, Vec3(at, 0)).template Get<T>();
    StepFrames(1);
    return made;
  }

  Reports* sent = nullptr;
  std::vector<std::string> pieces;
};

// The hot dog

float Alpha(const Ref<SpriteRenderer>& layer) { return layer->color.a; }

TEST_F(SeabedStall, AHotDogTakesTheFirstSauceOnlyAndReportsItOnce) {
  auto& hotDog = Spawn<SeabedMarked_HotDog>(kHotDog, {0, kGroundY});
  ASSERT_TRUE(hotDog.CanAddJiang());
  hotDog.SwitchJiangZhi([&] { hotDog.OpenJiangZhi("Yellow"); });
  EXPECT_TRUE(hotDog.Effect->node().ActiveSelf());
  StepSeconds(0.7f);
  EXPECT_EQ(Alpha(hotDog.yellow), 1);
  EXPECT_FALSE(hotDog.Effect->node().ActiveSelf());
  EXPECT_FALSE(hotDog.CanAddJiang());

  // Both ways in are tried on the sauced hot dog: the switch must not call its callback, and a
  // direct OpenJiangZhi must not set the second colour.
  bool asked = false;
  hotDog.SwitchJiangZhi([&] { asked = true; });
  hotDog.OpenJiangZhi("Red");
  StepSeconds(0.7f);
  EXPECT_FALSE(asked);
  EXPECT_EQ(hotDog.redColor, 0);
  EXPECT_LT(Alpha(hotDog.red), 1);
  // Comparing the whole lists shows that the refused red sauce added neither a second piece nor a
  // second event.
  EXPECT_EQ(pieces, std::vector<std::string>{"SeabedMarketPiece3"});
  EXPECT_EQ(sent->events, std::vector<std::string>{"集市制作热狗的次数"});
}

TEST_F(SeabedStall, ASavedSauceFadesBackInAndYellowWinsOverADamagedRecord) {
  struct Case {
    float yellow, red;
    bool yellowShows, redShows;
  };
  // With {1, 1} both sauces are recorded, yet only yellow may fade in. {0, 0} is a plain hot dog,
  // which must still accept a sauce.
  for (const Case& c : {Case{0, 1, false, true}, Case{1, 1, true, false}, Case{0, 0, false, false}}) {
    SeabedMarked_HotDogSaveData record;
    record.yellowColor = c.yellow;
    record.redColor = c.red;
    auto& hotDog = Spawn<SeabedMarked_HotDog>(kHotDog, {0, kGroundY});
    hotDog.LoadFrom(record);
    hotDog.Init_DoneData();
    StepSeconds(0.7f);
    EXPECT_EQ(Alpha(hotDog.yellow) == 1, c.yellowShows) << c.yellow << " " << c.red;
    EXPECT_EQ(Alpha(hotDog.red) == 1, c.redShows) << c.yellow << " " << c.red;
    EXPECT_EQ(hotDog.isOpen, c.yellowShows || c.redShows);
    EXPECT_EQ(hotDog.CanAddJiang(), !hotDog.isOpen);
  }
  // Two of the three records restore a sauce, and neither may hand out the piece that making one
  // gives.
  EXPECT_TRUE(pieces.empty());
}

TEST_F(SeabedStall, ABottleLetGoBeforeItHasTippedStandsUpAndNeverPours) {
  auto& bottle = Spawn<SeabedMarked_JiangZhi>(kYellowBottle, {0, kGroundY});
  bottle.onTouchDown();
  // At 0.3 s the bottle is already leaning but has not reached its full 120 degrees, so this
  // release falls in the middle of the tipping.
  StepSeconds(0.3f);
  EXPECT_GT(bottle.bottom->LocalAngles().z, 1);
  bottle.onTouchUp();
  EXPECT_EQ(bottle.bottom->LocalAngles().z, 0);
  // The extra second proves that the tipping was cancelled: if it were still running, it would
  // turn the bottle again and start the stream.
  StepSeconds(1);
  EXPECT_EQ(bottle.bottom->LocalAngles().z, 0);
  EXPECT_FALSE(bottle.effect->node().ActiveSelf());

  bottle.onTouchDown();
  StepSeconds(0.7f);
  EXPECT_NEAR(bottle.bottom->LocalAngles().z, 120, 0.01f);
  EXPECT_TRUE(bottle.effect->IsEmitting());
}

TEST_F(SeabedStall, TheSeasoningMotionRunsTheStreamUnlessAFingerStillHoldsTheBottleAtItsEnd) {
  auto& bottle = Spawn<SeabedMarked_JiangZhi>(kYellowBottle, {0, kGroundY});
  const std::string motion = "Asecond/tiaoliao_sa";
  bottle.onPlayAnim("Asecond/other", "start");
  EXPECT_FALSE(bottle.effect->node().ActiveSelf());
  bottle.onPlayAnim(motion, "start");
  EXPECT_TRUE(bottle.effect->IsEmitting());
  // Finger 0 is a real finger, so a held bottle must be told by comparing with kNoFinger and not
  // by testing for zero.
  bottle.fingerId = 0;
  bottle.onPlayAnim(motion, "end");
  EXPECT_TRUE(bottle.effect->IsEmitting());
  bottle.fingerId = kNoFinger;
  bottle.onPlayAnim(motion, "end");
  EXPECT_FALSE(bottle.effect->IsEmitting());
}

// The statue

class SeabedStatue : public SeabedStall {
 protected:
  SeabedStatue() {
    Node& root = AddBox("statue", {0, 0}, Vec2(0));
    for (const char* part : {"stars", "box", "open", "closed"}) Node::Create(part, root);
    ctrl = root.Add<SeabedMarket_ZhuZiCtrl>();
    ctrl->unlockStar = root.Child("stars");
    ctrl->SmallBox = root.Child("box");
    ctrl->openYuWei = root.Child("open");
    ctrl->closeYuWei = root.Child("closed");
    // The closed picture is left showing, so the statue begins shut and IsOpen turns true only if
    // both pictures are switched.
    for (auto* part : {&*ctrl->unlockStar, &*ctrl->SmallBox, &*ctrl->openYuWei}) part->SetActive(false);
    for (int i = 0; i < SeabedMarket_ZhuZiCtrl::kSlots; ++i) {
      // The slots stand two units apart: i = 0 to 3 gives x = -3, -1, 1 and 3.
      auto& slot = AddVessel<SeabedMarket_ZhuZiVessel>({-3.0f + 2 * i, 0}, {1, 1}, _MyTitleEnum::shelf);
      Node::Create("Effect", slot.node()).SetActive(false);
      // With room for one, a slot that holds a shell has to refuse the next.
      slot.maxCount = 1;
      slot.seabedMarket_ZhuZiCtrl = ctrl;
      slots.emplace_back(slot);
    }
    StepFrames(1);
    for (int i = 0; i < SeabedMarket_ZhuZiCtrl::kSlots; ++i) {
      // The shells' templates are numbered in a row from kShell, and each shell is spawned at the
      // x of the slot with the same index.
      shells.emplace_back(Spawn<SeabedMarket_ZhuZi>(kShell + i, {-3.0f + 2 * i, kGroundY}));
    }
  }
  // Reports shell i as settled in slot i without any dragging, which is the step that counts it
  // and may give a piece.
  void Land(int i) { slots[i]->onChildAddedFin(*shells[i]); }
  bool IsOpen() const { return ctrl->openYuWei->ActiveSelf() && !ctrl->closeYuWei->ActiveSelf(); }

  Ref<SeabedMarket_ZhuZiCtrl> ctrl;
  std::vector<Ref<SeabedMarket_ZhuZiVessel>> slots;
  std::vector<Ref<SeabedMarket_ZhuZi>> shells;
};

TEST_F(SeabedStatue, TheFirstAndThirdShellGiveAPieceAndTheFourthOpensIt) {
  for (int i = 0; i < 3; ++i) Land(i);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(slots[0]->node().Child("Effect").ActiveSelf());
  Land(3);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(ctrl->SmallBox->ActiveSelf());
  EXPECT_EQ(pieces, (std::vector<std::string>{"SeabedMarketPiece5", "SeabedMarketPiece6"}));
  EXPECT_EQ(sent->events.back(), "集市打开雕像的次数");
  // Four landings and one opening make five events, the opening being the last.
  EXPECT_EQ(sent->events.size(), 5u);

  // Out and back in: 3, then 4 again, so the opening is told again but no piece comes, and it never shuts.
  slots[3]->onChildRemoved(*shells[3]);
  EXPECT_EQ(ctrl->CompleteCount(), 3);
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(slots[3]->node().Child("Effect").ActiveSelf());
  Land(3);
  EXPECT_EQ(ctrl->CompleteCount(), 4);
  EXPECT_EQ(pieces.size(), 2u);
  EXPECT_EQ(sent->events.back(), "集市打开雕像的次数");
}

TEST_F(SeabedStatue, ARebuildWithFourShellsOpensItSilentlyAndAFullSlotTakesNoSecond) {
  // InitInVessel is the way back from a save. It has to reach the same open statue as Land does,
  // but with no pieces or events.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(slots[i]->InitInVessel(*shells[i]));
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(pieces.empty());
  EXPECT_TRUE(sent->events.empty());
  // Slot 0 already holds its shell, so another one is turned away and the count stays at 4.
  EXPECT_FALSE(slots[0]->InitInVessel(*shells[1]));
  EXPECT_EQ(ctrl->CompleteCount(), 4);
}

TEST_F(SeabedStatue, ASlotTakesOnlyAShell) {
  Goods& teddy = SpawnTeddy({0, kGroundY});
  auto& hotDog = Spawn<SeabedMarked_HotDog>(kHotDog, {0, kGroundY});
  // The slot is still empty here, so a refusal can only come from the kind of goods, and being a
  // market prop is not enough.
  EXPECT_FALSE(slots[0]->CanInVessel(teddy));
  EXPECT_FALSE(slots[0]->CanInVessel(hotDog));
  EXPECT_TRUE(slots[0]->CanInVessel(*shells[0]));
}

// The small props

TEST_F(SeabedStall, ABalloonPopsAgainOnlyOnceItHasGrownBackAndIsWholeAfterItWasPutAway) {
  Node& node = AddBox("balloon", {0, 0}, Vec2(1));
  SpriteRenderer& picture = node.Add<SpriteRenderer>();
  Node::Create("effect", node).Add<SpriteRenderer>();
  auto& balloon = node.Add<SeabedMarked_Balloon>();
  StepFrames(1);
  balloon.OnMyClick();
  StepSeconds(0.5f);
  EXPECT_EQ(picture.color.a, 0);
  // 0.5 + 2.8 = 3.3 s after the tap the balloon is still locked, and the 0.2 s that follow reach
  // 3.5 s, so the lock must end between the two.
  StepSeconds(2.8f);
  EXPECT_FALSE(balloon.canClick) << "3.3 s after the tap";
  StepSeconds(0.2f);
  EXPECT_TRUE(balloon.canClick) << "3.5 s after the tap";

  // Popped again while it is still growing back in, it stays popped.
  balloon.OnMyClick();
  StepSeconds(0.3f);
  EXPECT_LT(picture.color.a, 0.05f);

  // Put away while it is popped, it comes back whole.
  node.SetActive(false);
  StepFrames(1);
  node.SetActive(true);
  StepFrames(1);
  EXPECT_TRUE(balloon.canClick);
  EXPECT_EQ(picture.color.a, 1);
  // The burst picture has to be back at scale zero as well, or it would show over the whole
  // balloon.
  EXPECT_EQ(balloon.effectSp->node().LocalScale(), Vec3(0));
}

TEST_F(SeabedStall, TheFanIsOpenUntilItsFirstTouchAndIsRestoredAsItWasSaved) {
  auto& fan = Spawn<SeabedMarket_ShanZi>(kFan, {0, kGroundY});
  EXPECT_EQ(fan.bookSR->sprite, fan.openBookSpr);
  fan.TouchDown();
  fan.TouchUp();
  EXPECT_FALSE(fan.isOpened);
  EXPECT_NE(fan.bookSR->sprite, fan.openBookSpr);

  SeabedMarket_ShanZiSaveData record;
  fan.SaveTo(record);
  auto& again = Spawn<SeabedMarket_ShanZi>(kFan, {2, kGroundY});
  again.LoadFrom(record);
  // LoadFrom only brings the record in, so Init_DoneData must follow it before the picture is
  // checked. A newly spawned fan shows the open picture, so a different one here comes from the
  // record.
  again.Init_DoneData();
  EXPECT_NE(again.bookSR->sprite, again.openBookSpr);
}

TEST_F(SeabedStall, TheDisplayTrayTakesOnlyTheMarketsFoodAndLocksIt) {
  auto& tray = AddVessel<SeabedMarket_XueYuVessel>({0, 0}, {2, 1}, _MyTitleEnum::shelf);
  StepFrames(1);
  auto& hotDog = Spawn<SeabedMarked_HotDog>(kHotDog, {3, kGroundY});
  EXPECT_FALSE(tray.CanInVessel(hotDog));
  Goods& bun = Spawn<Goods>(kFishBun, {-3, kGroundY});
  ASSERT_TRUE(tray.CanInVessel(bun));
  // Settling on the tray takes the bun's touch away, and leaving it must give the touch back, or
  // the bun could never be picked up again.
  tray.onChildAddedFin(bun);
  EXPECT_FALSE(bun.canTouch);
  tray.onChildRemoved(bun);
  EXPECT_TRUE(bun.canTouch);
}

TEST_F(SeabedStall, TheSoundSetterGivesADragEffectBeforeALampItsSound) {
  // A wand that is also a lamp takes it as a wand; a lamp alone takes it for both switchings.
  Node& wand = AddBox("wand", {0, 0}, Vec2(1));
  DragPlayEffect& trail = wand.Add<DragPlayEffect>();
  OpenLight& wandLamp = wand.Add<OpenLight>();
  Node& lamp = AddBox("lamp", {2, 0}, Vec2(1));
  OpenLight& light = lamp.Add<OpenLight>();
  for (Node* target : {&wand, &lamp}) {
    auto& sets = Node::Create("setter", *target).Add<SeabedMarked_SetSoudType>();
    sets.targetObj = *target;
    sets.soundStr = "chime";
    // The two steps are called by hand in this order, and no frame is needed before the sounds are
    // read.
    sets.OnLoaded();
    sets.OnCreate();
  }
  EXPECT_EQ(trail.playSound, SoundType::chime);
  // The setter stops at the drag effect, so the lamp on the same node keeps clickLight.
  EXPECT_EQ(wandLamp.openLightSound, SoundType::clickLight);
  EXPECT_EQ(light.openLightSound, SoundType::chime);
  EXPECT_EQ(light.closeLightSound, SoundType::chime);
}

}  // namespace
}  // namespace tt
