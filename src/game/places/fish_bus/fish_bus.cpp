#include "game/places/fish_bus/fish_bus.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/made_characters.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/goods/toward.h"
#include "game/props/open_close.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global_light.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/moving_vessel.h"

namespace tt {

DEFINE_TYPE(Room_FishBusSaveData);
DEFINE_TYPE(Room_FishBus);
DEFINE_TYPE(FishBus_bus);
DEFINE_TYPE(FishBus_drivingroom);
DEFINE_TYPE(FishBus_MoveBg);
DEFINE_TYPE(FishBus_PaiZi);
DEFINE_TYPE(Ho_Chair_FishBus);
DEFINE_TYPE(FishBus_TevTicket);
DEFINE_TYPE(FishBus_TevJianPiao);
DEFINE_TYPE(FishBus_Toy_HandBox);
DEFINE_TYPE(Vessel_KaoLu_New);
DEFINE_TYPE(Vessel_KaoLu);
DEFINE_TYPE(FishBus_Clock);
DEFINE_TYPE(FishBus_SunLightSet);

namespace {

/// Where a bus goes off to, and comes in from, beside its stop; far enough to be out of the view.
constexpr float kOffStageX = 25, kFarScale = 0.5f;
constexpr float kDriveGuardSeconds = 2, kTapGuardSeconds = 2;
constexpr float kRoadArriveDelay = 0.5f, kRoadArriveSeconds = 3, kRoadRoofSeconds = 1.5f;
constexpr float kArrivalRoofSeconds = 2, kLeverRoofSeconds = 0.5f;
constexpr float kEngineDelay = 0.3f, kDepartDelay = 0.5f, kInputBackDelay = 5;
constexpr float kRoofFadeThreshold = 0.5f;
constexpr float kWiggleFirst = 3, kWiggleEvery = 7;

}  // namespace

// The place

void Room_FishBus::SaveTo(Room_FishBusSaveData& data) const {
  data.roomState = static_cast<int>(data_roomState);
  data.needRevertPos = data_needRevertCar;
  data.useCar = static_cast<int>(data_useCar);
  data.lastRoom = static_cast<int>(data_lastRoom);
  data.store_camX = SceneProperty::camPos().x;
  data.store_camY = SceneProperty::camPos().y;
  data.seenMade = seenMade;
  data.fishBusVer = fishBusVer;
}

void Room_FishBus::LoadFrom(const Room_FishBusSaveData& data) {
  // A damaged file may hold any number: what is no side is the mermaid side.
  const auto side = [](int value) {
    return value >= 0 && value <= static_cast<int>(FishBusSide::Loading) ? static_cast<FishBusSide>(value)
                                                                         : FishBusSide::Mermaid;
  };
  data_roomState = side(data.roomState);
  data_lastRoom = side(data.lastRoom) == FishBusSide::Human ? FishBusSide::Human : FishBusSide::Mermaid;
  data_needRevertCar = data.needRevertPos;
  data_useCar = data.useCar == 1 ? DrivingCar::RightCar : DrivingCar::LeftCar;
  camX = data.store_camX;
  camY = data.store_camY;
  seenMade = data.seenMade;
  fishBusVer = data.fishBusVer;
}

FishBus_bus& Room_FishBus::LeftCar() const {
  const Ref<FishBus_bus> bus = node().FindDeep("z_car_left")->Get<FishBus_bus>();
  return *bus;
}

FishBus_bus& Room_FishBus::RightCar() const {
  const Ref<FishBus_bus> bus = node().FindDeep("z_car_right")->Get<FishBus_bus>();
  return *bus;
}

Ref<FishBus_bus> Room_FishBus::BusAt(const Node& stop) const {
  for (FishBus_bus* bus : {&LeftCar(), &RightCar()}) {
    if (bus->node().ActiveInHierarchy() && bus->StandsAt() == &stop) return bus;
  }
  return nullptr;
}

float Room_FishBus::SideViewHeight() const {
  const Ref<Node> path = node().Find("CamPath");
  return path && !path->Children().empty() ? path->Children().front()->Position().y : SceneProperty::camPos().y;
}

Node& Room_FishBus::ParkingRoot(FishBusSide side) const {
  return node().Child(side == FishBusSide::Human ? "Root_Human" : "Root_Mermaid");
}

void Room_FishBus::Init_DoneData() {
  Base::Init_DoneData();
  LeftCar().InitBus(*this);
  RightCar().InitBus(*this);
  const bool onRoad = data_roomState == FishBusSide::Loading;
  ShowSide(data_roomState);
  comp_driving->InitLoadedData(*this);
  comp_driving->node().SetActive(onRoad);
  SetEnds(onRoad ? DrivingLeftX : LeftSideVal, onRoad ? DrivingRightX : RightSideVal);
  for (FishBus_bus* bus : {&LeftCar(), &RightCar()}) bus->OpenHideTop(true, 0);
  if (onRoad) {
    UsedCar().node().SetActive(true);
    UsedCar().SetParentPos(*comp_driving->bootRoot, Vec3(0));
    UsedCar().PlayAnim(true);
    // The other bus waits at the stop of the side that was left, out of sight.
    // The other bus waits at the side that was left, out of sight.
    FishBus_bus& other = data_useCar == DrivingCar::RightCar ? LeftCar() : RightCar();
    other.node().SetActive(false);
    MoveCam::Instance().SetCamPath(nullptr);
  } else {
    for (FishBus_bus* bus : {&LeftCar(), &RightCar()}) bus->node().SetActive(true);
    PutBusesAtStops(data_roomState, Vec3(0), Vec3(0));
    for (FishBus_bus* bus : {&LeftCar(), &RightCar()}) bus->StopAnim();
  }
  for (FishBus_bus* bus : {&LeftCar(), &RightCar()}) bus->OpenHideEndTar(!onRoad);
}

// A new place has nothing waiting for it.
void Room_FishBus::Init_FirstRun() {
  Base::Init_FirstRun();
  fishBusVer = 1;
}

void Room_FishBus::DoneLoading(const Args& args) {
  Base::DoneLoading(args);
  // On the road the view is the ride's wider one, where it was left.
  if (data_roomState == FishBusSide::Loading) {
    MoveCam::ChangeCamSize(MoveCam::FishBusCamSize());
    SceneProperty::MoveMainCam(Vec3(camX, camY, SceneProperty::camPos().z));
    MoveCam::Instance().LimitCamFun();
  }
  if (fishBusVer == 0) StartRoutine(OnDoneLoading());
}

// Made characters that an older game left waiting for this place are let out once, about the middle of the view.
Task Room_FishBus::OnDoneLoading() {
  constexpr int kSettleFrames = 3;
  constexpr float kBelowShare = 0.7f, kSpreadShare = 0.6f;
  co_await Frames(kSettleFrames);
  const Vec3 cam = SceneProperty::camPos();
  const float h = SceneProperty::HalfScreenHeight_World();
  for (const Ref<Goods>& goods : ModuleManager::Get<MovingVesselModule>().Get("outMakeMer")) {
    if (!goods) continue;
    // At the camera, though on the place's own plane, so that the drop below finds what lies in view.
    goods->SetPos(WithZ(cam, 0));
    const float x = cam.x + Random::Range(-kBelowShare * h, 0.f) + Random::Range(-kSpreadShare * h, kSpreadShare * h);
    goods->HitVessel(Vec2(x, cam.y));
  }
  fishBusVer = 1;
}

// The made characters

void Room_FishBus::CloseLoading() {
  Base::CloseLoading();
  if (MadeListChangedHere()) SendMakeMermaid();
}

bool Room_FishBus::MadeListChangedHere() const {
  const std::vector<CharaLook>& listed = SaveManager::DataInfo().makedChraList;
  for (const CharaLook& look : listed) {
    if (look.isModifi || std::ranges::count(seenMade, look.charaName) == 0) return true;
  }
  // One who was taken in here and has been deleted since.
  return std::ranges::any_of(seenMade, [&listed](const std::string& name) {
    return std::ranges::count(listed, name, &CharaLook::charaName) == 0;
  });
}

Task Room_FishBus::SendMakeMermaid_IE() {
  // The maker's list is kept on handles: whoever is taken away meanwhile is simply passed by.
  const std::vector<Ref<Goods>> riders = MadeCharacters::Sync();
  seenMade.clear();
  for (const CharaLook& look : SaveManager::DataInfo().makedChraList) seenMade.push_back(look.charaName);
  if (!riders.empty()) {
    FishBus_bus& bus = FindSendMermaidCar();
    for (const Ref<Goods>& rider : riders) {
      if (rider) Seat(bus, *rider);
    }
    if (data_roomState != FishBusSide::Loading) ReDriveCarBackRoom(bus);
  }
  co_await MadeCharacters::RemoveChara();
}

// On a side the bus at its left stop brings them; on the road, the bus that waits there.
FishBus_bus& Room_FishBus::FindSendMermaidCar() const {
  if (data_roomState == FishBusSide::Loading) return UsedCar();
  Node& leftStop = data_roomState == FishBusSide::Human ? *stopPos_L_human : *stopPos_L_mermaid;
  const Ref<FishBus_bus> atLeft = BusAt(leftStop);
  return atLeft ? *atLeft : LeftCar();
}

void Room_FishBus::Seat(FishBus_bus& bus, Goods& rider) {
  for (const Ref<Ho_Chair_FishBus>& seat : bus.node().GetAllBelow<Ho_Chair_FishBus>(Search::All)) {
    if (!seat || !seat->GoodsInside().empty()) continue;
    rider.SetPos(seat->node().Position());
    seat->InVessel(rider, seat->node().Position());
    return;
  }
  // With every seat taken, she stands beside the bus's door.
  constexpr float kBesideTheBus = 4.6f;
  if (const Ref<IGroundLine> line = groundLine()) rider.node().SetParent(&line->GroundPar());
  rider.SetPos(bus.node().Position() + Vec3(kBesideTheBus, 0, 0));
  rider.HitVessel();
}

void Room_FishBus::ReDriveCarBackRoom(FishBus_bus& bus) {
  Log::Debug("鱼车带捏人进站");
  Ref<Node> stop = bus.StandsAt();
  if (!stop) return;
  bus.SetParentPos(*stop, Vec3(-kOffStageX, 0, 0));
  bus.DriveIn(moveOutInTime);
  MoveCam::Instance().PlaceAtX(MoveCam::GetClampXFun(stop->Position().x));
}

void Room_FishBus::ShowSide(FishBusSide side) {
  const bool human = side == FishBusSide::Human, mermaid = side == FishBusSide::Mermaid;
  obj_human->SetActive(human);
  ParkingRoot(FishBusSide::Human).SetActive(human);
  obj_mermaid->SetActive(mermaid);
  ParkingRoot(FishBusSide::Mermaid).SetActive(mermaid);
  if (side == FishBusSide::Loading) return;
  if (const Ref<IGroundLine> line = groundLine()) line->SetGroundPar(human ? obj_human : obj_mermaid);
}

void Room_FishBus::SetEnds(float left, float right) {
  node().Child("Left").SetLocalPosition(Vec3(left, minY, 0));
  node().Child("Right").SetLocalPosition(Vec3(right, minY, 0));
  EventManager::Send(EventID::UpdateCamInfo);
}

void Room_FishBus::PutBusesAtStops(FishBusSide side, Vec3 usedAt, Vec3 otherAt) {
  const bool human = side == FishBusSide::Human;
  Node& leftStop = human ? *stopPos_L_human : *stopPos_L_mermaid;
  Node& rightStop = human ? *stopPos_R_human : *stopPos_R_mermaid;
  const bool leftUsed = data_useCar == DrivingCar::LeftCar;
  LeftCar().SetParentPos(data_needRevertCar ? rightStop : leftStop, leftUsed ? usedAt : otherAt);
  RightCar().SetParentPos(data_needRevertCar ? leftStop : rightStop, leftUsed ? otherAt : usedAt);
}

void Room_FishBus::LockCamera(bool locked) {
  MoveCam::Instance().SetIgnoreUI(locked);
  MoveCam::Instance().SetCanUse(!locked);
}

void Room_FishBus::SceneRunOutCar(FishBus_bus& bus) {
  LockCamera(true);
  bus.DriveOff();
  const bool isLeft = &bus == &LeftCar();
  data_useCar = isLeft ? DrivingCar::LeftCar : DrivingCar::RightCar;
  // So that the bus that leaves a side always comes in at the left stop of the next.
  if (data_needRevertCar && isLeft)
    data_needRevertCar = false;
  else if (!data_needRevertCar && !isLeft)
    data_needRevertCar = true;
  data_lastRoom = data_roomState;
  data_roomState = FishBusSide::Loading;
  Tweens::After(*this, moveOutInTime, [this] { LeaveScene2Driving(); });
}

void Room_FishBus::LeaveScene2Driving() {
  // Whatever lies loose in the place itself, rather than on a side, stays with the side that is left; the scenery and
  // the buses are fixed children and stay where they are.
  Node& parking = ParkingRoot(data_lastRoom);
  const std::vector<Ref<Node>> children = node().CopyOfChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child && (*child)->Get<Goods>()) (*child)->SetParent(&parking);
  }
  ShowSide(FishBusSide::Loading);
  (&UsedCar() == &LeftCar() ? RightCar() : LeftCar()).node().SetActive(false);
  Log::Debug("打开过度场景");
  // The road's own ends, as a rebuild on the road has them, so that the view may rest at the same places.
  SetEnds(DrivingLeftX, DrivingRightX);
  comp_driving->Show(*this);
  SceneProperty::MoveMainCam(WithY(SceneProperty::camPos(), 0));
  MoveCam::ChangeCamSize(MoveCam::FishBusCamSize());
  MoveCam::Instance().LimitCamFun();
}

