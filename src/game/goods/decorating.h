#pragma once

// What goods need to know of furnished rooms.

#include "engine/scene/node.h"

namespace tt {

/// Marks the root of a place that the player furnishes.
class IFurnishedRoom {
 public:
  virtual ~IFurnishedRoom() = default;
};

/// A piece of furniture, to the props that it carries.
class IFurniture {
 public:
  virtual ~IFurniture() = default;
  /// The player has deleted it.
  Event<> onDelFurniture;
};

/// The decorating mode and its delete tool. Whoever runs them sets `MyGlobal::decorator`.
class IDecorator {
 public:
  virtual ~IDecorator() = default;
  virtual bool IsEditingFurniture() const = 0;
  /// A node of the decoration board, in the board's pixels.
  virtual Node& DelTool() = 0;
  virtual void ShowDelTool(float duration) = 0;
  virtual void HideDelTool(float duration) = 0;
};

}  // namespace tt
