#pragma once

#include "engine/tween/tween.h"
#include "game/props/open_close.h"

namespace tt {

/// A cupboard's door that swings on its hinge at a tap. "Closed" and "Opened" are the door shut and swung out, each
/// pivoted on the hinge: the one folds in to the hinge as the other unfolds from it. Opening, the shut door stays
/// until it has folded away; shutting, it is there, folded, from the tap on, so that whatever comes and goes with it
/// (a lock on the shelves) does so at once. It keeps whether it is open, as any door does.
class SwingDoor : public OpenCloseShelf {
 public:
  COMPONENT(SwingDoor, OpenCloseShelf, swingSeconds)

  void ChangeState(bool open, bool isInit) override;
  void OnCollect() override;

  /// For the whole swing, both halves.
  float swingSeconds = 0.4f;

 private:
  void Rest();

  Sequence swing;
};

}  // namespace tt
