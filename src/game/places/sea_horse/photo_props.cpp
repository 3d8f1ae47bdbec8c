/*
 * Drives the photo corner through taps, timed routines and endless tweens. A tap on the camera
 * reaches two listeners: the camera swaps its looks for a second, and the frame asks it for
 * `CurrentView` and puts the result in its photo. The frame also takes one picture by itself
 * shortly after it is set up, and its cover and photo fade in turn. The stopwatch and the
 * animation toggle each keep a flag that decides what the next tap does, while the fish and the
 * eye run untouched once started.
 */
#include "game/places/sea_horse/photo_props.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(SeaHorse_TakePicture);
DEFINE_TYPE(SeaHorse_ShowPhoto);
DEFINE_TYPE(SeaHorse_WheelShowPic);
DEFINE_TYPE(SeaHorse_ClickTimer);
DEFINE_TYPE(SeaHorse_ClickPlaySpine);
DEFINE_TYPE(SeaHorse_FishTween);
DEFINE_TYPE(SeaHorse_DelayEye);

namespace {

// The nodes that are passed here are optional, and an unset one is skipped.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The camera

void SeaHorse_TakePicture::InitAll() {
  if (const Ref<Node> child = node().Find("Camera")) photoCamera = child->Get<Camera>();
  // Its own photo camera is what the shot is taken through, unless the place names another.
  if (!shotCamera) shotCamera = photoCamera;
  Base::InitAll();
  // The size is read once, so that zooms do not build on each other: from 5, a zoom of 2 gives 10,
  // and a return to 1 gives 5 again.
  if (photoCamera) initSize = photoCamera->size;
  EventManager::Register(EventID::ScaleSlider, this, &SeaHorse_TakePicture::ResetSize);
  onTouchClick.Add(this, &SeaHorse_TakePicture::OnPress);
  Show(pressShow, false);
  Show(unpressShow, true);
}

void SeaHorse_TakePicture::OnDestroy() {
  // The event manager is shared and must not keep a handler to a camera that is gone.
  EventManager::UnRegister(EventID::ScaleSlider, this, &SeaHorse_TakePicture::ResetSize);
  Base::OnDestroy();
}

void SeaHorse_TakePicture::ResetSize() {
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (photoCamera && room) photoCamera->size = initSize * room->LocalScale().x;
}

SpritePtr SeaHorse_TakePicture::CurrentView() const {
  TakePhoto view;
  view.renderCamera = shotCamera;
  view.size = photoSize;
  return view.GetPhoto(SeaHorse_ShowPhoto::kPhotoPixelsPerUnit);
}

void SeaHorse_TakePicture::OnPress() {
  // A tap within the pressed second does not restart it.
  if (!press.IsRunning()) press = StartRoutine(Press());
}

Task SeaHorse_TakePicture::Press() {
  Show(pressShow, true);
  Show(unpressShow, false);
  co_await Seconds(kPressedSeconds);
  Show(pressShow, false);
  Show(unpressShow, true);
  canClick = true;
}

// The photo frame

void SeaHorse_ShowPhoto::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &SeaHorse_ShowPhoto::MyOnClick);
  if (takePicture) takePicture->onTouchClick.Add(this, &SeaHorse_ShowPhoto::takePictureClick);
  first = StartRoutine(FirstPicture());
  // A gleam rolls over the shut cover again and again. It is the cover's child "shine" that rolls, not the whole
  // cover as in the first drawing of this frame: a cover that shrank away would never hide the photo.
  if (const Ref<Node> shine = Closed ? Closed->node().Find("shine") : nullptr) {
    Tweens::ScaleY(*shine, 0, kShineSeconds).SetDelay(kShineDelay).SetLoops(kLoopForever, LoopType::Restart);
  }
}

void SeaHorse_ShowPhoto::OnDestroy() {
  // The camera is an object of its own, so the frame has to take its handler off it.
  if (takePicture) takePicture->onTouchClick.Remove(this, &SeaHorse_ShowPhoto::takePictureClick);
  Base::OnDestroy();
}

Task SeaHorse_ShowPhoto::FirstPicture() {
  co_await Seconds(kFirstPictureDelay);
  takePictureClick();
}

void SeaHorse_ShowPhoto::takePictureClick() {
  // Opening comes before the check for a camera, so a frame without one still uncovers. When the
  // view comes back empty, the photo keeps the picture it had.
  if (!isOpen) Fade(true);
  if (!takePicture || !Photo) return;
  if (SpritePtr picture = takePicture->CurrentView()) Photo->sprite = std::move(picture);
}

void SeaHorse_ShowPhoto::MyOnClick() {
  if (!canClick) return;
  Fade(!isOpen);
}

// What goes fades out in the first half second and what comes fades in during the next, so taps
// return after one second. A missing renderer is replaced by an empty wait of the same length,
// which keeps that timing.
void SeaHorse_ShowPhoto::Fade(bool open) {
  isOpen = open;
  canClick = false;
  // The gleam is the cover's, and goes with it.
  if (const Ref<Node> shine = Closed ? Closed->node().Find("shine") : nullptr) shine->SetActive(!open);
  const Ref<SpriteRenderer> first = open ? Closed : Photo, second = open ? Photo : Closed;
  const float firstTo = 0, secondTo = 1;
  // A shot can come while the cover is closing; both sequences would then fight over the same two
  // fades. The new one sets `canClick` at its end.
  fading.Kill();
  fading =
      Sequence(*this)
          .Append(first ? Tweens::Fade(*first, firstTo, kFadeSeconds) : Tweens::After(*this, kFadeSeconds, [] {}))
          .Append(second ? Tweens::Fade(*second, secondTo, kFadeSeconds) : Tweens::After(*this, kFadeSeconds, [] {}))
          .AppendCallback([this] { canClick = true; });
}

