#pragma once

#include <string>
#include <vector>

#include "game/props/open_close.h"

namespace tt {

/// A door that is built already open or shut, and swings only at a tap. Its skeleton has "moren" (shut), "kai",
/// "moren2" (open) and "guan"; it has one button of its own, and no "Opened" or "Closed".
class DoorAnim : public OpenCloseShelf_Coll {
 public:
  NESTED_ENUM(State, DoorClosed = 0, DoorOpening = 1, DoorClosing = 2, DoorOpened = 5);
  COMPONENT(DoorAnim, OpenCloseShelf_Coll, state)

  void ChangeState(bool open, bool isInit) override;

  /// The state that it was built in.
  State state = State::DoorClosed;

 private:
  void Animate(State to);
};

/// A door with animations of its own naming. What is behind it stays in reach until it has swung shut.
class DoorSpineAnim : public OpenCloseShelf_Coll {
 public:
  COMPONENT(DoorSpineAnim, OpenCloseShelf_Coll, anim, closedAnimName, openedAnimName, openAnimName, closeAnimAname,
            objs2HideWhenOpen, closeOrder, openOrder)

  void InitAll() override;
  void State_Complete(TrackEntry& /*entry*/) override {}
  void ChangeState(bool open, bool isInit) override;
  virtual void UpdateChildren();

  /// The node's own unless set.
  Ref<Skeleton> anim;
  /// The two looping poses, and the two swings between them.
  std::string closedAnimName = "moren", openedAnimName = "moren2";
  std::string openAnimName = "kai", closeAnimAname = "guan";
  std::vector<Ref<Node>> objs2HideWhenOpen;
  /// The skeleton's sorting order in each state.
  int closeOrder = 0, openOrder = 0;
};

}  // namespace tt
