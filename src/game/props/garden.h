#pragma once

// The watering can, and the plants that answer it.

#include "game/goods/interaction.h"
#include "game/goods/toys.h"
#include "game/props/endless_source.h"
#include "game/props/watered.h"

namespace tt {

class Skeleton;

/// A watering can. The Topple beside it lists the classes that it pours on; each is an IWatered.
class Qob_HuaSaHu : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(Qob_HuaSaHu, Toys, interType)
  Qob_HuaSaHu();
  void InitAll() override;
};

ENUM(FlowerState, none, growing, grown);

struct Qob_FlowerHitTarSaveData : DragToCreateSthSaveData {
  RECORD(Qob_FlowerHitTarSaveData, DragToCreateSthSaveData, curState)
  int curState = 0;
};

/// A plant that is picked with a touch, and comes up again when watered. Its child "huaSpine" has "zhang" and "moren".
class Qob_FlowerHitTar : public DragToCreateSth, public IWatered {
 public:
  COMPONENT(Qob_FlowerHitTar, DragToCreateSth, curState)
  SAVED_AS(Qob_FlowerHitTar, Qob_FlowerHitTarSaveData)
  void SaveTo(Qob_FlowerHitTarSaveData& data) const { data.curState = static_cast<int>(curState); }
  void LoadFrom(const Qob_FlowerHitTarSaveData& data) { curState = static_cast<FlowerState>(data.curState); }

  void InitAll() override;
  void Init_DoneData() override;
  void OnWatered() override { FlowerGrowFun(); }
  void FlowerGrowFun();

  FlowerState curState = FlowerState::none;

 private:
  Task Grow();
  void SetGrown(bool isGrown);

  Ref<Skeleton> theSpine;
};

/// Flowers that sparkle when watered, with the particles of their child "Effect".
class Qob_FlowerEffectHitTar : public Component, public IWatered {
 public:
  COMPONENT(Qob_FlowerEffectHitTar, Component, isShowing)
  void OnWatered() override { ShowEffectFun(); }
  void ShowEffectFun();

 private:
  bool isShowing = false;
};

}  // namespace tt
