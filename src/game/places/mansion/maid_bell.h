#pragma once

// The bell in the mansion's hall, which calls the maid with a gift on a dish. See docs/mansion.md.

#include <string>
#include <vector>

#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class Vessel;

/// A gift that the table names by a code: a goods, dressed in a look if it is something to wear.
struct MaidGift {
  FIELDS(code, goodsId, look)
  int code = 0;
  int goodsId = 0;
  std::string look;
};

struct Qob_LingDangToolSaveData : BasicSaveData {
  RECORD(Qob_LingDangToolSaveData, BasicSaveData, randomList)
  std::vector<int> randomList;
};

/// Rung, it swings, and a second later the maid stands at `npcPoint` with a gift on a dish in her left hand. The gifts
/// are drawn without repeats from a saved list: the first holds the wearable ones once, and later lists only the goods.
/// It can be rung again `npcDelayTime` seconds after a ring.
class Qob_LingDangTool : public MyCollButton {
 public:
  COMPONENT(Qob_LingDangTool, MyCollButton, randomList, npcPoint, LingDang, npcDelayTime, maidName, dishId, firstList,
            refillList, gifts, ringSound)
  SAVED_AS(Qob_LingDangTool, Qob_LingDangToolSaveData)
  void SaveTo(Qob_LingDangToolSaveData& data) const { data.randomList = randomList; }
  void LoadFrom(const Qob_LingDangToolSaveData& data) { randomList = data.randomList; }

  void InitAll() override;
  void Init_FirstRun() override;
  void Init_DoneData() override;
  void RandomCreateFun();
  void InitRandomList() { randomList = refillList; }

  std::vector<int> randomList;
  /// Where the maid is put; its parent becomes hers.
  Ref<Node> npcPoint;
  /// What shrinks away after a ring, and comes back when the bell can be rung again.
  Ref<Node> LingDang;
  float npcDelayTime = 6;
  std::string maidName = "npc_home3";
  int dishId = 0;
  std::vector<int> firstList, refillList;
  /// The codes that stand for something other than the goods of that id.
  std::vector<MaidGift> gifts;
  SoundType ringSound{};

 private:
  Task Ring();
  Ref<Goods> FindMaid() const;
};

/// The maid's dish, which holds one gift.
class Qob_NPCDish : public Toys {
 public:
  COMPONENT(Qob_NPCDish, Toys, _goodsVessel)
  /// Puts the gift of that code on the dish, as the bell's table says.
  void CreateRanGoodsFun(const MaidGift& gift);

  Ref<Vessel> _goodsVessel;
};

}  // namespace tt
