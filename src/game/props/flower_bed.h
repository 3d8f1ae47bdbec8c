#pragma once

// The flower bed that a seed is planted in, watered through three stages and harvested from, and the seed packets.

#include <array>
#include <vector>

#include "game/core/entity/basic_entity.h"
#include "game/goods/interaction.h"
#include "game/goods/toys.h"
#include "game/props/watered.h"

namespace tt {

class MyCollButton;
class Skeleton;

struct NWJ_FlowerLandSaveData : BasicSaveData {
  RECORD(NWJ_FlowerLandSaveData, BasicSaveData, nowStates, seedID)
  int nowStates = 0;
  int seedID = -1;
};

/// A bed. Its child "Preschool_Seed" has a child for each kind of seed, which is the ripe plant's button and has four
/// children, the stages, each with the animations "zhang" (growing) and "moren". A seed held over it plants; each
/// watering while the plant is not still coming up grows it a stage; the ripe plant, tapped, gives the harvest of its
/// kind about the bed.
class NWJ_FlowerLand : public BasicEntity, public IWatered {
 public:
  COMPONENT(NWJ_FlowerLand, BasicEntity, nowStates, seedID, PosItems, harvestIds, goods)
  SAVED_AS(NWJ_FlowerLand, NWJ_FlowerLandSaveData)
  void SaveTo(NWJ_FlowerLandSaveData& data) const;
  void LoadFrom(const NWJ_FlowerLandSaveData& data);

  static constexpr int kRipe = 3;
  static constexpr int kEmpty = -1;

  void InitAll() override;
  /// Shows again what a saved bed held: the stage it had reached, and the ripe plant's button.
  void Init_DoneData() override;
  void OnDele() override;
  void OnWatered() override { SeedFun(); }

  bool CanSeed() const { return seedID == kEmpty; }
  void AddSeed(int kind);
  /// One watering.
  void SeedFun();
  void ResetSeedID();
  bool CanPlay() const { return canPlay; }

  int nowStates = 0;
  int seedID = kEmpty;
  /// Where the many-item harvests fall.
  std::vector<Ref<Node>> PosItems;
  /// What each kind of seed gives, by configuration id.
  std::vector<int> harvestIds = {105, 100, 147, 19520, 19521, 19522};
  /// Made touchable again when the bed goes.
  Ref<Goods> goods;

 private:
  Ref<Node> Stage(int stage) const;
  void ShowStage(int stage, bool isGrowing);
  Task Grow(Ref<Skeleton> plant);
  void HideStages();
  void ArmButton();
  void Harvest();

  Ref<Node> OnePos, TwoPos1, TwoPos2, seed, seedTrans, seedItem;
  Ref<Skeleton> skeletonNew;
  Ref<MyCollButton> collButton;
  Routine growing;
  bool canPlay = true;
};

/// A packet of one kind of seed. Held over an empty bed for half a second, it plants its kind there.
class Seed_Item : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(Seed_Item, Toys, seedID)
  Seed_Item();
  void InitAll() override;

  int seedID = 0;
};

}  // namespace tt
