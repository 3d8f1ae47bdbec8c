#pragma once

#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Vessel;

/// A spout that fills its pool at a tap, and lets it drain at the next. It needs a MyCollButton beside it.
class WaterPool : public Component {
 public:
  COMPONENT(WaterPool, Component, water, pool, isOpenWater)

  void Start() override;

  /// What falls, as tall as it gets; and what gathers, at the scale that it starts to fill from. The first two children
  /// unless set.
  Ref<Node> water, pool;
  bool isOpenWater = false;

 protected:
  virtual void Toggle();

  Vec3 startPoolScale{0};
  float showWaterScaleY = 1;
  Tween pool_Tween, water_Tween;

 private:
  void Fill();
};

/// A bath that runs and foams when somebody gets in. A tap on its shower head turns the water on and off.
class BathTub : public BasicEntity {
 public:
  COMPONENT(BathTub, BasicEntity, bubbleEff, waterEff, vessel, pentou)

  void InitAll() override;
  void OnDele() override { StopSound(audioId); }
  virtual void OpenCloseWater(bool isOpen);

  /// The descendants "Bubble" and "Waterdrops" unless set.
  Ref<Node> bubbleEff, waterEff;
  /// The node's own unless set.
  Ref<Vessel> vessel;
  /// The shower head.
  Ref<MyCollButton> pentou;

 private:
  void SetInUse(bool isInUse);

  int audioId = kNoSound;
};

/// A roll that always has a sheet hanging from it, in its descendant "paperVessel".
class ToiletPaper : public BasicEntity {
 public:
  COMPONENT(ToiletPaper, BasicEntity, paperBaseId, startLocalPos, endLocalPos)

  void InitAll() override;
  /// Rolls out a sheet, unless one is hanging there.
  virtual void DecCreatePaper(bool isInit);

  int paperBaseId = 0;
  Vec3 startLocalPos{0}, endLocalPos{0};
  Ref<Vessel> paperVessel;
};

}  // namespace tt
