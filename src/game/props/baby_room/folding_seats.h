#pragma once

#include "game/goods/toys.h"

namespace tt {

class Vessel;

struct BabyNewSitSaveData : GoodsSaveData {
  RECORD(BabyNewSitSaveData, GoodsSaveData, isOpen)
  bool isOpen = false;
};

/// A baby's seat that folds away at a tap, and keeps how it was left. With a baby in it, it neither folds nor goes
/// into the bin.
class Bb_NewToy : public Toys {
 public:
  COMPONENT(Bb_NewToy, Toys, IsOpen)
  SAVED_AS(BabyNewSit, BabyNewSitSaveData)
  void SaveTo(BabyNewSitSaveData& data) const { data.isOpen = IsOpen; }
  void LoadFrom(const BabyNewSitSaveData& data) { IsOpen = data.isOpen; }

  static constexpr float kShowDelaySeconds = 0.1f, kTrashDelaySeconds = 0.2f;

  void InitAll() override;
  void OnCollect() override;
  void Init_DoneData() override;

  void TouchClickFunc();
  /// After a moment: whether it may be thrown away.
  void ChangeCanInTrash();

  bool IsOpen = false;

 private:
  void FindParts();
  void ShowLook();
  void OnSeatChanged(Goods&) { ChangeCanInTrash(); }
  void ApplyTrashRule();

  Ref<Node> open_, close_;
  Ref<Vessel> v;
};

/// A folding chair: a tap folds it when nobody sits in it, and opens it again. It is open whenever it is made.
class Bb_ZheDieYi : public Toys {
 public:
  COMPONENT(Bb_ZheDieYi, Toys, vessel, vessel_chara, obj_opend, obj_closed)

  void InitAll() override;
  void ClickFunc();

  bool isOpen = true;
  Ref<Vessel> vessel, vessel_chara;
  Ref<Node> obj_opend, obj_closed;

 private:
  void Show();
};

}  // namespace tt
