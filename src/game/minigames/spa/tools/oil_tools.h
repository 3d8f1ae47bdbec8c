#pragma once

// The oil and the balm of the paw spa: a dropper that lets a drop of oil fall on the paw, a bare hand that rubs it in
// until it has soaked away and left a sheen, and a hand that rubs a balm over the paw until it is all taken in.

#include <array>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/minigames/spa/drag_hand.h"

namespace tt {

class CircleCollider;
class Collider;
class HZCustomSpriteRender;
class Node;
class OilHand;
class SpriteRenderer;

/// A place on the paw where oil is dropped and rubbed in: the patch that the drop leaves, and the circle on which a
/// hand rubs it, named after the bone of the paw that gives under the hand.
struct ClawOilDetail {
  /// Which paw's skeleton shows the sheen.
  bool isLeftClaw = true;
  Ref<Collider> tarColl2D;
  /// The patch; the alpha of the first is the oil still to rub in.
  std::vector<Ref<SpriteRenderer>> oilSRs;
  Ref<CircleCollider> circleColl2D;
  Ref<Node> boneTf;
  Vec3 boneDefLPos{0};
};

/// The slots of the front paw that show the oil's sheen, and the pictures that they show; those of the second paw.
inline constexpr std::array<std::string_view, 5> leftOilSlotNames = {"donghuayong05", "donghuayong04", "donghuayong03",
                                                                     "donghuayong02", "donghuayong01"};
inline constexpr std::array<std::string_view, 5> leftOilAttaNames = {"5mojingyou1", "5mojingyou4", "5mojingyou3",
                                                                     "5mojingyou5", "5mojingyou2"};
inline constexpr std::array<std::string_view, 5> rightOilSlotNames = {"y5qingjie_1", "y5qingjie_2", "y5qingjie_3",
                                                                      "y5qingjie_4", "y5qingjie_5"};

/// A hand with a dropper. Held over the oil's place it lets a drop fall there, which spreads into a patch; after the
/// last drop it goes and the bare hand comes to rub the oil in. It reports done once the hand has.
class OilDrop : public DragHand {
 public:
  COMPONENT(OilDrop, DragHand, oilHand, dropOilCount)

  void Start() override;
  void OnDisable() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void Reset2Def() override;
  /// Brings the dropper's tube into the hand, as the stage begins.
  void ShowDiguan();

  Ref<OilHand> oilHand;
  std::vector<ClawOilDetail> tarOilDetails;
  int dropOilCount = 0;

 private:
  Task DropOil(ClawOilDetail target);
  Task RubOil();

  Ref<Node> hitTf, oilTf, diguan;
  /// Set when the bare hand reports the oil rubbed in.
  bool handRubbedIn = false;
};

/// The bare hand that rubs the oil in: where it rubs on the oil's circle, the skin gives under it, the patch fades and
/// the sheen comes up on the fur. Each patch rubbed dry lets the sheen fade again.
class OilHand : public DragHand {
 public:
  COMPONENT(OilHand, DragHand, fadeSpeed, finCount)

  OilHand();
  void Start() override;
  void OnDisable() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

  std::vector<ClawOilDetail> tarOilDetails;
  /// Oil rubbed away in a second of rubbing.
  float fadeSpeed = 0.3f;
  int finCount = 0;

 private:
  void StopRubSound();

  Ref<Node> hitPoint;
  int rubClaw_audioId = -1;
};

/// A layer of balm on the paw, which the balm hand rubs in.
struct ClawRPDetail {
  bool isLeftClaw = true;
  Ref<Node> rpPar;
  Ref<HZCustomSpriteRender> paint;
};

/// A hand that rubs balm over the paw: the balm goes where it rubs, and it is done once the layer is covered. The skin
/// gives under it on the oil's circle as under the oil hand.
class RubPaste : public DragHand {
 public:
  COMPONENT(RubPaste, DragHand, finCount, workSound)

  void Start() override;
  void OnDisable() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void Reset2Def() override;
  void OnPaintFin(const ClawRPDetail& layer);

  std::vector<ClawRPDetail> rpDetails;
  std::vector<ClawOilDetail> tarOilDetails;
  int finCount = 0;
  /// The balm makes no sound of its own; one set here is heard, looping, while the hand is held.
  SoundType workSound{};

 private:
  void SetPainting(bool on);
  void StopWorkSound();

  int work_audioId = -1;
  Ref<Node> downPoint, hitPoint;
};

namespace oil_rub {

/// Where a hand rubs at `hit`: the rub circle that lies under it, or at most this far below it.
inline constexpr float kRubReach = 0.1f;
/// Whether the hand touches the target's circle; the skin of each touched target follows it, and of each other goes
/// back to rest.
std::vector<bool> GiveUnder(std::vector<ClawOilDetail>& targets, Vec3 hit);

}  // namespace oil_rub
}  // namespace tt