void Room_FishBus::SceneRunBackCar(FishBus_bus& bus) {
  LockCamera(true);
  bus.DriveOff();
  data_roomState = data_lastRoom == FishBusSide::Human ? FishBusSide::Mermaid : FishBusSide::Human;
  bus.OpenHideEndTar(true);
  Ref<FishBus_bus> leaving = &bus;
  Tweens::After(*this, moveOutInTime + 0.000001f, [this, leaving] {
    if (leaving) LeaveDriving2Scene(*leaving);
  });
}

void Room_FishBus::LeaveDriving2Scene(FishBus_bus& useBus) {
  comp_driving->node().SetActive(false);
  ShowSide(data_roomState);
  SetEnds(LeftSideVal, RightSideVal);
  PutBusesAtStops(data_roomState, Vec3(-kOffStageX, 0, 0), Vec3(0));
  useBus.DriveIn(moveOutInTime);
  // The view waits at the left stop of the side it comes to, where the bus comes in, at the side's own height: on the
  // road it may have been panned up or down.
  Node& leftStop = data_roomState == FishBusSide::Human ? *stopPos_L_human : *stopPos_L_mermaid;
  MoveCam::Instance().PlaceAtX(MoveCam::GetClampXFun(leftStop.Position().x));
  SceneProperty::MoveMainCam(WithY(SceneProperty::camPos(), SideViewHeight()));
  FishBus_bus& other = &useBus == &LeftCar() ? RightCar() : LeftCar();
  other.node().SetActive(true);
  MoveCam::ChangeCamSize(MoveCam::kDefaultSize);
  Ref<FishBus_bus> arriving = &useBus;
  Tweens::After(*this, moveOutInTime, [this, arriving] {
    LockCamera(false);
    MoveCam::Instance().SetCamPath(node().Find("CamPath"));
    if (!arriving) return;
    arriving->StopAnim();
    arriving->OpenHideTop(true, kArrivalRoofSeconds);
  });
}

