#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class MyCollButton;
class OpenCloseShelf_Coll;
class ParticleSystem;

/// A washing machine: its button shuts the door and it washes for three seconds, bubbling, with the door locked and the
/// button deaf; then the door opens by itself. It comes into every visit idle, with its door open.
class Furn_xyj : public Component {
 public:
  COMPONENT(Furn_xyj, Component, part, collButton, closeShelf)
  METHODS(PlayEff, StopEff)

  void Start() override;

  /// Only the bubbles.
  void PlayEff();
  void StopEff();
  bool IsWashing() const { return bool(washing); }

  Ref<ParticleSystem> part;
  Ref<MyCollButton> collButton;
  /// The door.
  Ref<OpenCloseShelf_Coll> closeShelf;

 private:
  void OnClick();
  void Reset();

  Routine washing;
};

}  // namespace tt
