/*
 * Runs the maker's panel from opening to closing, and turns presses on things into clicks. Opening
 * stores the light and the music volume, sets its own, and moves the covered place to a layer that
 * the main camera skips; closing puts these back. The back button has two ways out, chosen by
 * IsMakeCharaPlayer: ClosePanel sends the made characters into the place, while FinishOwnLook
 * keeps the player's look and hands over to DoBackPlayer, which restores the row out of sight
 * before the panel closes.
 */
#include "game/maker/maker_panel.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/place_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/delay.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_character.h"
#include "game/maker/maker_entrance.h"
#include "game/maker/maker_room.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/my_global_light.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(UI_MakeMermaid);
DEFINE_TYPE(ClickCountRecord);

namespace {

constexpr float kPlayerBackSeconds = 0.8f;
constexpr std::string_view kMakerTimer = "捏人的时长";
// The station's time stops counting a moment after the maker has opened over it.
constexpr float kStationPauseSeconds = 1;

/// The station's own timed event, which runs while the player is there; empty without the station.
std::string StationTimer() {
  const RoomPropertyConfigModel* station = RoomPropertyConfigModel::Of(RoomNameType::SubwayStation);
  return station ? station->roomName + "时长" : std::string();
}

// Covers touches on the place and events of the panels alike. DoBackPlayer turns both off, and
// IsDoneToDo must turn them on again.
void TurnInputOn(bool isOn) {
  TouchFrame::SetAllTouchCanUse(isOn);
  GameUI::eventSystem().SetEnabled(isOn);
}

/// A layer that no camera of a place draws.
constexpr int kCoveredLayer = 31;

// Notes the layer of a node and of its whole subtree before it is changed, since CoverPlace needs
// the old values to restore them.
void Collect(Node& node, std::vector<std::pair<Ref<Node>, int>>& into) {
  into.emplace_back(node, node.Layer());
  for (Node* child : node.Children()) Collect(*child, into);
}

void ShowPlace() {
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) place->SetActive(true);
}

}  // namespace

void UI_MakeMermaid::InitAll() {
  Base::InitAll();
  if (back) back->onClick.Add(this, &UI_MakeMermaid::ClosePanel);
}

void UI_MakeMermaid::OnShow(const Args& args) {
  Base::OnShow({});
  Platform::LogEvent("捏人页面进入的人数");
  MyFlurry::StartTime(std::string(kMakerTimer));
  ThisDelayCall(this, kStationPauseSeconds, [] {
    // The panel may have closed within that second; pausing then would stop the station's time
    // after OnHide had already resumed it.
    if (GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid)) MyFlurry::PauseTime(StationTimer(), true);
  });
  // Read before the change to full light, as OnHide returns to this value.
  lightDark = MyGlobalLight::Instance().currentLightIntensity();
  MyGlobalLight::Instance().ChangeIntensity(1);
  isCloseMermaid = false;
  CoverPlace(true);
  if (!args.empty() && args.Is<Action>(0)) onHide = args.Get<Action>(0);
  if (args.size() > 1 && args.Is<bool>(1) && makeCharaRoomCtrl) makeCharaRoomCtrl->FixToDiyClothes = true;
  if (!MyGlobal::Instance().IsMakeCharaPlayer && makeCharaRoomCtrl) makeCharaRoomCtrl->ReadCharaEntityData();
  ThisDelayEndFrameCall(this, [this] { StartTune(); });
}

void UI_MakeMermaid::StartTune() {
  AudioManager& audio = AudioManager::Instance();
  // Stored before the music is muted. Without a music source, the volume setting is used instead.
  originVolume = audio.musicAudioSource ? audio.musicAudioSource->volume : audio.MusicVolume();
  audio.ChangeMusicVolume(0, true);
  soundId = audio.PlaySound(SoundType::seleRoom_bg, true);
}

void UI_MakeMermaid::CoverPlace(bool isCovered) {
  const Ref<Camera> camera = Camera::Main();
  // Old layers come back before anything else, so a second uncovering finds an empty list, and
  // covering twice does not record the covered layer as a node's own. A node on layer 5 goes to 31
  // and returns to 5; nodes destroyed meanwhile are passed over.
  for (const auto& [node, layer] : covered) {
    if (node) node->SetLayer(layer);
  }
  covered.clear();
  if (camera) camera->layerMask |= 1 << kCoveredLayer;
  if (!isCovered || !camera) return;
  // The maker covers the whole screen, so the place under it is not drawn; it goes on living all the same.
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) Collect(*place, covered);
  for (const auto& [node, layer] : covered) node->SetLayer(kCoveredLayer);
  camera->layerMask &= ~(1 << kCoveredLayer);
}

void UI_MakeMermaid::OnHide() {
  Base::OnHide();
  // However it went, the next opening is on the made characters unless it is asked for her own look again.
  MyGlobal::Instance().IsMakeCharaPlayer = false;
  // However it was closed, so that the next opening starts its time afresh.
  MyFlurry::EndTime(std::string(kMakerTimer));
  MyFlurry::PauseTime(StationTimer(), false);
  CoverPlace(false);
  if (const Ref<MyGlobalLight> light = MyGlobalLight::Existing()) light->ChangeIntensity(lightDark);
}

