#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enums/furniture_enums.h"
#include "game/core/save/chara_look.h"

namespace tt {

/// How one part of a designed piece of furniture is painted.
struct FurnPartSaveData {
  FIELDS(partIndex, paintType, tintageId)

  int8_t partIndex = 0;
  PaintType paintType = PaintType::none;
  /// The colour entry; -1 for none.
  int tintageId = 0;
};

/// A piece of furniture that the player has designed.
struct PaintFurnSaveData {
  FIELDS(furnType, partDatas)

  DesignFurnType furnType = DesignFurnType::none;
  std::vector<FurnPartSaveData> partDatas;
};

/// The pieces found of one furniture in a collection book.
struct SavedCollectFurnitureData {
  FIELDS(collected, newPieces, complete)

  /// Shown in the book.
  int collected = 0;
  /// Found, and not shown yet.
  int newPieces = 0;
  bool complete = false;

  /// Not saved: the furniture's piece count, set when the book is built.
  int pieces = 0;

  /// Takes into `newPieces` what this furniture can still hold of `count`.
  void DoUsePieces(int& count);
  /// Shows one found piece.
  void DoShow();
};

/// The progress of one collection book.
struct SavedFurnitureBookData {
  FIELDS(furns, medal)

  /// In the order of the book's furniture.
  std::vector<SavedCollectFurnitureData> furns;
  /// Whether the medal has been shown on its cover.
  bool medal = false;

  // Not saved: rebuilt from the entries when the record is loaded.
  bool Completed = false;
  /// Counted up by the book as it shows each completion.
  int completedFurns = 0;

  /// Rebuilds what is not saved, from what is.
  void Init();
  /// Gives found pieces to the furnitures in book order; what none can hold is dropped.
  void OnGotPieces(int count);
  /// Recomputes `Completed` and writes the play record.
  void UpdateAndSave();
  /// Whether the cover is owed its medal.
  bool CanShowEffect() const { return Completed && !medal; }
};

/// What the player has designed and collected, which belongs to no place.
struct PlaySaveData {
  FIELDS(dataVer, finNoobGuide, furnitureBooks, makeMermaidDatas, DFKey, designFurnSaveData)

  int dataVer = 0;
  std::vector<int> finNoobGuide;
  /// By book id.
  OrderedMap<std::string, SavedFurnitureBookData> furnitureBooks;
  std::vector<CharaLook> makeMermaidDatas;
  /// The key of the next design. It only grows.
  int DFKey = 0;
  OrderedMap<int, PaintFurnSaveData> designFurnSaveData;
};

/// The look of the player's own character.
struct SelfAvatar {
  FIELDS(dataVer, mAvatarData)

  int dataVer = 0;
  std::optional<CharaLook> mAvatarData;
};

}  // namespace tt