// The bus

void FishBus_bus::OnEnable() {
  playingAnim = false;
  wiggle = StartRoutine(Wiggle());
}

void FishBus_bus::OnDisable() { wiggle.Stop(); }

Task FishBus_bus::Wiggle() {
  co_await Seconds(kWiggleFirst);
  for (;;) {
    RotateAnim();
    co_await Seconds(kWiggleEvery);
  }
}

void FishBus_bus::RotateAnim() {
  if (playingAnim || !tran_lagan) return;
  constexpr Vec3 kLeftR{0, 0, 8}, kRightR{0, 0, -8};
  _seq = Sequence(*this)
             .Append(Tweens::LocalRotate(*tran_lagan, kLeftR, 0.1f))
             .Append(Tweens::LocalRotate(*tran_lagan, kRightR, 0.2f))
             .Append(Tweens::LocalRotate(*tran_lagan, kLeftR, 0.2f))
             .Append(Tweens::LocalRotate(*tran_lagan, kRightR, 0.2f))
             .Append(Tweens::LocalRotate(*tran_lagan, Vec3(0), 0.1f));
}

void FishBus_bus::Btn_Drive() {
  if (Time::Now() - _lstDriveT < kDriveGuardSeconds) return;
  _lstDriveT = Time::Now();
  MoveCam::Instance().SetCamPath(nullptr);
  TouchFrame::ForceUpAllFinger();
  SetCanClick(false);
  Log::Debug("开始拉杆");
  _seq.Complete();
  playingAnim = true;
  if (!tran_lagan) return;
  constexpr Vec3 kPulled{0, 0, 32};
  _seq = Sequence(*this)
             .Append(Tweens::Scale(*tran_lagan, 1.2f, 0.1f).SetEase(Ease::Linear))
             .Append(Tweens::LocalRotate(*tran_lagan, kPulled, 0.25f).SetEase(Ease::Linear))
             .Append(Tweens::LocalRotate(*tran_lagan, Vec3(0), 0.25f).SetEase(Ease::Linear))
             .Append(Tweens::Scale(*tran_lagan, 1, 0.1f).SetEase(Ease::Linear))
             .AppendCallback([this] {
               Log::Debug("拉杆动画结束");
               OpenHideTop(false, kLeverRoofSeconds);
               Tweens::After(*this, kEngineDelay, [this] { PlayAnim(true); });
               Tweens::After(*this, kDepartDelay, [this] {
                 Log::Debug("发车");
                 if (!_roomData) return;
                 if (_roomData->data_roomState == FishBusSide::Loading)
                   _roomData->SceneRunBackCar(*this);
                 else
                   _roomData->SceneRunOutCar(*this);
               });
               Tweens::After(*this, kInputBackDelay, [this] {
                 SetCanClick(true);
                 playingAnim = false;
               });
             });
}

