#include "game/hub_homes/home_ground.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/menus/alert_panel.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/travel/entrances.h"
#include "game/travel/room_buttons.h"

namespace tt {

DEFINE_TYPE(AddRoomManager);
DEFINE_TYPE(AddFurnItem);
DEFINE_TYPE(FurnRoomItem);
DEFINE_TYPE(BuildingControls);

namespace {

constexpr float kControlSeconds = 0.3f;
constexpr float kBounceGapSeconds = 0.5f;
constexpr float kVanSeconds = 0.5f;
constexpr float kShrinkAwaySeconds = 0.2f;
constexpr float kShownButtonScale = 1.2f;
/// Over everything that stands or swims in the town: a building's controls are drawn over whoever is in front of it.
constexpr int kControlsOrder = 5000;
/// The fewest free plots that are shown: three or fewer are hidden with their plus signs.
constexpr size_t kFewestShownPlots = 4;
/// How far past the plot the van stops.
constexpr float kVanStopPastPlot = 2;

/// The controls keep their size on the screen whatever the zoom.
float ControlScale() { return SceneProperty::MainCam()->size / MoveCam::kDefaultSize; }

bool IsBuildMode(const Ref<AddRoomManager>& manager) { return manager && manager->isShow; }

void SetInputOn(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  GameUI::eventSystem().SetEnabled(on);
}

/// Grows or shrinks a control; one that has shrunk away is put out, so that it costs the frame nothing.
void ScaleTo(Node& node, float scale, float seconds = kControlSeconds) {
  Tweens::Kill(node);
  if (scale > 0) node.SetActive(true);
  const Tween tween = Tweens::Scale(node, scale, seconds);
  if (scale == 0) tween.OnComplete(&node, [&node] { node.SetActive(false); });
}

void ShowButton(const Ref<MyCollButton>& button, bool isShown) {
  if (!button) return;
  ScaleTo(button->node(), isShown ? 1.f : 0.f);
  button->canTouch = isShown;
}

}  // namespace

// ---- the manager

void AddRoomManager::OnEnable() {
  if (!RoomTypeS.empty()) return;
  for (const Ref<Node>& building : RoomItemS) {
    const Ref<Se_RoomBtn> button = building ? building->Get<Se_RoomBtn>() : Ref<Se_RoomBtn>();
    if (!button) continue;
    // Of two buildings for one home, the first is the one built.
    if (!RoomTypeS.try_emplace(button->roomType, building).second) {
      Log::Warning("A second building of home {} is left out", static_cast<int>(button->roomType));
    }
  }
}

void AddRoomManager::Start() {
  instance = *this;
  MoveCam::Instance().addRoom.flow = *this;
  if (AddFurnRoomBtn) {
    AddFurnRoomBtn->onClick.Add(this, &AddRoomManager::ToggleBuildMode);
    AddFurnRoomBtn->node().SetLocalScale(Vec3(0));
    AddFurnRoomBtn->node().SetActive(false);
    AddFurnRoomBtn->interactable = false;
  }
  EventManager::Register(EventID::ShowMoveFurnBtn, this, &AddRoomManager::HideBtn);
  EventManager::Register(EventID::PlayAdd, this, &AddRoomManager::HideBtn);
  EventManager::Register(EventID::DoneLoading, this, &AddRoomManager::HideAddFurnBtn);
  EndMove.Add(this, [this] { ShowBtn(); });
}

void AddRoomManager::OnDestroy() {
  if (instance.get() == this) instance = {};
  if (MoveCam::Instance().addRoom.flow.get() == this) MoveCam::Instance().addRoom.flow = {};
  // The button goes with the hub; what outlives it is the game's note that the button is up.
  DontDestory::Instance().isAddFurnRoom = false;
  isShow = false;
}

void AddRoomManager::ToggleBuildMode() {
  MyFlurry::LogEvent("建造按钮的点击次数");
  isShow = !isShow;
  if (!isShow) ClearSelectMoveItem();
  EventManager::Send(EventID::ShowAddFurnBtn);
  ResetNoAddItems();
}

void AddRoomManager::ShowBtn(bool isPlay) {
  DontDestory::Instance().isAddFurnRoom = isPlay;
  isShowSpine = isPlay;
  if (AddFurnRoomBtn) {
    AddFurnRoomBtn->interactable = isPlay;
    AddFurnRoomBtn->node().SetLocalScale(Vec3(isPlay ? kShownButtonScale : 0));
    AddFurnRoomBtn->node().SetActive(isPlay);
  }
  if (isPlay || btnAnimation != "xiaoshi") PlayButton(isPlay ? "chu" : "xiaoshi");
  if (!isPlay) SelectMoveItem = {};
}

void AddRoomManager::ShowBtn() {
  if (isShowSpine) return;
  isShowSpine = true;
  if (AddFurnRoomBtn) {
    AddFurnRoomBtn->interactable = true;
    AddFurnRoomBtn->node().SetActive(true);
  }
  PlayButton("chu");
}

void AddRoomManager::ClearSelectMoveItem() { SelectMoveItem = {}; }

/// The button's picture pops up, then breathes until it is taken away.
void AddRoomManager::PlayButton(std::string_view animation) {
  btnAnimation = animation;
  if (!BtnAni) return;
  Node& picture = *BtnAni;
  Tweens::Kill(picture);
  if (animation == "xiaoshi") {
    Tweens::Scale(picture, 0, kControlSeconds).SetEase(Ease::InBack);
    return;
  }
  Tweens::Scale(picture, 1, kControlSeconds).From(0.f).SetEase(Ease::OutBack).OnComplete(this, [this] {
    if (btnAnimation != "chu" || !isShowSpine || !BtnAni) return;
    btnAnimation = "moren";
    constexpr float kBreath = 1.08f, kBreathSeconds = 0.7f;
    Tweens::Scale(*BtnAni, kBreath, kBreathSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  });
}

void AddRoomManager::HideAddFurnBtn() {
  if (MyGlobal::activeRoomType() != RoomNameType::SelectRoom) ShowBtn(false);
}

void AddRoomManager::HideBtn() {
  if (isShowSpine) {
    isShowSpine = false;
    if (AddFurnRoomBtn) AddFurnRoomBtn->interactable = false;
    PlayButton("xiaoshi");
  }
  if (!SelectItem) return;
  // The hub's camera only pans along the street, so the plot is brought to the middle sideways only, and no further
  // than the hub's end allows.
  const float x = MoveCam::GetClampXFun(SelectItem->node().Position().x);
  Node& camera = SceneProperty::MainCam()->node();
  SetInputOn(false);
  Tweens::Kill(camera);
  Tweens::MoveX(camera, x, kControlSeconds).OnComplete(this, [] { SetInputOn(true); });
}

std::vector<Ref<AddFurnItem>> AddRoomManager::Plots() const { return node().GetAllBelow<AddFurnItem>(); }

void AddRoomManager::ResetNoAddItems() {
  noAddItem.clear();
  for (const Ref<AddFurnItem>& plot : Plots()) {
    if (!plot->isAdd) noAddItem.push_back(plot);
  }
  const bool isShown = noAddItem.size() >= kFewestShownPlots;
  for (const Ref<AddFurnItem>& plot : noAddItem) plot->node().SetLocalScale(Vec3(isShown ? 1.f : 0.f));
}

Ref<Node> AddRoomManager::TemplateOf(RoomNameType type) const {
  const auto found = RoomTypeS.find(type);
  return found == RoomTypeS.end() ? Ref<Node>() : found->second;
}

void AddRoomManager::SelectItemAddRoom() {
  if (SelectItem) SelectItem->AddRoom(AddRoomType);
}

void AddRoomManager::ShowSongJiaJuFun() { StartRoutine(DriveVan()); }

Task AddRoomManager::DriveVan() {
  if (!songjiaju) co_return;
  Node& van = songjiaju->node();
  van.SetLocalPosition(jiaJuStartPos);
  songjiaju->Loop("moren");
  van.SetActive(true);
  Tweens::Kill(van);
  co_await Tweens::LocalMove(van, jiaJuEndPos, kVanSeconds);
  co_await songjiaju->Play("kai");
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node(), van.Position(), van.Angles());
  van.SetActive(false);
}

// ---- a plot

void AddFurnItem::Start() {
  ItemName = node().Name();
  manager = node().GetAbove<AddRoomManager>();
  if (!MoveSR) MoveSR = node().Find("MoveBtn");
  OrderedMap<std::string, RoomNameType>& list = SaveManager::DataInfo().AddRoomList;
  if (!list.contains(ItemName)) list[ItemName] = StartRoomType;
  if (Entry() != RoomNameType::None) AddRoom(Entry());
  ResetAddFurnBtn();
  if (MyButton) MyButton->onTouchClick.Add(this, &AddFurnItem::OnClick);
  CanOpenBtn(false);
  EventManager::Register(EventID::ResetAddFurnBtn, this, &AddFurnItem::ResetAddFurnBtn);
  EventManager::Register(EventID::ShowAddFurnBtn, this, &AddFurnItem::ShowBtn);
  EventManager::Register(EventID::ShowMoveFurnBtn, this, &AddFurnItem::ShowMoveBtn);
  EventManager::Register(EventID::PlayAdd, this, &AddFurnItem::PlayAni);
  if (manager) manager->EndMove.Add(this, &AddFurnItem::ShowAddBtn);
}

void AddFurnItem::OnDestroy() {
  if (manager) manager->EndMove.RemoveAll(this);
}

RoomNameType AddFurnItem::Entry() const {
  const OrderedMap<std::string, RoomNameType>& list = SaveManager::DataInfo().AddRoomList;
  const RoomNameType* type = list.Find(ItemName);
  return type ? *type : RoomNameType::None;
}

void AddFurnItem::SetClickable(bool isClickable) {
  if (MyButton) MyButton->canTouch = isClickable;
}

bool AddFurnItem::IsPicked() const { return manager && manager->SelectItem.get() == this; }

void AddFurnItem::OnClick() {
  if (!manager) return;
  if (const Ref<FurnRoomItem> moving = manager->SelectMoveItem; moving && !IsPicked()) {
    AddRoom(manager->SelectRoomType);
    moving->RemoveClick(true);
    return;
  }
  manager->SelectItem = *this;
  PlayAni();
  EventManager::Send(EventID::PlayAdd);
  MyFlurry::LogEvent("建造加号按钮的点击次数");
}

namespace {

/// A copy of a building is no entity, so the spawner never sets up what is in it, and its doorway held whoever was let
/// go there without taking her in. Its door opens as the loading closes, or at once for a home built in play.
void SetUpCopy(Node& made) {
  for (const Ref<IEntityBase>& entity : made.GetAllBelow<IEntityBase>(Search::All)) entity->InitAll();
  if (Loading::IsBusy()) return;
  for (const Ref<EnterRoomVessel>& door : made.GetAllBelow<EnterRoomVessel>(Search::All)) door->SetVesselCanUse(true);
}

}  // namespace

bool AddFurnItem::AddRoom(RoomNameType roomType) {
  const Ref<Node> building = manager ? manager->TemplateOf(roomType) : Ref<Node>();
  if (!building) {
    // A home that this game has no building for: the plot stands empty, and its record waits as it is.
    Log::Warning("Plot {} holds home {}, which has no building", ItemName, static_cast<int>(roomType));
    return false;
  }
  manager->SelectItem = {};
  SaveManager::DataInfo().AddRoomList[ItemName] = roomType;

  Node& made = Duplicate(*building, node());
  // Our buildings stand on their origin, so they stand on the plot itself rather than above it.
  made.SetLocalPosition({0, 0, -0.1f});
  made.SetLocalScale(Vec3(1));
  made.SetActive(true);
  SetUpCopy(made);
  StartRoutine(Deliver(roomType));
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node(), node().Position(), {})
      .obj->SetLocalScale(Vec3(ControlScale()));

