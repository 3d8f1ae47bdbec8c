#pragma once

// The theatre's decorating corner: an endless strip of stickers that drifts slowly upward and scrolls under a finger,
// and the board that stickers and stencils stick to, just where they are dropped and never over one another.

#include <vector>

#include "engine/core/math.h"
#include "game/goods/toys.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class TevTiezhiItem;

/// The strip's touch area. Its entries lie under one parent with the markers `up` and `down`: an entry that rises to
/// `up` goes round to the bottom, and one that is dragged below `lowest` to the top.
class TevTieZhi : public TouchItem {
 public:
  COMPONENT(TevTieZhi, TouchItem, speed, ups, up, down, top, buttom, lowest, mousepos)

  void Start() override;
  void Update() override;
  void OnTouchDrag() override;

  // A hundredth of a unit a frame would carry a sticker across our window in five seconds, too fast to catch: ours
  // drift at less than half that.
  static constexpr float kDriftSpeed = 0.004f;
  /// How far apart the entries are.
  static constexpr float kSpacing = 2;

  /// How far each entry rises a frame; nothing while the strip is held.
  float speed = kDriftSpeed;
  std::vector<Ref<TevTiezhiItem>> ups;
  Ref<Node> up, down;
  Ref<TevTiezhiItem> top, buttom;
  // Our strip is a few units long, so the depth below which a dragged entry goes round to the top is set with it.
  float lowest = -38;
  Vec2 mousepos{0};

 private:
  void Press();
  void Release();
};

/// One entry of the strip. What touching it gives is its own node's business; the strip only moves it, and switches
/// its touch area off while it comes round from the top.
class TevTiezhiItem : public Component {
 public:
  COMPONENT(TevTiezhiItem, Component, tieZhi, thiscoll)

  void Start() override;
  /// One step of the drift, or of going round.
  void Check();
  /// Follows a finger that has moved `pixels` up since the strip was touched.
  void Drag(float pixels);
  /// Forgets the drag.
  void MouseUp();

  Ref<TevTieZhi> tieZhi;
  Ref<Collider> thiscoll;

 private:
  void Jump(Vec3 to);

  Vec3 oldpos{0};
  bool begingrag = false;
  float thisdis = 0, mydis = 0;
};

/// A sticker.
class TevTieZhiToy : public Toys {
 public:
  COMPONENT(TevTieZhiToy, Toys)
};

/// A stencil, which sticks to the board as a sticker does.
class TevMoudle : public Toys {
 public:
  COMPONENT(TevMoudle, Toys)
};

/// The sticker board. It takes stickers and stencils only, each just where it is dropped and only where it covers no
/// other.
class TevTiezhiVessel : public Vessel, public IDragHitTar {
 public:
  COMPONENT(TevTiezhiVessel, Vessel)

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  Ref<Collider> HitColl2D() override { return this_Coll2D(); }
};

}  // namespace tt
