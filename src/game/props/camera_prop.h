#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Camera;
class SpriteRenderer;
class Vessel;

struct PictureSaveData : BasicSaveData {
  RECORD(PictureSaveData, BasicSaveData, count)
  int count = 0;
};

/// Turns what a camera of the scene sees into a picture.
struct TakePhoto {
  /// Empty when nothing can be drawn.
  SpritePtr GetPhoto(float pixelsPerUnit) const;

  Ref<Camera> renderCamera;
  /// Pixels of the picture.
  Vec2 size{960, 540};
};

/// Two looks of a shop's button: "down" while a photo is being taken, and "up" otherwise. On a camera the camera swaps
/// them; alone, a tap on its own button presses it for a second.
class TevCollShow : public Component {
 public:
  COMPONENT(TevCollShow, Component, collButton, down, up, forSeconds)

  void Start() override;
  void OnDestroy() override;
  /// True shows "down" and hides "up"; false the reverse.
  void TakeP(bool taking);
  /// A press, unless one is under way.
  void Touchclick();

  Ref<MyCollButton> collButton;
  Ref<Node> down, up;
  /// How long a press shows "down".
  float forSeconds = 1;

 private:
  Task Press();
  bool HasCamera() const;

  Routine press;
  bool hooked = false;
};

/// A camera on a tripod. A tap flashes its two lights and prints a photo of what `shotCamera` sees into its tray,
/// numbered by the shots that it has taken here, which it keeps.
class TakePicture : public MyCollButton {
 public:
  COMPONENT(TakePicture, MyCollButton, shotCamera, photoSize, objid, start_Tf, count, photovessel, firebase)
  SAVED_AS(Picture, PictureSaveData)
  void SaveTo(PictureSaveData& data) const { data.count = count; }
  void LoadFrom(const PictureSaveData& data) { count = data.count; }

  void InitAll() override;
  /// One shot; nothing while a photo is shown enlarged, or the last flash is still fading.
  virtual void TakeAPicture();

  /// The scene's camera that the photo is taken through. It draws only when asked, so it costs nothing until then.
  Ref<Camera> shotCamera;
  Vec2 photoSize{960, 540};
  /// The kind of photo printed; 0 prints none.
  int objid = 0;
  /// Where a photo appears; the prop's first child unless set.
  Ref<Node> start_Tf;
  int count = 0;
  Ref<Vessel> photovessel;
  /// Counted at each shot; empty counts nothing.
  std::string firebase;

 protected:
  bool HasCamera() const { return bool(takePhoto.renderCamera); }
  void UseCamera(Ref<Camera> camera) { takePhoto.renderCamera = std::move(camera); }

 private:
  void Print();
  void FadeOut();
  void Ready();

  TakePhoto takePhoto;
  Ref<SpriteRenderer> flashLight_Big, flashLight_Small;
};

}  // namespace tt