void FishBus_bus::SetCanClick(bool can) {
  TouchFrame::SetAllTouchCanUse(can);
  Log::Debug("设置是否可以点击: {}", can);
}

// The buses stay under the place's bus group wherever they stand, so that their riders' records keep one path from
// visit to visit; a stop only gives the spot.
void FishBus_bus::SetParentPos(Node& parent, Vec3 localPos) {
  standAt = &parent;
  node().SetPosition(parent.Position() + localPos);
  node().SetLocalScale(Vec3(1));
}

void FishBus_bus::DriveOff() {
  const float offX = standAt ? standAt->Position().x + kOffStageX : node().Position().x + kOffStageX;
  Tweens::MoveX(node(), offX, Room_FishBus::moveOutInTime).SetEase(Ease::InQuad);
  Tweens::Scale(node(), kFarScale, Room_FishBus::moveOutInTime).SetEase(Ease::InQuad);
}

void FishBus_bus::DriveIn(float seconds) {
  if (!standAt) return;
  node().SetLocalScale(Vec3(kFarScale));
  Tweens::MoveX(node(), standAt->Position().x, seconds).SetEase(Ease::OutQuad);
  Tweens::Scale(node(), 1, seconds).SetEase(Ease::OutQuad);
}

void FishBus_bus::SetTopAlpha(float alpha) {
  for (const Ref<SpriteRenderer>& part : list_gaizis) {
    if (part) part->color.a = alpha;
  }
}

