#pragma once

// Toys that do something at a tap. In their skeletons "moren" is the open pose and "moren2" the shut one.

#include <string>

#include "game/props/inter_toy.h"

namespace tt {

class BoxCollider;
class Ho_ChairSingle;
class MyCollButton;
class OpenCloseShelf_Coll;
class Skeleton;
class TrackEntry;

/// A toy that opens and shuts, with a container or a seat inside. It stays as it is while somebody sits in it.
class Toys_SpineClick : public InterToy {
 public:
  COMPONENT(Toys_SpineClick, InterToy, ToyClickName)

  void InitAll() override;
  void Init_DoneData() override;

  /// When not empty, a tap also plays "dian".
  std::string ToyClickName;

 private:
  void OnClick();
  void OnAnimComplete(TrackEntry& entry);
  void SetShelfOpen(bool isOpen);

  Ref<Skeleton> skeletonAni;
  Ref<Ho_ChairSingle> chairSingle;
  Ref<OpenCloseShelf_Coll> openCloseShelf_Coll;
};

/// A surprise: a tap turns it into one of `MaxCount` things, whose ids run on from `StartCreateID`.
class Toy_ClickCreateItem : public InterToy {
 public:
  COMPONENT(Toy_ClickCreateItem, InterToy, StartCreateID, MaxCount)

  void Start() override;

  int StartCreateID = 18003;
  int MaxCount = 0;

 private:
  void OnClick();
};

/// A laptop. A tap opens or shuts it, and a tap on its screen switches that on or off.
class Toy_Laptop : public InterToy {
 public:
  COMPONENT(Toy_Laptop, InterToy, PingMuBtn, OpenBox, CloseBox, P_Open, CanOpen)

  void Start() override;

  /// The screen.
  Ref<MyCollButton> PingMuBtn;
  /// Only their shapes are used, as the laptop's own in each state.
  Ref<BoxCollider> OpenBox, CloseBox;
  /// Whether the screen is lit; and whether the lid is open.
  bool P_Open = false, CanOpen = false;

 private:
  void OnClick();
  void OnScreenClick();
  void OnAnimComplete(TrackEntry& entry);

  Ref<Skeleton> skeletonAni;
};

}  // namespace tt
