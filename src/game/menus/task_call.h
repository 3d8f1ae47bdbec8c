#pragma once

// The phone task: a friend rings, she answers by sliding, and after the call she dresses somebody for the palace.

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Image;
class Label;
class Slider;

/// The incoming call. It rings with the phone buzzing and its clock ticking until she declines it or slides the answer
/// to its end; then the call plays, and after a while the hang-up button comes alive. Hanging up flashes white and
/// opens the dressing behind a short cover. The music is silent while it is up. Its first argument, an Action, runs on
/// declining.
class UI_TaskCall : public UIBase {
 public:
  COMPONENT(UI_TaskCall, UIBase)

  /// After answering, the call lasts at least this long.
  static constexpr float kCallSeconds = 11;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  void Hide() override;
  void Update() override;

 private:
  void SliderChange(float value);
  void Decline();
  void GuaDuanFunc();
  Task StartVibration();
  Task TickClock();
  void ResetForNextShowing();

  Ref<Button> cancelBtn, guaduanBtn;
  Ref<Label> timeText;
  Ref<Node> laidian, laidianRen, jietong, jieRen;
  Ref<Slider> jieSlider;
  Ref<Image> whiteImage;
  Action callback;
  Routine curCor, clockCor;
  Tween callerTween;
  Vec3 jieRenRest{0};
  bool isAnswered = false;
};

}  // namespace tt