void FishBus_bus::OpenHideTop(bool open, float useTime) {
  isOpen = open;
  // The roof's alpha is how much of it shows: open is clear.
  const float target = open ? 0 : 1;
  roofFade.Kill();
  if (useTime < kRoofFadeThreshold) {
    SetTopAlpha(target);
    return;
  }
  roofFade =
      Tweens::Between(*this, 1 - target, target, useTime, [this](float a) { SetTopAlpha(a); }).SetEase(Ease::Linear);
}

void FishBus_bus::OpenHideEndTar(bool needHide) {
  if (const Ref<Node> vessels = node().FindDeep("EndTarVessels")) vessels->SetActive(!needHide);
}

// Our bus is drawn in pieces rather than rigged: its engine running is the tail wagging, and it stops where it is.
void FishBus_bus::PlayAnim(bool looping) {
  constexpr float kWagDegrees = 14, kWagSeconds = 0.22f;
  const Ref<Node> tail = node().Find("tail");
  if (!tail) return;
  engine.Kill();
  tail->SetLocalAngles(Vec3(0, 0, -kWagDegrees));
  engine = Tweens::LocalRotate(*tail, Vec3(0, 0, kWagDegrees), kWagSeconds).SetLoops(looping ? -1 : 1, LoopType::Yoyo);
}

