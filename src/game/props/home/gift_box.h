#pragma once

#include "engine/tween/tween.h"
#include "game/props/open_close.h"

namespace tt {

/// A gift box that opens with a tap: its ribbon swings away and the gift inside is shown in a glow. Its open state is
/// the box's own record; this keeps nothing.
class Furn_GiftBoxs : public Component {
 public:
  COMPONENT(Furn_GiftBoxs, Component, MoveItem)

  void Start() override;

  /// The part that swings away as the box opens: the descendant "MoveItem" unless set.
  Ref<Node> MoveItem;

 private:
  void PlayAni(bool opened);
  void Idle();
  Task WaitInit();

  Ref<OpenCloseShelf_Coll> giftBox;
  Ref<Node> coinShowSpecial;
  /// The closed box's gentle bob.
  Tween ani1;
};

}  // namespace tt
