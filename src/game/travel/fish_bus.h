#pragma once

// The small fish bus, which takes characters and their things from one place to another. See docs/fish_bus.md.

#include <array>
#include <string>

#include "engine/render/sprite.h"
#include "game/goods/goods.h"
#include "game/props/seats.h"
#include "game/shell/fish_bus_stop.h"
#include "game/travel/bus_routes.h"

namespace tt {

class MyCollButton;

/// The buses, one for each stop. A member's number is the id of its template, and its name is the key under which it
/// waits between two places, so no name may be the beginning of another.
ENUM(SmallFishBusType, CoralClothingStoreLeft = 26018, ClothingShop2Right, SeabedPalaceRight, MermaidHouseRight,
     Home1Left, Home2Left, HumanClothingStoreRight, CoffeeShopLeft, KapibalaLeft, ClothingShopLeft, BabyRoomLeft,
     BabyRoomRight, IceFieldRight, MonsterRestaurant02Left, MonsterRestaurant1Left, MonsterRestaurant1Right,
     SeaHorseLeft, SeaHorseRight, HalloweenLeft, FullDressShopRight, RescueCenterRight, BeautyShop2Right,
     BeautyShopRight, DiyClothesRoomLeft, DiyClothesRoomRight, CoralClothingStoreRight, HubBus = 27980, CatHouseBus,
     DogHouseBus, YardBus, TheaterBus, WitchHouseBus = 29391, TreasureCaveBus = 29390);

struct SmallFishBusSaveData : GoodsSaveData {
  RECORD(SmallFishBusSaveData, GoodsSaveData, goRoomType, para)
  RoomNameType goRoomType{};
  std::string para;
};

/// The bus: two seats, two standing places and a switch. Only the switch answers a finger, and on a bus whose stop
/// offers a choice of destination, its sign.
class Qob_SmallFishBus : public Goods, public ISmallFishBus {
 public:
  COMPONENT(Qob_SmallFishBus, Goods, fromRoomType, goRoomType, para, homeSign, homePara)
  SAVED_AS(Qob_SmallFishBus, SmallFishBusSaveData)
  void SaveTo(SmallFishBusSaveData& data) const;
  void LoadFrom(const SmallFishBusSaveData& data);

  Qob_SmallFishBus();
  void InitAll() override;
  bool IsOnTrip(RoomNameType from, RoomNameType to, std::string_view tripPara) const override;
  bool HasPassengersFor(RoomNameType place) const override;

  /// Every passenger of the other bus takes the same spot in this one.
  void BackFishBusGoodsFun(Qob_SmallFishBus& otherBus);
  /// The two standing places, then the two seats.
  std::array<Ref<Vessel>, 4> Vessels() const;
  MyCollButton& SwitchBtn() const;
  Node& Sign() const;
  /// Where it was made to go, and the sign it was made with.
  const BusDestination& MadeRoute() const { return madeRoute; }
  void SetSwimming(bool isSwimming);

  RoomNameType fromRoomType{}, goRoomType{};
  /// Handed to the place that it drives to.
  std::string para;
  /// For a bus to the hub: the picture of its own place, which the hub's sign shows when its bus is to go there, and
  /// the extra text that brings an arrival to this bus's stop.
  SpritePtr homeSign;
  std::string homePara;

 private:
  BusDestination madeRoute;
};

/// A bus that stands partly under a water line.
class Qob_WaterSmallFishBus : public Qob_SmallFishBus {
 public:
  COMPONENT(Qob_WaterSmallFishBus, Qob_SmallFishBus, maskColor, blendAlpha, isUnderCut, magnitude, frequency,
            invWaveLength)

  void InitAll() override;
  void SetWaterMat();

  Color maskColor;
  float blendAlpha = 0.5f;
  bool isUnderCut = false;
  float magnitude = 0.09f, frequency = 5, invWaveLength = 3.53f;

 private:
  void CloseLoadingCallback();
};

/// A standing place on the bus. Whoever is on board is not sent back to the drawer when the place is saved.
class Qob_SmallFishBusVessel : public Vessel {
 public:
  COMPONENT(Qob_SmallFishBusVessel, Vessel)

  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
};

/// A seat on the bus.
class Qob_SmallFishBusChairVessel : public Ho_ChairSingle {
 public:
  COMPONENT(Qob_SmallFishBusChairVessel, Ho_ChairSingle)

  Qob_SmallFishBusChairVessel();
  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
};

}  // namespace tt
