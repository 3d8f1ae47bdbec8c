#pragma once

// The fruit set: the parlour's furniture at the coffee shop's right end, and the same pieces in the home's catalogue.
// Its pots take the home's lids (TevCoverVesselP1, TevCoverVesselP2).

#include "game/touch/touch_item.h"
#include "game/vessels/trash.h"

namespace tt {

class Furniture;
class MyCollButton;
class OpenCloseShelf_Coll;
class ParticleSystem;

/// A shelf that takes anything but a baby.
class Qob_NoBabyShelfVessel : public Vessel {
 public:
  COMPONENT(Qob_NoBabyShelfVessel, Vessel)

  Qob_NoBabyShelfVessel();
  bool CanInVessel(Goods& goods) override;
};

/// Shows a piece's still picture in place of its animated one while the ring round it shows, as she arranges it.
class Qob_SpineBorderTool : public Component {
 public:
  COMPONENT(Qob_SpineBorderTool, Component, theGround, sprObj, spineObj)

  void Start() override;

  /// The piece; the nearest above unless set.
  Ref<Furniture> theGround;
  Ref<Node> sprObj, spineObj;

 private:
  void ShowStill(bool still);
};

/// A bin with a lid: a tap on its button, or a goods held over it, opens the lid; what is dropped in is thrown away.
class Qob_TrashFurniture : public Trash {
 public:
  COMPONENT(Qob_TrashFurniture, Trash, openGai, closeGai, switchBtn)

  void InitAll() override;
  /// Shows the open lid or the closed one, at once.
  void OpenCloseGai(bool isOpen, float delay = 0) override;

  Ref<Node> openGai, closeGai;
  Ref<MyCollButton> switchBtn;
};

/// A washing machine: shut its door on something and it washes for five seconds, then opens by itself.
class Qob_XiYiJiTool : public Component {
 public:
  COMPONENT(Qob_XiYiJiTool, Component, theShelf, theClosed, theEffect, theVessel)

  void Start() override;

  Ref<OpenCloseShelf_Coll> theShelf;
  /// The shut door's button, which a wash holds shut.
  Ref<MyCollButton> theClosed;
  Ref<ParticleSystem> theEffect;
  /// The drum.
  Ref<Vessel> theVessel;

 private:
  void OnDoor(bool isOpen);

  Routine theCor;
};

/// Bubbles in a fish tank while somebody is in it: a townsperson, her own character, a baby or a pet.
class Qob_YuGangBubble : public Component {
 public:
  COMPONENT(Qob_YuGangBubble, Component, yuGangVessel, bubbleEffect)

  void Start() override;
  static bool IsSwimmer(const Goods& goods);

  Ref<Vessel> yuGangVessel;
  Ref<ParticleSystem> bubbleEffect;

 private:
  /// Stops the bubbles unless somebody but the one leaving is still in the tank.
  void CheckSwimmers(const Goods& leaving);
};

/// The tank's wand: it is dragged about inside its box, sparkling, and springs back to its place when let go.
class Qob_YuGangHuaSaLiner : public TouchItem {
 public:
  COMPONENT(Qob_YuGangHuaSaLiner, TouchItem, Effect, LimitMin, LimitMax, sourceItem)

  void Start() override;
  void OnTouchDragMoving() override;
  void ResumeInit();

  Ref<Node> Effect;
  /// Its box, in its parent's space.
  Vec2 LimitMin{-1}, LimitMax{1};
  /// A sound to stop when it is let go; -1 for none.
  int sourceItem = -1;

 private:
  Vec3 initPos{0};
};

}  // namespace tt
