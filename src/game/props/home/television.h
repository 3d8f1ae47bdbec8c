#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class VideoPlayer;

/// A television: off, its still picture twitches as an idle screen does; a tap plays its film, and the next turns it
/// off again. It comes into every visit off.
class Furn_DianShi : public Component {
 public:
  COMPONENT(Furn_DianShi, Component, tran_img, obj_video)
  METHODS(ClickFunc)

  void Start() override;
  /// For its screen's button.
  void ClickFunc();

  /// The still picture.
  Ref<Node> tran_img;
  /// What holds the film.
  Ref<Node> obj_video;
  Ref<VideoPlayer> vp;
  bool isOpen = false;

 private:
  void Blink();

  Tween seq;
};

}  // namespace tt
