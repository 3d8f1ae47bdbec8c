#pragma once

#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/node.h"

namespace tt {

ENUM(CarMoveDirection, UP, DOWN, RIGHT, LEFT);

class CarStopDot;

/// A road out of a stop: where it leads, and which picture a car shows on the way.
struct CarStopInfo {
  FIELDS(dot, direction)
  Ref<CarStopDot> dot;
  CarMoveDirection direction{};
};

/// A stop on the map's roads, with the roads that leave it.
class CarStopDot : public Component {
 public:
  COMPONENT(CarStopDot, Component, dstInfos)

  const std::vector<CarStopInfo>& stopInfos() const { return dstInfos; }

  std::vector<CarStopInfo> dstInfos;
};

/// A toy car that drives by itself from stop to stop along the roads of the "path" beside it, showing its `up`,
/// `down` or `right` picture (mirrored for left) on the way. Every car starts at a stop of its own; one that finds
/// none free stays where it stands.
class AutoCar : public Component {
 public:
  COMPONENT(AutoCar, Component)

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Finds the stops, once for all the cars of a map, and deals them out in a random order.
  static void Init(const Node& car);
  /// Draws the next road out of the stop that it has reached.
  void ChangeTarget();

  /// Units a second; each leg varies it by up to one either way.
  static constexpr float SPEED = 2.0f, kSpeedSpread = 1.0f;

 private:
  void ShowHeading(CarMoveDirection direction);
  void PlaceAt(Vec3 local);

  static inline bool inited = false;
  static inline std::vector<Ref<CarStopDot>> carStops;
  /// The stops not yet taken, as indexes of `carStops`.
  static inline std::vector<int> ids;

  Ref<CarStopDot> current;
  Vec3 targetPos{0}, initPos{0};
  Ref<Node> up, down, right;
  float time = 0, times = 0;
};

}  // namespace tt
