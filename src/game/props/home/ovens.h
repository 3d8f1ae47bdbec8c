#pragma once

#include "engine/tween/tween.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;
class OpenCloseProp;
class TextRenderer;

/// An oven with a door: shut, the door stays locked for four seconds, then opens by itself, and each food inside
/// steams (a copy of `smoke`) unless it steams already.
class TevKaoxiang : public Component {
 public:
  COMPONENT(TevKaoxiang, Component, smoke, closeShelf, vessel)
  void Start() override;
  void OnDestroy() override;

  /// The door has opened or shut.
  void OpenClose(bool open);

  /// The steam to copy onto baked food, kept inactive; it carries a TevHotSmoke.
  Ref<Node> smoke;
  Ref<OpenCloseProp> closeShelf;
  Ref<Vessel> vessel;

 private:
  void Baked();

  Tween tweener;
};

/// Steam that goes by itself `time` seconds after it is shown.
class TevHotSmoke : public Component {
 public:
  COMPONENT(TevHotSmoke, Component, time)
  void OnEnable() override;
  void OnDestroy() override;

  float time = 3;

 private:
  Routine wait;
};

/// An oven with a clock and two buttons: the one shown while it is open shuts it, and bakes for four seconds what it
/// holds, counting down; the other, shown while it is shut, opens it, but not while it bakes. It comes into each visit
/// open when empty and baking when not.
class Vessel_FurnKaoXiang : public Vessel {
 public:
  COMPONENT(Vessel_FurnKaoXiang, Vessel, openBtn, closeBtn, timeText)
  void InitAll() override;
  void OnDele() override;

  void SwitchFun(bool isOpen);
  void CookingFun();
  void CloseLoadingCallBack();
  bool IsCooking() const { return isCooking; }

  Ref<MyCollButton> openBtn, closeBtn;
  Ref<TextRenderer> timeText;

 private:
  Task Cooking();
  void ShowTime(int seconds);
  void Steam(Goods& food);

  bool isCooking = false;
  Routine cookCor;
};

}  // namespace tt
