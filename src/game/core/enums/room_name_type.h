#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum.h"

namespace tt {

/// The places that code names; the layering test refuses any other in code. Every place, these among them, has its
/// number in a `*.place.yaml` of its own folder under content/room, and `DescribeEnum` knows them all, in the order of
/// their numbers: that is what names, parses and lists places, so that adding one rebuilds a single file. The
/// build stops if a number here disagrees with the place's own.
#define TT_NAMED_PLACES                                                                                                \
  None = 0, Loading = 1, StartRoom = 2, SelectRoom = 3, CatHouse = 5, Hospital = 9, DogHouse1 = 10, RabbitHouse1 = 13, \
  Supermarket = 16, SubwayStation = 18, CatDogCoffee = 23, BabyRoom = 25, RescueCenter = 26, MermaidHouse = 28,        \
  FishBus = 29, SeabedPalace = 31, HaiDi = 41, DragonIsland = 48, Theater = 49, SeleFurnRoom = 51, FurnRoomTest = 100, \
  SCRoomTest = 101, Furn_Home = 1000

/// The number of a place. Numbers and names end up in saved files, so they never change. A place's root node is named
/// after its member; the furnished rooms after the home's three floors have numbers only.
enum class RoomNameType : int { TT_NAMED_PLACES };
/// Every place, not only those above.
const EnumInfo& DescribeEnum(RoomNameType);

/// Whether what began in the place comes back from the bin, as its own folder's `binGivesBack` says.
bool GivesBackWhatIsThrownAway(RoomNameType place);

/// The version of the place's layout, as its own folder's `layoutVersion` says; none for a place whose fixed things
/// have stood where they stand since it was first saved.
std::optional<int> LayoutVersion(RoomNameType place);

/// Whether the place is one that the player furnishes, and that is saved in a file of its own.
inline bool IsFurnRoom(std::string_view placeName) { return placeName.starts_with("Furn_"); }
inline bool IsFurnRoom(RoomNameType place) { return IsFurnRoom(DescribeEnum(place).NameOf(static_cast<int>(place))); }

}  // namespace tt
