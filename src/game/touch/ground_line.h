#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace tt {

class Goods;

inline constexpr std::string_view kGroundLineName = "GroundLine";

/// The height of the first collider straight below a point whose node has that name.
std::optional<float> LineHeightBelow(Vec2 worldPos, std::string_view nodeName);

/// Where goods end up when no vessel takes them. The place's own is `MyGlobal::groundLine()`.
class IGroundLine {
 public:
  virtual ~IGroundLine() = default;
  /// The parent of what has been dropped.
  virtual Node& GroundPar() = 0;
  virtual void SetGroundPar(Ref<Node> parent) = 0;
  /// From where it is.
  void DropDown(Goods& dropGoods);
  virtual void DropDown(Goods& dropGoods, Vec2 dropPos) = 0;
};

/// A line along the floor. What is let go above it falls onto it; what is let go in front of it stays there.
class MyGroundLine : public Component, public IGroundLine {
 public:
  COMPONENT(MyGroundLine, Component, groundPar)

  Node& GroundPar() override { return groundPar ? *groundPar : node(); }
  void SetGroundPar(Ref<Node> parent) override { groundPar = parent; }
  using IGroundLine::DropDown;
  void DropDown(Goods& dropGoods, Vec2 dropPos) override;

  /// The line's height under a point, or the point's own where there is none under it.
  static float PointFromGround(Vec2 worldPos);

 protected:
  /// Sets it down on the floor at `x`, `y` in the world, upright and as deep as it is high, so that the lower thing
  /// stands in front.
  void LandOnFloor(Goods& dropGoods, float x, float y);

 private:
  Ref<Node> groundPar;
};

}  // namespace tt