  se_RoomBtn = made.Get<Se_RoomBtn>();
  if (scenery) scenery->SetActive(false);
  CanOpenBtn(false);
  isAdd = true;
  return true;
}

/// A moment after it appears, a home built just now gets its furniture.
Task AddFurnItem::Deliver(RoomNameType roomType) {
  co_await Seconds(kControlSeconds);
  bool* isDue = SaveManager::DataInfo().PlayAniRoom.Find(roomType);
  if (!isDue || !*isDue || !manager) co_return;
  SetInputOn(true);
  *isDue = false;
  if (const Ref<Node> street = manager->songjiaju ? manager->songjiaju->node().Parent() : Ref<Node>()) {
    // The van keeps to the street, whichever row the plot is in, and stops a little past it.
    const Vec3 plot = street->ToLocal(node().Position());
    manager->jiaJuEndPos = {plot.x + kVanStopPastPlot, manager->jiaJuStartPos.y, manager->jiaJuStartPos.z};
  }
  manager->ShowSongJiaJuFun();
}

void AddFurnItem::RemoveRoom(bool animate) {
  SaveManager::DataInfo().AddRoomList[ItemName] = RoomNameType::None;
  if (!se_RoomBtn) return;
  const Ref<Node> building = se_RoomBtn->node();
  se_RoomBtn = {};
  if (!animate) {
    building->Destroy();
    return;
  }
  isAdd = false;
  Tweens::Scale(*building, 0, kShrinkAwaySeconds).OnComplete(this, [this, building] {
    if (building) building->Destroy();
    if (scenery) scenery->SetActive(true);
    SetClickable(IsBuildMode(manager));
    if (manager) manager->EndMove();
  });
}

