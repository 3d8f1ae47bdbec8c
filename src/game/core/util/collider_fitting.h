#pragma once

#include "engine/scene/node.h"

namespace tt {

/// A developer's aid that stands a piece of furniture on its origin and fits its colliders to its picture.
class A3 : public Component {
 public:
  COMPONENT(A3, Component, isCreateParent, isyizi, isResetObj)
  METHODS(ResetBoxCollider)

  /// Does the fitting and removes this component.
  void ResetBoxCollider();

  bool isCreateParent = true;  ///< the node is already the piece, with the picture below it
  bool isyizi = true;          ///< it is a chair
  bool isResetObj = false;

 private:
  void FitInPlace();
  void WrapInNewParent();
};

/// Fits each child that has an A3.
class A3Manager : public Component {
 public:
  COMPONENT(A3Manager, Component)
  METHODS(Run)

  void Run();
};

}  // namespace tt
