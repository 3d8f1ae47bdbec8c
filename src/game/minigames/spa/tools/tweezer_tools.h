#pragma once

// The tweezers of the paw spa: one pair pulls flakes of dirt off the paw and wipes them off on a towel, the other
// picks twigs out of the fur and lays them on a plate.

#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Collider;
class Node;
class SortingGroup;
class SpriteRenderer;
struct SpaPaw;

/// Grips a flake of dirt, which stretches after the tips and, pulled the way it comes off, tears away; the tweezers
/// then carry it to a towel that comes up, wipe it off there and send the towel away again.
class TweezerScum : public DragHand {
 public:
  COMPONENT(TweezerScum, DragHand, towelTf, tweezeFinCount)

  /// One flake. Its object is named like the paw's slot that draws it.
  struct ScumDetail {
    Ref<Collider> tarColl2D;
    /// Where the tips take hold, turned as the tweezers turn to grip; where the flake comes off towards.
    Ref<Node> tweezerPoint, moveEndPoint;
    /// The bones of the paw that the flake hangs from, and its tip, which stretches after the tweezers.
    Ref<Node> parBoneTf, childBoneTf;
    /// A copy of the flake that the tweezers carry away, and a mask that hides the back half inside the flake.
    Ref<SpriteRenderer> scumSR;
    Ref<Node> maskTf;
    Vec3 moveDir{0};
  };

  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void Reset2Def() override;

  std::vector<ScumDetail> scumDetails;
  Ref<Node> towelTf;
  int tweezeFinCount = 0;
  /// The halves, which the spa also turns as the tool comes in.
  Ref<Node> lTweezerTf, rTweezerTf;

 private:
  void Grip(size_t flake);
  /// Lets go of the flake held, opening the halves.
  void Slip();
  void TearOff();
  Task HoldScum(size_t flake);
  void SetHalves(float front, float back, float seconds);
  void MaskBackHalf(bool masked);
  void StopPullSound();
  /// Moves the tool so that its tips come to `where`.
  void TipsTo(Vec3 where, float seconds);
  void RestBones(const ScumDetail& flake);
  void ReturnToRestThenHint();

  Vec3 towelShowLPos{0}, towelShowWPos{0};
  Ref<Node> towelInPoint, hitPoint;
  Ref<SpriteRenderer> rTweezerSR;
  Ref<SortingGroup> sortingGroup;
  int defOrder = 0;
  std::optional<size_t> hittingScumDetail;
  int pullScum_audioId = -1;
  /// Where the flakes' bones rest, as the first reset found them, so that a later one puts a torn flake back.
  std::vector<std::pair<Ref<Node>, Vec3>> boneRests;
};

/// Picks twigs out of the fur: a twig taken brings a plate in from the corner, and laid on it, stays there. Done when
/// every place on the plate holds a twig.
class TweezerTwig : public DragHand {
 public:
  COMPONENT(TweezerTwig, DragHand, plateTf, isHoldTwig, tweezeFinCount)

  void OnCreate() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void Reset2Def() override;

  std::vector<Ref<Collider>> tarColl2Ds;
  Ref<Node> plateTf;
  bool isHoldTwig = false;
  int tweezeFinCount = 0;

 private:
  Task HoldTwig(Ref<Collider> twig);
  Task PutOnPlate();
  void SetHalves(float l, float r);
  Vec3 PlateHidden() const;
  int TwigsToLay() const;
  void PutTwigsBack(Node& twigs, const SpaPaw& paw);

  Ref<Node> plateTwigPar;
  Ref<Collider> plateColl2D;
  std::vector<Ref<Node>> plateTwigPoints;
  Vec3 plateShowLPos{0};
  /// Each twig as the first reset found it in the fur, so that a later one takes those on the plate back there.
  struct TwigRest {
    Ref<Node> twig, parent;
    Vec3 position, angles;
  };
  std::vector<TwigRest> twigRests;
  Ref<Node> downPoint, hitPoint, lTweezerTf, rTweezerTf;
};

}  // namespace tt