void FishBus_bus::StopAnim() { engine.Pause(); }

// The road

namespace {

void SetActiveIf(const Ref<Node>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void FishBus_drivingroom::InitLoadedData(const Room_FishBus& place) {
  const bool fromHuman = place.data_lastRoom == FishBusSide::Human;
  SetActiveIf(obj_human, fromHuman);
  SetActiveIf(obj_mermaid, !fromHuman);
  SetActiveIf(obj_humanFront, fromHuman);
  SetActiveIf(obj_mermaidFront, !fromHuman);
  // The mermaids' scenery has no night of its own, so a ride from their side leaves the humans' as it was.
  if (fromHuman) {
    const bool isDay = SaveManager::DataInfo_Room().isDay;
    SetActiveIf(obj_day, isDay);
    SetActiveIf(obj_night, !isDay);
  }
  ShowSplash(false);
}

void FishBus_drivingroom::ShowSplash(bool show) {
  if (!sk_langhua) return;
  sk_langhua->node().SetActive(show);
  if (show) sk_langhua->Play("moren", false, 0);
}

void FishBus_drivingroom::Show(Room_FishBus& place) {
  node().SetActive(true);
  InitLoadedData(place);
  MoveCam::Instance().PlaceAtX(node().Position().x);
  Ref<FishBus_bus> bus = &place.UsedCar();
  ShowSplash(true);
  Tweens::After(*this, kRoadArriveDelay, [this, bus] {
    if (!bus) return;
    bus->SetParentPos(*bootRoot, Vec3(-kOffStageX, 0, 0));
    bus->DriveIn(kRoadArriveSeconds);
    Tweens::After(*this, kRoadArriveSeconds, [this, bus] {
      ShowSplash(false);
      if (!bus) return;
      bus->OpenHideTop(true, kRoadRoofSeconds);
      bus->OpenHideEndTar(false);
      MoveCam::Instance().SetIgnoreUI(false);
      MoveCam::Instance().SetCanUse(true);
    });
  });
}

void FishBus_MoveBg::Start() {
  for (Node* child : node().Children()) {
    if (child->Name() == "L")
      leftTran = child;
    else
      list_moves.emplace_back(child);
  }
  if (list_moves.size() >= 2) twoDis = list_moves[1]->LocalPosition().x - list_moves[0]->LocalPosition().x;
}

void FishBus_MoveBg::Update() {
  if (!leftTran || list_moves.size() < 2) return;
  const float leftX = leftTran->LocalPosition().x;
  const float step = m_speed * Time::Delta();
  const int count = static_cast<int>(list_moves.size());
  for (int i = 0; i < count; ++i) SetLocalPosX(*list_moves[i], list_moves[i]->LocalPosition().x - step);
  // A tile past the left edge goes round to follow the tile before it, which is now the last.
  for (int i = 0; i < count; ++i) {
    Node& tile = *list_moves[i];
    if (tile.LocalPosition().x > leftX) continue;
    const Node& before = *list_moves[(i + count - 1) % count];
    SetLocalPosX(tile, before.LocalPosition().x + twoDis);
  }
}

// The stop sign

void FishBus_PaiZi::ClickFunc() {
  if (Time::Now() - lstT < kTapGuardSeconds) return;
  lstT = Time::Now();
  const Ref<Room_FishBus> place = RoomBase::GetInstance<Room_FishBus>();
  if (!tran_carRoot || !place) return;
  if (const Ref<FishBus_bus> bus = place->BusAt(*tran_carRoot)) bus->Btn_Drive();
}

// The bus seats

bool Ho_Chair_FishBus::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  FaceTheWay(goods);
  return true;
}

void Ho_Chair_FishBus::OnChildAdded(Goods& goods) {
  Base::OnChildAdded(goods);
  FaceTheWay(goods);
}

void Ho_Chair_FishBus::FaceTheWay(Goods& goods) const {
  if (const auto facing = Ref(goods).As<IToward>()) facing->SwitchToward(charaTowards);
}

// The ticket and its checker

void FishBus_TevTicket::TouchDown() {
  Base::TouchDown();
  StartRoutine(AddWater(), "AddWater");
}

void FishBus_TevTicket::TouchUp() {
  Base::TouchUp();
  StopRoutine("AddWater");
}

Task FishBus_TevTicket::AddWater() {
  constexpr float kSampleSeconds = 0.5f;
  std::vector<Ref<FishBus_TevJianPiao>> before = HitSth::HitSthOnDrag<FishBus_TevJianPiao>(*this_Coll2D());
  for (;;) {
    co_await Seconds(kSampleSeconds);
    std::vector<Ref<FishBus_TevJianPiao>> now = HitSth::HitSthOnDrag<FishBus_TevJianPiao>(*this_Coll2D());
    for (const Ref<FishBus_TevJianPiao>& checker : now) {
      if (std::ranges::count(before, checker) > 0) checker->OpenDoor();
    }
    before = std::move(now);
  }
}

void FishBus_TevJianPiao::OpenDoor() {
  constexpr float kReopenGuard = 2.5f;
  if (closeShelf && !closeShelf->isOpened) {
    if (Time::Now() - lstTicket < kReopenGuard) return;
    lstTicket = Time::Now();
    closeShelf->ChangeState(true, false);
  }
  if (!obj_smile) return;
  obj_smile->SetActive(true);
  hiding.Stop();
  hiding = StartRoutine(HideSmile());
}

Task FishBus_TevJianPiao::HideSmile() {
  constexpr float kSmileSeconds = 1.5f, kCloseAfterSmile = 3;
  co_await Seconds(kSmileSeconds);
  obj_smile->SetActive(false);
  co_await Seconds(kCloseAfterSmile);
  if (closeShelf) closeShelf->ChangeState(false, false);
}

// The hand box

void FishBus_Toy_HandBox::InitAll() {
  Base::InitAll();
  onTouchDown.Add(this, [this] { wasOpenAtDown = IsOpen(); });
  onTouchClick.Add(this, &FishBus_Toy_HandBox::ClickBoxFunc);
  EventManager::Register(EventID::Init_Done, this, &FishBus_Toy_HandBox::HideBox);
}

// Picked up to be carried, it closes.
void FishBus_Toy_HandBox::TouchDown() {
  Base::TouchDown();
  if (obj_open && obj_close && IsOpen()) Show(false);
}

void FishBus_Toy_HandBox::ClickBoxFunc() {
  constexpr float kTapGuard = 0.2f;
  if (Time::Now() - lstOpenT < kTapGuard) return;
  lstOpenT = Time::Now();
  if (obj_open && obj_close) Show(!wasOpenAtDown);
}

void FishBus_Toy_HandBox::Show(bool open) {
  if (!obj_open || !obj_close) return;
  obj_open->SetActive(open);
  obj_close->SetActive(!open);
}

// The grills

namespace {

constexpr Vec3 kHeatAbove{0, 0.3f, 0};

}  // namespace

void Vessel_KaoLu_New::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Vessel_KaoLu_New::AddEffect);
  onChildRemoved.Add(this, &Vessel_KaoLu_New::RemoveEffects);
}

