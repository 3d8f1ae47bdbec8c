#pragma once

#include "game/travel/fish_bus.h"

namespace tt {

/// A stop of the small fish bus. Its bus stands on the child "RootPos", comes from "InPos" and leaves by "OutPos". A
/// stop whose bus would drive to a place that does not exist hides itself.
class SmallFishBusPos : public Component, public IFishBusStop {
 public:
  COMPONENT(SmallFishBusPos, Component, busType, speedNum, theBus, needShow)

  Node& StopNode() override { return node(); }
  void InitFishBusFun() override;
  void ShowBusFun() override;
  void MoveFishBusGoodsFun(ISmallFishBus& otherBus) override;
  void BackFishBusGoodsFun(ISmallFishBus& comeBus) override;
  void BusLeaveFun();

  SmallFishBusType busType{};
  /// Seconds for a unit of the way in. It leaves twice as fast.
  float speedNum = 0.1f;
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
};

}  // namespace tt
