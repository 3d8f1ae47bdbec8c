#pragma once

#include <vector>

#include "game/travel/bus_routes.h"
#include "game/travel/fish_bus.h"

namespace tt {

/// A stop of the small fish bus. Its bus stands on the child "RootPos", comes from "InPos" and leaves by "OutPos". A
/// stop whose bus would drive to a place that does not exist hides itself. With `isChoice`, a tap on the bus's sign
/// turns it to the next place that a bus comes here from, and the bus goes there.
class SmallFishBusPos : public Component, public IFishBusStop {
 public:
  COMPONENT(SmallFishBusPos, Component, busType, speedNum, isChoice, theBus, needShow)

  Node& StopNode() override { return node(); }
  void InitFishBusFun() override;
  void ShowBusFun() override;
  void MoveFishBusGoodsFun(ISmallFishBus& otherBus) override;
  void BackFishBusGoodsFun(ISmallFishBus& comeBus) override;
  void BusLeaveFun();

  SmallFishBusType busType{};
  /// Seconds for a unit of the way in. It leaves twice as fast.
  float speedNum = 0.1f;
  bool isChoice = false;
  Ref<Qob_SmallFishBus> theBus;
  /// A bus has arrived, and waits out of sight to drive in.
  bool needShow = false;

 private:
  Vec3 Point(std::string_view name) const { return node().Child(name).LocalPosition(); }
  Ref<Qob_SmallFishBus> FindParkedBus() const;
  Ref<Qob_SmallFishBus> TakeBusBack() const;
  Task Drive(Vec3 to, float secondsAUnit, Ease ease);
  Task DriveIn();
  Task DriveOut();
  void OfferDestinations();
  void TurnSign();
  void ShowDestination(size_t index);

  std::vector<BusDestination> destinations;
  size_t destinationIndex = 0;
  Tween signTween;
};

}  // namespace tt
