#pragma once

#include <string_view>

#include "engine/core/enum.h"

namespace tt {

/// The number of a place. Numbers and names end up in saved files, so they never change. A place's root node is named
/// after its member; the furnished rooms after Furn_Home have numbers only.
ENUM(RoomNameType, None, Loading, StartRoom, SelectRoom, MiniGame, CatHouse, DressupStore, MakeupStore, BeautyStore,
     Hospital, DogHouse1, DogHouse2, HairStore, RabbitHouse1, RabbitHouse2, NailStore, Supermarket, Fox, SubwayStation,
     Preschool, Mall, MyHome, PostOffice, CatDogCoffee, WorldMap, FurnRoomTest = 100, SCRoomTest = 101,
     Furn_Home = 1000);

/// Whether the place is one that the player furnishes, and that is saved in a file of its own.
inline bool IsFurnRoom(std::string_view placeName) { return placeName.starts_with("Furn_"); }
inline bool IsFurnRoom(RoomNameType place) { return IsFurnRoom(DescribeEnum(place).NameOf(static_cast<int>(place))); }

}  // namespace tt
