#pragma once

// The theatre's photo booth: three backdrops, each with two posing spots, and a button for each that brings its
// backdrop up and carries whoever poses along to it. The camera and its prints are the shared ones.

#include <vector>

#include "engine/scene/component.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;
class TevPhotoBtn;

/// The booth. After a rebuild whoever posed in front of the second or third backdrop is back in front of the first.
class TevTakePhoto : public Component {
 public:
  COMPONENT(TevTakePhoto, Component, one, two, three, allobj, pressed)

  void Start() override;
  void OnDestroy() override;
  /// Carries the posing characters from the pressed button's backdrop to `button`'s.
  void ChangeIndex(TevPhotoBtn& button);

  /// The two spots of each backdrop.
  std::vector<Ref<Vessel>> one, two, three;
  /// The three backdrops, in order.
  std::vector<Ref<Node>> allobj;
  Ref<TevPhotoBtn> pressed;

 private:
  Task ResetAfterRebuild();
  /// Whoever poses before the second or third backdrop, first to last.
  std::vector<Ref<Goods>> PosersBehind() const;
  /// Whoever poses before the second or third backdrop steps before the first.
  void BringPosersForward();
  void BeforeSave();
};

/// A backdrop's button: shows `down` and its backdrop while pressed, `up` while not.
class TevPhotoBtn : public Component {
 public:
  COMPONENT(TevPhotoBtn, Component, collButton, takephoto, up, down, target, vessel1, vessel2, isdown)

  void Start() override;
  void OnDestroy() override;
  void OnClick();
  /// Releases it.
  void ChangeState();
  void RefreshLook(bool withTarget);

  Ref<MyCollButton> collButton;
  Ref<TevTakePhoto> takephoto;
  Ref<Node> up, down, target;
  Ref<Vessel> vessel1, vessel2;
  bool isdown = false;
};

/// A posing spot: a character put here stands ready to pose.
class TevPhotoAni : public Vessel {
 public:
  COMPONENT(TevPhotoAni, Vessel)

  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void OutVessel(Goods& goods) override;
};

}  // namespace tt
