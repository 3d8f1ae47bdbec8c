#pragma once

// The sea-horse valley's photo corner: the frame that shows the camera's latest picture, the camera itself, and the
// small props that liven the corner up without keeping anything (see docs/sea_horse.md).

#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/props/camera_prop.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class SpriteRenderer;
class TextRenderer;

/// The valley's camera: a `TakePicture` whose photo camera, its child "Camera", keeps its framing when the place is
/// zoomed, and whose looks swap for a second at each shot.
class SeaHorse_TakePicture : public TakePicture {
 public:
  COMPONENT(SeaHorse_TakePicture, TakePicture, pressShow, unpressShow, initSize)

  static constexpr float kPressedSeconds = 1;

  void InitAll() override;
  void OnDestroy() override;
  /// The photo camera's size becomes `initSize` times the place's zoom.
  void ResetSize();
  /// What the photo camera sees now; empty when it has none.
  SpritePtr CurrentView() const;

  Ref<Node> pressShow, unpressShow;
  float initSize = 0;

 private:
  Task Press();
  void OnPress();
  Ref<Camera> photoCamera;
  Routine press;
};

/// A frame whose photo is the camera's latest picture, behind a cover that a tap lifts or lowers.
class SeaHorse_ShowPhoto : public MyCollButton {
 public:
  COMPONENT(SeaHorse_ShowPhoto, MyCollButton, Closed, Photo, takePicture, isOpen)

  /// It opens by itself this long after the place comes, on what the camera then sees.
  static constexpr float kFirstPictureDelay = 2;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kPhotoPixelsPerUnit = 100;
  static constexpr float kShineSeconds = 1, kShineDelay = 0.5f;

  void InitAll() override;
  void OnDestroy() override;
  void MyOnClick();
  /// After each shot: the photo takes what the camera sees, and shows if it was covered.
  void takePictureClick();

  Ref<SpriteRenderer> Closed, Photo;
  Ref<SeaHorse_TakePicture> takePicture;
  /// The photo is showing.
  bool isOpen = false;

 private:
  Task FirstPicture();
  void Fade(bool open);
  Routine first;
  Tween fading;
};

/// Pictures that take turns: each time it is shown, the next one.
class SeaHorse_WheelShowPic : public Component {
 public:
  COMPONENT(SeaHorse_WheelShowPic, Component, wheelObj, index)
  void OnEnable() override;

  std::vector<Ref<Node>> wheelObj;
  /// The picture shown next.
  int index = 0;
};

/// A stopwatch that a tap starts from 00:00 and the next stops.
class SeaHorse_ClickTimer : public MyCollButton {
 public:
  COMPONENT(SeaHorse_ClickTimer, MyCollButton, timerText, start, isTimer, seconds, minutes)

  /// It counts no further than this.
  static constexpr int kLastSecond = 99 * 60 + 59;

  void InitAll() override;
  void OnMyClick();
  /// "07:05", and "99:59" from then on.
  static std::string Label(int elapsedSeconds);

  Ref<TextRenderer> timerText;
  /// 1 while it runs.
  int start = 0;
  bool isTimer = false;
  int seconds = 0, minutes = 0;

 private:
  Task StartTimer();
  Routine counting;
};

/// A skeleton that a tap switches between its rest loop and its busy loop, with a sound while busy.
class SeaHorse_ClickPlaySpine : public MyCollButton {
 public:
  COMPONENT(SeaHorse_ClickPlaySpine, MyCollButton, SA, morenName, dianName, isLoop, isMoren, soundType)

  void InitAll() override;
  void OnDisable() override;
  void OnMyClick();

  Ref<Skeleton> SA;
  std::string morenName = "moren", dianName = "dian";
  bool isLoop = true;
  /// The rest loop is playing.
  bool isMoren = true;
  SoundType soundType{};
  int soundId = -1;
};

/// A fish that swims to `targetX` and back for ever, turning at each end.
class SeaHorse_FishTween : public Component {
 public:
  COMPONENT(SeaHorse_FishTween, Component, targetX, moveSpeed)
  void Start() override;

  /// Local x of the far end of its swim.
  float targetX = 0;
  float moveSpeed = 1.5f;
  float initX = 0, initScaleX = 1, moveTime = 0;

 private:
  Tween seq;
};

/// An eye that blinks: it squints to a fifth of its height and opens again, for ever.
class SeaHorse_DelayEye : public Component {
 public:
  COMPONENT(SeaHorse_DelayEye, Component)
  static constexpr float kSquint = 0.2f, kCloseSeconds = 0.3f, kPause = 0.1f;
  void Start() override;

 private:
  Tween seq;
};

}  // namespace tt
