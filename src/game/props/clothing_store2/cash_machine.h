#pragma once

// The second clothes shop's cash machine: every tap on its button pays out a pearl for the prize machine, and after
// the third it breaks. Its screen cries, and a repair bin asks, with a picture, for a food; any food mends it.

#include <vector>

#include "game/touch/my_coll_button.h"
#include "game/vessels/trash.h"

namespace tt {

class Skeleton;
class cs2_Trash;

/// The cash machine. How many pearls it has paid since its last repair is kept for the whole run, by every machine
/// of its kind, so that one left broken is still broken when the shop is come back to.
class cs2_JiQi : public Component {
 public:
  COMPONENT(cs2_JiQi, Component, repairs, pingmu, colBtn, createRoot)
  METHODS(ClickFunc, InitState)

  /// The pearl that it pays out.
  static constexpr int kPearlId = 22518;
  /// It breaks once it has paid this many.
  static constexpr int kPearlsBeforeBreaking = 3;
  /// A tap that comes sooner than this after the last one that paid is not heard.
  static constexpr float kTapGuardSeconds = 0.8f;

  void OnCreate() override;

  /// Shows the screen while it works, and the repair group while it is broken.
  void InitState();
  /// Pays one pearl, unless it is broken or was tapped a moment ago.
  void ClickFunc();
  /// What the repair bin calls when a food is fed to it.
  void Mend(Vessel& bin);
  bool IsBroken() const { return outNum >= kPearlsBeforeBreaking; }

  /// Shown only while it is broken: the first holds the repair animation and the bin, the second "repair/objs",
  /// whose children are the pictures of the foods it may ask for.
  std::vector<Ref<Node>> repairs;
  /// The screen, shown while it works, with its faces "ku" (crying) and "xiao" (smiling).
  Ref<Node> pingmu;
  Ref<Node> tran_ku, tran_xiao;
  Ref<MyCollButton> colBtn;
  /// Where pearls come out.
  Ref<Node> createRoot;
  double lstT = -1e9;

  /// Pearls paid since the last repair, by any machine, in this run.
  static inline int outNum = 0;

 private:
  void Break();
  Ref<Skeleton> RepairAnimation() const;
  Ref<cs2_Trash> RepairBin() const;
};

/// The repair bin: it swallows any food, and mends its machine with it.
class cs2_Trash : public Trash {
 public:
  COMPONENT(cs2_Trash, Trash, limitInBaseIDs, comp)

  /// How many foods it may ask for, one picture each.
  static constexpr int kWantedFoods = 8;

  bool CanInVessel(Goods& goods) override;
  Ref<Goods> PutInSth(Goods& goods) override;
  /// Shows the picture of the food it wants: the one it last asked for while such a food is about, else the next
  /// that is, else the first.
  void SetRandomIcon();

  /// The food of each picture, in the order of the children of "repair/objs".
  std::vector<int> limitInBaseIDs;
  Ref<cs2_JiQi> comp;
  /// The food asked for, by any bin, in this run.
  static inline int curIndex = 0;
};

}  // namespace tt
