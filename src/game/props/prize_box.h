#pragma once

// A prize box from the shops' prize machines: a tap opens it into the thing it holds.

#include "game/goods/toys.h"

namespace tt {

struct TevHzMangHeSaveData : GoodsSaveData {
  RECORD(TevHzMangHeSaveData, GoodsSaveData, createid)
  int createid = 0;
};

/// A prize box. What it holds is kept in its record, so that a box won and left unopened still holds that prize
/// when the place is come back to, and not whatever its template would give.
class TevHzMangHe : public Toys {
 public:
  COMPONENT(TevHzMangHe, Toys, createid)
  SAVED_AS(TevHzMangHe, TevHzMangHeSaveData)
  void SaveTo(TevHzMangHeSaveData& data) const { data.createid = createid; }
  void LoadFrom(const TevHzMangHeSaveData& data) { createid = data.createid; }

  void InitAll() override;
  /// Makes what it holds, offers that to what lies below, and is used up.
  void TouchClick();

  /// The goods that it opens into.
  int createid = 0;
};

}  // namespace tt
