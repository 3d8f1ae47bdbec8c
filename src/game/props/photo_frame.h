#pragma once

#include <vector>

#include "game/goods/toys.h"
#include "game/props/hint_bubble.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;

/// A quarter of the frame's photo, found somewhere in the place.
class DecodePhoto : public Toys {
 public:
  COMPONENT(DecodePhoto, Toys, decodeId)
  /// Which quarter, 1 to 4: the frame's child of that name shows it.
  int decodeId = 1;
};

/// A shelf for photo pieces only.
class SeabedPalaceCantuVessel : public Vessel {
 public:
  COMPONENT(SeabedPalaceCantuVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

struct RahmenDecodeVesselSaveData : VesselSaveData {
  RECORD(RahmenDecodeVesselSaveData, VesselSaveData, SDdecodePhotoIds, SDisOpen)
  std::vector<int> SDdecodePhotoIds;
  bool SDisOpen = true;
};

/// An empty picture frame on the wall. Each photo piece let go over it shows its quarter there; with all four, the
/// frame gives way to the whole photo, which opens and closes a hidden compartment at a tap. Until then a bubble
/// beside it shows a piece.
class RahmenDecodeVessel : public Vessel, public IHintBubble_id {
 public:
  COMPONENT(RahmenDecodeVessel, Vessel, hiddenPath, completePhoto, isOpen, particleParent, decodePhotoIds, hintPieceId,
            hintPos)
  SAVED_AS(RahmenDecodeVessel, RahmenDecodeVesselSaveData)
  void SaveTo(RahmenDecodeVesselSaveData& data) const;
  void LoadFrom(const RahmenDecodeVesselSaveData& data);

  static constexpr int kPieceCount = 4;

  void InitAll() override;
  void Init_DoneData() override;
  /// Any piece whose quarter is not yet shown. The frame takes it in as part of its photo, never as goods.
  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  /// Shows the compartment or the photo, as `isOpen` says.
  void JudgeOpened();
  bool IsComplete() const;
  int tarHintBaseId() const override { return hintPieceId; }

  Ref<MyCollButton> hiddenPath, completePhoto;
  /// The compartment is open, and the photo pushed aside.
  bool isOpen = true;
  /// One effect a piece, named by its number.
  Ref<Node> particleParent;
  /// In the order placed; each number once.
  std::vector<int> decodePhotoIds;
  /// The kind that the bubble shows, and where the bubble stands.
  int hintPieceId = 0;
  Vec3 hintPos{0};

 private:
  void PlacePiece(DecodePhoto& piece);
  /// The frame's children, which are the four quarters named by their numbers.
  int ShowPlacedQuarters();
  void Complete();
  void Open(bool open);
};

}  // namespace tt
