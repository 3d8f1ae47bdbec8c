#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class Args;
class Goods;
class Vessel;

/// Rocks the seat that it stands beside, and the seat's rider with it, for as long as anybody rides: a tilt to one
/// side, then to and fro without end. It stands still while the piece that carries it is held, and while she
/// decorates.
class Furn_MuMa : public Component {
 public:
  COMPONENT(Furn_MuMa, Component)

  void Start() override;

  bool IsRocking() const { return RotTween.IsAlive(); }

  Ref<Vessel> vessel;

 private:
  void OnChildAdd(Goods& rider);
  void OnChlidRemove(Goods& rider);
  void OnTouchDown();
  void OnTouchUp();
  void OnOpenCloseFurnitureBanshi(const Args& args);
  void StartRocking();
  void StopRocking();
  bool HasRider() const;

  Ref<Goods> furniture;
  Tween RotTween;
};

}  // namespace tt
