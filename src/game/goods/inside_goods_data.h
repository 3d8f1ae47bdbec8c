#pragma once

#include <string>

#include "game/core/spawn/go_data.h"

namespace tt {

/// A snapshot of a goods and of all that is inside it, from which both can be made again.
struct InsideGoodsData {
  FIELDS(baseId, parVesselName, saveData, childSaveDataDic)

  static InsideGoodsData GetChildGoodsData(Goods& goods);
  /// Makes them again: in the vessel named `parVesselName` below `par`, or else in the place.
  GoData SetChildGoodsData(Ref<Node> par) const;
  /// Queues those that come back when thrown away, as if they had been.
  void RebuildChildGoodsData() const;

  int baseId = 0;
  std::string parVesselName;
  SaveDataPtr saveData;
  SaveDataDic childSaveDataDic;
};

}  // namespace tt