// After a rebuild, whether or not a wisp came back with its food, each has exactly one.
void Vessel_KaoLu_New::Init_DoneData() {
  Base::Init_DoneData();
  CheckFoodEffect();
}

void Vessel_KaoLu_New::CheckFoodEffect() {
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods && goods->node().ActiveInHierarchy() && !goods->node().GetBelow<Qob_FoodHotSteamEffect>(Search::All))
      AddEffect(*goods);
  }
}

void Vessel_KaoLu_New::AddEffect(Goods& goods) {
  const GoData made =
      SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, &goods.node(), goods.node().Position() + kHeatAbove);
  // It stays for as long as the food lies on the grill, rather than fading as the steam of a served dish does.
  if (const Ref<Effect> heat = made.obj ? made.obj->Get<Effect>() : Ref<Effect>())
    heat->DelayDestroy(Effect::DestroyType::collect, -1);
}

void Vessel_KaoLu_New::RemoveEffects(Goods& goods) {
  for (const Ref<Qob_FoodHotSteamEffect>& heat : goods.node().GetAllBelow<Qob_FoodHotSteamEffect>(Search::All)) {
    if (heat) heat->DelayDestroy(Effect::DestroyType::collect, 0);
  }
}

void Vessel_KaoLu::Start() {
  Base::Start();
  onChildAdded.Add(this, [this](Goods&) { ShowEffect(); });
  onChildRemoved.Add(this, [this](Goods&) { ShowEffect(); });
  ShowEffect();
}

void Vessel_KaoLu::ShowEffect() {
  if (!effect) return;
  const bool lit = !GoodsInside().empty();
  effect->node().SetActive(lit);
  lit ? effect->Play() : effect->Stop();
}

// The clock and the sun

void FishBus_Clock::Update() {
  const DateTime now = Calendar::Now();
  h = now.hour;
  m = now.minute;
  s = now.second;
  // A positive angle turns anticlockwise, so the hands turn by the negative of the clock's own angles.
  const auto point = [](const Ref<Node>& hand, float degrees) {
    if (hand) hand->SetAngles(Vec3(0, 0, -degrees));
  };
  point(hourHand, h * 30.f + m * 0.5f + s / 120.f);
  point(minuteHand, m * 6.f + s * 0.1f);
  point(secondHand, s * 6.f);
}

void FishBus_SunLightSet::OnEnable() { MyGlobalLight::Instance().ChangeSunLight(!SaveManager::DataInfo_Room().isDay); }

// Only while the place is about: as a place is taken down, the next sets the light of its own.
void FishBus_SunLightSet::OnDisable() {
  if (RoomBase::Instance()) MyGlobalLight::Instance().ChangeSunLight(false);
}

}  // namespace tt
