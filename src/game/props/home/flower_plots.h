#pragma once

// The mansion's garden: flower plots, the seed packets that are held over them, and the flowers that grow there once
// the watering can has been over a seedling.

#include <functional>
#include <vector>

#include "game/goods/toys.h"
#include "game/props/watered.h"
#include "game/vessels/vessel.h"

namespace tt {

ENUM(FlowerStates, nothing, seeding, grown);

struct Qob_FlowerLandSaveData : VesselSaveData {
  RECORD(Qob_FlowerLandSaveData, VesselSaveData, nowStates, seed_baseId)
  int nowStates = 0;
  int seed_baseId = 0;
};

/// A plot. A seed packet held over it, empty, plants a seedling of its kind; the watering can over the seedling puts
/// the grown flower in its place; and the first touch on that flower frees the plot for the next seed. A seedling's id
/// is its seed's; its flower's is `kGrownOffset` more. What grows is held as in a vessel that takes nothing else, so
/// that a rebuild finds it standing in its plot.
class Qob_FlowerLand : public Vessel, public IWatered {
 public:
  COMPONENT(Qob_FlowerLand, Vessel, nowStates, seed_baseId, firstSeed, seedKinds)
  SAVED_AS(Qob_FlowerLand, Qob_FlowerLandSaveData)
  void SaveTo(Qob_FlowerLandSaveData& data) const;
  void LoadFrom(const Qob_FlowerLandSaveData& data);

  static constexpr int kGrownOffset = 6;

  Qob_FlowerLand();
  void Start() override;
  void OnWatered() override;
  /// Whether a seed may go in; an empty plot is found free, whatever it says.
  bool CanSeed();
  void SeedFun(int seedId);
  void GrownFun();
  int GetGrownIdFun() const;

  FlowerStates nowStates = FlowerStates::nothing;
  int seed_baseId = 0;
  /// The seeds that grow here: `seedKinds` of them from `firstSeed`.
  int firstSeed = 0, seedKinds = 0;

 private:
  void CreateFlowerFun(int baseId, bool isGrown);
  void InitLandFun();
  void RestoreAfterLoad();
};

/// A seedling or a flower of a plot. A seedling cannot be touched; a grown flower can be picked.
class Qob_Flower : public Toys {
 public:
  COMPONENT(Qob_Flower, Toys, theType)

  Qob_Flower();
  void Start() override;
  void TouchDown() override;
  void OnCollect() override;
  void PlayGrowAnim();

  FlowerStates theType = FlowerStates::seeding;
  /// Run once, at the first touch.
  std::vector<std::function<void()>> onRemove;

 private:
  Task Settle();
};

/// A packet of seeds, which plants its kind in any empty plot that it is held over. It is never used up.
class Qob_FlowerSeed : public Toys {
 public:
  COMPONENT(Qob_FlowerSeed, Toys, theType)
  void InitAll() override;

  /// The seedling's id.
  int theType = 0;
};

}  // namespace tt
