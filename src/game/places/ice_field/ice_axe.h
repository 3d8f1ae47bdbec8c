#pragma once

// The frozen lake and its ice axe. Held over the lake, the axe chops every half second: the first blow cracks the
// ice and leaves a hole, two more open it, and the open hole splashes, brings up a catch and draws in what lies close
// by. Thirty seconds later it freezes over and gives it all back. Holes never outlive the visit.

#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/props/inter_toy.h"

namespace tt {

class Skeleton;
class Vessel;

/// The lake. Its children with a box collider are spots where no hole may be chopped: the fisher's rock.
class BY_BingHu : public Component {
 public:
  COMPONENT(BY_BingHu, Component)
  /// Whether a hole may be chopped at that world point: a blocked spot stops a point nearer than its collider's whole
  /// width in x and whole height in y, its offset left out.
  bool CanPlayClick(Vec2 point) const;
};

/// An ice hole, made by the axe and never saved. Children 0 to 2 are its stages (a crack, a deeper crack, open water),
/// "shuizhu" the water's skeleton ("dian1" splashes, "moren" ripples, "dian2" freezes over), and the first vessel
/// below it holds what is in the water.
class BY_bklItem : public BasicEntity {
 public:
  COMPONENT(BY_bklItem, BasicEntity, isOpen, ClickCount, baseid, MoveItemParent)

  /// Blows needed after the first crack, and the catch's kinds: `baseid` and the nine after it.
  static constexpr int kOpenStage = 2, kCatchKinds = 10;
  static constexpr float kFreezeSeconds = 30, kMeltAwaySeconds = 2;
  /// How near, in x and in y, a loose thing must lie to be drawn into the water as the hole opens.
  static constexpr float kPullReach = 0.75f;

  void InitAll() override;
  void OnDele() override;

  /// Shows the first crack.
  void StartPlay();
  /// One blow: a deeper crack, or the hole opens.
  void Next();
  /// Opens the hole: the splash, the catch, and whatever lies close by drawn in.
  void MoveVessel();
  /// Starts the thirty seconds again.
  void ResetTime();
  /// Gives back what the water holds and is gone: the place is being left, or saved.
  void RemoveItem();

  bool isOpen = false;
  int ClickCount = 0;
  int baseid = 0;
  Ref<Vessel> MoveItemParent;

 private:
  void ShowStage(int stage);
  void FreezeOver();
  /// Everything below the hole, out of the water and onto the ice where the hole was.
  void GiveBack();
  void Vanish();

  Ref<Skeleton> water;
  Routine removeTime;
  Tween meltT;
  bool gone = false;
};

/// The ice axe: a toy that, while held over the lake, chops every half second. "rotItem" is the part that swings, and
/// "ClickItem" its tip, the point that is checked.
class BY_binggao : public InterToy {
 public:
  COMPONENT(BY_binggao, InterToy, rotMax, holeId)

  static constexpr float kCheckSeconds = 0.5f, kSwingSeconds = 0.24f;
  /// How near the tip must stay to a hole for a blow to tell, and to where it began one.
  static constexpr float kStrikeReach = 0.5f;
  /// A new hole's depth under the lake, below its height: in front of the ice and behind what stands on it.
  static constexpr float kHoleDepth = 0.745f;
  static constexpr const char* kBookPiece = "IceFieldPiece6";

  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;
  void OnDele() override;

  /// One look under the tip.
  void Check();

  Vec3 rotMax{0, 0, -50};
  int holeId = 0;

 private:
  Task AddBingku();
  Vec2 Tip() const;
  Ref<BY_bklItem> MakeHole(Node& lake);
  void Swing(Action after);
  void AfterNewHole(Ref<BY_bklItem> hole, bool givesPiece);
  void AfterBlow(Ref<BY_bklItem> hole);
  void Forget();

  Ref<Node> RotItem, tip;
  Ref<BY_bklItem> bY_BklItem;
  Vec2 StartPos{0};
  Tween RotItemT;
  Routine loop;
};

}  // namespace tt