void AddFurnItem::MoveRoom(RoomNameType type) {
  if (type == RoomNameType::None) return RemoveRoom(true);
  RemoveRoom(false);
  AddRoom(type);
}

void AddFurnItem::CanOpenBtn(bool isOpen) {
  bounce.Stop();
  if (isAdd) {
    SetClickable(false);
    return;
  }
  SetClickable(isOpen);
  if (isOpen) {
    ShowAddBtn();
  } else if (AddSpine) {
    AddSpine->Play("xiaoshi");
    ScaleTo(AddSpine->node(), 0);
  }
  CloseMoveSR();
}

void AddFurnItem::ShowBtn() { CanOpenBtn(IsBuildMode(manager)); }

void AddFurnItem::ShowAddBtn() {
  bounce.Stop();
  if (!isAdd) bounce = StartRoutine(BounceSoon());
  CloseMoveSR();
}

Task AddFurnItem::BounceSoon() {
  co_await Seconds(Random::Range(0.f, kBounceGapSeconds));
  if (!IsBuildMode(manager) || !AddSpine) co_return;
  ScaleTo(AddSpine->node(), 1);
  co_await AddSpine->Play("chu");
  // It keeps hopping at odd moments, and once a plot is picked, only that one does.
  while (IsBuildMode(manager) && AddSpine->CurrentName() != "xiaoshi") {
    if (!manager->SelectItem || IsPicked()) co_await AddSpine->Play("tan");
    co_await Seconds(Random::Range(0.f, kBounceGapSeconds));
  }
}

