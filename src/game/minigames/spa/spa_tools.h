#pragma once

// The spa's cleaning tools: the wash towel that rubs the dirt off, the foam pump that lathers the paw and the towel
// that wipes the foam away, and the brush that brushes the loose fur out.

#include <vector>

#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Collider;
class HZCustomSpriteRender;
class ParticleSystem;
class SpriteRenderer;

/// Rubs the dirt off: the dirt is a wipe mask, and the step is done when it says so.
class DragTowel : public DragHand {
 public:
  COMPONENT(DragTowel, DragHand, fadeSpeed, washSound)

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;
  /// Shows the dirt again and listens to its mask. The spa calls it when the wash begins.
  void Reset2Def() override;
  void DoSkip() override;

  Ref<Collider> tarColl2D;
  Ref<HZCustomSpriteRender> paint;
  float fadeSpeed = 0.5f;
  Ref<Node> downPoint;
  int audioId = -1;
  Ref<Node> eff;
  SoundType washSound{};

 private:
  void OnDirtGone();
};

/// One patch of foam on the paw: where the pump makes it grow, and the mask that the foam towel wipes.
struct ClawFoamDetail {
  Ref<Collider> tarColl2D;
  Ref<SpriteRenderer> tarSR;
  float tarDefScale = 1;
  Ref<HZCustomSpriteRender> paint;
  Ref<ParticleSystem> bubblePS;
};

class FoamTowel;

/// Held over the paw, makes the foam grow to its full size; then goes, and hands over to the foam towel. Its work is
/// done when the towel has wiped the foam away.
class CleanFoam : public DragHand {
 public:
  COMPONENT(CleanFoam, DragHand, fadeSpeed, foamTowel, bubbleSound)

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;
  void Reset2Def() override;

  std::vector<ClawFoamDetail> tarFoamDetails;
  /// How fast the foam grows: its scale a second, and two and a half times that of alpha.
  float fadeSpeed = 0.5f;
  Ref<FoamTowel> foamTowel;
  Ref<Node> hitPoint, downPoint;
  Ref<ParticleSystem> ps;
  int finCount = 0;
  int bubble_audioId = -1;
  SoundType bubbleSound{};

 private:
  void Grow(ClawFoamDetail& area);
  void AllFoamed();
  Task WipeSequence();
};

/// Wipes away the foam that the pump made; each patch is a wipe mask.
class FoamTowel : public DragHand {
 public:
  COMPONENT(FoamTowel, DragHand, wipeSound)

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

  /// The pump's patches, handed over before the towel first shows.
  std::vector<ClawFoamDetail>* tarFoamDetails = nullptr;
  Ref<Node> downPoint;
  int finCount = 0;
  int audioId = -1;
  SoundType wipeSound{};

 private:
  void OnPatchWiped(size_t index);
};

/// Every tuft of loose fur that its head passes is brushed away, one a frame; done when none is left.
class BrushHair : public DragHand {
 public:
  COMPONENT(BrushHair, DragHand, brushSound)

  void Start() override;
  void Update() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;
  void Reset2Def() override;
  /// The combed-out hairs fly in the paw's dark fur colour.
  void InitDrag() override;

  std::vector<Ref<Collider>> furs;
  Ref<Node> downPoint, hitPoint;
  Ref<ParticleSystem> hairPs;
  int brush_audioId = -1;
  double lastActive = 0;
  Ref<Collider> hitCol;
  SoundType brushSound{};
};

}  // namespace tt
