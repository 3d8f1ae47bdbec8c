#pragma once

#include <string>

#include "game/props/open_close.h"

namespace tt {

class Canvas;

/// Throws away the food on its node once the place is built, unless the node still has the name it was made with: a
/// copy that a template left behind under another name is cleared away.
class FoodReset : public Component {
 public:
  COMPONENT(FoodReset, Component, newName)

  void Start() override;
  void OnDestroy() override;
  void Init_Done();

  /// The name that a food to keep has.
  std::string newName;
};

/// A cupboard or a door that a tap switches between two animations of its own naming. It is quiet, and switches no
/// pictures: the skeleton shows it all. It remembers whether it is open.
class Kux_Click_SpineAni : public OpenCloseShelf {
 public:
  COMPONENT(Kux_Click_SpineAni, OpenCloseShelf, OpenAniName, CloseAniName, CanLoop)

  void InitAll() override;
  void ChangeState(bool open, bool isInit) override;
  /// Its animations come to rest by themselves.
  void State_Complete(TrackEntry& /*entry*/) override {}

  std::string OpenAniName = "kai", CloseAniName = "guan";
  /// The open animation loops.
  bool CanLoop = false;

 private:
  void OnTap();
};

/// Draws its world canvas, such as a price board on a wall, with the main camera.
class Kux_ResetCam : public Component {
 public:
  COMPONENT(Kux_ResetCam, Component)

  void Start() override;

  Ref<Canvas> canvas;
};

}  // namespace tt
