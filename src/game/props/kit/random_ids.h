#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tt {

/// A prop that makes a goods at a tap, of a kind that another prop may change.
class ITapCreator {
 public:
  virtual ~ITapCreator() = default;
  /// Raised just before each goods is made.
  virtual Event<>& CreateSth() = 0;
  virtual void SetMadeId(int baseId) = 0;
};

/// Beside a tap creator: each goods that it makes is of a kind drawn afresh from `startBaseID` and the
/// `baseidMAX` - 1 ids after it.
class Kux_RandomDragBaseID : public Component {
 public:
  COMPONENT(Kux_RandomDragBaseID, Component, newBaseID, startBaseID, baseidMAX)
  void OnEnable() override;

  std::vector<int> newBaseID;
  int startBaseID = 0, baseidMAX = 0;

 private:
  void Draw();

  /// The component that is the creator, kept so as to know when it is gone.
  Ref<Component> creator;
  bool isHooked = false;
};

}  // namespace tt
