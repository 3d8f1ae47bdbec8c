#pragma once

// The scissors of the paw spa, which trim the stray tufts of fur: reaching a tuft, the hand takes over from the
// finger, snaps onto it, the comb comes up and combs, the scissors snip and the tuft is gone from the paw.

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Collider;
class Node;
class ParticleSystem;
class Skeleton;
class SortingGroup;

/// What the two pairs of scissors share: the cut, from snapping onto the tuft to handing the hand back.
class SpaScissors : public DragHand {
 public:
  COMPONENT(SpaScissors, DragHand, scissor_skAnim, comb_skAnim, cutFur, shearingCount, hinted, snipSound)

  void Start() override;
  void OnTouchDragMoving() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void Reset2Def() override;

  Ref<Skeleton> scissor_skAnim, comb_skAnim;
  /// Wisps of the cut fur, which fall from the tuft as it goes, in the paw's colour.
  Ref<ParticleSystem> cutFur;
  std::vector<Ref<Collider>> furColl2Ds;
  int shearingCount = 0;
  /// Set at the first cut, which hides the tufts' hint marks.
  bool hinted = false;
  /// Heard as the comb comes up to a tuft: the fur stage's scissors snip, the second pair says nothing of its own.
  SoundType snipSound{};

 protected:
  /// Where the two differ.
  struct Variant {
    /// The tufts hang below the spa itself, or else below the front paw.
    bool tuftsBelowSpa = true;
    bool hintMarks = false, capped = false;
    /// How far over the scissors' rest the comb rises.
    float combRise = 0;
  };
  virtual Variant Kind() const { return {}; }
  /// Shows the tuft on the paw's skeleton, or takes it off.
  virtual void ShowOnPaw(const Node&, bool) const {}
  Ref<Node> TuftParent() const;

 private:
  Task CutFur(Ref<Collider> tuft);
  void ReturnToRestThenHint();

  Ref<Node> downPoint, cutPoint;
  Vec3 animCutLPos{0};
  Ref<SortingGroup> sortingGroup;
};

/// The scissors of the spa's fur stage. The tufts hang below the spa, each with a hint mark until the first cut, and
/// the paw draws each by two slots, which `fursDict` names. The paw in the comb's own picture takes the paw's colours.
class ShearingFur2 : public SpaScissors {
 public:
  COMPONENT(ShearingFur2, SpaScissors)

  ShearingFur2();
  void Start() override;
  /// For each tuft, the suffixes of the paw's slots ("mao" and the suffix) that draw it.
  static const std::map<std::string, std::vector<std::string>, std::less<>>& fursDict();

 protected:
  Variant Kind() const override { return {true, true, false, 1.78f}; }
  void ShowOnPaw(const Node& tuft, bool shown) const override;
};

/// Scissors for tufts below the front paw, each drawn by the paw's slot of its own name. No hint marks and no snip
/// of its own; its arm keeps to the screen's bottom edge, and its comb keeps its own colours.
class ShearingFur : public SpaScissors {
 public:
  COMPONENT(ShearingFur, SpaScissors)

 protected:
  Variant Kind() const override { return {false, false, true, 0}; }
  void ShowOnPaw(const Node& tuft, bool shown) const override;
};

}  // namespace tt
