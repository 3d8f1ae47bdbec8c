/*
 * Runs a shot as a chain of tweens: TakeAPicture brightens the lights, Print makes the photo at
 * their peak, FadeOut dims them and Ready allows the next tap. canClick is false for the length of
 * the chain, about 1.1 s, so every branch has to end in Ready. TevCollShow swaps the button's two
 * looks, driven by the camera on the same node or, without one, by its own button.
 */
#include "game/props/camera_prop.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/photo.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(PictureSaveData);
DEFINE_TYPE(TevCollShow);
DEFINE_TYPE(TakePicture);

namespace {

constexpr float kFlashUpSeconds = 0.1f;
constexpr float kFlashDownSeconds = 1;

void SetAlpha(const Ref<SpriteRenderer>& light, float alpha) {
  if (light) light->color.a = alpha;
}

Tween FadeTo(const Ref<SpriteRenderer>& light, float alpha, float seconds, const Object& owner) {
  // A missing light still gives a tween of the same length, so an OnComplete hung on it runs and
  // the shot goes on.
  return light ? Tweens::Fade(*light, alpha, seconds) : Tweens::After(owner, seconds, [] {});
}

}  // namespace

SpritePtr TakePhoto::GetPhoto(float pixelsPerUnit) const {
  if (!renderCamera) return nullptr;
  Pixels picture = renderCamera->Capture(static_cast<int>(size.x), static_cast<int>(size.y));
  // A capture of width 0 counts as no picture, and Print hands the resulting null on to the photo.
  if (picture.width == 0) return nullptr;
  return Sprite::Create(Texture::Create(std::move(picture)), Vec2(0.5f), pixelsPerUnit);
}

void TakePicture::InitAll() {
  Base::InitAll();
  if (!start_Tf && node().ChildCount() > 0) start_Tf = &node().Child(0);
  for (auto [light, name] :
       {std::pair{&flashLight_Big, "FlashLight_Big"}, std::pair{&flashLight_Small, "FlashLight_Small"}}) {
    if (const Ref<Node> found = node().Find(name)) *light = found->Get<SpriteRenderer>();
    SetAlpha(*light, 0);
  }
  // Copied once: a later change of shotCamera or photoSize does not reach takePhoto, while
  // UseCamera replaces its camera directly.
  takePhoto.renderCamera = shotCamera;
  takePhoto.size = photoSize;
  onTouchClick.Add(this, &TakePicture::TakeAPicture);
}

void TakePicture::TakeAPicture() {
  if (!canClick || GameUI::IsUIShowed(UIPanelEnum::UI_DisplayPhoto)) return;
  if (const Ref<TevCollShow> look = node().Get<TevCollShow>()) look->TakeP(true);
  ++count;
  canClick = false;
  PlaySound(SoundType::shutter);
  FadeTo(flashLight_Big, 1, kFlashUpSeconds, *this);
  if (!firebase.empty()) Platform::LogEvent(firebase);
  // Only the small light carries the chain on; nothing waits for the big one.
  FadeTo(flashLight_Small, 1, kFlashUpSeconds, *this).OnComplete(this, [this] { Print(); });
}

void TakePicture::Print() {
  // A camera with no kind of photo to print, as the sea-horse valley's, whose frame shows its pictures, only flashes.
  if (objid == 0) return FadeOut();
  const GoData made = SpawnManager::CreateObject(objid, node());
  const Ref<TevPhotoToy> photo = made.Get<TevPhotoToy>();
  if (photo) {
    made.obj->SetPosition(start_Tf ? start_Tf->Position() : node().Position());
    made.obj->SetActive(true);
    // Without a tray the print falls to the floor, as its first showing has it.
    if (photovessel) photovessel->InVessel(*photo);
    // The photo gets the number already raised in TakeAPicture, and what SetTexture returns
    // becomes the new count.
    count = photo->SetTexture(takePhoto.GetPhoto(photo->photoPixelsPerUnit), count);
  } else {
    Log::Error("{}: a camera prints only photos", node().Path());
  }
  FadeOut();
}

void TakePicture::FadeOut() {
  FadeTo(flashLight_Big, 0, kFlashDownSeconds, *this);
  FadeTo(flashLight_Small, 0, kFlashDownSeconds, *this).OnComplete(this, [this] { Ready(); });
}

void TakePicture::Ready() {
  if (const Ref<TevCollShow> look = node().Get<TevCollShow>()) look->TakeP(false);
  canClick = true;
}

void TevCollShow::Start() {
  TakeP(false);
  if (!collButton || HasCamera()) return;
  collButton->onTouchClick.Add(this, &TevCollShow::Touchclick);
  // Remembers that the handler was added, so that OnDestroy removes it only in that case.
  hooked = true;
}

void TevCollShow::OnDestroy() {
  press.Stop();
  if (hooked && collButton) collButton->onTouchClick.Remove(this, &TevCollShow::Touchclick);
}

// A camera on the same object, the homes' photo furniture among them, presses it itself while it takes a photo.
bool TevCollShow::HasCamera() const { return bool(node().Get<TakePicture>()); }

void TevCollShow::Touchclick() {
  // Taps during a press are ignored, so they neither restart nor lengthen it.
  if (press.IsRunning()) return;
  press = StartRoutine(Press());
}

Task TevCollShow::Press() {
  TakeP(true);
  co_await Seconds(forSeconds);
  TakeP(false);
}

void TevCollShow::TakeP(bool taking) {
  if (down) down->SetActive(taking);
  if (up) up->SetActive(!taking);
}

}  // namespace tt
