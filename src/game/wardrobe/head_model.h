#pragma once

#include "game/vessels/vessel.h"

namespace tt {

class TouShi;

struct CharaTouModelSaveData : VesselSaveData {
  RECORD(CharaTouModelSaveData, VesselSaveData)
};

/// A head on a stand, for showing a hat, glasses, a mask and earrings: one of each. Its origin is between the eyes, and
/// the children "TopHeadPos", "EyesPos" and "JawPos" are where a character's are.
class CharaTouModel : public Vessel {
 public:
  COMPONENT(CharaTouModel, Vessel)
  SAVED_AS(CharaTouModel, CharaTouModelSaveData)

  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override;
  Ref<Goods> PutInSth(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  void TouShiResetPos(TouShi& headWear);
  void OnInGoods(Goods& goods);
  void OnOutGoods(Goods& goods);
};

}  // namespace tt
