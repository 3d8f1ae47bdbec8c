#include "game/places/mansion/mansion.h"

#include <charconv>
#include <string>

#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/shell/fish_bus_stop.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/floor_slide.h"

namespace tt {

DEFINE_TYPE(Qob_HomeRoom);
DEFINE_TYPE(Qob_LouTiVessel);

namespace {

constexpr int kGroundFloor = 1, kUpperFloor = 2;
constexpr float kPanSecondsPerUnit = 0.1f;
/// Nearer than this to the stairs, the camera does not pan before the house slides.
constexpr float kMinPanSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kWalkSeconds = 0.3f;

bool IsGroundFloor(int para) { return para == kGroundFloor; }

}  // namespace

// The house

int Qob_HomeRoom::FloorOfPara(const Args& args) {
  if (args.size() < 2 || args.IsNull(1) || !args.Is<std::string>(1)) return kGroundFloor;
  const std::string text = args.Get<std::string>(1);
  if (text.empty()) return kGroundFloor;
  int floor = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), floor);
  // A text that is no number asks for the upper floor, as any number but 1 does.
  if (error != std::errc() || end != text.data() + text.size()) return kUpperFloor;
  return floor;
}

Node& Qob_HomeRoom::Floor(int para) const { return IsGroundFloor(para) ? *home1 : *home2; }

Qob_LouTiVessel& Qob_HomeRoom::Stairs(int para) const {
  const Ref<Qob_LouTiVessel> stairs = Floor(para).GetBelow<Qob_LouTiVessel>(Search::All);
  if (!stairs) throw Error("the mansion's floor {} has no stairs", para);
  return *stairs;
}

void Qob_HomeRoom::Init_DoneData() {
  home1 = &node().Child("Home1_Old");
  home2 = &node().Child("Home2");
  stop1 = home1->GetBelow<IFishBusStop>(Search::All);
  stop2 = home2->GetBelow<IFishBusStop>(Search::All);
  Base::Init_DoneData();
}

void Qob_HomeRoom::DoneLoading(const Args& args) {
  curRoomPara = FloorOfPara(args);
  node().SetLocalPosition(WithY(node().LocalPosition(), IsGroundFloor(curRoomPara) ? home1Y : home2Y));
  ShowOnlyFloor(curRoomPara);
  SetGroundPar();
  ChangeRoomDataFun(curRoomPara, true);
  constexpr float kSize = MoveCam::kDefaultSize;
  MoveCam::Instance().InitCamScaleInfo(kSize, kSize, kSize, false);
  MoveCam::Instance().UpdateCamFun();
  CheckSmallFishBusFun();
}

void Qob_HomeRoom::ShowOnlyFloor(int para) {
  FloorSlide::ShowOnly(Floor(para), Floor(IsGroundFloor(para) ? kUpperFloor : kGroundFloor));
}

void Qob_HomeRoom::ChangeRoomDataFun(int theRoomPara, bool isInit) {
  curRoomPara = theRoomPara;
  Node& floor = Floor(theRoomPara);
  node().Child("Left").SetPosition(floor.Child("Left").Position());
  node().Child("Right").SetPosition(floor.Child("Right").Position());
  node()
      .Child("CenterPoint")
      .SetLocalPosition(
          node().Child(IsGroundFloor(theRoomPara) ? "Home1_CenterPoint" : "Home2_CenterPoint").LocalPosition());
  FloorSlide::KeepLevelWithView(node());
  if (!isInit) EventManager::Send(EventID::UpdateCamInfo);
}

void Qob_HomeRoom::SetGroundPar() {
  if (const Ref<IGroundLine> line = groundLine()) line->SetGroundPar(&Floor(curRoomPara));
}

void Qob_HomeRoom::CheckSmallFishBusFun() {
  // The stop on the floor shown takes in whoever arrives, and shows and hands back the bus, as the base does through
  // `thePos`; a floor may have none.
  const Ref<IFishBusStop> shown = IsGroundFloor(curRoomPara) ? stop1 : stop2;
  const Ref<IFishBusStop> other = IsGroundFloor(curRoomPara) ? stop2 : stop1;
  if (other) other->InitFishBusFun();
  thePos = shown;
  Base::CheckSmallFishBusFun();
}

void Qob_HomeRoom::UpdateRoomOnRoundItemFun() {
  for (const Ref<Goods>& goods : Floor(curRoomPara).GetAllBelow<Goods>()) {
    if (!goods || goods->parentVessel || goods->IsCharacter() || goods.Is<ISmallFishBus>()) continue;
    goods->HitVessel();
  }
}

// The floor shown is not kept: every visit starts on the lower one, so the house is saved where that one shows.
void Qob_HomeRoom::OnSaveRoomData_Before() {
  Base::OnSaveRoomData_Before();
  endlocalPos = WithY(endlocalPos, home1Y);
}

// Changing floor

void Qob_HomeRoom::ChangeRoomFun(int toRoomPara, Ref<Goods> goChara, Done done) {
  if (!canChange) return;
  // At once, not when the routine first runs: a second request in the same frame must find the change under way.
  canChange = false;
  StartRoutine(Change(toRoomPara, goChara, std::move(done)));
}

