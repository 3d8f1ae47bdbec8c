#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "game/goods/toys.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Collider;
class Skeleton;

/// The number of tickets that may be about at once; the machine shows itself sold out at this many.
inline constexpr int kTicketLimit = 20;

/// The ticket machine's button. It issues a ticket at a tap until twenty are about, and comes back when one is gone.
class CreateTicket : public MyCollButton {
 public:
  COMPONENT(CreateTicket, MyCollButton, CreateId, CreateItem, StartPos, EndPos, noItem, FireBaseName)
  void Start() override;
  void OnDestroy() override;

  void CreateObj();
  void CreateObj(int id);
  /// A ticket has gone for good.
  void ResetSR();

  int CreateId = 0;
  /// Set, it never issues.
  bool CreateItem = false;
  Ref<Node> StartPos, EndPos;
  /// The sold-out sign.
  Ref<Node> noItem;
  std::string FireBaseName;

 private:
  void ShowStock();
};

/// A ticket. Held over the gate for half a second, it opens it. Each one gone for good lets the machine issue again.
class Ticket : public Toys {
 public:
  COMPONENT(Ticket, Toys)
  void TouchDown() override;
  void TouchUp() override;
  void InTrash() override;

 private:
  Task AddWater();
};

/// The ticket gate: a ticket held to it opens it for one cycle.
class DiTie_ZhaJi : public Component, public IDragHitTar {
 public:
  COMPONENT(DiTie_ZhaJi, Component, this_Coll2D, CanOpen)
  void Start() override;
  Ref<Collider> HitColl2D() override { return this_Coll2D; }

  void OpenDoor();

  Ref<Collider> this_Coll2D;
  /// A cycle is under way.
  bool CanOpen = false;

 private:
  Task Cycle();

  Ref<Skeleton> skeletonAni;
};

/// The capsule machine: a turn of its crank rolls one of eleven capsules down its chute.
class GashaponMachine : public Component {
 public:
  COMPONENT(GashaponMachine, Component, createID, endPos1, endPos2, collButton)
  void Start() override;

  /// The first of the eleven capsules' ids.
  int createID = 18033;
  Ref<Node> endPos1, endPos2;
  Ref<MyCollButton> collButton;

 private:
  static constexpr int kCapsuleKinds = 11;

  void OnClick();
  Task Crank();
  Goods& NewItem();
  Task CreateItem(Ref<Goods> item);
  static void ResetMask(Goods& capsule);

  Ref<Goods> goods1;
  Ref<Skeleton> skeletonAni;
};

/// The vending machine: its tray, whose flap opens for what drops into it.
class SnackDispenser : public Component {
 public:
  COMPONENT(SnackDispenser, Component, EndPos, OpenItem, CloseItem)

  void OnChildAdd(Goods& goods);
  void CloseDoor();

  /// The tray's height.
  Ref<Node> EndPos;
  Ref<Node> OpenItem, CloseItem;
};

/// One slot of the vending machine: it holds a snack, which a tap drops into the tray. It fills again on the next
/// visit.
class EnableSceneCreate : public MyCollButton {
 public:
  COMPONENT(EnableSceneCreate, MyCollButton, CreateID, ResetScale, isPackpaing, holder)
  void Start() override;
  void OnEnable() override;

  void CreateObj(int id);

  int CreateID = 0;
  /// Its snack is shown smaller.
  bool ResetScale = false;
  /// Its snack comes in its wrapper.
  bool isPackpaing = false;
  /// Where its snack waits behind the glass, and stays once it has dropped; the slot itself unless set.
  Ref<Node> holder;

 private:
  void OnClick();
  Node& Holder() const;

  Ref<Goods> toys;
  Ref<SnackDispenser> snackDispenser;
  bool isState = false;
};

}  // namespace tt
