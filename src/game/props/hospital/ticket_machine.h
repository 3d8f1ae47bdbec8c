#pragma once

#include <array>
#include <vector>

#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// A queue ticket. Whichever way it goes for good (the bin, or the place it lies in closing behind her), it gives its
/// ticket back to the machines' budget, once.
class XiaoPiaoToy : public Toys {
 public:
  COMPONENT(XiaoPiaoToy, Toys)
  XiaoPiaoToy() { canRebuild = false; }
  void InTrash() override;
  void OnCollect() override;
  void OnDele() override;

  /// The machine has taken it from the budget.
  void MarkPrinted() { isCounted = true; }
  /// Gives its ticket back, unless it has already.
  void GiveBack();

 private:
  bool isCounted = false;
};

/// The queue-ticket machine: a tap prints a ticket of the kind its screen shows, which drops from the slot, slides
/// aside and falls to the floor. A small button beside the screen slides in the next kind. All tickets in the game
/// come out of one budget.
class XiaoPiaoJi : public MyCollButton {
 public:
  COMPONENT(XiaoPiaoJi, MyCollButton, xpIDs, xiaoPiaoPos, pingArr, showIndex, pingBtn)
  METHODS(Print, NextScreen)

  void Start() override;

  void Print();
  void NextScreen();
  /// What is left of the budget.
  static int& Budget();

  /// The ticket kinds, in the order of the screens.
  std::vector<int> xpIDs{18526, 18533, 18518, 18508, 18542, 18525};
  /// The slot.
  Ref<Node> xiaoPiaoPos;
  /// One screen for each kind, at most as many as there are kinds.
  std::vector<Ref<Node>> pingArr;
  int showIndex = 0;
  Ref<MyCollButton> pingBtn;

 private:
  void DropOut(XiaoPiaoToy& ticket);
};

}  // namespace tt