Task Qob_HomeRoom::Change(int toRoomPara, Ref<Goods> goChara, Done done) {
  FloorSlide::Lock();
  FloorSlide::WakeBoth(*home1, *home2);
  const bool goingDown = IsGroundFloor(toRoomPara);
  MyFlurry::LogEvent(goingDown ? "豪宅二楼到一楼的次数" : "豪宅一楼到二楼的次数");

  const float turnX = goingDown ? changeRoom2X : changeRoom1X;
  const float panSeconds = std::abs(SceneProperty::camPos().x - turnX) * kPanSecondsPerUnit;
  if (panSeconds >= kMinPanSeconds) co_await MoveCam::Instance().Move2X(turnX, panSeconds);

  // The stairs that the character stands on lead it to their foot while the house slides.
  if (goChara) {
    const Vec3 start = Stairs(goingDown ? kUpperFloor : kGroundFloor).StartPos();
    Tweens::LocalMove(goChara->node(), start, kSlideSeconds).SetEase(Ease::Linear);
  }
  const float rootY = goingDown ? home1Y : home2Y;
  co_await Tweens::LocalMoveY(node(), rootY, kSlideSeconds);
  node().SetLocalPosition(WithY(node().LocalPosition(), rootY));

  // She is handed to the stairs of the floor arrived at before the floor left goes to sleep, and walks in from them.
  Qob_LouTiVessel& arrival = Stairs(toRoomPara);
  if (goChara) {
    goChara->OutVessel(true);
    arrival.InitInVessel(*goChara);
    // She steps in where the way begins, at the other floor's stairs: had she to walk there from where the slide left
    // her, off the screen, anything that cut the walk short would leave her out of sight.
    goChara->node().SetLocalPosition(arrival.PathIn().front());
  }
  FloorSlide::Unlock();
  ChangeRoomDataFun(toRoomPara, false);
  MoveCam::Instance().UpdateCamFun();
  canChange = true;
  Floor(goingDown ? kUpperFloor : kGroundFloor).SetActive(false);
  SetGroundPar();
  if (goChara) StartRoutine(WalkIn(goChara, arrival.PathIn()));
  if (done) done();
}

Task Qob_HomeRoom::WalkIn(Ref<Goods> character, std::vector<Vec3> path) {
  const Vec3 end = path.back();
  co_await Tweens::LocalPath(character->node(), std::move(path), kWalkSeconds);
  if (!character) co_return;
  character->UnlockTouch();
  // Picked up on the way, she is the finger's now.
  constexpr float kArrived = 1e-3f;
  if (glm::distance(character->node().LocalPosition(), end) > kArrived) co_return;
  character->OutVessel(true);
  character->HitVessel();
}

// The stairs

Qob_LouTiVessel::Qob_LouTiVessel() {
  Mytitle = _MyTitleEnum::justCharacter;
  maxCount = 1;
  canOverride = false;
}

void Qob_LouTiVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Qob_LouTiVessel::OnGoodsIn);
  onChildAddedFin.Add(this, &Qob_LouTiVessel::OnGoodsSettled);
  if (theBtn) theBtn->onClick.Add(this, &Qob_LouTiVessel::OnClick);
}

bool Qob_LouTiVessel::CanInVessel(Goods& goods) {
  return canUseVessel && FloorSlide::IsRider(goods) && Base::CanInVessel(goods);
}

Vec3 Qob_LouTiVessel::StartPos() const {
  const Ref<Node> start = node().Find("StartPos");
  return start ? start->LocalPosition() : Vec3(0);
}

std::vector<Vec3> Qob_LouTiVessel::PathIn() const {
  std::vector<Vec3> points;
  if (const Ref<Node> path = node().Find("PathIn")) {
    for (const Node* point : path->Children()) points.push_back(point->LocalPosition());
  }
  if (points.empty()) points.push_back(StartPos());
  return points;
}

void Qob_LouTiVessel::OnGoodsIn(Goods& goods) {
  if (theBtn) theBtn->canClick = false;
  if (!FloorSlide::IsRider(goods)) return;
  // Only for the ride: a save on the way does not keep her untouchable.
  goods.LockTouch();
  SetVesselCanUse(false);
}

void Qob_LouTiVessel::OnGoodsSettled(Goods& goods) {
  if (FloorSlide::IsRider(goods)) Go(&goods);
}

void Qob_LouTiVessel::OnClick() {
  if (theBtn) theBtn->canClick = false;
  SetVesselCanUse(false);
  const Ref<Goods> rider = FloorSlide::RiderOn(*this);
  if (rider) rider->LockTouch();
  Go(rider);
}

void Qob_LouTiVessel::Go(Ref<Goods> character) {
  const Ref<Qob_HomeRoom> house = RoomBase::GetInstance<Qob_HomeRoom>();
  if (!house || house->IsChanging()) return Reopen();
  house->ChangeRoomFun(toRoomPara, character, [self = Ref<Qob_LouTiVessel>(this)] {
    if (self) self->Reopen();
  });
}

void Qob_LouTiVessel::Reopen() {
  if (theBtn) theBtn->canClick = true;
  SetVesselCanUse(true);
}

}  // namespace tt
