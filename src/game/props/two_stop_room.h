#pragma once

// The root of a place with a bus stop at each end.

#include "game/shell/room_base.h"

namespace tt {

class SmallFishBusPos;

/// A place root with two stops, `thePos` and `thePos2`. When a bus arrives the place picks the stop that takes its
/// riders in, and the camera looks at that stop; both stops show their buses, and the one that took the riders in
/// hands them back at the next trip. What differs from place to place is which stop is picked and how far out the
/// camera looks.
class TwoStopRoomBase : public RoomBase {
 public:
  COMPONENT(TwoStopRoomBase, RoomBase, thePos2)

  void CheckSmallFishBusFun() override;
  /// Both stops' buses, or a bus that came in at the other stop would wait out of sight with its riders for good.
  void ShowSmallFishBusFun() override;
  void BackCheckSmallFishBusFun() override;

  /// The second stop; `thePos` is the first.
  Ref<SmallFishBusPos> thePos2;
  /// The stop that took the riders in this visit; empty when none did.
  Ref<IFishBusStop> moveBus;

 protected:
  /// Whether the stops are there to take a bus in at all: both of them, unless the place says otherwise.
  virtual bool HasStops() const;
  /// The stop that takes in the riders of `arrived`, or none, and they stay on it.
  virtual Ref<IFishBusStop> StopTaking(ISmallFishBus& arrived) const = 0;
  /// The camera's size as it looks at the stop that took a bus in: as far out as it goes, unless the place says
  /// otherwise.
  virtual float ArrivalViewSize() const;

 private:
  void LookAt(IFishBusStop& stop);
};

}  // namespace tt
