/*
 * Runs the title place in one of two roles, chosen by isStartAsSingle. As the cover it waits,
 * reads the save, announces the first place and destroys itself. As the title it hides its
 * buttons, reports that the app is ready, makes the shared skin builder if there is none yet, and
 * then shows the buttons. When the title is reached during booting, DoneLoading also fades out a
 * copy of the cover's picture and plays the intro if it has not been watched.
 */
#include "game/shell/start_room.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_tweens.h"
#include "game/core/audio/sound.h"
#include "game/core/config/config_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/shell/back_button.h"
#include "game/shell/boot.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/shell/start_screen.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(StartRoomSaveData);
DEFINE_TYPE(StartRoom);

namespace {

constexpr int kSkinBuilderId = 4015;
constexpr float kCoverSeconds = 2;
constexpr float kCoverFadeSeconds = 0.6f;
constexpr float kSecondsBeforeReady = 1;
constexpr float kSecondsBeforeSkinBuilder = 1;
constexpr int kFramesAfterSkinBuilder = 3;

/// What dresses the characters. It is made once, on the first visit to the title, and kept.
Ref<Node> skinBuilder;

// Touches in the scene and the UI's event system are separate inputs, so both have to be switched
// together.
void SetInput(bool isOn) {
  TouchFrame::SetAllTouchCanUse(isOn);
  GameUI::eventSystem().SetEnabled(isOn);
}

}  // namespace

void StartRoom::InitAll() {
  Base::InitAll();
  Node& canvas = node().Child("Canvas");
  canvas.Require<Canvas>().camera = SceneProperty::MainCam() ? SceneProperty::uiCam() : nullptr;
  startBtn = canvas.FindDeep("startBtn")->Require<Button>();
  resetBtn = canvas.FindDeep("btnReset")->Require<Button>();
  loading = canvas.FindDeep("loading");
  ShowButtons(false);
  town->SetActive(!isStartAsSingle);
  cover->SetActive(isStartAsSingle);
  // The cover, and a pass that just makes the initial save data, stop here: they get no click
  // handlers and do not start LoadChara.
  if (isStartAsSingle || SaveManager::isSaveInitData) return;

  resetBtn->onClick.Add(this, &StartRoom::ResetBtnClick);
  startBtn->onClick.Add(this, &StartRoom::StartBtnClick);
  StartRoutine(LoadChara());
}

void StartRoom::InitCycle() {
  Base::InitCycle();
  if (SaveManager::isSaveInitData) return;
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(false);
}

void StartRoom::DoneLoading(const Args& args) {
  Base::DoneLoading(args);
  // The fade and the intro belong to the arrival while the game boots; coming back to the title
  // later skips both.
  if (isStartAsSingle || !Start_Anim::IsBooting()) return;
  LiftCover();
  if (!SaveManager::DataInfo().watchedOPAnim) PlayIntro();
}

// The real cover goes in this very frame; the title's own copy of its picture fades in its place.
void StartRoom::LiftCover() {
  cover->SetActive(true);
  Tweens::Fade(cover->Require<CanvasGroup>(), 0, kCoverFadeSeconds).OnComplete(this, [this] {
    cover->SetActive(false);
  });
}

void StartRoom::PlayIntro() {
  intro->onAnimFin.Add(this, [] {
    // Set when the intro ends or is skipped, and saved at once. A player who quits halfway through
    // sees it again.
    SaveManager::DataInfo().watchedOPAnim = true;
    SaveManager::SaveMyDataInfo();
  });
  intro->PlayAnim();
}

// ShowButtons turns the loading node off when the buttons appear, so that node doubles as the
// record of whether loading is done.
bool StartRoom::IsPreparing() const { return loading->ActiveSelf() || intro->node().ActiveSelf(); }

void StartRoom::StartFirst() {
  // Must be set before InitAll, which reads it to choose between town and cover and to leave out
  // the title's own start-up.
  isStartAsSingle = true;
  InitAll();
  EventManager::UnRegister(EventID::OnInstantiateEntityBaseFin, this);
  EventManager::UnRegister(EventID::SaveRoomData_Before, this);
  StartRoutine(ReadFirstPlace());
}

Task StartRoom::ReadFirstPlace() {
  co_await Seconds(kCoverSeconds);
  // The cover stays up for as long as the read takes. It is destroyed last, after the first place
  // has been announced.
  SaveManager::ReadData(false, false, [self = Ref<Node>(node())] {
    AnnounceFirstPlace();
    self->Destroy();
  });
}

Task StartRoom::LoadChara() {
  co_await Seconds(kSecondsBeforeReady);
  EventManager::Send(EventID::AppReady);
  // On a later visit the builder exists, and the buttons come after the one-second wait alone. If
  // its config row was missing it is still null, so the buttons appear without it and the next
  // visit tries again.
  if (!skinBuilder) co_await MakeSkinBuilder();
  ShowButtons(true);
}

Task StartRoom::MakeSkinBuilder() {
  const ConfigModel* row = ConfigManager::FindConfigModelItem(kSkinBuilderId);
  if (!row) co_return;
  const std::shared_ptr<Template> source = Assets::Load<Template>(row->loadPath);
  // Input goes off for a moment, which must not cut across an open panel or the intro's skip button.
  co_await Until([this] { return GameUI::uiIns_List().empty() && !intro->node().ActiveSelf(); });

  // Input stays off for a second and three frames around the making of the builder. Whatever is
  // added between here and SetInput(true) must not leave early, or the title would no longer react
  // to touches.
  SetInput(false);
  co_await Seconds(kSecondsBeforeSkinBuilder);
  Guarded(this, [&] {
    skinBuilder = source->Instantiate();
    // The static reference outlives this scene, so the node has to outlive it too.
    skinBuilder->KeepAcrossScenes();
  });
  co_await Frames(kFramesAfterSkinBuilder);
  SetInput(true);
}

void StartRoom::ShowButtons(bool shown) {
  startBtn->node().SetActive(shown);
  resetBtn->node().SetActive(shown);
  loading->SetActive(!shown);
}

void StartRoom::StartBtnClick() {
  Platform::LogEvent("开始按钮");
  PlayClickSound();
  // Once the load has been accepted the button stays dead, so a second tap cannot ask for another.
  // If LoadScene returns false it can be pressed again.
  startBtn->interactable = !DontDestory::LoadScene(RoomNameType::SelectRoom, true);
}

void StartRoom::OpenSettings() { GameUI::ShowUI(UIPanelEnum::UI_SettingAudio); }

void StartRoom::ResetBtnClick() {
  PlayClickSound();
  Platform::LogEvent("重置按钮的点击次数");
  GameUI::ShowUI(UIPanelEnum::UI_ResetRoom);
}

}  // namespace tt
