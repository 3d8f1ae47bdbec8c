#pragma once

// The haunted street's garden: beds that a seed bag plants, the can grows a stage a second, and a tap on the ripe
// plant harvests; and the tool rack, each of whose hooks takes only its own tool.

#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/toys.h"
#include "game/props/garden.h"
#include "game/props/watered.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class BoxCollider;
class Skeleton;

/// The catalogue of the garden's seven kinds, a parent of its beds. Each list holds a kind's four stages, which are
/// inactive children of the catalogue that a bed copies; `allcreateid` is what each kind's ripe plant gives.
class HallowenPlant : public Component {
 public:
  COMPONENT(HallowenPlant, Component, nangua, yan, zhizhu, youling, bang, gua, pingguo, allcreateid)

  void OnLoaded() override;

  static constexpr int kKinds = 7;
  static constexpr int kStages = 4;

  /// The stage's drawing of that kind, or nothing for a kind or stage that the catalogue does not have.
  Ref<Node> StageOf(int kind, int stage) const;
  /// The configuration id of what the kind gives, or 0.
  int HarvestOf(int kind) const;

  std::vector<Ref<Node>> nangua, yan, zhizhu, youling, bang, gua, pingguo;
  std::vector<int> allcreateid;

 private:
  /// The seven lists in that order, so that a kind is an index 0 to 6 (0 is the pumpkin).
  std::vector<const std::vector<Ref<Node>>*> allplant;
};

struct HallowenPlantSaveData : BasicSaveData {
  RECORD(HallowenPlantSaveData, BasicSaveData, seed, grow)
  int seed = -1;
  int grow = -1;
};

/// A bed. Empty (`seed` and `grow` -1), growing (stages 0 to 2) or ripe (3). A seed bag held over an empty bed
/// plants one of its kinds; the can grows it a stage, at most one a second; a tap on the ripe plant makes its goods
/// pop out over `ld` to `ru`, one for the pumpkin and three for any other kind, and empties the bed.
class HallowenPlantItem : public MyCollButton, public IWatered {
 public:
  COMPONENT(HallowenPlantItem, MyCollButton, seed, grow, plant, ld, ru, normalcoll)
  SAVED_AS(Tev_Plant, HallowenPlantSaveData)
  void SaveTo(HallowenPlantSaveData& data) const;
  void LoadFrom(const HallowenPlantSaveData& data);

  static constexpr int kRipe = 3;
  static constexpr int kEmpty = -1;

  void Init_DoneData() override;
  void Start() override;
  void OnCollect() override;
  void TouchDown() override;
  void OnWatered() override { Grow(); }

  void Seed(int index);
  void Grow();
  bool IsEmpty() const { return seed == kEmpty || grow == kEmpty; }

  int seed = kEmpty;
  int grow = kEmpty;
  Ref<Node> plant, ld, ru;
  /// The bed's own touch box while not ripe; the ripe plant's replaces it.
  Ref<BoxCollider> normalcoll;

 private:
  void Begin();
  void Setdata();
  void ShowStage();
  void FitCollider(bool toRipe);
  void Pause();
  Task Check();
  Task Cant();
  void Harvest();

  Ref<HallowenPlant> hallowenPlant;
  Ref<Node> targetplant;
  bool isshow = true, cangroup = true, isBegun = false;
  Routine checking, pausing;
};

/// On a stage's drawing: as the stage comes up in its bed it pops up once (`dian`), then sways (`moren`).
class HallowenPlantAni : public Component {
 public:
  COMPONENT(HallowenPlantAni, Component, ani, moren, dian)
  void Start() override;

  /// Its own skeleton unless said.
  Ref<Skeleton> ani;
  std::string moren = "moren";
  std::string dian = "dian";
};

/// A seed bag: held over an empty bed, it plants one of `allseed`, each as likely. It is never used up.
class HallowenSeed : public Toys {
 public:
  COMPONENT(HallowenSeed, Toys, thiscoll, allseed)

  Ref<BoxCollider> thiscoll;
  std::vector<int> allseed;
};

/// The street's watering can: it pours as the homes' can does, and grows the beds.
class HallowenWater : public Qob_HuaSaHu {
 public:
  COMPONENT(HallowenWater, Qob_HuaSaHu, thiscoll)

  Ref<BoxCollider> thiscoll;
};

/// A garden tool, and which hook of the rack is its own.
class HallowenTool : public Component {
 public:
  COMPONENT(HallowenTool, Component, index)
  int index = 0;
};

/// A hook of the tool rack: it takes the tool of its own index, and nothing else, however full it is.
class HallowenToolVessel : public Vessel {
 public:
  COMPONENT(HallowenToolVessel, Vessel, index)
  bool CanInVessel(Goods& goods) override;
  int index = 0;
};

}  // namespace tt
