#include "game/places/diy_clothes_room/delivery.h"

#include <array>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/event_system.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/menus/phone_entries.h"
#include "game/places/diy_clothes_room/diy_clothes_room.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/ui_base.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/wardrobe/floor_clothes.h"
#include "game/wardrobe/racks.h"

namespace tt {

DEFINE_TYPE(Qob_ShowSpecialTool);
DEFINE_TYPE(Qob_DiyClothesGroup);

namespace {

constexpr const char* kCheer = "kaixin";
constexpr const char* kIdle = "moren";
/// How far a garment button swells when pressed, and for how long.
constexpr float kPress = 0.15f, kPressSeconds = 0.3f;
/// Where the garment buttons count their taps; the seventh, which picks a model at random, counts none.
constexpr std::array<const char*, Qob_DiyClothesGroup::kModels> kButtonEvents = {
    "设计衣服房间衣服4的点击次数", "设计衣服房间衣服6的点击次数", "设计衣服房间衣服1的点击次数",
    "设计衣服房间衣服5的点击次数", "设计衣服房间衣服2的点击次数", "设计衣服房间衣服3的点击次数"};

/// The panels that hide the workshop as a garment is saved: the designer, and the maker that follows it when the
/// phone opened the designer.
bool HidesThePlace(const UIBase& panel) {
  return panel.panelType == UIPanelEnum::UI_DiyClothesPanel || panel.panelType == UIPanelEnum::UI_MakeMermaid;
}

Ref<UIBase> ShownCover() {
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (panel && HidesThePlace(*panel)) return panel;
  }
  return {};
}

/// A panel is still on the screen while it slides away, after GameUI has stopped listing it as shown.
bool StillOnScreen(const Ref<UIBase>& panel) { return panel && panel->IsLive() && panel->node().ActiveInHierarchy(); }

}  // namespace

void Qob_ShowSpecialTool::ShowEfferctFun() {
  node().SetActive(true);
  for (const Ref<ParticleSystem>& effect : {effect1, effect2}) {
    if (effect) effect->Play();
  }
}

int Qob_DiyClothesGroup::ModelOf(int button) { return button < kModels ? button : Random::Range(0, kModels); }

void Qob_DiyClothesGroup::Start() {
  if (showEffect) showEffect->node().SetActive(false);
  const std::array<Ref<MyCollButton>, kModels + 1> buttons = {theBtn1, theBtn2, theBtn3, theBtn4,
                                                              theBtn5, theBtn6, theBtn7};
  for (int index = 0; index <= kModels; ++index) {
    if (!buttons[index]) continue;
    buttons[index]->onTouchClick.Add(this, [this, button = buttons[index], index] {
      if (index < kModels) MyFlurry::LogEvent(kButtonEvents[index]);
      if (button) Tweens::PunchScale(button->node(), Vec3(kPress), kPressSeconds);
      BtnFun(ModelOf(index));
    });
  }
  EventManager::Register(EventID::DoneLoading, this, &Qob_DiyClothesGroup::DoneLoading);
  EventManager::Register(EventID::saveDiyClothesCallBack, this, &Qob_DiyClothesGroup::CreateDiyClothesCallBack);
  // A place saved mid-way would keep the garment in the air where the carrier was.
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &Qob_DiyClothesGroup::FinishDelivery);
  // Started after the place's loading finished, as in a test scene: take the positions now.
  if (MyGlobal::activeRoom_Tf()) DoneLoading();
}

void Qob_DiyClothesGroup::OnDisable() {
  waiting.Stop();
  waiting = {};
  waitingSkin.clear();
  StopTweens();
  // A delivery cut short by leaving the place must not leave the next place without input.
  SetInputOn(true);
}

void Qob_DiyClothesGroup::BtnFun(int yfIndex) {
  // A game without the designer's panel has the buttons press and nothing more.
  if (!PhoneEntries::HasPanel(UIPanelEnum::UI_DiyClothesPanel)) return;
  DontDestory::ShowDIYClothesPanelFun(yfIndex, false);
}

void Qob_DiyClothesGroup::DoneLoading() {
  if (moveGroup) startPos = moveGroup->Position();
  yfList.clear();
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) yfList = place->GetAllBelow<YijiaVessel>(Search::ActiveOnly);
}

void Qob_DiyClothesGroup::CreateDiyClothesCallBack(const Args& args) {
  if (GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid) || !moveGroup || !diyCreatPos) return;
  const std::string skin = args.GetOr<std::string>(0, "");
  if (skin.empty()) return;
  // An earlier garment still waiting goes onto the hook now, and falls from it as this one starts.
  if (waiting) {
    waiting.Stop();
    StartDelivery(std::exchange(waitingSkin, {}));
  }
  const Ref<UIBase> cover = ShownCover();
  if (!cover) return StartDelivery(skin);
  // The designer sends its garment as it starts to slide away: the flight, a second or less, would be over by the
  // time the place shows again. Input is off from the save all the same.
  SetInputOn(false);
  waitingSkin = skin;
  waiting = StartRoutine(DeliverWhenSeen(cover));
}

