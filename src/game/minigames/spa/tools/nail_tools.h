#pragma once

// The nail tools of the paw spa, which work on one nail after another: a file that polishes the back paw's dull nails,
// and a buffer that brings up the shine on the front paw's.

#include <vector>

#include "game/core/enums/sound_type_fwd.h"
#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Collider;
class Node;
class ParticleSystem;
class Skeleton;
class SpriteRenderer;

/// Files the back paw's nails: while the file moves over a dull nail, the dull nail fades into the polished one under
/// it. Done when every nail is polished.
class PolishNail : public DragHand {
 public:
  COMPONENT(PolishNail, DragHand, anim, addSpeed, finCount)

  struct NailDetail {
    Ref<Collider> nailColl2D;
    /// The dull nail, and the polished one, whose alpha is what the dull one has lost.
    Ref<SpriteRenderer> nailSR;
    Ref<Node> polistNailTf;
    Ref<SpriteRenderer> tarSR;
  };

  void Start() override;
  void OnDisable() override;
  void Update() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void Reset2Def() override;

  std::vector<NailDetail> nailDetails;
  /// The filing dust, shown while the file works.
  Ref<Skeleton> anim;
  /// Dullness polished away in a second of filing.
  float addSpeed = 0.5f;
  int finCount = 0;

 private:
  void ShowEffect(bool shown);

  Ref<Collider> hitColl2D;
  Vec3 lastTouchPos_W{0};
  int polish_audioId = -1;
  double lastActive = 0;
};

/// Buffs the front paw's nails: while its pad rests on a nail, the nail's shine comes up. Done when every nail shines
/// fully.
class NailBuffing : public DragHand {
 public:
  COMPONENT(NailBuffing, DragHand, ps, addSpeed, finCount, workSound)

  struct NailDetail {
    Ref<Collider> nailColl2D;
    Ref<SpriteRenderer> buffingNailSR;
  };

  void Start() override;
  void OnDisable() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  /// Works on the nails of the front paw as it is at this moment.
  void Reset2Def() override;

  std::vector<NailDetail> nailDetails;
  /// The dust of the buffing.
  Ref<ParticleSystem> ps;
  /// Shine brought up in a second of buffing.
  float addSpeed = 0.5f;
  int finCount = 0;
  /// The buffer makes no sound of its own; one set here is heard, looping, while the buffer is held.
  SoundType workSound{};

 private:
  void StopWorkSound();

  Ref<Node> downPoint, hitPoint;
  int work_audioId = -1;
};

}  // namespace tt
