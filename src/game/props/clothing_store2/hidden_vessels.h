#pragma once

// The second clothes shop's box with a lid and its fitting curtain. Each hides a vessel: one button opens, another
// closes, and while it is shut the vessel takes nothing and what lies inside cannot be touched. Whether it is open
// is kept with the shop.

#include <vector>

#include "game/core/entity/basic_entity.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class SpriteRenderer;
class Vessel;

/// What the two share: the buttons, the hidden vessel and the saved state.
class cs2_OpenClose : public BasicEntity {
 public:
  COMPONENT(cs2_OpenClose, BasicEntity, isOpen, openBtn, closeBtn, _vessel)
  METHODS(Open, Close)

  void InitAll() override;
  void Init_DoneData() override;

  void Open();
  void Close();
  /// Applies the state after a change.
  virtual void SwitchSofaFun();

  bool isOpen = false;
  Ref<MyCollButton> openBtn, closeBtn;
  Ref<Vessel> _vessel;

 protected:
  /// The buttons, the vessel and what is in it.
  void ApplyCommon();
  virtual void OnOpened() {}
  virtual void OnClosed() {}
};

struct cs2_BoxWithVesselSaveData : BasicSaveData {
  RECORD(cs2_BoxWithVesselSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// A box with a lid. Three boxes of the shop, known by their names, also show a picture inside while open.
class cs2_BoxWithVessel : public cs2_OpenClose {
 public:
  COMPONENT(cs2_BoxWithVessel, cs2_OpenClose)
  SAVED_AS(CS2_BoxWithVessel, cs2_BoxWithVesselSaveData)
  void SaveTo(cs2_BoxWithVesselSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const cs2_BoxWithVesselSaveData& data) { isOpen = data.isOpen; }

  void Init_DoneData() override;
  void SwitchSofaFun() override;
  /// The picture "fuzhuangdian1_49" of the boxes named "boxVessel0", "boxVessel0 (1)" and "boxVessel0 (2)"; none for
  /// any other.
  Ref<SpriteRenderer> specialSp();

 protected:
  void OnOpened() override;

 private:
  void ShowSpecial();

  Ref<SpriteRenderer> _specialSp;
  bool specialLookedFor = false;
};

struct cs2_ChuangLianSaveData : BasicSaveData {
  RECORD(cs2_ChuangLianSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// The curtain, which draws back ("kai") and shuts ("guan"). What stands behind it shows only while it is open.
class cs2_ChuangLian : public cs2_OpenClose {
 public:
  COMPONENT(cs2_ChuangLian, cs2_OpenClose, hideObjs, sk)
  SAVED_AS(CS2_ChuangLian, cs2_ChuangLianSaveData)
  void SaveTo(cs2_ChuangLianSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const cs2_ChuangLianSaveData& data) { isOpen = data.isOpen; }

  /// The curtain has drawn back this long after the open button.
  static constexpr float kDrawBackSeconds = 0.6f;

  void Init_DoneData() override;
  void SwitchSofaFun() override;

  std::vector<Ref<Node>> hideObjs;
  Ref<Skeleton> sk;

 protected:
  void OnOpened() override;
  void OnClosed() override;

 private:
  void ShowHidden(bool shown);
  Routine reveal;
};

}  // namespace tt
