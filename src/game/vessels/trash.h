#pragma once

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The bin. Its lid lifts for whatever is held over it, and it swallows that at its first child.
class Trash : public Vessel {
 public:
  COMPONENT(Trash, Vessel, gaizi, playSound)

  Trash();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  /// What was saved on its way down goes at once.
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void InHitSth_Drag() override { OpenCloseGai(true); }
  void RemoveHitSth_Drag() override { OpenCloseGai(false); }
  virtual void OpenCloseGai(bool isOpen, float delay = 0);

  /// The lid: the child "Gaizi" unless set. A bin may have none.
  Ref<Node> gaizi;
  SoundType playSound = SoundType::putInTrash;

 private:
  void Dispose(Goods& goods);

  float gaiziStartLPosY = 0;
  Tween gaiMoveYTween;
};

}  // namespace tt