void AddFurnItem::CloseMoveSR() {
  if (MoveSR) ScaleTo(*MoveSR, 0);
}

void AddFurnItem::ShowMoveBtn() {
  if (isAdd) return;
  SetClickable(true);
  bounce.Stop();
  if (AddSpine) {
    AddSpine->Play("xiaoshi");
    ScaleTo(AddSpine->node(), 0);
  }
  if (MoveSR) {
    MoveSR->SetLocalScale(Vec3(0));
    ScaleTo(*MoveSR, 1);
  }
}

void AddFurnItem::PlayAni() {
  if (AddSpine && !isAdd && (IsPicked() || (manager && !manager->SelectItem))) AddSpine->Play("tan");
}

void AddFurnItem::ResetAddFurnBtn() {
  const float s = ControlScale();
  constexpr float kShare = 0.8f, kSide = 1.22f;
  // The camera asks every frame, and the zoom seldom changes.
  if (s == lastControlScale) return;
  lastControlScale = s;
  if (MoveSR && MoveSR->Parent()) MoveSR->Parent()->SetLocalScale(Vec3(s * kShare));
  if (const Ref<BoxCollider> box = MyButton ? MyButton->node().Get<BoxCollider>() : Ref<BoxCollider>()) {
    box->size = Vec2(s * kSide * kShare);
  }
}

