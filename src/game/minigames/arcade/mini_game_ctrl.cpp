#include "game/minigames/arcade/mini_game_ctrl.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/drawer/character_drawer.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(MiniGameCtrl);

namespace {

constexpr float kWidestNarrowAspect = 16.f / 9.f;

}  // namespace

Event<>& MiniGameCtrl::onCloseMiniGame() {
  static Event<> event;
  return event;
}

void MiniGameCtrl::CreateGame(int baseId, std::string_view enterEvent, const std::string& timedEvent) {
  // One game at a time: a second would take the camera that the first has already taken, and never give it back.
  if (instance && !instance->IsClosing()) return Log::Warning("一个小游戏已经在运行");
  Spawn(baseId);
  MyFlurry::LogEvent(enterEvent);
  MyFlurry::StartTime(timedEvent);
}

void MiniGameCtrl::Spawn(int baseId) { SpawnManager::CreateObject_Temp(baseId, {}, Vec3(0, 0, kGameDepth)); }

float MiniGameCtrl::CamExpand(const Camera& camera) {
  const float aspect = camera.Aspect();
  return aspect < kWidestNarrowAspect ? camera.size * (kWidestNarrowAspect / aspect) : camera.size;
}

void MiniGameCtrl::InitCycle() {
  Base::InitCycle();
  instance = Ref<MiniGameCtrl>(this);
  wasRestarted = std::exchange(restartPending, false);
  RecordMusic();
  TakeCamera();
  // Nothing of a place shows a way out while a game runs, but a place can still change under it (a save read
  // again, a driver's goto): the game goes with the old place rather than playing on over the new one.
  EventManager::Register(EventID::StartLoading, this, &MiniGameCtrl::CloseMiniGame);
}

void MiniGameCtrl::TakeCamera() {
  const Ref<Camera> cam = SceneProperty::MainCam();
  if (!cam) return;
  hasCamera = true;
  camLastSize = cam->size;
  camLastPos = cam->node().Position();
  lastTimeScale = Time::Scale();
  MoveCam& mover = MoveCam::Instance();
  camCouldMove = mover.canUse;
  mover.SetCanUse(false);
  // A glide of the view still under way, as after a tap that first brought the entrance into view, would carry the
  // view away again.
  Tweens::Kill(mover);
  Tweens::Kill(cam->node());
  // The game is laid out about the origin: bring the view there, keeping the camera's own depth, and stand the game
  // there in front of all of the place, whatever the place's own root is offset by.
  cam->node().SetPosition({0, 0, camLastPos.z});
  cam->size = CamExpand(*cam);
  node().SetPosition({0, 0, kGameDepth});
  // The buttons over every place (the way back among them) go, as under a panel that fills the screen, and so does
  // the drawer: whoever it let out would land unseen behind the board.
  GameUI::HoldButtonsAway(true);
  if (const Ref<BanShi> drawer = BanShi::Instance()) drawer->HoldAway(true);
}

void MiniGameCtrl::GiveBack() {
  if (!std::exchange(hasCamera, false)) return;
  StopPlay();
  Time::SetScale(lastTimeScale);
  if (const Ref<Camera> cam = SceneProperty::MainCam()) {
    // Whatever the game left running on the camera (a zoom, a shake, a roll) would undo what is set here.
    Tweens::Kill(cam->node());
    Tweens::Kill(*cam);
    cam->size = camLastSize;
    cam->node().SetPosition(camLastPos);
    cam->node().SetLocalAngles({0, 0, 0});
  }
  MoveCam::Instance().SetCanUse(camCouldMove);
  GameUI::HoldButtonsAway(false);
  if (const Ref<BanShi> drawer = BanShi::Instance()) drawer->HoldAway(false);
}

void MiniGameCtrl::RecordMusic() { lastMusicType = AudioManager::Instance().nowMusicType; }

void MiniGameCtrl::OnCollect() {
  Base::OnCollect();
  EventManager::UnRegister(EventID::StartLoading, this);
  const bool wasHolding = hasCamera;
  GiveBack();
  if (wasHolding) AudioManager::Instance().PlayMusic(lastMusicType, true);
}

void MiniGameCtrl::OnDele() {
  Base::OnDele();
  if (instance.get() == this) instance = {};
}

void MiniGameCtrl::LateUpdate() {
  if (cover && cover->IsActive()) ScenePainter::Cover(*cover, {-coverHalfSize, coverHalfSize});
}

void MiniGameCtrl::RestartGame() {
  if (isClosing) return;
  const int baseId = saveEntity().id().baseId;
  isClosing = true;
  GiveBack();  // before the new game takes the camera, so that it keeps the place's own
  AudioManager::Instance().PlayMusic(lastMusicType, true);
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
  restartPending = true;
  Spawn(baseId);
  restartPending = false;
}

void MiniGameCtrl::CloseMiniGame() {
  if (std::exchange(isClosing, true)) return;
  onCloseMiniGame()();
  // Stopped at once: its routines and delayed calls, the result panel that one of them would open among them.
  GameUI::HideUI(UIPanelEnum::UI_MiniGameOverPanel);
  node().SetActive(false);
  GiveBack();
  AudioManager::Instance().PlayMusic(lastMusicType, true);
  DelayCall(Forever(), kCloseDelay, [game = Ref<MiniGameCtrl>(this)] {
    AudioManager::Instance().StopAllSound();
    if (game) SpawnManager::MyDestory(Ref<IEntityBase>(game.get()), true);
  });
}

}  // namespace tt
