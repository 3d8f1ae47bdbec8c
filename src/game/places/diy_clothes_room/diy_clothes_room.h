#pragma once

// The clothes workshop: a row of garment buttons that open the clothes designer, and a delivery group that brings each
// new garment to a hanger, among a big screen, a blackboard, a jellyfish and a wash tub; a bus stop at each end. See
// docs/diy_clothes_room.md.

#include <string_view>

#include "game/core/enums/room_name_type.h"
#include "game/props/two_stop_room.h"

namespace tt {

/// The workshop's root. Both stops have a bus to the hub, whose sign offers each by the text its bus gives the sign:
/// an arriving bus is taken in by the stop whose bus runs back where it came from, the one with its text first, and
/// the right stop before the left.
class DiyClothesRoomBase : public TwoStopRoomBase {
 public:
  COMPONENT(DiyClothesRoomBase, TwoStopRoomBase)

  /// Reads her designed garments before the hangers are given theirs back. The store is read the first time that it
  /// is asked for by name, and a hanger that asks it only whether a garment is known, as the workshop's are the first
  /// thing to do after a restart, would find none and let its garment go.
  void OnCreate() override;

  /// As far out as the camera goes here: the workshop is drawn one screen tall, and a wider view would show what lies
  /// above and below it.
  static float FarthestView();
  /// The height that the camera rests at here.
  static float ViewCentreY();
  /// The stop that takes a bus from `from` with that text, or none.
  static Ref<SmallFishBusPos> StopFor(const Ref<SmallFishBusPos>& second, const Ref<SmallFishBusPos>& first,
                                      RoomNameType from, std::string_view para);

 private:
  Ref<IFishBusStop> StopTaking(ISmallFishBus& arrived) const override;
  /// The riders and the workshop around them are seen from as far out as the camera goes.
  float ArrivalViewSize() const override { return FarthestView(); }
};

}  // namespace tt
