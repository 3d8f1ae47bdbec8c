#include "game/places/hospital/hospital_room.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/characters/character_prop_data.h"
#include "game/characters/orc.h"
#include "game/characters/roles_switcher.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/drawer/character_drawer.h"
#include "game/places/hospital/hospital_beds.h"
#include "game/places/hospital/treatment/hospital_mini_game.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(HospitalRoomBase);
DEFINE_TYPE(Qob_ZhiLiaoBanShiTool);
DEFINE_TYPE(Qob_RoomTreatTool);

namespace {

constexpr const char* kTreatmentTime = "医院治病小游戏的时长";
/// The screen is drawn for this shape and shown whole on a narrower one.
constexpr float kScreenAspect = 16.f / 9;
// The tool's hint: a hop on the spot.
constexpr float kHintHeight = 1;
constexpr int kHintHops = 2;

const char* ExitEvent(CharacterRequestType sickness) {
  switch (sickness) {
    case CharacterRequestType::Sick_Wound:
      return "医院爪子小游戏退出的次数";
    case CharacterRequestType::Sick_Cold:
      return "医院发烧小游戏退出的次数";
    case CharacterRequestType::Sick_RedEye:
      return "医院红眼小游戏退出的次数";
    default:
      return nullptr;
  }
}

void SwitchInput(bool on) {
  if (!on) TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(on);
}

}  // namespace

// The place

/// What one opening or closing keeps for the life of its overlay.
struct HospitalRoomBase::Overlay {
  float loadProgress = 0;
  bool allowCloseLoading = false;
  bool isOver = false;
};

float HospitalRoomBase::CamExpand(const Camera& cam) {
  const float aspect = cam.Aspect();
  return aspect < kScreenAspect ? cam.size * kScreenAspect / aspect : cam.size;
}

void HospitalRoomBase::ShowHospitalGameFun(Orc& theRen, Qob_RoomTreatTool& tool) {
  curOrc = theRen;
  curType = theRen.requestData().requestType;
  Log::Info("本次治疗:{}病情:{}", theRen.id, EnumName(curType));
  if (DontDestory::Instance().isOpenNimiGame) return;
  // Another overlay under way would refuse this one and leave the treatment half open, with touch off.
  if (Loading::Refuses()) return tool.ComeBackFun();
  ShowCallingButtons(false);
  DontDestory::Instance().isOpenNimiGame = true;
  isTreatmentOwner = true;
  MoveCam::Instance().SetCanUse(false);
  SwitchInput(false);
  OpenBehindOverlay(theRen, tool);
}

void HospitalRoomBase::OpenBehindOverlay(Ref<Orc> patient, Ref<Qob_RoomTreatTool> tool) {
  const auto run = std::make_shared<Overlay>();
  const Ref<HospitalRoomBase> self(this);
  Loading::Load_ByProgress({
      .updateProgressHandle = [run] { return run->loadProgress; },
      .startHandle =
          [run, self, patient, tool] {
            if (const Ref<Camera> cam = SceneProperty::MainCam()) {
              if (self) self->camLastSize = cam->size;
              cam->size = CamExpand(*cam);
            }
            MiNiEvent::MiNiGameCallback()(true);
            run->loadProgress = 1;
            if (self && patient && tool) self->MakeScreen(*patient, *tool);
          },
      .finishedHandle = [run] { run->allowCloseLoading = true; },
      .closeHandle =
          [self, tool] {
            if (self && self->theGameTool) {
              self->theGameTool->StartGameFun();
            } else if (self) {
              // A screen that could not be made leaves the place as it was, to be played on.
              self->GiveBack();
              if (tool) tool->InitFun();
            }
            // Panning stays off while the screen is up.
            TouchFrame::SetAllTouchCanUse(true);
          },
      .allowClose = [run] { return run->allowCloseLoading; },
      .runSpeedRange = {10, 10},
      .isFadeIn = true,
  });
}

void HospitalRoomBase::MakeScreen(Orc& patient, Qob_RoomTreatTool& tool) {
  Node& screen = Instantiate(HospitalMiniGameTool::kTemplate, HospitalMiniGamePos);
  theGameTool = screen.Get<HospitalMiniGameTool>();
  if (!theGameTool) {
    Log::Error("治疗界面缺少HospitalMiniGameTool");
    screen.Destroy();
    return;
  }
  theGameTool->InitMiniGameFun(patient, static_cast<int>(tool.theType));
  screen.SetPosition(SceneProperty::camPos());
  Vec3 local = screen.LocalPosition();
  local.z = 0;
  screen.SetLocalPosition(local);
  HospitalMiniGameTool::AddTargets(screen);
  tool.InitFun();
  // The screen covers the place; the board would stand over it, and its tools take touches meant for the screen.
  if (theTool) theTool->node().SetActive(false);
}

