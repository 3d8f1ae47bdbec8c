#pragma once

// Spots on a wall that each hold one thing of one kind, and those things.

#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// Hangs on a hook by one point.
class IHangSingle {
 public:
  virtual ~IHangSingle() = default;
  virtual Vec2 GetHangPointOffset() const = 0;
};

/// Can be pinned to a board by its top edge.
class INailable {
 public:
  virtual ~INailable() = default;
};

/// Scissors, which hang by their child "hang".
class HangScissors : public Toys, public IHangSingle {
 public:
  COMPONENT(HangScissors, Toys)
  void InitAll() override;
  Vec2 GetHangPointOffset() const override { return hangPoint; }

 private:
  Vec2 hangPoint{0};
};

/// A family photograph.
class PrePhoto : public Toys, public INailable {
 public:
  COMPONENT(PrePhoto, Toys)
};

/// A sticky note.
class Note : public Toys {
 public:
  COMPONENT(Note, Toys)
};

/// What the three have in common: room for one, on the first child.
class WallSlot : public Vessel {
 public:
  COMPONENT(WallSlot, Vessel)
  WallSlot();
  bool CanInVessel(Goods& goods) override { return Fits(goods) && Base::CanInVessel(goods); }

 protected:
  virtual bool Fits(Goods& goods) const = 0;
};

/// A hook.
class HangVessel : public WallSlot {
 public:
  COMPONENT(HangVessel, WallSlot)
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

 protected:
  bool Fits(Goods& goods) const override;
};

/// A nail for a photograph, which is kept between the children "left" and "right" if there are any.
class NailVessel : public WallSlot {
 public:
  COMPONENT(NailVessel, WallSlot)
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

 protected:
  bool Fits(Goods& goods) const override;
};

/// A space on a notice board.
class NoteVessel : public WallSlot {
 public:
  COMPONENT(NoteVessel, WallSlot)

 protected:
  bool Fits(Goods& goods) const override;
};

}  // namespace tt
