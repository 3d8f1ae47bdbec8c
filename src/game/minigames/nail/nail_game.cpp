#include "game/minigames/nail/nail_game.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/request_routes.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/drawer/character_drawer.h"
#include "game/minigames/nail/nail_data.h"
#include "game/minigames/nail/nail_hand.h"
#include "game/minigames/spa/gardener_cat_spa.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(NailStep1);
DEFINE_TYPE(NailStep2);
DEFINE_TYPE(NailGame);
DEFINE_TYPE(NailBackPanel);

namespace {

constexpr float kDesignWidth = 1920, kDesignHeight = 1080;

// A nail bubble leads here from the start.
const bool kRouted = (RequestRoutes::SetGame(CharacterRequestType::Nail, &NailGame::CreateGame), true);

// Brings the camera to the character when she stands more than half a screen from its middle, as far as the place
// lets it go.
void CentreOn(const Orc& orc) {
  const float half = SceneProperty::HalfScreenWidth_World();
  const Vec3 cam = SceneProperty::camPos();
  float x = orc.node().Position().x;
  if (std::abs(x - cam.x) <= half) return;
  const MyGlobal& global = MyGlobal::Instance();
  if (global.leftRange && x < global.leftRange->Position().x + half) {
    x = global.leftRange->Position().x + half;
  } else if (global.rightDownRange && x > global.rightDownRange->Position().x - half) {
    x = global.rightDownRange->Position().x - half;
  }
  const Ref<MoveCam> moveCam = MoveCam::Existing();
  const float y = moveCam ? moveCam->GetYPosInLine(x) : cam.y;
  SceneProperty::MoveMainCam({x, y, cam.z});
}

void SetCamSizes(float main, float ui) {
  const Ref<Camera> mainCam = SceneProperty::MainCam();
  // None as the game closes.
  if (!mainCam) return;
  mainCam->size = main;
  if (const Ref<Camera> uiCam = SceneProperty::uiCam()) uiCam->size = ui;
}

// The sizes the place's two cameras had as the salon opened, given back as it goes: 5.4 in the homes, but the hub's
// view is wider, and a place's zoom is its own.
float placeMainSize = NailGame::kCamSize, placeUiSize = NailGame::kCamSize;

void KeepPlaceCamSizes() {
  const Ref<Camera> main = SceneProperty::MainCam();
  const Ref<Camera> ui = SceneProperty::uiCam();
  placeMainSize = main ? main->size : NailGame::kCamSize;
  placeUiSize = ui ? ui->size : placeMainSize;
}

// Whether the place's view could be dragged before the salon held it still.
bool viewWasFree = true;

// The salon has its own back button, and the place's view stays where the salon stands; leaving, the view is as free
// as it was, since a place may have held it still itself.
void HoldPlaceAway(bool away) {
  GameUI::HoldButtonsAway(away);
  if (const Ref<BanShi> drawer = BanShi::Instance()) drawer->HoldAway(away);
  const Ref<MoveCam> moveCam = MoveCam::Existing();
  if (!moveCam) return;
  if (away) viewWasFree = moveCam->canUse;
  moveCam->SetCanUse(away ? false : viewWasFree);
}

}  // namespace

// Opening and closing

void NailGame::CreateGame() {
  (void)kRouted;
  if (instance) return;
  const auto onFin = [] {
    if (instance) return;
    if (const Ref<Orc> orc = OrcRoster::GetOrc(CharacterData::currentId); orc && orc->IsOnStage()) CentreOn(*orc);
    // Bare until she finishes: leaving early leaves her without nails.
    CharacterData::currentData().makeData.nails.reset();
    CharacterData::Save();
    KeepPlaceCamSizes();
    EventManager::Send(EventID::EnterMiniGame);
    HoldPlaceAway(true);
    holding = true;
    AudioManager::Instance().PlayMusic(SoundType::NailSalon_bg);
    const GoData game = SpawnManager::CreateObject_Temp(kBaseId);
    // Our salon is drawn in the world, so it stands where the camera looks, at the place's own depth.
    if (game.obj) {
      const Vec3 cam = SceneProperty::camPos();
      game.obj->SetPosition({cam.x, cam.y, 0});
    }
    if (instance) instance->ShowBack();
    MyFlurry::LogEvent(kEntered);
    MyFlurry::StartTime(std::string(kTimed));
  };
  const auto onClosed = [] {
    if (!instance) return;
    if (openingScene && openingScene(*instance)) return;
    instance->StartSpa();
  };
  DontDestory::ShowPopupLoading(onFin, onClosed, true, false);
}

void NailGame::Quit() {
  if (!instance) return;
  MyFlurry::LogEvent(kLeft);
  MyFlurry::EndTime(std::string(kTimed));
  const auto onFin = [] {
    if (instance) SpawnManager::MyDestory(Ref<Node>(&instance->node()), true);
    GiveBack();
  };
  const auto onClosed = [] {
    if (const Ref<Orc> orc = OrcRoster::GetOrc(CharacterData::currentId); orc && orc->IsOnStage()) LookAtNails(*orc);
  };
  DontDestory::ShowPopupLoading(onFin, onClosed, true, false);
}