void HospitalRoomBase::HideHospitalGameFun() {
  if (Loading::IsBusy()) {
    // Closed as soon as the overlay under way is done, so that the screen never stays up with nothing to close it.
    StartRoutine(CloseWhenFree());
    return;
  }
  MyFlurry::EndTime(kTreatmentTime);
  if (const char* exitEvent = ExitEvent(curType)) MyFlurry::LogEvent(exitEvent);
  if (theGameTool) theGameTool->IsClose = true;
  SwitchInput(false);
  CloseBehindOverlay();
}

Task HospitalRoomBase::CloseWhenFree() {
  co_await While(Loading::IsBusy);
  if (theGameTool && !theGameTool->IsClose) HideHospitalGameFun();
}

void HospitalRoomBase::CloseBehindOverlay() {
  const auto run = std::make_shared<Overlay>();
  const Ref<HospitalRoomBase> self(this);
  Loading::Load_ByProgress({
      .updateProgressHandle = [run] { return run->loadProgress; },
      .startHandle =
          [run, self] {
            if (const Ref<Camera> cam = SceneProperty::MainCam(); cam && self) cam->size = self->camLastSize;
            run->loadProgress = 1;
            if (self) self->TakeScreenAway(*run);
          },
      .finishedHandle = [run] { run->allowCloseLoading = true; },
      .closeHandle =
          [run, self] {
            if (self) {
              self->EndTreatment(*run);
            } else {
              // The place went meanwhile; its own leaving has given everything back.
              TouchFrame::SetAllTouchCanUse(true);
            }
          },
      .allowClose = [run] { return run->allowCloseLoading; },
      .runSpeedRange = {10, 10},
      .isFadeIn = true,
  });
}

void HospitalRoomBase::TakeScreenAway(Overlay& run) {
  if (!theGameTool) return;
  Node& screen = theGameTool->node();
  HospitalMiniGameTool::RemoveTargets(screen);
  run.isOver = theGameTool->IsOver;
  screen.Destroy();
  theGameTool = nullptr;
  if (theTool) theTool->node().SetActive(true);
  ShowCallingButtons(true);
}

void HospitalRoomBase::EndTreatment(const Overlay& run) {
  if (run.isOver && curOrc) {
    Log::Info("治病更新人物生病信息:{}", EnumName(curType));
    curOrc->requestData().SetLocked(false);
    curOrc->dataSource().propData.SetRequestComplete(curType);
    curOrc->PlayAndSetDefault(CharaAnimType::moren);
  }
  GiveBack();
  TouchFrame::SetAllTouchCanUse(true);
}

void HospitalRoomBase::ShowCallingButtons(bool show) {
  const Ref<RolesSwitcher> switcher =
      GameUI::Instance().node().GetBelow<RolesSwitcher>(show ? Search::All : Search::ActiveOnly);
  if (switcher) switcher->node().SetActive(show);
  if (const Ref<BanShi> drawer = BanShi::Instance()) drawer->HoldAway(!show);
}

void HospitalRoomBase::JudgeToolFun() {
  for (const Ref<Qob_HospitalBedVessel>& bed : node().GetAllBelow<Qob_HospitalBedVessel>()) {
    if (!bed->childGoodss.empty()) return;
  }
  if (theTool) theTool->HideTool();
}

void HospitalRoomBase::CloseLoading() {
  Base::CloseLoading();
  for (const Ref<Qob_HospitalBedVessel>& bed : node().GetAllBelow<Qob_HospitalBedVessel>()) bed->ShowAgain();
}

void HospitalRoomBase::OnCollect() {
  // Leaving with the screen up (the back button stays in reach) would keep every later treatment from opening, and
  // the next place widened and unpanned. The patient stays in her bed, as sick as she was. The screen's timing would
  // be left running too, and the next screen's refused.
  if (theGameTool) MyFlurry::EndTime(kTreatmentTime);
  if (isTreatmentOwner) GiveBack();
  theGameTool = nullptr;
  Base::OnCollect();
}

