#pragma once

// The smaller props of the theatre's stage and backstage: the stage and shower spots, the sliding wardrobe, the locked
// box and its key, the brush holder, the trapdoor that lets everything through, and the octopus that takes tickets.

#include "game/goods/drawer.h"
#include "game/goods/toys.h"
#include "game/props/inter_vessel.h"
#include "game/wardrobe/makeup.h"

namespace tt {

class MyCollButton;
class OpenCloseShelf;

/// A spot on the stage: whoever stands on it is offered its motions, and goes back to standing about when taken off.
class Theater2_stage : public Vessel_WithInter {
 public:
  COMPONENT(Theater2_stage, Vessel_WithInter)
};

/// The shower spot. It always takes a baby; what goes back to the drawer from it comes back to it.
class Baby_linyu : public Vessel_WithInter, public IVessel_GoodsBackBan {
 public:
  COMPONENT(Baby_linyu, Vessel_WithInter)

  bool CanInVessel(Goods& goods) override;
  void OnDele() override;
  void BackBan(BagBanGoods_Back&) override {}
  void BackScene(BagBanGoods_Back& goods) override;
};

/// The costume wardrobe: its first five children, the rail's pieces, slide along for ever, from `startPosx` to
/// `endPosx` and round again, and all that it holds is seen only inside its opening. Its hooks are the slots "toushi".
class Theater2_YiGui : public Component {
 public:
  COMPONENT(Theater2_YiGui, Component, startPosx, endPosx, speed)

  static constexpr int kRailPieces = 5;

  void Start() override;
  void Update() override;
  void Init_Done();
  /// Something hung on a hook is drawn only inside the opening, and so is anything hung on that.
  void ResetSprite(Goods& goods);
  void ResetRemoveSprite(Goods& goods);

  float startPosx = 0, endPosx = 0;
  /// Units a second.
  float speed = 0.5f;
  bool vesselAddEvent = false;

 private:
  void HookUp(Vessel& hook);
};

/// The key of the locked box.
class Theater2_ys : public Toys {
 public:
  COMPONENT(Theater2_ys, Toys)
};

/// The locked box's keyhole, below the box. The key opens the box and falls out again; a tap on the box closes it, and
/// it stays locked until the key is used again.
class Theater2_BX : public Vessel {
 public:
  COMPONENT(Theater2_BX, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

 private:
  void OnChildAdded(Goods& key);
  void OnClick();

  Ref<OpenCloseShelf> box;
};

/// What the locked box holds: anything but its key, seen only inside the box.
class Theater2_BXVessel : public Vessel {
 public:
  COMPONENT(Theater2_BXVessel, Vessel)

  void InitAll() override;
  void Start() override;
  bool CanInVessel(Goods& goods) override;

 private:
  void OnChildAdd(Goods& goods);
  void OnChildRemove(Goods& goods);
  void MaskAll();
};

/// A make-up brush that hangs by its child "zpoint".
class Theater2_brush : public Ho_Makeup {
 public:
  COMPONENT(Theater2_brush, Ho_Makeup)
};

/// The brush holder, which takes only the brush, hung by its point.
class Vessel_brush : public Vessel {
 public:
  COMPONENT(Vessel_brush, Vessel)

  bool CanInVesselTitle(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A trapdoor: whatever is put on it falls straight through to the floor.
class theater2_yc : public Vessel {
 public:
  COMPONENT(theater2_yc, Vessel)

  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// The ticket octopus: it takes the tickets "shoupiao1" and "shoupiao2", whatever follows an underscore.
class Kux_zhangyu : public Vessel {
 public:
  COMPONENT(Kux_zhangyu, Vessel)

  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
