#pragma once

#include "game/core/entity/basic_entity.h"
#include "game/goods/drawer.h"

namespace tt {

/// Puts a return point where the goods comes to rest.
void StandIn(ITransform& point, const Goods& goods);
/// Takes the goods out of the drawer and puts it where the point is.
void FetchTo(const ITransform& point, Goods& goods, int sortingOrder);

struct ReturnGoodsPointSaveData : BasicSaveData {
  RECORD(ReturnGoodsPointSaveData, BasicSaveData, tarSortingOrder, stuffData, tarId)
  int tarSortingOrder = 0;
  InBagBanStuffData stuffData;
  /// Older records name the goods by this alone.
  Id tarId;
};

/// The unseen mark that a goods leaves when it goes home to the drawer. When the place is back, the mark fetches the
/// goods to its spot and removes itself.
class ReturnGoodsPoint : public BasicEntity {
 public:
  COMPONENT(ReturnGoodsPoint, BasicEntity)
  SAVED_AS(ReturnGoodsPoint, ReturnGoodsPointSaveData)
  void SaveTo(ReturnGoodsPointSaveData& data) const;
  void LoadFrom(const ReturnGoodsPointSaveData& data);

  static constexpr int kBaseId = 1002;

  void InitAll() override;
  void SetData(BagBanGoods_Back& goods);
  void PullIntoScene();
  virtual void InitReturnScene() { PullIntoScene(); }

 private:
  /// Fills `stuffData` from `id`; false, having done what there is to do, when that names no one thing.
  bool ResolveOlderId(IDrawer& drawer);
  Ref<Goods> FindIn(IDrawer& drawer) const;
  void Place(Goods& goods);

  int sortingOrder = 0;
  InBagBanStuffData stuffData;
  Id id;
};

}  // namespace tt
