/*
 * Builds the timelines behind the ready-made tweens. Those for a node go through Make, which ties
 * a getter and a setter to one of the node's vectors; the helper then sets what is special to its
 * kind, such as axes or a course, and hands the timeline to Launch. A course is given the start
 * value with each call, since it is not yet known while the tween is built. Tweens of other values
 * go through OfVector, and a delayed callback is such a tween with an empty setter.
 */
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/timeline.h"

namespace tt::Tweens {

// Each leg adds its first point and 11 between, and leaves its last to the next leg, so three
// points give 2 * 12 + 1 = 25. Fewer than two come back unchanged.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  if (points.size() < 2) return points;
  constexpr int kPiecesPerLeg = 12;
  std::vector<Vec3> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 a = points[i == 0 ? 0 : i - 1], b = points[i], c = points[i + 1];
    // The first and last legs lack a neighbour on one side, and the end point itself stands in for
    // it.
    const Vec3 d = points[std::min(i + 2, points.size() - 1)];
    for (int piece = 0; piece < kPiecesPerLeg; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerLeg;
      // At t = 0 this is b and at t = 1 it is c, so the curve runs through every point given.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

namespace {

/// One of a node's vectors.
struct Property {
  Vec3 (*get)(const Node&);
  void (Node::*set)(const Vec3&);
};

constexpr Property kPosition{[](const Node& n) { return n.Position(); }, &Node::SetPosition};
constexpr Property kLocalPosition{[](const Node& n) { return n.LocalPosition(); }, &Node::SetLocalPosition};
constexpr Property kAngles{[](const Node& n) { return n.Angles(); }, &Node::SetAngles};
constexpr Property kLocalAngles{[](const Node& n) { return n.LocalAngles(); }, &Node::SetLocalAngles};
// A node's own scale, also for the tweens without Local in their names.
constexpr Property kScale{[](const Node& n) { return n.LocalScale(); }, &Node::SetLocalScale};

enum Axis { kX, kY, kZ };

// Returns the timeline before its launch, so that callers can still set its fields.
std::unique_ptr<ValueTimeline> Make(Node& node, const Property& property, Vec3 to, float seconds) {
  // The property is held by reference for as long as the timeline lives, so pass only the
  // constants above, never a temporary.
  const auto get = [&node, &property] { return Vec4(property.get(node), 0); };
  const auto set = [&node, &property](Vec4 value) { (node.*property.set)(value); };
  return std::make_unique<ValueTimeline>(node, get, set, Vec4(to, 0), seconds);
}

Tween Whole(Node& node, const Property& property, Vec3 to, float seconds) {
  return Timeline::Launch(Make(node, property, to, seconds));
}

Tween OneAxis(Node& node, const Property& property, Axis axis, float to, float seconds) {
  // All three numbers get the goal and the axes pick one: MoveY to 2 has the end (2, 2, 2) and the
  // axes (0, 1, 0).
  auto timeline = Make(node, property, Vec3(to), seconds);
  timeline->axes = Vec4(0);
  timeline->axes[axis] = 1;
  return Timeline::Launch(std::move(timeline));
}

Tween Rotation(Node& node, const Property& property, Vec3 to, float seconds, Turn turn) {
  auto timeline = Make(node, property, to, seconds);
  timeline->shortestTurn = turn == Turn::Shortest;
  return Timeline::Launch(std::move(timeline));
}

Tween Hops(Node& node, const Property& property, Vec3 to, float height, int hops, float seconds) {
  auto timeline = Make(node, property, to, seconds);
  timeline->course = [=](const Vec4& start, const Vec4& end, float progress) {
    const float t = Repeat(progress * static_cast<float>(std::max(hops, 1)), 1);
    // The added height is 0 at both ends of a hop and full in its middle: with two hops, progress
    // 0.25 gives t = 0.5 and 4 * 0.5 * 0.5 = 1.
    return LerpUnclamped(start, end, progress) + Vec4(0, height * 4 * t * (1 - t), 0, 0);
  };
  return Timeline::Launch(std::move(timeline)).SetEase(Ease::Linear);
}

/// A way through some points, measured once its start is known.
class Route {
 public:
  Route(std::vector<Vec3> points, PathShape shape) : points(std::move(points)), shape(shape) {}

  float Length(Vec3 start) {
    // Only the first start counts. Once measured, the route keeps its points, whatever start is
    // passed later.
    if (distances.empty()) Measure(start);
    return distances.back();
  }

  Vec3 At(Vec3 start, float progress) {
    // Clamped, so an ease that overshoots waits at the end of the way instead of leaving it.
    const float distance = Clamp01(progress) * Length(start);
    // Searching from the second entry keeps next - 1 valid. With distances 0, 3, 7 and progress
    // 0.5, the distance 3.5 finds entry 2 and lies an eighth of the way from 3 to 7.
    const auto next = std::lower_bound(distances.begin() + 1, distances.end(), distance) - distances.begin();
    return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
  }

 private:
  void Measure(Vec3 start) {
    // The start goes in before smoothing, so that the curve bends through it as well. At least one
    // other point must be there, or At has no leg to search.
    points.insert(points.begin(), start);
    if (shape == PathShape::Smooth) points = Smoothed(points);
    distances.push_back(0);
    for (size_t i = 1; i < points.size(); ++i) {
      distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
  }

  std::vector<Vec3> points;
  std::vector<float> distances;
  PathShape shape;
};

Tween Along(Node& node, const Property& property, std::vector<Vec3> points, float seconds, PathShape shape) {
  // Without points the way leads to where the node already is; back() below needs one.
  if (points.empty()) points.push_back(property.get(node));
  auto timeline = Make(node, property, points.back(), seconds);
  // Moved only after Make has read the last point. The course and its length share one route, so
  // it is measured once.
  const auto route = std::make_shared<Route>(std::move(points), shape);
  timeline->course = [route](const Vec4& start, const Vec4&, float t) { return Vec4(route->At(start, t), 0); };
  timeline->courseLength = [route](const Vec4& start) { return route->Length(start); };
  return Timeline::Launch(std::move(timeline));
}

/// Swings through `direction(n)` for n = 0, 1, ..., less far each time.
template <class F>
Tween Swings(Node& node, const Property& property, float seconds, int vibrato, F direction) {
  // At least two, so that even a very short tween swings out and back. Ten a second for 0.5
  // seconds gives 5.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Vec3> offsets(count + 1);
  // The first and last offsets stay zero. With a count of 5 the four between have the strengths 1,
  // 0.8, 0.6 and 0.4.
  for (int i = 1; i < count; ++i) offsets[i] = direction(i - 1) * (1 - static_cast<float>(i - 1) / count);
  auto timeline = Make(node, property, Vec3(0), seconds);
  timeline->relative = timeline->returnsToStart = true;
  timeline->course = [=](const Vec4& start, const Vec4&, float progress) {
    const float position = Clamp01(progress) * count;
    // At progress 1 the position equals the count; without the limit the next offset would be read
    // past the end.
    const int swing = std::min(static_cast<int>(position), count - 1);
    return start + Vec4(Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::InOutSine, position - swing)), 0);
  };
  // Every swing is eased by itself, so the whole runs evenly.
  return Timeline::Launch(std::move(timeline)).SetEase(Ease::Linear);
}

Tween Punch(Node& node, const Property& property, Vec3 punch, float seconds, int vibrato) {
  // Capturing by reference is enough, as Swings asks for all directions before it returns.
  return Swings(node, property, seconds, vibrato, [&](int n) { return n % 2 == 0 ? punch : -punch; });
}

Tween Shake(Node& node, const Property& property, Vec3 strength, float seconds, int vibrato) {
  return Swings(node, property, seconds, vibrato, [&](int n) {
    // Drawn while the tween is built, so each loop or restart repeats the same shake. With abs, x
    // changes sides at every swing, while y goes either way at random.
    const Vec2 sideways = Normalized(Random::InsideUnitCircle());
    return strength * Vec3(std::abs(sideways.x), sideways.y, 1) * (n % 2 == 0 ? 1.f : -1.f);
  });
}

}  // namespace

Tween Move(Node& node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return OneAxis(node, kPosition, kX, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return OneAxis(node, kPosition, kY, to, seconds); }
Tween MoveZ(Node& node, float to, float seconds) { return OneAxis(node, kPosition, kZ, to, seconds); }
Tween LocalMove(Node& node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }
Tween LocalMoveX(Node& node, float to, float seconds) { return OneAxis(node, kLocalPosition, kX, to, seconds); }
Tween LocalMoveY(Node& node, float to, float seconds) { return OneAxis(node, kLocalPosition, kY, to, seconds); }
Tween LocalMoveZ(Node& node, float to, float seconds) { return OneAxis(node, kLocalPosition, kZ, to, seconds); }
Tween Rotate(Node& node, Vec3 to, float seconds, Turn turn) { return Rotation(node, kAngles, to, seconds, turn); }
Tween LocalRotate(Node& node, Vec3 to, float seconds, Turn turn) {
  return Rotation(node, kLocalAngles, to, seconds, turn);
}
Tween Scale(Node& node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween ScaleX(Node& node, float to, float seconds) { return OneAxis(node, kScale, kX, to, seconds); }
Tween ScaleY(Node& node, float to, float seconds) { return OneAxis(node, kScale, kY, to, seconds); }

Tween Jump(Node& node, Vec3 to, float height, int hops, float seconds) {
  return Hops(node, kPosition, to, height, hops, seconds);
}
Tween LocalJump(Node& node, Vec3 to, float height, int hops, float seconds) {
  return Hops(node, kLocalPosition, to, height, hops, seconds);
}
Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Along(node, kPosition, std::move(points), seconds, shape);
}
Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Along(node, kLocalPosition, std::move(points), seconds, shape);
}

Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato) {
  return Punch(node, kLocalPosition, punch, seconds, vibrato);
}
Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato) {
  return Punch(node, kLocalAngles, punch, seconds, vibrato);
}
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato) {
  return Punch(node, kScale, punch, seconds, vibrato);
}
Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato) {
  return Shake(node, kLocalPosition, strength, seconds, vibrato);
}
Tween ShakeRotation(Node& node, Vec3 strength, float seconds, int vibrato) {
  return Shake(node, kLocalAngles, strength, seconds, vibrato);
}
Tween ShakeScale(Node& node, Vec3 strength, float seconds, int vibrato) {
  return Shake(node, kScale, strength, seconds, vibrato);
}

Tween OfVector(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
  return Timeline::Launch(std::make_unique<ValueTimeline>(target, std::move(get), std::move(set), to, seconds));
}

Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  // The number travels in x, and the other three are 0 at both ends.
  return OfVector(
      target, [get] { return Vec4(get(), 0, 0, 0); }, [set](Vec4 v) { set(v.x); }, {to, 0, 0, 0}, seconds);
}

Tween Between(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  // The getter always answers `from`, so the target gives no value here and only decides how long
  // the tween lives.
  return To(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Between(const Object& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
  return OfVector(
      target, [from] { return Vec4(from, 0); }, [set](Vec4 v) { set(v); }, Vec4(to, 0), seconds);
}

Tween After(const Object& owner, float seconds, Action callback) {
  // Only the completion matters. As the owner is also the target, Tweens::Kill on it drops the
  // waiting callback too.
  return Between(owner, 0, 1, seconds, [](float) {}).OnComplete(&owner, std::move(callback));
}

}  // namespace tt::Tweens
