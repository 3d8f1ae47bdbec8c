#pragma once

// The ice-cream machine's display: a row of balls with faces that roll in from the right in the colour that the machine
// makes next, and roll one place on at each turn of its key, the front one going round to the back.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tt {

class Qob_ShowBallTool;
class Skeleton;
class SpriteRenderer;

class Qob_ShowBallItem : public Component {
 public:
  COMPONENT(Qob_ShowBallItem, Component, speedNum)

  void OnCreate() override;
  void OnDestroy() override;
  /// Rolls in from the entrance to `targetX` showing `picture`; the last of a row brings the row to rest.
  void ShowBallFun(SpritePtr picture, float targetX, bool isLast);
  /// One step of the row: the front ball goes round to the back, the others one place on.
  void StepFun(bool isFront);
  void Kill();

  /// Seconds a unit of travel.
  float speedNum = 0.2f;

 private:
  void Play(const char* animation);

  Ref<SpriteRenderer> theSpr;
  Ref<Qob_ShowBallTool> theTool;
  Tween move, turn;
};

class Qob_ShowBallTool : public Component {
 public:
  COMPONENT(Qob_ShowBallTool, Component, targetXFirst, targetXLast, ballPics)

  static constexpr float kSpacing = 0.95f;
  static constexpr float kEntranceX = 10;

  void OnCreate() override;
  void OnDestroy() override;
  /// Rolls the row in again, in that colour.
  void ShowBallFun(int colour);
  /// One step, when the row is at rest.
  void UpdateBallFun();
  bool CanStep() const { return canUpdata; }
  void SetAtRest() { canUpdata = true; }

  float targetXFirst = -8.74f;
  float targetXLast = 6.46f;
  std::vector<SpritePtr> ballPics;

 private:
  Task RollIn(int colour);

  std::vector<Ref<Qob_ShowBallItem>> ballArr;
  Routine theCor;
  bool canUpdata = false;
};

}  // namespace tt