void UI_MakeMermaid::ClosePanel() {
  if (MyGlobal::Instance().IsMakeCharaPlayer) return FinishOwnLook();
  if (back) back->interactable = false;
  Platform::LogEvent("捏人页面退出的人数");
  AudioManager& audio = AudioManager::Instance();
  audio.ChangeMusicVolume(originVolume, false);
  audio.StopSound(std::exchange(soundId, 0));
  isCloseMermaid = true;
  CoverPlace(false);
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  const Ref<IMadeArrivals> arrivals = place ? place->GetBelow<IMadeArrivals>() : Ref<IMadeArrivals>();
  if (arrivals) {
    arrivals->SendMakeMermaid();
  } else {
    Se_EnterMakeBtn::ShowRoleCor();
  }
  ThisDelayCall(this, 0, [this] { Close(); });
  ShowPlace();
  if (back) back->interactable = true;
  if (onHide) onHide();
  // Saved after the callback, so that what it changed in the data is written too.
  SaveManager::SaveMyDataInfo();
}

void UI_MakeMermaid::FinishOwnLook() {
  if (back) back->interactable = false;
  const Ref<MakeCharaPlayer> player = makeCharaRoomCtrl && makeCharaRoomCtrl->Player
                                          ? makeCharaRoomCtrl->Player->Get<MakeCharaPlayer>()
                                          : Ref<MakeCharaPlayer>();
  // Kept as hers here; whoever opened the maker on it stores it, with its portrait, as the maker goes.
  if (player && player->HasLook()) UploadDataModule::Instance().selfAvatar().mAvatarData = CharaLook(player->Look());
  AudioManager& audio = AudioManager::Instance();
  audio.ChangeMusicVolume(originVolume, false);
  audio.StopSound(std::exchange(soundId, 0));
  isCloseMermaid = true;
  // Run after her look is stored, since the callback may read it, and cleared so that a later
  // closing does not run it again.
  if (const Action done = std::exchange(onHide, {})) done();
  DoBackPlayer();
}

void UI_MakeMermaid::DoBackPlayer() {
  TurnInputOn(false);
  // Must be cleared before SwitchChange, whose canvas move sets it; the routine started below
  // waits for that.
  if (makeCharaRoomCtrl) makeCharaRoomCtrl->IsDone = false;
  MyGlobal::Instance().IsMakeCharaPlayer = false;
  if (par) par->SetActive(true);
  ThisDelayCall(this, kPlayerBackSeconds, [this] {
    if (par) par->SetActive(false);
    // Shrunk to nothing, the panel can still run its routine while the row is put back out of
    // sight. IsDoneToDo restores the scale.
    SetLocalScale(Vec3(0));
    const Ref<MakeCharaCtrl> ctrl = MakeCharaCtrl::Existing();
    if (ctrl && ctrl->RandomMakeCharBtn) ctrl->RandomMakeCharBtn->node().SetActive(false);
    if (makeCharaRoomCtrl) makeCharaRoomCtrl->SwitchChange(false);
    if (ctrl && ctrl->initMakeCharacter) ctrl->SetRole(*ctrl->initMakeCharacter);
    StartRoutine(IsDone());
  });
  EventManager::Send(EventID::resetFenghuolunParent);
  SaveManager::SaveMyDataInfo();
}

Task UI_MakeMermaid::IsDone() {
  // A room that is gone also ends the wait; otherwise input would stay off.
  co_await Until([this] { return !makeCharaRoomCtrl || makeCharaRoomCtrl->IsDone; });
  IsDoneToDo();
}

void UI_MakeMermaid::IsDoneToDo() {
  TurnInputOn(true);
  ShowPlace();
  SetLocalScale(Vec3(1));
  if (back) back->interactable = true;
  const Ref<MakeCharaCtrl> ctrl = MakeCharaCtrl::Existing();
  if (makeCharaRoomCtrl && ctrl && ctrl->curRole) {
    makeCharaRoomCtrl->EffectShowHide(true, makeCharaRoomCtrl->SlotCentreX(*ctrl->curRole), ctrl->curRole->GetIsRen());
  }
  if (ctrl) ctrl->SwitchBg(false);
  Close();
  if (const Ref<Back_Btn> shellBack = GameUI::backBtn()) shellBack->node().SetActive(true);
}

// The click recorder

void ClickCountRecord::Start() {
  // A press needs a collider to hit, so one is added where there is none.
  if (!node().Get<Collider>()) node().Add<BoxCollider>();
  OnMouseDown_.Add(this, [this] {
    if (!recordName.empty()) Platform::LogEvent(recordName);
  });
}

bool ClickCountRecord::IsOverPanel(Vec2 screenPoint) const {
  return !ignoreUI && EventSystem::IsOverPanel(screenPoint);
}

void ClickCountRecord::OnPointerDown(const PointerEvent& event) {
  if (!canClick) return;
  mousePos = event.position;
  if (IsOverPanel(event.position)) return;
  OnMouseDown_();
}

void ClickCountRecord::OnPointerUp(const PointerEvent& event) {
  // A release over a panel gives neither a release event nor a click.
  if (IsOverPanel(event.position)) return;
  OnMouseUp_();
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!camera) return;
  // Both points go through the camera as it stands now, so a camera that slid along during the
  // press does not lengthen the distance. With the default of 0.5, points 0.3 apart make a click
  // and points exactly 0.5 apart do not.
  const Vec3 pressed = camera->ScreenToWorld(mousePos);
  const Vec3 released = camera->ScreenToWorld(event.position);
  // canClick is read after OnMouseUp_, so a listener there can still call the click off.
  if (glm::distance(Vec2(pressed), Vec2(released)) >= canClickDis || !canClick) return;
  touchPos = {released.x, released.y, node().Position().z};
  OnMouseClick();
}

}  // namespace tt
