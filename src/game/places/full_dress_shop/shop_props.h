#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;
class Template;

/// A bubble that carries a gown round the whale, growing and shrinking as it goes. A tap opens the character maker.
class CircumSphere : public Component {
 public:
  COMPONENT(CircumSphere, Component, currentIndex)

  /// Sets it off along the waypoints, wearing the gown if one is given.
  void Init(std::vector<Ref<Node>> waypoints, SpritePtr gown);
  /// One more waypoint passed: a new gown at the end of each round, and in front of or behind the whale.
  void ChangePoint();

  std::vector<Vec3> posList;
  int currentIndex = 0;
  std::vector<Ref<Node>> pos;
  /// Asked for the next gown at the end of each round.
  std::function<SpritePtr()> endEvent;

 private:
  void anima();
  void PutOn(SpritePtr gown);
  void WatchWaypoint();

  Tween grow;
};

/// Sends the bubbles off, one a second, and hands out the gowns in turn.
class CircumSphereManager : public Component {
 public:
  COMPONENT(CircumSphereManager, Component, instanceCount, pos, bubbleObj, cloths, clothIndex)

  void Start() override;
  /// The next gown, in a circle; none when there are no gowns.
  SpritePtr ChangeCloths();

  int instanceCount = 0;
  std::vector<Ref<Node>> pos;
  std::shared_ptr<Template> bubbleObj;
  std::vector<SpritePtr> cloths;
  int clothIndex = 0;

 private:
  Task SendBubbles();
};

/// A switch that slides a group of things between two arrangements, one column of each row at a time.
struct MoveObject {
  FIELDS(startLocalPos, endLocalPos, moveObj, activeObj)
  Vec3 startLocalPos{0};
  Vec3 endLocalPos{0};
  Ref<Node> moveObj;
  /// Shown only in the start arrangement; may be empty.
  Ref<Node> activeObj;
};

struct MoveObjects {
  FIELDS(moveObjects)
  std::vector<MoveObject> moveObjects;
};

class ClickMoveToPos : public MyCollButton {
 public:
  COMPONENT(ClickMoveToPos, MyCollButton, moveObjects, moveTime, isEnd)

  void OnLoaded() override;
  void Start() override;
  void MoveToTarget();

  std::vector<MoveObjects> moveObjects;
  float moveTime = 1;
  bool isEnd = false;

 private:
  Task PlayerAnimation();
  Task SetEndAndCollider(bool value);
};

/// A lamp whose light goes out and comes back at a tap.
class FD_ClickLight : public MyCollButton {
 public:
  COMPONENT(FD_ClickLight, MyCollButton, isOpen)

  void Start() override;

  bool isOpen = true;

 private:
  void Toggle();

  Ref<Skeleton> sa;
};

/// A fountain whose jet a tap turns off and on, at most once in half a second.
class FD_Penquan : public MyCollButton {
 public:
  COMPONENT(FD_Penquan, MyCollButton, isOpen)

  void Start() override;

  bool isOpen = true;
  bool canClickJet = true;
  std::function<void()> collEvent;

 private:
  void Toggle();

  Ref<Skeleton> sa;
};

/// Keeps the fountains' sound going only while one of them plays.
class FountainMasterControl : public Component {
 public:
  COMPONENT(FountainMasterControl, Component, penquans, runningSound)

  void Start() override;
  void JudgePlaySound();

  std::vector<Ref<FD_Penquan>> penquans;
  /// Heard, looping, while any jet runs.
  SoundType runningSound{};
  static constexpr int kNoSound = -11;
  int audioId = kNoSound;
};

/// A fish that crosses to its child "endPos", and starts again.
class FD_Fish : public Component {
 public:
  COMPONENT(FD_Fish, Component)

  void Start() override;
};

/// The water's surface, which swells and settles.
class FD_Water : public Component {
 public:
  COMPONENT(FD_Water, Component)

  void Start() override;

  float scaleX = 1;
};

/// A stand for earrings. An earring shows its card, "di", only while it lies loose, not while it hangs here.
class FD_FloorEarringVessel : public Vessel {
 public:
  COMPONENT(FD_FloorEarringVessel, Vessel)

  void InitAll() override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void OutVessel(Goods& goods) override;
  /// Once a place has loaded, hides the cards of the earrings that it put back on the stand.
  void DoneLoading();
};

}  // namespace tt
