#pragma once

// The cave's storehouse: two statues before a closed double door, each holding out an empty gem socket. Both gems in
// their sockets, and the statues play, the wings slide apart and the treasure inside shows.

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// A gem of the storehouse. Its first child is a glint, shown until it is first touched.
class TreasureCave_Gem : public Toys {
 public:
  COMPONENT(TreasureCave_Gem, Toys)
  void TouchDown() override;
  /// Hides the glint.
  void Unglint();
};

/// A statue's socket. It takes one gem and keeps it: once the gem is in, neither it nor the socket takes a touch
/// again.
class TreasureCave_GemVessel : public Vessel {
 public:
  COMPONENT(TreasureCave_GemVessel, Vessel, isEnterVessel)
  bool CanInVessel(Goods& goods) override;
  /// The gem it holds, if it holds one.
  Ref<TreasureCave_Gem> HeldGem() const;
  /// The gem and the socket take no touch and no goods again.
  void Seal();

  bool isEnterVessel = false;
};

/// Marks the goods that a `TreasureCave_StatVessel` takes. It does nothing else.
class TreasureCave_Star : public Component {
 public:
  COMPONENT(TreasureCave_Star, Component)
};

/// A stand that takes only what carries `TreasureCave_Star`.
class TreasureCave_StatVessel : public Vessel {
 public:
  COMPONENT(TreasureCave_StatVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

struct TreasureCave_StorehouseSaveData : BasicSaveData {
  RECORD(TreasureCave_StorehouseSaveData, BasicSaveData, isOpened_)
  bool isOpened_ = false;
};

/// Only whether it is open is saved: the gems are saved in their sockets as any goods is, and the sockets are
/// sealed again from them once the loading cover has gone.
class TreasureCave_Storehouse : public BasicEntity {
 public:
  COMPONENT(TreasureCave_Storehouse, BasicEntity, isOpened)
  SAVED_AS(TreasureCave_Storehouse, TreasureCave_StorehouseSaveData)

  /// How far each wing slides along its own x, and how long it takes. In our drawing's units: a wing is 2 wide.
  static constexpr float kWingSlide = 2, kWingSeconds = 2;
  /// The hint bubble's pulse.
  static constexpr float kBubbleScale = 1.2f, kBubbleSeconds = 2;
  static constexpr const char* kBookPiece = "TreasureCavePiece3";

  void InitAll() override;
  void Init_DoneData() override;

  /// Opens it once both sockets hold their gems.
  void Open_Door();
  /// Seals the filled sockets and, if it was open, opens it again before her eyes.
  void CloseLoading();

  bool isOpened = false;
  Ref<Node> leftDoor, rightDoor, allVessel, maskObje, qipao;
  Ref<Skeleton> leftRen, rightRen;
  Ref<TreasureCave_GemVessel> leftVessel, rightVessel;

 private:
  void SaveTo(TreasureCave_StorehouseSaveData& data) const { data.isOpened_ = isOpened; }
  void LoadFrom(const TreasureCave_StorehouseSaveData& data) { isOpened = data.isOpened_; }

  void OnLeftFilled(Goods& goods);
  void OnRightFilled(Goods& goods);
  void SlideWings();
  void ShowInside();
  /// The statue plays "dian2" once and then rests on the first frame of "moren".
  void BowThenRest(Skeleton& statue);
  static void Rest(Skeleton& statue);

  bool started = false;
  Tween leftTween, rightTween, bubbleTween;
};

}  // namespace tt