// ---- a building's controls

void FurnRoomItem::Start() {
  furnBtn = node().GetAbove<AddFurnItem>();
  LiftControls();
  for (const Ref<MyCollButton>& button : {RemoveBtn, MoveBtn, PlayMoveBtn}) {
    if (button) button->node().SetActive(true);
  }
  if (RemoveBtn) RemoveBtn->onTouchClick.Add(this, [this] { RemoveClick(false); });
  if (MoveBtn) MoveBtn->onTouchClick.Add(this, &FurnRoomItem::StartMoveClick);
  if (PlayMoveBtn) PlayMoveBtn->onTouchClick.Add(this, &FurnRoomItem::MoveClick);
  for (const Ref<MyCollButton>& button : {RemoveBtn, MoveBtn, PlayMoveBtn}) {
    if (button) button->node().SetLocalScale(Vec3(0));
  }
  ShowAddFurnBtn();
  ResetAddFurnBtn();
  if (furnBtn && furnBtn->manager) furnBtn->manager->EndMove.Add(this, &FurnRoomItem::ResetMoveBtnSR);
  EventManager::Register(EventID::ShowMoveFurnBtn, this, &FurnRoomItem::ShowMoveSR);
  EventManager::Register(EventID::ShowAddFurnBtn, this, &FurnRoomItem::ShowAddFurnBtn);
  EventManager::Register(EventID::ResetAddFurnBtn, this, &FurnRoomItem::ResetAddFurnBtn);
  EventManager::Register(EventID::SaveRoomData_Before, this, &FurnRoomItem::SetDownVisitors);
}

void FurnRoomItem::SetDownVisitors() {
  // Whoever went in by the door stays behind in the town, as at every other door; saved in it, she would wait for a
  // doorway that the town builds only after it has put back what it holds, and stand nowhere.
  for (const Ref<EnterRoomVessel>& door : node().GetAllBelow<EnterRoomVessel>(Search::All)) {
    const std::vector<Ref<Goods>> visitors = door->GoodsInside();
    if (visitors.empty() || !door->canUseVessel) continue;
    // Shut while she falls, so that she falls past it to the ground below rather than back into it.
    door->SetVesselCanUse(false);
    for (const Ref<Goods>& visitor : visitors) {
      visitor->OutVessel(true);
      visitor->HitVessel();
    }
    door->SetVesselCanUse(true);
  }
}

void FurnRoomItem::LiftControls() {
  // Inside the building's own turn of drawing, somebody standing in front of it, on its terrace or on the street, hid
  // its controls under her head and took the taps meant for them. Lifted into a turn of their own, over all the town,
  // they are drawn over her and answer first, wherever the building stands.
  const Ref<AddRoomManager> ground = furnBtn ? furnBtn->manager : nullptr;
  if (!ground) return;
  controls = Node::Create(node().Name() + "Controls", ground->node());
  controls->Add<BuildingControls>();
  controls->Add<SortingGroup>().sortingOrder = kControlsOrder;
  controls->SetPosition(node().Position());
  for (const Ref<MyCollButton>& button : {RemoveBtn, MoveBtn}) {
    if (button) button->node().SetParent(controls);
  }
  if (PlayMoveBtn && PlayMoveBtn->node().Parent()) PlayMoveBtn->node().Parent()->SetParent(controls);
}

void FurnRoomItem::LateUpdate() {
  if (!controls) return;
  controls->SetActive(true);
  controls->SetPosition(node().Position());
}

