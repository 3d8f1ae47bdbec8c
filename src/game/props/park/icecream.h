#pragma once

#include "engine/tasks/task.h"
#include "game/goods/stack_food.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A scoop of ice cream from the stand's tubs. It goes on a cone as any scoop does.
class IcecreamBall : public StackFood_FoodItem {
 public:
  COMPONENT(IcecreamBall, StackFood_FoodItem)
};

/// A tub of ice cream. A finger pressed on it digs out a ball, which follows the finger at once.
class IcecreamBallFactory : public MyCollButton {
 public:
  COMPONENT(IcecreamBallFactory, MyCollButton, ballBaseId)

  void InitAll() override;

  int ballBaseId = 0;

 private:
  void OnTouched();

  Ref<Goods> dragged;
};

/// A place on the counter for one ball.
class IcecreamBallVessel : public Vessel {
 public:
  COMPONENT(IcecreamBallVessel, Vessel)

  IcecreamBallVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
};

/// The holder of a cone, which nothing can be put into. A cone taken out is followed by another a second later.
class IcecreamBracket : public Vessel {
 public:
  COMPONENT(IcecreamBracket, Vessel, id)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override { return false; }

  /// Our cone.
  int id = 681;
  static constexpr Vec3 kConeAt{0, 0.107f, 0};
  static constexpr float kRefillSeconds = 1;

 private:
  Task DelayCreate(float seconds);
};

/// Takes ice-cream balls, and nothing else.
class IcecreamVessel : public Vessel {
 public:
  COMPONENT(IcecreamVessel, Vessel)

  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
