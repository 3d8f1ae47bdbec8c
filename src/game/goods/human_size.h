#pragma once

namespace tt {

/// Somebody of a person's size and shape, who fits a bed or a saddle.
class IHumanSize {
 public:
  virtual ~IHumanSize() = default;
  /// A plain bed has taken them, or is letting them go.
  virtual void SetAsleep(bool /*isAsleep*/) {}
};

/// A vessel of a toy world, in which a town character is half its size.
class IMiniPlayVessel {
 public:
  virtual ~IMiniPlayVessel() = default;
};

}  // namespace tt
