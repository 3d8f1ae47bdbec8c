#include "game/styling/styling_panel.h"

#include <utility>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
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

/// Where the previews stand, far below every place, so that no other camera sees them. Each panel's preview keeps
/// its own stretch of the line, so that two open at once never share a picture.
constexpr Vec3 kRigSpot{0, -1000, 0};
constexpr float kRigSpacing = 100;
constexpr std::string_view kRest = "daiji/moren1";

int& RigsMade() {
  static int made = 0;
  return made;
}

}  // namespace

StylingPanel::~StylingPanel() = default;

void StylingPanel::InitAll() {
  Base::InitAll();
  anim = node().FindDeep("character") ? node().FindDeep("character")->Get<UiRect>() : nullptr;
  raw = node().Child("raw").Require<RawImage>();
  // The preview stands in the world, outside the panel's canvas, under a camera of its own.
  Node& built = Instantiate(rigTemplate);
  built.SetName("chara");
  built.SetLocalPosition(kRigSpot + Vec3(kRigSpacing * static_cast<float>(RigsMade()++ % 16), 0, 0));
  rig = built;
  defAnim = built.Child("character").Require<Skeleton>();
  cam = built.Child("Camera").Require<Camera>();
  // Without its picture it would draw over the screen.
  cam->SetEnabled(false);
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
  if (!rt) {
    if (FirstPictureDelay() > 0) {
      co_await Seconds(FirstPictureDelay());
    } else {
      co_await EndOfFrame();
    }
    MakeTarget();
  }
  PlacePreview();
  co_await EndOfFrame();
  hairStrands->SetData(StrandsLook());
  OnPreviewReady();
}

// The picture covers the panel's "raw" rectangle alone, where she stands, at the screen's own pixels: what lies beyond
// it would only be cleared and never drawn on.
void StylingPanel::MakeTarget() {
  const Vec2 size = glm::max(glm::round(RawScreenRect().Size()), Vec2(1));
  rt = Texture::CreateTarget(static_cast<int>(size.x), static_cast<int>(size.y));
  cam->target = rt;
  cam->SetEnabled(true);
  // Drawn from the frame before's picture: drawing from the one that the camera draws into, the frame would first
  // wait for GL to finish all it had been given.
  raw->texture = cam->Shown();
}

Rect StylingPanel::RawScreenRect() const {
  const Ref<Camera> ui = UiCamera();
  const Rect area = raw->rect().WorldArea();
  return ui ? Rect{ui->WorldToScreen(area.min), ui->WorldToScreen(area.max)} : Rect{Vec2(0), Vec2(1)};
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
  rt.reset();
}

// The preview draws only while its panel is on show.
void StylingPanel::OnEnable() {
  Base::OnEnable();
  if (rig) rig->SetActive(true);
}

void StylingPanel::OnDisable() {
  if (rig) rig->SetActive(false);
  Base::OnDisable();
}

void StylingPanel::OnDestroy() {
  if (rig) rig->Destroy();
  Base::OnDestroy();
}

Skeleton& StylingPanel::Preview() const { return *defAnim; }

Camera& StylingPanel::PreviewCamera() const { return *cam; }

HairStrands& StylingPanel::PreviewHair() const { return *hairStrands; }

Vec3 StylingPanel::ScreenToPreview(Vec2 screenPoint) const {
  const Rect shown = RawScreenRect();
  return cam->ViewportToWorld((screenPoint - shown.min) / shown.Size());
}

Vec2 StylingPanel::PreviewToScreen(Vec3 worldPoint) const {
  const Rect shown = RawScreenRect();
  return shown.min + cam->WorldToViewport(Vec2(worldPoint)) * shown.Size();
}

void StylingPanel::PlayReaction(std::string_view animation, float restMix) {
  const bool masked = binder && binder->HasHeadMask();
  defAnim->Play(ReplaceAnim(animation, masked)).SetMix(0);
  defAnim->Queue(ReplaceAnim(kRest, masked), true).SetMix(restMix);
}

}  // namespace tt
