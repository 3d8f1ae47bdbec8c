#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace tt {

class Camera;
class ITouchItem;

/// Thrown when a name fits nothing, which for some checks is an answer.
class NoSuchTarget : public Error {
 public:
  using Error::Error;
};

/// Every object that a name fits, in tree order: the active ones, or if there are none, the inactive.
std::vector<Ref<Node>> MatchTargets(const Driver& driver, const std::string& name);
/// Throws unless the name fits exactly one.
Node& FindTarget(const Driver& driver, const std::string& name);

/// Where on an object a finger would go: the middle of its panel rectangle, its collider or its picture.
Vec2 TouchPointOf(Node& node);
/// The first that a new touch at that point of the screen would go to, as the touch frame chooses it.
Ref<ITouchItem> TakerAt(Vec2 screenPoint);
/// Where on the screen a finger would come down to take the object itself: its touch point, or, where something
/// else lies over that, the nearest point of its collider that it would take. None when it takes none.
std::optional<Vec2> TakingPointOf(Node& node);
/// Round all that the object and those below it show.
std::optional<Rect> ShownBounds(Node& node);
Camera& MainCamera();
/// The camera through which the object is seen.
Camera& CameraOf(Node& node);
/// Whether it swims across the screen, potters about its spot, floats round its path (the gown shop's bubbles), or
/// crosses the sky, and so passes under buttons, or behind somebody, as it goes, and out again.
bool WandersByItself(Node& node);
/// Whether it is on a panel or a camera of its own, which stay put on the screen when the view moves.
bool IsOnScreenLayer(Node& node);

/// A target as somewhere to touch: an object, perhaps with an offset, a point of the world, or a point of the screen.
class Spot {
 public:
  Spot(const Driver& driver, std::string word);

  /// Empty for a bare point.
  Ref<Node> Object() const { return object; }
  bool HasOffset() const { return offset != Vec2(0); }
  /// An object's spot moves with it, and stays where it was last seen once the object is gone.
  Vec2 InWorld() const;
  Vec2 OnScreen() const;
  /// Whether it stays put on the screen when the camera moves.
  bool IsPinned() const;

 private:
  Ref<Node> object;
  Vec2 offset{0};
  mutable Vec2 point{0};
  bool isScreenPoint = false;
};

}  // namespace tt
