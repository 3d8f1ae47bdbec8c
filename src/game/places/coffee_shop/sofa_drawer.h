#pragma once

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"

namespace tt {

class MyCollButton;
class Vessel;

struct Qob_JieMiSofaSaveData : BasicSaveData {
  RECORD(Qob_JieMiSofaSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// The coffee shop's sofa with a secret drawer under its seat. A tap on the drawer front slides it down and opens the
/// hiding place; a tap on the cushion's button slides it back and locks away whatever was hidden there.
class Qob_JieMiSofa : public BasicEntity {
 public:
  COMPONENT(Qob_JieMiSofa, BasicEntity, isOpen, openBtn, closeBtn, jieMiVessel, closeY, openY)
  SAVED_AS(Qob_JieMiSofa, Qob_JieMiSofaSaveData)
  void SaveTo(Qob_JieMiSofaSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_JieMiSofaSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;
  /// Slides the drawer to `isOpen`, which has just changed.
  void SwitchSofaFun();

  bool isOpen = false;
  /// The drawer front: it takes the tap that opens, and it is what slides.
  Ref<MyCollButton> openBtn;
  Ref<MyCollButton> closeBtn;
  /// The hiding place.
  Ref<Vessel> jieMiVessel;
  float closeY = -1.55f;
  float openY = -4.36f;

 private:
  /// Which button answers, and whether what is hidden can be reached.
  void ApplyState();

  Tween slide;
};

}  // namespace tt
