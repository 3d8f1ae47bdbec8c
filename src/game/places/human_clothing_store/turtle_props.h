#pragma once

// The clothing store's playthings: the turtle machine by the door, which puts out a bag at each tap, the bags that open
// into toy turtles, the painted turtle whose eyes follow a finger, the twinkling stars over the shop window and the
// flower on the counter that gives a present.

#include <vector>

#include "engine/tween/tween.h"
#include "game/props/inter_toy.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// The puff of smoke that a bag and the flower open with.
inline constexpr int kStoreSmokeEffect = 2008;

/// Each tap puts out one more turtle bag at `pos1`; the machine keeps no count.
class TurtleVendingMachine : public MyCollButton {
 public:
  COMPONENT(TurtleVendingMachine, MyCollButton, turtleBagObjId, pos1)

  static constexpr float kGrowSeconds = 0.4f;

  void Start() override;
  /// The bag that it has just put out.
  Ref<Node> PutOutBag();

  int turtleBagObjId = 0;
  Ref<Node> pos1;
};

/// A tap opens the bag into one of the first six turtles of `ints`, picked at random, and the bag goes.
class TurtleToyBag : public InterToy {
 public:
  COMPONENT(TurtleToyBag, InterToy, ints)

  /// How many of the list's turtles a bag is drawn from.
  static constexpr int kDrawnFrom = 6;

  void Start() override;
  /// The turtle that came out, or nothing from a bag that has no turtles listed.
  Ref<Goods> Open();

  std::vector<int> ints;
};

/// A toy turtle out of a bag. Its colour is the look of its template; nothing reads it.
class TurtleToy : public InterToy {
 public:
  COMPONENT(TurtleToy, InterToy, turtleColor)

  int turtleColor = 0;
};

/// While a finger is on the screen, `eyes` looks at it.
class TurtleEyesController : public Component {
 public:
  COMPONENT(TurtleEyesController, Component, eyes, reach)

  void Start() override;
  void Update() override;

  Ref<Node> eyes;
  /// How far the eyes may leave where they rest, towards the finger; 0 lets them go all the way to it. A painted
  /// turtle's pupils keep inside its eyes, so the store gives a reach.
  float reach = 0;

 private:
  /// Where the eyes rest, in their parent's frame.
  Vec3 rest{0};
};

/// Over the shop window the big stars and the small ones twinkle in turn, for ever.
class AllStar : public Component {
 public:
  COMPONENT(AllStar, Component)

  /// The name of the children that light up while the others fade.
  static constexpr std::string_view kBigStar = "大星星";
  static constexpr float kTwinkleSeconds = 2;

  void Start() override;
};

/// A tap gives a present, out of a puff of smoke, which falls to the floor.
class ClickFlower : public MyCollButton {
 public:
  COMPONENT(ClickFlower, MyCollButton)

  /// The present that the flower gives.
  static constexpr int kPresentId = 29453;

  void Start() override;
  Ref<Goods> GivePresent();
};

}  // namespace tt
