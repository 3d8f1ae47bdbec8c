#pragma once

#include "game/core/config/config_manager.h"
#include "game/core/enums/character_enums.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

/// How one place is set up.
struct RoomPropertyConfigModel : IConfigModel {
  RECORD(RoomPropertyConfigModel, IConfigModel, roomType, roomName, defCamPosX, defCamPosY, isShowBagBan, isShowBackBtn,
         haveDayLight, bgSoundType, roomMinScale, roomMaxScale, roomInitScale, roomHalfHeight, host)

  /// Null for a place without a row.
  static const RoomPropertyConfigModel* Of(RoomNameType place) {
    return ConfigManager::GetConfigModels<Self>().Find(&Self::roomType, place);
  }

  RoomNameType roomType{};
  std::string roomName;
  /// The camera on the first visit.
  float defCamPosX = 0, defCamPosY = 0;
  /// Whether the drawer's button shows.
  bool isShowBagBan = true;
  bool isShowBackBtn = false;
  /// Whether night falls here.
  bool haveDayLight = false;
  SoundType bgSoundType{};
  float roomMinScale = 0;
  /// How many times smaller the room-scale slider can make the place.
  float roomMaxScale = 0;
  // Half the camera's height: on the first visit, and at most.
  float roomInitScale = 5.4f;
  float roomHalfHeight = 5.4f;
  /// The id of the character whose home it is, who comes along when another is called here; 0 for nobody's.
  int host = 0;
};

/// Where a character goes to have a request met.
struct RequestPosConfigModel : IConfigModel {
  RECORD(RequestPosConfigModel, IConfigModel, orcId, req, room, orcPos, camPosX)
  int orcId = 0;
  CharacterRequestType req{};
  RoomNameType room{};
  Vec3 orcPos{0};
  float camPosX = 0;
};

struct Se_PlayerNameConfig {
  FIELDS(adjective, noun)
  std::string adjective, noun;
};

struct Se_PreferenceUser {
  FIELDS(isDev, uid, floorIndex)
  bool isDev = false;
  int uid = 0;
  int floorIndex = 0;
};

/// A ready room layout offered in the hub.
struct Se_Bp_official_Config {
  FIELDS(blueprintId, loadPath, index, pos, scale)
  std::string blueprintId, loadPath;
  int index = 0;
  Vec3 pos{0};
  float scale = 0;
};

/// A template of the hub. Only the hub's own row has the lists.
struct SelectRoomConfigModel : ConfigModel {
  RECORD(SelectRoomConfigModel, ConfigModel, playerNameConfigModel, preferenceUserConfigModel, bp_official_configModel)
  std::vector<Se_PlayerNameConfig> playerNameConfigModel;
  std::vector<Se_PreferenceUser> preferenceUserConfigModel;
  std::vector<Se_Bp_official_Config> bp_official_configModel;
};

}  // namespace tt
