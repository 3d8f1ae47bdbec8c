#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/goods/food.h"
#include "game/vessels/vessel.h"

namespace tt {

class SpriteRenderer;

/// A ball that the rail can roll: the tank's algae balls, and the ice-cream machine's balls.
class IRailRoller {
 public:
  virtual ~IRailRoller() = default;
  /// False for one that may not go on the rail now, such as an ice-cream ball that holds something.
  virtual bool CanRollOnRail() const { return true; }
  /// It has come onto the rail, or left it.
  virtual void OnRail(bool /*onRail*/) {}
  /// Rolls towards that world point, and then on along `posS`.
  virtual void StartMove(Vec3 point) = 0;

  /// The world points that it rolls through, the rail's end last.
  std::vector<Vec3> posS;
};

/// The track, of the two, that a ball dropped at that x rolls down: the right one only when it lands right of the
/// border.
bool RailUsesRightTrack(float dropX, float borderX);
/// The points of a track, in rolling order, that lie strictly below the drop, and then the end.
std::vector<Vec3> RailRoute(const std::vector<Vec3>& track, Vec3 end, Vec3 drop);
/// Seconds to roll from one point to another: even speed, over x and y alone.
float RailRollSeconds(Vec3 from, Vec3 to);

/// An algae ball from the fish tank. It hops out, falls onto what is below it, and on the rail rolls, spinning, to the
/// end, where it is gone. Picked up, it is any food.
class Kux_HaiZaoQ : public Food, public IRailRoller {
 public:
  COMPONENT(Kux_HaiZaoQ, Food, sprites, spriteRenderer, pathArr, speed)

  void InitAll() override;
  void Init_DoneData() override;
  void StartMove(Vec3 point) override;
  /// The hop out of the tank.
  void PlayAni();
  /// On to the next point of the route, or gone at its end.
  void PlayMove();

  std::vector<SpritePtr> sprites;
  Ref<SpriteRenderer> spriteRenderer;
  /// The hop, in the tank spout's space, where it appears at the origin.
  std::vector<Vec3> pathArr{{-3.68f, 1.36f, 0}, {-5.36f, -2.81f, 0}};
  /// Degrees a second that it spins while it rolls.
  int speed = 180;
  int posIndex = 0;

 private:
  void RollTo(Vec3 point, float spin);
  void StopRolling();

  Tween MoveT, RotT;
};

/// The ball rail: two tracks of points that run down to one end. A ball let go over it rolls down the track on its
/// side from the first point below it. The first child marks the border between the tracks.
class Kux_guidao : public Vessel {
 public:
  COMPONENT(Kux_guidao, Vessel, leftPosS, RightPosS, endPosItem)

  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  std::vector<Vec3> MovePosS(Vec3 dropPoint) const;

  std::vector<Ref<Node>> leftPosS, RightPosS;
  Ref<Node> endPosItem;

 private:
  void Roll(Goods& goods);
  void OnAdded(Goods& goods);
  void OnRemoved(Goods& goods);
};

}  // namespace tt