void NailGame::GiveBack() {
  instance = nullptr;
  if (const Ref<UIBase> panel = std::exchange(backPanel, nullptr)) GameUI::HideUI(panel);
  if (!std::exchange(holding, false)) return;
  SetCamSizes(placeMainSize, placeUiSize);
  HoldPlaceAway(false);
  if (const RoomPropertyConfigModel* place = RoomPropertyConfigModel::Of(MyGlobal::activeRoomType()))
    AudioManager::Instance().PlayMusic(place->bgSoundType);
  EventManager::Send(EventID::ExitMiniGame);
}

// She looks at her new nails, and asks again once she has; with none, or when she cannot look, she asks again at once.
void NailGame::LookAtNails(Orc& orc, std::string_view animation) {
  CharacterRequest& requests = orc.requestData();
  requests.SetLocked(true);
  orc.binder().UpdateNails();
  if (!orc.dataSource().makeData.nails) return requests.SetLocked(false);
  orc.MeetRequest(CharacterRequestType::Nail);
  // A look that her skeleton lacks would never end, and her requests would wait for it for good.
  const Ref<Skeleton> body = orc.node().GetBelow<Skeleton>(Search::All);
  if (!body || !body->HasAnimation(animation)) return requests.SetLocked(false);
  const Ref<TrackEntry> look = orc.PlayAnim(animation, false);
  if (!look) return requests.SetLocked(false);
  look->onComplete.Add(&orc, [&orc] {
    orc.IdleAnim(true);
    orc.requestData().SetLocked(false);
  });
}

void NailGame::Finish() {
  if (!instance) return;
  // The way back, put away while the dryer counts, leaves the closing as it leaves every other step.
  if (instance->btnBack) instance->btnBack->node().SetActive(true);
  if (closingScene && closingScene(*instance)) return;
  Quit();
}

float NailGame::FitSize(int width, int height) {
  const float scale = std::min(width / kDesignWidth, height / kDesignHeight);
  return kCamSize * (height / scale) / kDesignHeight;
}

// The game's life

void NailGame::OnCreate() {
  instance = this;
  NailData::SetPawColours(CharacterData::currentData().makeData.skinColor);
  if (const Ref<Node> step1 = node().Find("spa")) spa = step1->Get<GardenerCat_Spa>();
  if (spa) spa->onFinAll.Add(this, &NailGame::OnSpaFinished);
  const float size = FitSize(Screen::Width(), Screen::Height());
  SetCamSizes(size, size);
  if (uiCanvas && SceneProperty::MainCam()) uiCanvas->camera = SceneProperty::uiCam();
}

// A salon that goes with its place, as when the child leaves the place by other means, gives back all the same.
void NailGame::OnDestroy() {
  if (instance == this) GiveBack();
  NailData::Reset();
}

void NailGame::LateUpdate() {
  if (cover && cover->IsActive()) ScenePainter::Cover(*cover, {-coverHalfSize, coverHalfSize});
}

void NailGame::OnBackClicked() {
  PlayClickSound();
  if (!isStep1Complete && spa) spa->DoClean();
  Quit();
}

Ref<Button> NailBackPanel::Back() const {
  const Ref<Node> button = node().Find("btnBack");
  return button ? button->Get<Button>() : nullptr;
}

void NailGame::ShowBack() {
  backPanel = GameUI::ShowUI(UIPanelEnum::UI_NailGame);
  const Ref<NailBackPanel> panel = backPanel.As<NailBackPanel>();
  btnBack = panel ? panel->Back() : nullptr;
  if (!btnBack) return;
  btnBack->onClick.RemoveAll(this);
  btnBack->onClick.Add(this, &NailGame::OnBackClicked);
  if (step2 && step2->hand) {
    if (const Ref<NailHand> hand = step2->hand->Get<NailHand>()) hand->btnBack = btnBack;
  }
}

void NailGame::StartSpa() {
  if (spa) spa->StartGame();
}

void NailGame::OnSpaFinished() {
  isStep1Complete = true;
  // The paw on the table wears the colours that the spa dressed it in.
  if (spa) {
    const PawColours& paw = GardenerCat_Spa::CurrentColours();
    NailData::CurFurColor = paw.fur;
    NailData::CurFurDarkColor = paw.furDark;
    NailData::CurSkinColor = paw.skin;
    NailData::CurSkinDarkColor = paw.skinDark;
  }
  if (spa) spa->node().SetActive(false);
  if (step2) step2->Show();
}

void NailStep2::Show() {
  if (hand) hand->SetActive(true);
  if (const Ref<Node> brush = node().Find("brush")) brush->SetActive(true);
  if (bg) Tweens::LocalMoveY(*bg, kBgY, kShowTime);
  if (hand) {
    Vec3 at = hand->LocalPosition();
    hand->SetLocalPosition({at.x, kHandFromY, at.z});
    Tweens::LocalMoveY(*hand, 0, kShowTime);
  }
  if (uiBottom) uiBottom->SetActive(true);
}

}  // namespace tt
