#include "game/styling/styling_panel.h"

#include <utility>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/styling/hair_strands.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(StylingPanel);

namespace {

/// How far from raw, in the canvas's units, the rig waits for its first picture: well beyond any screen.
constexpr float kAside = 100000;
constexpr std::string_view kRest = "daiji/moren1";

}  // namespace

StylingPanel::~StylingPanel() = default;

void StylingPanel::InitAll() {
  Base::InitAll();
  anim = node().FindDeep("character") ? node().FindDeep("character")->Get<UiRect>() : nullptr;
  raw = node().Child("raw").Require<UiRect>();
  // The preview stands in the panel, its camera's view over "raw", and the canvas draws her in raw's turn, inside its
  // mask: a picture of her own would cost GL a scene of its own in every frame, even with nothing in it.
  Node& built = Instantiate(rigTemplate, Ref<Node>(&raw->node()));
  built.SetName("chara");
  rig = built;
  cam = built.Child("Camera").Require<Camera>();
  // Her camera only says what of the rig the panel shows; the canvas's camera draws her.
  cam->SetEnabled(false);
  // What her camera sees across its height fills raw's: with the frame's 10.8 units over 1080, a hundred of the
  // canvas's units make one of hers, as for every skeleton that a canvas draws.
  const float scale = raw->Size().y / (2 * cam->size);
  built.SetLocalScale(Vec3(scale));
  rigHome = -cam->node().LocalPosition() * scale;
  built.Add<Inlay>().asInTheWorld = true;
  ShowRig(false);
  defAnim = built.Child("character").Require<Skeleton>();
  hairStrands = defAnim->node().Child("headfollow/hair").Require<HairStrands>();
  node().Child("btnBack").Require<Button>().onClick.Add(this, &StylingPanel::Back);
}

void StylingPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  isLeaving = false;
  if (!EnterEvent().empty()) MyFlurry::LogEvent(EnterEvent());
  timing = !TimerEvent().empty();
  if (timing) MyFlurry::StartTime(std::string(TimerEvent()));
  DontDestory::DisableScene(true);
  ChooseSomebody();
  editCopy = TakeEditCopy(CharacterData::currentData().makeData);
  Bind();
  OnEditCopy();
  StartRoutine(ShowPreview(), "preview");
}

// Opened from a mirror before the child has chosen anybody, the panel takes one of her own who is in the place, or
// else the first of them.
void StylingPanel::ChooseSomebody() {
  if (CharacterData::currentId >= 1 && CharacterData::currentId <= CharacterData::kCount) return;
  const CharacterData* here = CharacterData::GetInCurrentScene();
  CharacterData::ChangeRole(here ? here->id : 1);
}

// A parked panel's binder may have been made for somebody else, whose painted pictures it would show: a binder is
// for one character alone.
void StylingPanel::Bind() {
  if (!binder || boundId != CharacterData::currentId) {
    boundId = CharacterData::currentId;
    binder = std::make_unique<CharacterMakeDataBinder>(*defAnim, editCopy, boundId);
  } else {
    binder->SetData(editCopy);
  }
}

Task StylingPanel::ShowPreview() {
  if (!pictured) {
    if (FirstPictureDelay() > 0) {
      co_await Seconds(FirstPictureDelay());
    } else {
      co_await EndOfFrame();
    }
    ShowRig(true);
  }
  PlacePreview();
  co_await EndOfFrame();
  hairStrands->SetData(StrandsLook());
  OnPreviewReady();
}

// Until her first picture she stands aside, outside raw's mask, so that the panel opens on her dressed and standing
// where she belongs; she is not switched off, so that she moves on as she would in sight.
void StylingPanel::ShowRig(bool shown) {
  pictured = shown;
  rig->SetLocalPosition(rigHome + (shown ? Vec3(0) : Vec3(kAside, 0, 0)));
}

Ref<Camera> StylingPanel::UiCamera() { return SceneProperty::uiCam() ? SceneProperty::uiCam() : Camera::Main(); }

void StylingPanel::PlacePreview() {
  const Ref<Camera> ui = UiCamera();
  if (!anim || !ui) return;
  const Vec3 at = ScreenToPreview(ui->WorldToScreen(Vec2(anim->node().Position())));
  defAnim->node().SetPosition({at.x, at.y, rig->Position().z});
}

const CharacterMakeData& StylingPanel::StrandsLook() const { return CharacterData::currentData().makeData; }

void StylingPanel::Back() {
  if (isLeaving) return;
  isLeaving = true;
  Save(CharacterData::currentData().makeData);
  CharacterData::Save();
  PlaySound(SoundType::click_back_btn);
  StartRoutine(Leave(), "leave");
}

// The cover that brought the panel may still be fading when the child presses back; she leaves once it has gone.
Task StylingPanel::Leave() {
  co_await While(Loading::IsBusy);
  const Ref<UIBase> self(this);
  const UIPanelEnum type = CompletedAs();
  DontDestory::ShowPopupLoading(
      [self] {
        if (self) GameUI::HideUI(self);
      },
      [type] { EventManager::Send(EventID::DressupComplete, Args(type)); }, false, false);
}

void StylingPanel::OnHide() {
  Base::OnHide();
  DontDestory::DisableScene(false);
  if (!ExitEvent().empty()) MyFlurry::LogEvent(ExitEvent());
  if (std::exchange(timing, false)) MyFlurry::EndTime(std::string(TimerEvent()));
}

void StylingPanel::Hide() {
  if (IsParkedWhenHidden()) return Base::Hide();
  if (IsLive()) SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

void StylingPanel::OnDele() {
  Base::OnDele();
  binder.reset();
}

Skeleton& StylingPanel::Preview() const { return *defAnim; }

Camera& StylingPanel::PreviewCamera() const { return *cam; }

HairStrands& StylingPanel::PreviewHair() const { return *hairStrands; }

// She stands in the canvas, so that the canvas's camera carries a point to her and back.
Vec3 StylingPanel::ScreenToPreview(Vec2 screenPoint) const {
  const Ref<Camera> ui = UiCamera();
  const Vec3 at = ui ? ui->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
  return {at.x, at.y, rig->Position().z};
}

Vec2 StylingPanel::PreviewToScreen(Vec3 worldPoint) const {
  const Ref<Camera> ui = UiCamera();
  return ui ? ui->WorldToScreen(Vec2(worldPoint)) : Vec2(worldPoint);
}

void StylingPanel::PlayReaction(std::string_view animation, float restMix) {
  const bool masked = binder && binder->HasHeadMask();
  defAnim->Play(ReplaceAnim(animation, masked)).SetMix(0);
  defAnim->Queue(ReplaceAnim(kRest, masked), true).SetMix(restMix);
}

}  // namespace tt
