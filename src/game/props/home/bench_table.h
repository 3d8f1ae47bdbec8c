#pragma once

#include <vector>

#include "game/vessels/vessel.h"

namespace tt {

/// A bench behind a table, on which the player's characters sit wherever they are dropped. The children of
/// "charaPoints", from left to right, give its height.
class BenchTable : public Vessel {
 public:
  COMPONENT(BenchTable, Vessel)

  void InitAll() override;
  bool InitInVessel(Goods& goods) override;
  using Base::InitInVessel;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// The bench's height at a local x; 0 where there is no bench.
  float GetY(float x) const;

 protected:
  /// Which way whoever sits at a local x faces; 0 leaves them as they are.
  virtual int FacingAt(float x) const = 0;

 private:
  std::vector<Vec3> charaPos;
};

/// A straight bench, on which everybody faces left.
class FrontTable : public BenchTable {
 public:
  COMPONENT(FrontTable, BenchTable)

 protected:
  int FacingAt(float x) const override;
};

/// A bench that curves round its table. Those at the ends face inwards.
class UTable : public BenchTable {
 public:
  COMPONENT(UTable, BenchTable)

 protected:
  int FacingAt(float x) const override;
};

}  // namespace tt
