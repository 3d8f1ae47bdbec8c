#pragma once

// The haunted street's trick-or-treat door, where costumed visitors knock and leave their gifts, and its fountain.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// The door. A tap rings the bell; when it has rung the door opens and a visitor walks up from `up` or `left` to
/// `end`, knocking and showing the gift it wants. The next tap shuts the door: the visitor walks off to `left` and
/// the gift's goods pop out between `ld` and `ru`. Taps are ignored from a tap until the walk after it has ended.
class HallowenNpc : public Component {
 public:
  COMPONENT(HallowenNpc, Component, coll, door, ring, skeletonAnimations, up, left, end, ld, ru, createid, createid1,
            createid2, createid3, createid4, createid5, needheed, chose, canclick, isclose)

  void Start() override;
  void OnDestroy() override;

  void TouchClick();
  void RingEnd(TrackEntry& entry);
  void DoorEnd(TrackEntry& entry);

  Ref<MyCollButton> coll;
  Ref<Skeleton> door, ring;
  std::vector<Ref<Skeleton>> skeletonAnimations;
  Ref<Node> up, left, end, ld, ru;
  std::vector<int> createid, createid1, createid2, createid3, createid4, createid5;
  /// Whether the bell stays in sight while the door is open.
  bool needheed = false;
  /// The gift set chosen now, whether taps are taken, and whether the door is shut.
  int chose = -1;
  bool canclick = true, isclose = true;

 private:
  void Open();
  void GiveGifts();
  void HideVisitors();

  std::vector<std::vector<int>*> allcreateid;
  Ref<Skeleton> spine;
  Tween movet;
};

/// The fountain: a tap brings up all its jets, the next sends them away. It answers again as soon as the first jet
/// has finished appearing or vanishing.
class HallowenPenquanItem;
class HallowenPenquan : public MyCollButton {
 public:
  COMPONENT(HallowenPenquan, MyCollButton, waters, isopen)

  void Start() override;
  void OnDele() override;
  void TouchClick();
  void JetDone() { canclick = true; }

  std::vector<Ref<HallowenPenquanItem>> waters;
  bool isopen = false;

 private:
  bool canclick = true;
};

/// One jet: "chuxian" as it appears, "moren" while it flows, "xiaoshi" as it vanishes.
class HallowenPenquanItem : public Component {
 public:
  COMPONENT(HallowenPenquanItem, Component, spine, hallowenPenquan)

  void OnLoaded() override;
  void ShowOrClose(bool show);

  Ref<Skeleton> spine;
  Ref<HallowenPenquan> hallowenPenquan;

 private:
  void AniEnd(TrackEntry& entry);
  bool isHooked = false;
};

}  // namespace tt
