#include <gtest/gtest.h>

#include "game/core/enums/room_name_type.h"

namespace tt {
namespace {

// Saves hold places by name and tables by number, so a place's folder may be added but never dropped or renumbered.
TEST(Places, EveryPlaceKeepsTheNumberAndTheNameThatSavesHold) {
  const std::vector<std::pair<std::string_view, int>> kept = {
      {"None", 0},           {"Loading", 1},      {"StartRoom", 2},    {"SelectRoom", 3},     {"MiniGame", 4},
      {"CatHouse", 5},       {"DressupStore", 6}, {"MakeupStore", 7},  {"BeautyStore", 8},    {"Hospital", 9},
      {"DogHouse1", 10},     {"DogHouse2", 11},   {"HairStore", 12},   {"RabbitHouse1", 13},  {"RabbitHouse2", 14},
      {"NailStore", 15},     {"Supermarket", 16}, {"Fox", 17},         {"SubwayStation", 18}, {"Preschool", 19},
      {"Mall", 20},          {"MyHome", 21},      {"PostOffice", 22},  {"CatDogCoffee", 23},  {"WorldMap", 24},
      {"FurnRoomTest", 100}, {"SCRoomTest", 101}, {"Furn_Home", 1000}, {"Furn_Home2", 1001},  {"Furn_Home3", 1002}};
  std::vector<std::pair<std::string_view, int>> known;
  for (const EnumInfo::Member& member : DescribeEnum(RoomNameType{}).Members())
    known.emplace_back(member.name, member.number);
  // In the order of their numbers, which is the order in which saves are read and the reset goes.
  EXPECT_TRUE(std::ranges::is_sorted(known, {}, &std::pair<std::string_view, int>::second));
  std::erase_if(known, [&](const auto& place) { return std::ranges::find(kept, place) == kept.end(); });
  EXPECT_EQ(known, kept);
  EXPECT_EQ(EnumName(RoomNameType::Furn_Home), "Furn_Home");
  EXPECT_EQ(EnumName(static_cast<RoomNameType>(1001)), "Furn_Home2");
  EXPECT_EQ(EnumName(static_cast<RoomNameType>(1003)), "1003");
}

}  // namespace
}  // namespace tt