void HospitalRoomBase::GiveBack() {
  if (const Ref<Camera> cam = SceneProperty::MainCam()) cam->size = camLastSize;
  DontDestory::Instance().isOpenNimiGame = false;
  isTreatmentOwner = false;
  MiNiEvent::MiNiGameCallback()(false);
  MoveCam::Instance().SetCanUse(true);
  if (theTool) theTool->node().SetActive(true);
  ShowCallingButtons(true);
}

// The board

void Qob_ZhiLiaoBanShiTool::LateUpdate() {
  const float camX = SceneProperty::camPos().x;
  curPosX = std::clamp(camX, minX, maxX);
  // The reach is set for a 16:9 view. A narrower one at the ward's end would show the last tool under the drawer's
  // button, or past the edge, so the board keeps clear of that side as well.
  curPosX = std::min(curPosX, camX + SceneProperty::HalfScreenWidth_World() - kHalfWidth - kButtonRoom);
  Vec3 position = node().Position();
  position.x = curPosX;
  node().SetPosition(position);
}

void Qob_ZhiLiaoBanShiTool::ShowTool() {
  if (isOpen) return;
  isOpen = true;
  PlaySound(SoundType::zhiliaogongju);
  slide.Kill();
  slide = Tweens::LocalMoveY(node(), kUpY, kSlideSeconds);
}

void Qob_ZhiLiaoBanShiTool::HideTool() {
  if (!isOpen) return;
  isOpen = false;
  slide.Kill();
  slide = Tweens::LocalMoveY(node(), kDownY, kSlideSeconds);
}

// A tool

void Qob_RoomTreatTool::Start() {
  Base::Start();
  rootParent = node().Parent();
  rootPos = node().LocalPosition();
  onTouchUp.Add(this, &Qob_RoomTreatTool::OnRelease);
}

Ref<HospitalRoomBase> Qob_RoomTreatTool::Room() {
  if (!theRoom) {
    if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) theRoom = place->Get<HospitalRoomBase>();
  }
  return theRoom;
}

void Qob_RoomTreatTool::OnRelease() {
  MyFlurry::LogEvent("医院病床治疗道具的点击次数");
  const std::vector<Ref<Qob_BingChuangHitTar>> beds = HitSth::HitSthOnDrag<Qob_BingChuangHitTar>(*this_Coll2D());
  if (beds.empty()) return ComeBackFun();
  // A screen that is up or on its way keeps the tool where it was let go.
  if (DontDestory::Instance().isOpenNimiGame) return;
  move.Kill();
  Tweens::Kill(node());
  const Ref<Qob_HospitalBedVessel> bed = beds.front()->bedVessel;
  const Ref<Orc> patient = bed ? bed->node().GetBelow<Orc>() : nullptr;
  const Ref<HospitalRoomBase> room = Room();
  if (patient && room && theType != TreatSickType::none &&
      TreatmentFor(patient->dataSource().propData.sick) == theType) {
    SetCanTouch(false);
    return room->ShowHospitalGameFun(*patient, *this);
  }
  ComeBackFun();
}

void Qob_RoomTreatTool::InitFun() {
  move.Kill();
  Tweens::Kill(node());
  node().SetParent(rootParent, Keep::Local);
  node().SetLocalPosition(rootPos);
  SetCanTouch(true);
}

void Qob_RoomTreatTool::ComeBackFun() {
  SetCanTouch(false);
  node().SetParent(rootParent, Keep::World);
  move.Kill();
  Tweens::Kill(node());
  const float distance = glm::distance(node().LocalPosition(), rootPos);
  move = Tweens::LocalMove(node(), rootPos, distance * kSecondsPerUnitBack).OnComplete(this, [this] {
    node().SetLocalPosition(rootPos);
    SetCanTouch(true);
  });
}

void Qob_RoomTreatTool::ShowHintFun() {
  if (!isCanHint) return;
  isCanHint = false;
  // The release runs first, so a tool held over a bed still gets its chance.
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
  SetCanTouch(false);
  canMove = false;
  node().SetParent(rootParent, Keep::Local);
  node().SetLocalPosition(rootPos);
  move.Kill();
  Tweens::Kill(node());
  move = Tweens::LocalJump(node(), rootPos, kHintHeight, kHintHops, kHintSeconds).OnComplete(this, [this] {
    SetCanTouch(true);
    canMove = true;
    isCanHint = true;
  });
}

}  // namespace tt
