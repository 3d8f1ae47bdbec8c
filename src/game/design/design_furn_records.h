#pragma once

// What a design of furniture is made of, and the few things done to one: a fresh design of a kind, a copy to paint, and
// finding a part's entry.

#include <cstdint>

#include "game/menus/play_record.h"

namespace tt {

/// At most this many designs are kept; the openers offer to delete the newest one instead of opening a full designer.
constexpr size_t kMaxFurnDesigns = 20;

/// A part entry with all three set.
FurnPartSaveData MakeFurnPart(int8_t partIndex, PaintType paintType, int tintageId);

/// The key that the next design receives: `DFKey`, or past the highest key kept where the record holds a lower one (a
/// damaged record, read as it is), so that a new design never goes over another and its icon.
int NextDesignKey(const PlaySaveData& play);

/// A fresh design of `kind`: one unpainted entry (no paint type, no colouring) per part of the kind's row, in row
/// order. A kind that the table lacks gives a design without parts.
PaintFurnSaveData NewDesignOf(DesignFurnType kind);

/// A copy whose part entries are its own, so that painting it leaves the original as it was.
PaintFurnSaveData DeepCopy(const PaintFurnSaveData& design);

/// The design's entry for that part, or null.
FurnPartSaveData* FindPart(PaintFurnSaveData& design, int8_t partIndex);
const FurnPartSaveData* FindPart(const PaintFurnSaveData& design, int8_t partIndex);

}  // namespace tt
