#pragma once

// The lifeboat on the deck, with two seats: it rocks while anybody sits in it. See docs/monster_restaurant_games.md.

#include "game/touch/my_coll_button.h"

namespace tt {

class Goods;
class Skeleton;
class Vessel;

/// Lively while a character or a baby sits on either seat; empty, a tap gives it one rock.
class Qob_JiuShengTingTool : public MyCollButton {
 public:
  COMPONENT(Qob_JiuShengTingTool, MyCollButton, ShelfVessel, ChairVessel, theSpine, isOpen)
  void Start() override;

  /// Looks through the seats, and rocks or rests by whether anybody sits there.
  void CheckFun();

  Ref<Vessel> ShelfVessel, ChairVessel;
  Ref<Skeleton> theSpine;
  bool isOpen = false;

 private:
  void Tapped();
  void Seated(Goods& goods);
  void Left(Goods& goods);
  void Rock();
};

}  // namespace tt
