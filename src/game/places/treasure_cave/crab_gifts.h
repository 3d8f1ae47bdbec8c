#pragma once

// The cave's crab hole: three crab buttons on the rim of a pit in the lagoon's beach. See game/props/crab_holes.h for
// how a run goes.

#include "game/core/entity/basic_entity.h"
#include "game/props/crab_holes.h"

namespace tt {

struct TreasureCave_SpiderManagerSaveData : BasicSaveData {
  RECORD(TreasureCave_SpiderManagerSaveData, BasicSaveData, clickGem)
  bool clickGem = false;
};

/// What the cave remembers of its crabs: whether the first gift, the list's first entry, has been given. It is saved
/// with the cave, so a new game gives it again.
class TreasureCave_SpiderManager : public BasicEntity {
 public:
  COMPONENT(TreasureCave_SpiderManager, BasicEntity, clickGem)
  SAVED_AS(TreasureCave_ClickGem, TreasureCave_SpiderManagerSaveData)

  /// The entry for the next run: the list's first, the first time; then any of the others.
  std::string CreateGoods(const std::vector<std::string>& createObjectID);

  bool clickGem = false;

 private:
  void SaveTo(TreasureCave_SpiderManagerSaveData& data) const { data.clickGem = clickGem; }
  void LoadFrom(const TreasureCave_SpiderManagerSaveData& data) { clickGem = data.clickGem; }
};

/// The three buttons, found by name below it: "上按钮", "下按钮" and "上上按钮", each with its crabs "螃蟹", the point
/// "生成位置" under which the gift rides, and its own eyes "眼睛". Its gift falls to what lies below it.
class TreasureCaveCrabHoles : public CrabGiftMachine {
 public:
  COMPONENT(TreasureCaveCrabHoles, CrabGiftMachine)

  TreasureCaveCrabHoles();
  std::string CreateGoods() override;

  enum Hole { kUp, kDown, kUpUp };

 protected:
  void FindHoles() override;
  void Walk(int hole, Node& crab) override;
  bool DropsGift() const override { return true; }
  void ShowEyes(int hole, bool shown) override;

 private:
  /// The first crab of a run draws the run's offsets, which the others share.
  void DrawOffsets(int hole);
  /// Out past its own button, across to the lower one's side and home by it.
  void WalkOut(int hole, Node& crab, Vec3 from, float acrossSeconds);
  /// Out to the upper button's west, back up by it and home into it.
  void WalkDown(int hole, Node& crab);

  /// Per hole: how far from the lower button the run goes across (x) and down (y).
  std::vector<Vec2> offsets = std::vector<Vec2>(3);
};

}  // namespace tt
