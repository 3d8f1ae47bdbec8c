#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Chair;
class Goods;
class Vessel;

/// The slide: whatever comes to rest at its top slides down to `endPos`, untouchable on the way, and drops from there
/// onto what lies below.
class Preschool_HuaTi : public Component {
 public:
  COMPONENT(Preschool_HuaTi, Component, vessel, endPos)

  void Start() override;

  /// The top of the slide; its own node's vessel when unset.
  Ref<Vessel> vessel;
  Tween MoveT;
  /// The bottom.
  Ref<Node> endPos;

 private:
  void SlideDown(Goods& goods);
  void Land(Ref<Goods> goods);
};

/// The seesaw. One rider tips the board down on her side; two set it rocking between where it was and the other end.
class Preschool_QiaoQiaoBan : public Component {
 public:
  COMPONENT(Preschool_QiaoQiaoBan, Component, LeftV, RightV, leftEnter, RightEnter, RotItem, entRot)

  /// Where the board rests with only the right seat taken, in degrees from its left end down.
  static constexpr float kTopAngle = 24;

  void Start() override;
  /// The board's angle: 0 with the left end down, `kTopAngle` with the right end down.
  float Angle() const;

  Tween RotT;
  Ref<Chair> LeftV, RightV;
  bool leftEnter = false, RightEnter = false;
  Ref<Node> RotItem;
  /// Kept for templates that give it; the board always turns through `kTopAngle`.
  float entRot = kTopAngle;

 private:
  void SeatChanged(bool& flag, bool taken);
  void RotMove();
  Tween TurnTo(float angle, float seconds);
  void SetAngle(float angle);
};

/// The wobbling rope bridge: someone stepping on it sets its three parts swinging, and taps stop and restart them.
class Preschool_yy : public MyCollButton {
 public:
  COMPONENT(Preschool_yy, MyCollButton, MoveItem1, MoveItem2, MoveItem3, chair, iscanMove, canLeft)

  void Start() override;
  void Move();
  void EndMove();

  Tween Move1, Move2, Move3;
  Ref<Node> MoveItem1, MoveItem2, MoveItem3;
  /// Where she stands on the bridge: the first vessel below it when unset.
  Ref<Vessel> chair;
  bool iscanMove = false;
  /// The side of the next swing.
  bool canLeft = false;

 private:
  void Tapped();
  void Swing(Tween& tween, Node& part, float angle);
};

/// A balloon that pops at a tap, once a visit: its child 0 holds the pieces, each of whose first child falls and fades,
/// and its child 1 is the whole balloon.
class Preschool_QQClick : public MyCollButton {
 public:
  COMPONENT(Preschool_QQClick, MyCollButton, soundTypes, NoClick, POS)

  void Start() override;
  void Pop();

  std::vector<SoundType> soundTypes{SoundType::Preschool_qq1, SoundType::Preschool_qq2, SoundType::Preschool_qq3};
  bool NoClick = false;
  Ref<Node> effectObj, SrObj;
  /// Where the pieces fall to, in their own parent's space.
  Vec3 POS{0, -1, 0};
};

}  // namespace tt
