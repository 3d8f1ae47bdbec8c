#pragma once

#include "engine/tween/tween.h"
#include "game/places/hospital/treatment/base_mini_game.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

class HandGroupTool;
class ParticleSystem;
class Skeleton;
class SpriteRenderer;

/// One of the three fever spots on the patient: untouched, then measured (a flame), cooled (ice), warmed (broken ice).
class GanMaoFireHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(GanMaoFireHitTar, Component, huomiao, bingsui, bing, rootPos, hintEffect, theType)

  /// Untouched, at its resting spot, showing nothing.
  void InitToolFun();
  /// The thermometer has measured it.
  void StartShowFun();
  /// The ice pot has cooled it.
  void JiangWenFun();
  /// The warmer has broken its ice.
  void HuiWenFun();
  void ShowHintFun();
  void StopHintFun();

  Ref<Skeleton> huomiao, bingsui;
  Ref<Node> bing;
  Vec3 rootPos{0};
  Ref<ParticleSystem> hintEffect;
  /// 0 untouched, 1 measured, 2 cooled, 3 warmed.
  int theType = 0;
};

/// The thermometer at the side: its bar rises when the temperature is taken, falls too low after the ice and settles.
class GanMaoWenDuJi : public Component {
 public:
  COMPONENT(GanMaoWenDuJi, Component, rootSize, badSize1, badSize2, rightSize, showX, hideX)

  void InitToolFun();
  void StartShow();
  void ShowBadSize1() { ShowSize(badSize1); }
  void ShowBadSize2() { ShowSize(badSize2); }
  void ShowRightSize() { ShowSize(rightSize); }
  /// The bar's width and height now.
  Vec2 BarSize();

  Vec2 rootSize{0.63f, 0.95f}, badSize1{0.63f, 2.9f}, badSize2{0.63f, 1.55f}, rightSize{0.63f, 2.5f};
  float showX = -7.945f, hideX = -15.4f;

 private:
  void ShowSize(Vec2 size);
  SpriteRenderer& Bar();

  Ref<SpriteRenderer> tiaoSp;
  Tween growing;
};

/// The cold: wipe the nose, take the temperature at three spots, cool them, break the ice, a pill, a drink of water.
class GanMaoGame : public BaseMiNiGame {
 public:
  COMPONENT(GanMaoGame, BaseMiNiGame, wenduji, theFire1, theFire2, theFire3, theHand)

  void InitGameFun() override;
  void StartGameFun(Ref<Skeleton> illRen) override;
  void OverGameFun() override;
  void OverOneStep(StepType theStep) override;
  void OnDestroy() override;

  /// Sneezes now and every two seconds.
  Task PlayDaPenTi();
  bool IsOverCeWen() const { return AllAre(1); }
  bool IsOverJiangWen() const { return AllAre(2); }
  bool IsOverHuiWen() const { return AllAre(3); }

  Ref<GanMaoWenDuJi> wenduji;
  Ref<GanMaoFireHitTar> theFire1, theFire2, theFire3;
  Ref<HandGroupTool> theHand;

 private:
  bool AllAre(int state) const;
  void AfterNoseBlown();

  Routine sneezing;
};

}  // namespace tt
