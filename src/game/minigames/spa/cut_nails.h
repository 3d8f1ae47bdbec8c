#pragma once

// The nail clipper: the paw's long nails slide out, and each that the clipper's blades meet is snipped short.

#include <vector>

#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Collider;
class Skeleton;

/// One long nail and the short one that takes its place.
struct NailDetail {
  Ref<Collider> nailColl2D;
  Ref<Node> cutNailTf;
  /// Out, as drawn; and drawn back into the paw, until the spa slides it out.
  Vec3 showNailLPos{0}, hideNailLPos{0};
};

/// Snaps onto the first long nail that its point "hit" meets, snips it and shows the short nail; done when every nail
/// is cut.
class CutNails : public DragHand {
 public:
  COMPONENT(CutNails, DragHand, holdHand, skAnim, cutSound)

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;
  /// Draws every long nail back into the paw and hides the short ones.
  void Reset2Def() override;
  void ShowCutAnim(int /*loops*/) {}

  std::vector<NailDetail> nailDetails;
  /// The hand that holds the paw still; only the spa moves it.
  Ref<Node> holdHand;
  /// The snip, shown only while it plays.
  Ref<Skeleton> skAnim;
  Ref<Node> downPoint, hitPoint, view, hand;
  int finCount = 0;
  SoundType cutSound{};

 private:
  Task Cut(size_t index);
};

}  // namespace tt