// The picture wheel

void SeaHorse_WheelShowPic::OnEnable() {
  // With no pictures the clamp would have its upper bound below its lower, and the remainder would
  // divide by zero.
  if (wheelObj.empty()) return;
  // With three pictures, a given index of 7 becomes 2: the last is shown, and `index` wraps to 0
  // for the next time.
  index = std::clamp(index, 0, static_cast<int>(wheelObj.size()) - 1);
  for (size_t i = 0; i < wheelObj.size(); ++i) Show(wheelObj[i], static_cast<int>(i) == index);
  index = (index + 1) % static_cast<int>(wheelObj.size());
}

// The stopwatch

void SeaHorse_ClickTimer::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &SeaHorse_ClickTimer::OnMyClick);
}

std::string SeaHorse_ClickTimer::Label(int elapsedSeconds) {
  // 425 seconds give "07:05"; 6000 are held at 5999 and give "99:59".
  const int shown = std::clamp(elapsedSeconds, 0, kLastSecond);
  return fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}

void SeaHorse_ClickTimer::OnMyClick() {
  // Stopping leaves the text alone, so the time reached stays readable until the next start sets
  // it to zero.
  if (start == 1) {
    start = 0;
    isTimer = false;
    counting.Stop();
    return;
  }
  seconds = minutes = 0;
  if (timerText) timerText->SetText(Label(0));
  start = 1;
  isTimer = true;
  counting.Stop();
  counting = StartRoutine(StartTimer());
}

Task SeaHorse_ClickTimer::StartTimer() {
  while (isTimer) {
    co_await Seconds(1);
    if (!isTimer) co_return;
    // Minutes and seconds are joined, advanced and split again, which does the carrying: 1 and 59
    // make 120, then 2 and 0.
    const int elapsed = std::min(minutes * 60 + seconds + 1, kLastSecond);
    minutes = elapsed / 60;
    seconds = elapsed % 60;
    if (timerText) timerText->SetText(Label(elapsed));
  }
}

// The animation toggle

void SeaHorse_ClickPlaySpine::InitAll() {
  Base::InitAll();
  if (!SA) SA = node().Get<Skeleton>();
  onTouchClick.Add(this, &SeaHorse_ClickPlaySpine::OnMyClick);
}

void SeaHorse_ClickPlaySpine::OnDisable() {
  // Its sound stops with it, so that a busy toggle left behind is not heard from the next place.
  if (soundId != -1) StopSound(std::exchange(soundId, -1));
  Base::OnDisable();
}

void SeaHorse_ClickPlaySpine::OnMyClick() {
  if (isMoren) {
    // The id is kept because the looping sound has to be stopped by hand; -1 means that there is
    // none.
    if (soundType != SoundType::none) soundId = PlaySound_3D(soundType, Vec2(node().Position()), true);
    isMoren = false;
    if (SA) SA->Play(dianName, isLoop, 0);
    return;
  }
  // The exchange clears the id as it stops the sound, so `OnDisable` will not stop it a second
  // time.
  if (soundId != -1) StopSound(std::exchange(soundId, -1));
  isMoren = true;
  if (SA) SA->Play(morenName, isLoop, 0);
}

// The fish and the eyes

void SeaHorse_FishTween::Start() {
  initX = node().LocalPosition().x;
  initScaleX = node().LocalScale().x;
  // Time is distance over speed, which keeps the pace the same for any distance: from -3 to 3 at
  // 1.5 takes 4 seconds. A speed of 0 or less gives 0 and avoids the division.
  moveTime = moveSpeed > 0 ? std::abs(initX - targetX) / moveSpeed : 0;
  // Builds the callback for one end of the swim. It reads the scale when it runs and replaces only
  // x, whose sign decides which way the fish faces.
  const auto turn = [this](float scaleX) {
    return [this, scaleX] {
      const Vec3 scale = node().LocalScale();
      node().SetLocalScale({scaleX, scale.y, scale.z});
    };
  };
  // The second leg ends at `initX` with the first facing restored, so each restart joins on
  // without a jump.
  seq = Sequence(*this)
            .Append(Tweens::LocalMoveX(node(), targetX, moveTime).SetEase(Ease::Linear))
            .AppendCallback(turn(-initScaleX))
            .Append(Tweens::LocalMoveX(node(), initX, moveTime).SetEase(Ease::Linear))
            .AppendCallback(turn(initScaleX))
            .SetLoops(kLoopForever, LoopType::Restart)
            .KeepAlive();
}

void SeaHorse_DelayEye::Start() {
  // The yoyo plays every second lap backwards, pause first: 0.3 seconds to close, 0.1 and 0.1
  // squinting, 0.3 to open, which makes 0.8 for a whole blink.
  seq = Sequence(*this)
            .Append(Tweens::ScaleY(node(), kSquint, kCloseSeconds))
            .AppendInterval(kPause)
            .SetLoops(kLoopForever, LoopType::Yoyo)
            .KeepAlive();
}

}  // namespace tt
