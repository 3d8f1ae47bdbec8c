#pragma once

#include "engine/scene/component.h"

namespace tt {

class Chair;
class Goods;
class OpenCloseShelf;

/// A toilet whose lid stays as it is while somebody sits on it: a tap lifts or lowers it only when the seat is free.
class Furn_matong : public Component {
 public:
  COMPONENT(Furn_matong, Component)
  void Start() override;

  Ref<Chair> chair;
  /// The lid.
  Ref<OpenCloseShelf> closeShelf;

 private:
  void OnChildAdd(Goods& goods);
  void OnChildRemove(Goods& goods);
};

}  // namespace tt
