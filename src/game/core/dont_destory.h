#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/core/enums/character_enums.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/mono_singleton.h"

namespace tt {

class Orc;

/// The global manager: where the player has been, and what features hand over from one place to the next.
class DontDestory : public MonoSingleton<DontDestory> {
 public:
  COMPONENT(DontDestory, MonoSingleton, lastRoomName, nextRoomName, roomNameLayer, roonVersionDic, updateRoomList)

  void OnCreate() override;

  /// The version of the place's layout; a stored place of a lower one has its loose goods seated again.
  int GetCurUpdateVersion(RoomNameType roomName) const;
  bool IsUpdateRoom(RoomNameType nameType) const;
  static bool needShowChristmas();

  /// The place that was active when the latest change was asked for.
  RoomNameType lastRoomName = RoomNameType::None;
  /// The place being entered, or entered last.
  RoomNameType nextRoomName = RoomNameType::None;
  /// The back stack; its last entry is the place to return to.
  std::vector<RoomNameType> roomNameLayer;
  /// How many times in a row the player has gone back without a target.
  int backNum = 0;
  /// Interstitials shown on the way out of a place in this run.
  int backAdCount = 0;

  OrderedMap<RoomNameType, int> roonVersionDic;
  std::vector<RoomNameType> updateRoomList;

  // The hub
  bool isHadShowSelect = false;
  Vec3 camLPos{0};
  bool isAddFurnRoom = false;
  bool needOpenMakeCharacter = false;

  // The buses
  RoomNameType busFromRoomName = RoomNameType::None;
  RoomNameType busComeRoomName = RoomNameType::None;
  std::string busPara;
  bool isFromHumanClothingStore = false;
  bool isFromSeabedMarket = false;

  // The hospital
  bool isOpenNimiGame = false;
  /// The sicknesses that no character has at present.
  std::vector<CharacterRequestType> curSickArr{CharacterRequestType::Sick_Cold, CharacterRequestType::Sick_RedEye,
                                               CharacterRequestType::Sick_Wound};
  /// Tickets left in the machine.
  int xiaoPiaoNum = 40;

  // The clothes designer
  float rootDiyCamSize = 0;
  bool canDiyScaleAndMove = false;

  // The supermarket
  bool isCanPay = true;
  Ref<Orc> curPayOrc;
  bool needShowIceBox = false;
};

}  // namespace tt