Task Qob_DiyClothesGroup::DeliverWhenSeen(Ref<UIBase> cover) {
  bool makerShown = false;
  while (true) {
    if (!StillOnScreen(cover)) cover = ShownCover();
    if (!cover) break;
    // The maker, opened after a save from the phone, takes touches; the delivery turns them off again as it starts.
    if (!makerShown && cover->panelType == UIPanelEnum::UI_MakeMermaid) {
      makerShown = true;
      SetInputOn(true);
    }
    co_await NextFrame();
  }
  waiting = {};
  StartDelivery(std::exchange(waitingSkin, {}));
}

void Qob_DiyClothesGroup::StartDelivery(const std::string& skin) {
  SetInputOn(false);
  if (theSpine) {
    theSpine->Play(kCheer);
    theSpine->Queue(kIdle, true);
  }
  DropWaitingGarment();
  StopTweens();
  moveGroup->SetPosition(startPos);
  if (showEffect) showEffect->ShowEfferctFun();

  const GoData made = SpawnManager::CreateObject(kFloorClothesId, diyCreatPos, diyCreatPos->Position());
  if (const Ref<FloorClothes> clothes = made.Get<FloorClothes>()) clothes->SetClothes(skin);
  // A garment that the store does not know is taken back at once; the carrier then makes its trip empty-handed.
  garment = made ? made.obj : Ref<Node>();

  Ref<YijiaVessel> hanger;
  for (const Ref<YijiaVessel>& each : yfList) {
    if (each && each->isEmpty()) {
      hanger = each;
      break;
    }
  }
  if (hanger) {
    const float seconds = glm::distance(startPos, hanger->node().Position()) * speedNum;
    const Vec3 to = WithZ(hanger->node().Position(), startPos.z);
    carry = Tweens::Move(*moveGroup, to, seconds).OnComplete(this, [this, hanger] { Arrive(hanger); });
    FlyCamera(seconds, to.x);
  } else {
    const float seconds = glm::distance(moveGroup->LocalPosition(), targetPos) * speedNum;
    carry = Tweens::LocalMove(*moveGroup, targetPos, seconds).OnComplete(this, [this] { Arrive({}); });
    const Ref<Node> space = moveGroup->Parent();
    FlyCamera(seconds, space ? space->ToWorld(targetPos).x : targetPos.x);
  }
}

void Qob_DiyClothesGroup::Arrive(const Ref<YijiaVessel>& hanger) {
  const Ref<Goods> carried = garment ? garment->Get<Goods>() : Ref<Goods>();
  garment = nullptr;
  if (carried && hanger) {
    carried->node().SetParent(hanger->node().Parent());
    hanger->InVessel(*carried);
  } else if (carried) {
    carried->HitVessel(Vec2(carried->node().Position()));
  }
  if (showEffect) showEffect->node().SetActive(false);
  // The store has the garment from the moment the designer saved it; the place, with its hanger, is saved now too, so
  // that a power cut before she leaves does not leave the hanger bare. A save that ended the delivery itself is
  // writing the place already.
  if (!carried || isFinishingForSave) return SetInputOn(true);
  const Ref<Qob_DiyClothesGroup> self(this);
  SaveManager::SaveData(false, [self] {
    if (self) self->SetInputOn(true);
  });
}

void Qob_DiyClothesGroup::FinishDelivery() {
  isFinishingForSave = true;
  if (waiting) {
    waiting.Stop();
    waiting = {};
    StartDelivery(std::exchange(waitingSkin, {}));
  }
  if (carry.IsAlive()) {
    for (const Tween& tween : {cameraMove, cameraSize, carry}) tween.Complete();
  }
  isFinishingForSave = false;
}

void Qob_DiyClothesGroup::DropWaitingGarment() {
  for (const Ref<Goods>& waiting : diyCreatPos->GetAllBelow<Goods>(Search::All)) {
    if (waiting->node().Parent() == diyCreatPos) waiting->HitVessel(Vec2(waiting->node().Position()));
  }
  garment = nullptr;
}

// The camera takes in the workshop on the way: it goes out as far as it can, over the figure and the carrier's goal.
void Qob_DiyClothesGroup::FlyCamera(float seconds, float goalX) {
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!camera) return;
  const float size = DiyClothesRoomBase::FarthestView();
  // Not over the group's own object: a view centred there leaves the far hangers out, and the carrier flies out of
  // sight. Halfway between the cheering figure and where the garment goes, both are seen, and the whole flight.
  const float figureX = theSpine ? theSpine->node().Position().x : node().Position().x;
  // Our camera keeps its own depth, and rests at the workshop's own height rather than at 0.
  const Vec3 to{MoveCam::GetClampXFun((figureX + goalX) / 2), DiyClothesRoomBase::ViewCentreY(),
                camera->node().Position().z};
  cameraMove = Tweens::Move(camera->node(), to, seconds);
  cameraSize =
      Tweens::To(
          *camera, [camera] { return camera->size; }, [](float value) { MoveCam::ChangeCamSize(value); }, size, seconds)
          .OnComplete(this, [size] { MoveCam::Instance().UpdateScaleNumFun(size); });
}

void Qob_DiyClothesGroup::StopTweens() {
  for (const Tween& tween : {carry, cameraMove, cameraSize}) tween.Kill();
}

void Qob_DiyClothesGroup::SetInputOn(bool on) {
  MoveCam& cam = MoveCam::Instance();
  cam.SetCanUse(on);
  cam.SetIsCanScaleUse(on);
  EventSystem::Instance().SetEnabled(on);
  TouchFrame::SetAllTouchCanUse(on);
}

}  // namespace tt
