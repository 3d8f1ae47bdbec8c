#pragma once

namespace tt {

/// Somebody of a person's size and shape, who fits a bed or a saddle.
class IHumanSize {
 public:
  virtual ~IHumanSize() = default;
  /// A plain bed has taken them, or is letting them go.
  virtual void SetAsleep(bool /*isAsleep*/) {}
};

/// Marks a vessel as a bed, in which the motion panel offers no faces and no talk.
class IBedVessel {
 public:
  virtual ~IBedVessel() = default;
};

}  // namespace tt
