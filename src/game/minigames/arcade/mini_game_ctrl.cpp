#include "game/minigames/arcade/mini_game_ctrl.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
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
  SpawnManager::CreateObject_Temp(baseId);
  MyFlurry::LogEvent(enterEvent);
  MyFlurry::StartTime(timedEvent);
}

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
  // The game is laid out about the origin: bring the view there, keeping the camera's own depth.
  cam->node().SetPosition({0, 0, camLastPos.z});
  cam->size = CamExpand(*cam);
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
}

void MiniGameCtrl::RecordMusic() { lastMusicType = AudioManager::Instance().nowMusicType; }

void MiniGameCtrl::OnCollect() {
  Base::OnCollect();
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
  SpawnManager::CreateObject_Temp(baseId);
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
