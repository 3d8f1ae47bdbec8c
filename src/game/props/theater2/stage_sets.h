#pragma once

// The theatre's stage: a row of set buttons, the curtain that falls while the set behind it is swapped, and the stage
// lamp that plays as it is switched.

#include "engine/core/event.h"
#include "game/core/entity/basic_entity.h"
#include "game/props/open_light.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// The row of set buttons, one per set in set order. The raised button is the chosen set; which one it is is kept in
/// the buttons' own saved places: the chosen one stands at local z 1, the others at -1.
class BtnManager : public BasicEntity {
 public:
  COMPONENT(BtnManager, BasicEntity, startPosY, endPosY, BtnMove, ClickItemID, CanPlayAni)

  void InitAll() override;
  void OnClick(int index, int childIndex);
  /// Lets every button be tapped again, once a change is over.
  void OpenClick();
  void OpenSceneItem(int index) { OpenSceneEvent(index); }

  int ClickItemID = 0;
  /// The local y of a lowered and of the raised button.
  float startPosY = 0, endPosY = 0.3f;
  /// Whether a tap changes the set; without it a tap only plays the button.
  bool BtnMove = true;
  bool CanPlayAni = true;
  /// With the set to change to.
  Event<int> OpenSceneEvent;
  /// With the chosen set, once the place is built.
  Event<int> initEvent;
  Ref<Skeleton> skeletonAnimation;

 private:
  void Init_event();
  void State_Complete(TrackEntry& entry);
  void SetButtonsClickable(bool clickable);
};

/// Swaps the stage's sets behind the curtain "Closed": each child of "wutai" is one set, and one is shown.
class Theater2_Weibu : public BasicEntity {
 public:
  COMPONENT(Theater2_Weibu, BasicEntity, enableId)

  void InitAll() override;
  void Init(int index);
  void OnClick(int index);

  Ref<BtnManager> btnManager;
  Ref<Node> closeItem, wutaiS;
  int enableId = 0;

 private:
  void ShowOnly(int index);
  /// Whoever is on that set, her own characters, townsfolk and babies alike, but not in its own first slot, steps
  /// off it into the hall.
  void ReleaseFrom(int index);
  void SwapBehindCurtain(int index);
};

/// The stage lamp: a light switch whose lamp plays "dian" while it is lit and "moren" while it is not.
class OpenLight_Spine : public OpenLight {
 public:
  COMPONENT(OpenLight_Spine, OpenLight)

  void InitAll() override;
  /// A lamp kept dark stays still when the place is built again.
  void Init_DoneData() override;
  void SwitchLight() override;

  Ref<Skeleton> skeletonAnimation;

 private:
  void Animate();
};

}  // namespace tt
