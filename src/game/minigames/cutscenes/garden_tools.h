#pragma once

#include <vector>

#include "game/core/enums/sound_type_fwd.h"
#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Collider;
class ParticleSystem;
class Skeleton;
class SpriteRenderer;

/// The watering pipe: the water jet, moved over the dry tree, fades it into a green one, and flowers pop up.
///
/// Only moving water counts: a finger held still over the tree waters nothing. The jet must meet the tree's collider
/// within 0.1 of the nozzle ("hit"), looking straight down.
class DragWaterPiep : public DragHand {
 public:
  COMPONENT(DragWaterPiep, DragHand, treeColl2D, fadeSpeed, wet_land, dry_tree, flowers, shinePs, waterSound, popSound)

  static constexpr float kRayLength = 1, kReach = 0.1f, kFlowerPop = 0.3f, kFlowerGap = 0.2f, kFinishLead = 0.5f;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;

  Ref<Collider> treeColl2D;
  Ref<Node> downPoint, hitPoint;
  /// How much of the dry tree a second of watering washes away.
  float fadeSpeed = 0.3f;
  Ref<ParticleSystem> waterPs;
  Ref<SpriteRenderer> wet_land, dry_tree;
  std::vector<Ref<Node>> flowers;
  Ref<ParticleSystem> shinePs;
  /// The running water, heard while the jet flows; and each flower as it opens.
  SoundType waterSound{}, popSound{};
  int audioId = -1;
  Vec3 lastTouchPos_W{0};

 private:
  bool TreeUnderJet() const;
  void Bloom();
  void StopWater();
};

/// The frog: dragged over the worms, it snaps each one up. Dropped, it stays where it was let go, inside the screen.
/// Its snap is heard from its own animation's events.
class DragFrog : public DragHand {
 public:
  COMPONENT(DragFrog, DragHand, _wormTfs, bgSkAnim, fitX, fitY, finCount)

  struct WormItem {
    Ref<Node> wormTf;
    Ref<Skeleton> skAnim;
    Ref<Node> hitPoint;
  };

  static constexpr float kRiseFrom = -8, kRiseSeconds = 0.8f, kFitSeconds = 0.5f;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;
  void OnClick();

  std::vector<Ref<Node>> _wormTfs;
  std::vector<WormItem> worms;
  Ref<Node> downPoint, mouthTf;
  Ref<Collider> hitColl2D;
  Ref<Skeleton> skAnim, bgSkAnim;
  /// Margins from the screen's left and right edges, and from its bottom and top.
  Vec2 fitX{0}, fitY{0};
  int finCount = 0;

 private:
  Task Entrance();
  Task Eat(WormItem worm);
  void FitInScreen();
};

/// The shears: they snip off the twigs sticking out of the shrub, one by one, and then trim the shrub itself. Each
/// snip is heard from the animations' events.
class CutTwigHand : public DragHand {
 public:
  COMPONENT(CutTwigHand, DragHand, _twigTfs, skAnim_scissor, skAnim_leaves, bgSkAnim, finCount)

  struct TwigItem {
    Ref<Node> twigTf;
    std::string slotName;
    Ref<Collider> twigColl2D;
  };

  static constexpr float kRiseFrom = -8.3f, kRiseSeconds = 0.8f, kTwigVanish = 0.3f, kShrubRay = 0.01f;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchDragMoving() override;

  std::vector<Ref<Node>> _twigTfs;
  std::vector<TwigItem> twigs;
  Ref<Node> downPoint, hitTf;
  Ref<Skeleton> skAnim_scissor, skAnim_leaves, bgSkAnim;
  /// Twigs cut, and one more once the shrub is trimmed.
  int finCount = 0;
  Ref<Collider> shrubColl2D;

 private:
  Task Entrance();
  Task CutTwig(TwigItem twig);
  Task TrimShrub();
};

}  // namespace tt
