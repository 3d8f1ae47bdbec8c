#pragma once

// A slot of the theatre that puts back by itself, at every visit, whatever was left in it.

#include <vector>

#include "game/core/entity/id.h"
#include "game/vessels/vessel.h"

namespace tt {

struct StaticSaveData : VesselSaveData {
  RECORD(StaticSaveData, VesselSaveData, allgoods)
  /// The goods held when the place was last saved, oldest first.
  std::vector<Id> allgoods;
};

/// Just before a save it notes the goods that it holds; when the place has been rebuilt it takes each of them in again,
/// in the same order. The note is shared by every such slot, so a place has at most one.
class TevStaticVessel : public Vessel {
 public:
  COMPONENT(TevStaticVessel, Vessel)
  SAVED_AS(TevStaticVessel, StaticSaveData)
  void SaveTo(StaticSaveData& data) const;
  void LoadFrom(const StaticSaveData& data);

  void InitAll() override;
  void OnCollect() override;

  /// What the slot held at the last save, or as its record gave it.
  static std::vector<Id>& allgoods();

 private:
  void NoteGoods();
  void TakeBackGoods();
};

}  // namespace tt
