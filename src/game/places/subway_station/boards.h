#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class Chair;
class Goods;
class OpenCloseShelf_Coll;

/// A poster that cross-fades from one picture to the next. Its first child is a second sprite of the same size.
class Subway_LunBo : public Component {
 public:
  COMPONENT(Subway_LunBo, Component, Sprs, changeInterval, currentTextureIndex, Index)
  void Start() override;

  std::vector<SpritePtr> Sprs;
  float changeInterval = 2;
  int currentTextureIndex = 0;
  /// Which of the two is in front once the change is done: 0 its own sprite, 1 the child.
  int Index = 0;

 private:
  Task Run();
  void Change();
  void PutInFront(bool childInFront);

  Ref<SpriteRenderer> objectRenderer, own, other;
};

/// A sign whose two plates slide up through its frame by turns.
class Subway_Title : public Component {
 public:
  COMPONENT(Subway_Title, Component, MoveItem1, MoveItem2, StartPos, MovePos, EndPos, changeInterval, Index)
  void Start() override;

  Ref<Node> MoveItem1, MoveItem2;
  /// Where a plate waits, where it is shown, and where it leaves to.
  Ref<Node> StartPos, MovePos, EndPos;
  float changeInterval = 2;
  int Index = 0;

 private:
  Task Run();
  void Change();
};

/// A clock whose hands show the device's time, or a time that is set.
class AnalogClock : public Component {
 public:
  COMPONENT(AnalogClock, Component, hourHand, minuteHand, secondHand, useSystemTime, testHour, testMinute, testSecond,
            clockwise)
  METHODS(SetTime, UseSystemTime)
  void Update() override;

  void SetTime(int hour, int minute, int second);
  void UseSystemTime() { useSystemTime = true; }

  /// The hands' angles in degrees, counter-clockwise from twelve.
  static float CalculateSecondAngle(int second) { return 6.0f * second; }
  static float CalculateMinuteAngle(int minute, int second) { return 6.0f * minute + 0.1f * second; }
  static float CalculateHourAngle(int hour, int minute, int second) {
    return 30.0f * (hour % 12) + 0.5f * minute + second / 120.0f;
  }

  Ref<Node> hourHand, minuteHand, secondHand;
  bool useSystemTime = true;
  int testHour = 12, testMinute = 0, testSecond = 0;
  bool clockwise = true;
};

/// A folding seat. It cannot be folded while someone sits on it, nor sat on while folded.
class ShlfChairClose : public Component {
 public:
  COMPONENT(ShlfChairClose, Component, chair)
  void Start() override;

  Ref<Chair> chair;

 private:
  void SetFoldable(bool can);

  Ref<OpenCloseShelf_Coll> _Coll;
};

}  // namespace tt