void FurnRoomItem::OnDisable() {
  if (controls) controls->SetActive(false);
}

void FurnRoomItem::OnDestroy() {
  if (controls) controls->Destroy();
  pendingShow.Stop();
  if (furnBtn && furnBtn->manager) furnBtn->manager->EndMove.RemoveAll(this);
}

void FurnRoomItem::ShowAddBtn() {
  ShowButton(PlayMoveBtn, false);
  pendingShow.Stop();
  pendingShow = StartRoutine(ShowSoon());
}

Task FurnRoomItem::ShowSoon() {
  co_await Seconds(Random::Range(0.f, kBounceGapSeconds));
  const bool isShown = furnBtn && IsBuildMode(furnBtn->manager);
  ShowButton(RemoveBtn, isShown);
  ShowButton(MoveBtn, isShown);
}

void FurnRoomItem::CloseAddBtn() {
  pendingShow.Stop();
  for (const Ref<MyCollButton>& button : {RemoveBtn, MoveBtn, PlayMoveBtn}) ShowButton(button, false);
}

void FurnRoomItem::ShowAddFurnBtn() {
  if (furnBtn && IsBuildMode(furnBtn->manager)) return ShowAddBtn();
  CloseAddBtn();
}

void FurnRoomItem::ShowMoveSR() {
  const Ref<FurnRoomItem> moving = furnBtn && furnBtn->manager ? furnBtn->manager->SelectMoveItem : nullptr;
  if (!moving || moving.get() == this) return CloseAddBtn();
  pendingShow.Stop();
  ShowButton(RemoveBtn, false);
  ShowButton(MoveBtn, false);
  ShowButton(PlayMoveBtn, true);
}

void FurnRoomItem::ResetAddFurnBtn() {
  const float s = ControlScale();
  if (s == lastControlScale) return;
  lastControlScale = s;
  if (PlayMoveBtn && PlayMoveBtn->node().Parent()) PlayMoveBtn->node().Parent()->SetLocalScale(Vec3(s * 0.8f));
}

void FurnRoomItem::RemoveClick(bool isEvent) {
  if (isEvent) return Remove();
  MyFlurry::LogEvent("建造建筑删除按钮的点击次数");
  UI_AlertPanel::Confirm(LocalizationKey::remove_FurnRoom, this, [this] {
    Remove();
    if (!furnBtn || !furnBtn->manager) return;
    furnBtn->manager->ResetNoAddItems();
    EventManager::Send(EventID::ResetFurnUIBtn);
  });
}

void FurnRoomItem::Remove() {
  if (!furnBtn) return;
  const Ref<AddRoomManager> manager = furnBtn->manager;
  if (manager) manager->RemoveRoomType = furnBtn->Entry();
  furnBtn->RemoveRoom(true);
  if (manager) manager->SelectMoveItem = {};
}

void FurnRoomItem::StartMoveClick() {
  const Ref<AddRoomManager> manager = furnBtn ? furnBtn->manager : nullptr;
  if (!manager || manager->SelectMoveItem) return;
  MyFlurry::LogEvent("建造建筑移动按钮的点击次数");
  manager->SelectMoveItem = *this;
  manager->SelectItem = {};
  manager->SelectRoomType = furnBtn->Entry();
  EventManager::Send(EventID::ShowMoveFurnBtn);
}

void FurnRoomItem::MoveClick() {
  const Ref<AddRoomManager> manager = furnBtn ? furnBtn->manager : nullptr;
  const Ref<FurnRoomItem> moving = manager ? manager->SelectMoveItem : nullptr;
  if (!moving || moving.get() == this || !moving->furnBtn) return;
  const RoomNameType mine = furnBtn->Entry();
  const Ref<AddFurnItem> theirs = moving->furnBtn;
  manager->EndMove();
  furnBtn->MoveRoom(manager->SelectRoomType);
  theirs->MoveRoom(mine);
  manager->SelectMoveItem = {};
}

}  // namespace tt
