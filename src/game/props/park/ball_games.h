#pragma once

#include "game/core/enums/sound_type_fwd.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A basketball: a toy that the hoop and its rack take, and nothing else does specially.
class BasketBall : public Toys {
 public:
  COMPONENT(BasketBall, Toys)
};

/// A basketball hoop. A ball let go over the ring is pulled to its middle, drops through the net with a swish and
/// bounces off onto the ground below.
class BasketballV2 : public Vessel {
 public:
  COMPONENT(BasketballV2, Vessel, swishSound)

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  SoundType swishSound{};

  /// Below the ring, where the net lets the ball go; and the height that the ball sounds at as it passes.
  static constexpr float kNetBottom = -1.12f, kSwishAt = 0.39f;
  /// A unit of fall takes a third of a second.
  static constexpr float kFallPerUnit = 1 / 3.f;
  static constexpr float kCentreSeconds = 0.1f;
  /// How far off the hoop's line a ball may land.
  static constexpr float kScatter = 0.2f;

 private:
  void Swish(Goods& ball);
  void LetGo(Goods& ball);
};

/// A rack for basketballs.
class BasketBallVessel : public Vessel {
 public:
  COMPONENT(BasketBallVessel, Vessel)

  bool CanInVessel(Goods& goods) override;
};

/// A toy that floats: it shows a ripple (`waterObj`, its child "water") where it lies in the pond, which it loses for
/// good once it has been carried.
class IWateredGoods {
 public:
  virtual ~IWateredGoods() = default;
  virtual Ref<Node> waterObj() const = 0;
  virtual void SetWaterObj(Ref<Node> water) = 0;
};

/// What the three floating toys share.
class FloatingToy : public Toys, public IWateredGoods {
 public:
  COMPONENT(FloatingToy, Toys)

  void InitAll() override;
  void OnTouchDrag() override;
  Ref<Node> waterObj() const override { return water; }
  void SetWaterObj(Ref<Node> ripple) override { water = std::move(ripple); }

 private:
  Ref<Node> water;
};

/// A swim ring, a kickboard and a bobbing float.
class SwimRing : public FloatingToy {
 public:
  COMPONENT(SwimRing, FloatingToy)
};
class FanBan : public FloatingToy {
 public:
  COMPONENT(FanBan, FloatingToy)
};
class DriftBobble : public FloatingToy {
 public:
  COMPONENT(DriftBobble, FloatingToy)
};

/// The water that a swim ring or a kickboard floats on. It places them as any vessel does.
class SwimRingVessel : public Vessel {
 public:
  COMPONENT(SwimRingVessel, Vessel)
};
class FanBanVessel : public Vessel {
 public:
  COMPONENT(FanBanVessel, Vessel)
};

}  // namespace tt
