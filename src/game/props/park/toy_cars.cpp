/*
 * Moves toy cars between road stops in straight lines, a step each frame. A car takes a stop from
 * a shuffled list shared by the cars of the map and is placed there; ChangeTarget then draws a
 * road out, and again at each arrival. The list is static, so the first car to start fills it for
 * the others.
 */
#include "game/props/park/toy_cars.h"

#include <cmath>
#include <numeric>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace tt {

DEFINE_TYPE(CarStopDot);
DEFINE_TYPE(AutoCar);

namespace {

/// Lower cars are drawn in front.
Vec3 OnTheRoad(Vec3 at) { return {at.x, at.y, at.y}; }

}  // namespace

void AutoCar::Init(const Node& car) {
  if (inited) return;
  inited = true;
  // These statics outlive a map, so the stops of the last one go first.
  carStops.clear();
  const Ref<Node> parent = car.Parent();
  const Ref<Node> path = parent ? parent->Find("path") : nullptr;
  if (path) carStops = path->GetAllBelow<CarStopDot>();
  ids.resize(carStops.size());
  std::iota(ids.begin(), ids.end(), 0);
  Random::Shuffle(ids);
}

void AutoCar::Start() {
  up = node().Find("up");
  down = node().Find("down");
  right = node().Find("right");
  Init(node());
  // More cars than stops: this one stays where the map put it.
  if (ids.empty()) return;
  current = carStops.at(ids.front());
  ids.erase(ids.begin());
  if (!current) return;
  // The stop's local position becomes the car's own, so the stops and the car must be laid out in
  // the same local space.
  PlaceAt(current->node().LocalPosition());
  ChangeTarget();
}

void AutoCar::ChangeTarget() {
  // A stop that no road leaves is the end of the drive.
  if (!current || current->stopInfos().empty()) {
    times = 0;
    return;
  }
  const CarStopInfo& road = Random::Pick(current->stopInfos());
  if (!road.dot) {
    times = 0;
    return;
  }
  targetPos = OnTheRoad(road.dot->node().LocalPosition());
  initPos = node().LocalPosition();
  time = 0;
  const float length = std::hypot(targetPos.x - initPos.x, targetPos.y - initPos.y);
  // The speed lies between 1 and 3 units a second: a road of 6 units takes from 2 to 6 seconds.
  times = length / (SPEED + Random::Range(-kSpeedSpread, kSpeedSpread));
  ShowHeading(road.direction);
  // From now on `current` is the stop ahead, so that on arrival its roads are the ones drawn from.
  current = road.dot;
}

void AutoCar::ShowHeading(CarMoveDirection direction) {
  if (up) up->SetActive(direction == CarMoveDirection::UP);
  if (down) down->SetActive(direction == CarMoveDirection::DOWN);
  const bool sideways = direction == CarMoveDirection::RIGHT || direction == CarMoveDirection::LEFT;
  if (!right) return;
  right->SetActive(sideways);
  if (sideways) right->SetLocalScale({direction == CarMoveDirection::LEFT ? -1.f : 1.f, 1, 1});
}

void AutoCar::Update() {
  if (!current || times <= 0) return;
  time += Time::Delta();
  if (time >= times) {
    PlaceAt(targetPos);
    ChangeTarget();
    return;
  }
  const float share = std::clamp(time / times, 0.f, 1.f);
  PlaceAt(initPos + (targetPos - initPos) * share);
}

void AutoCar::PlaceAt(Vec3 local) { node().SetLocalPosition(OnTheRoad(local)); }

// The next map deals the stops out afresh.
void AutoCar::OnDestroy() { inited = false; }

}  // namespace tt
