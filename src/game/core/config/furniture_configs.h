#pragma once

#include <cstdint>

#include "game/core/config/config_manager.h"
#include "game/core/enums/furniture_enums.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

/// Where a kind of furniture may stand, and how the decoration board lists it.
struct FurnData {
  FIELDS(furnType, furnSitType, furnTitle, optionType, maskRatio, isLockAlighButtom, room, time, baseId)
  FurnitureType furnType{};
  FurnitureSiteType furnSitType{};
  std::string furnTitle;
  FurnOptionType optionType{};
  float maskRatio = 0;
  bool isLockAlighButtom = false;
  RoomNameType room{};
  std::string time;
  /// The template of the piece that the board makes; 0 when a row of the table itself is the piece's.
  int baseId = 0;
};

struct SprData {
  FIELDS(texName, loadPath)
  std::string texName, loadPath;
};

/// A template of furniture, or a list of board rows. Every row's lists count, the first listing of a type winning.
struct FurnBanConfigModel : ConfigModel {
  RECORD(FurnBanConfigModel, ConfigModel, furnType, furnData, sprData)
  FurnitureType furnType{};
  std::vector<FurnData> furnData;
  std::vector<SprData> sprData;
};

struct FurnFloorConfigModel : IConfigModel {
  RECORD(FurnFloorConfigModel, IConfigModel, id, nameKey, loadPath, targetScene)
  int id = 0;
  std::string nameKey, loadPath;
  RoomNameType targetScene{};
};

/// One book of the furniture collection.
struct CollectFurnitureConfigModel : IConfigModel {
  RECORD(CollectFurnitureConfigModel, IConfigModel, id, name, scene, cover, bg)
  std::string id, name;
  RoomNameType scene{};
  std::string cover, bg;
};

/// One piece of furniture to collect, in the book of its `scene`.
struct CollectFurnsConfigModel : IConfigModel {
  RECORD(CollectFurnsConfigModel, IConfigModel, furns, icon, pieces, scene, bg)
  std::string furns, icon;
  int pieces = 0;
  RoomNameType scene{};
  std::string bg;
};

struct CollectFurnsBgConfigModel : IConfigModel {
  RECORD(CollectFurnsBgConfigModel, IConfigModel, id, img, color)
  std::string id, img, color;
};

/// A part of a design that can be painted.
struct DF_PartCM {
  FIELDS(partIndex, banSprName)
  int8_t partIndex = 0;
  std::string banSprName;
};

/// A colouring of the furniture designer.
struct DF_TintageCM {
  FIELDS(tintageId, colorList, texPath, texRatio, banSprName, activeInBan, paintType)
  int tintageId = 0;
  std::vector<Color> colorList;
  std::string texPath;
  float texRatio = 0;
  std::string banSprName;
  bool activeInBan = false;
  PaintType paintType{};
};

/// A kind of furniture that the player can design. The first row's colourings serve every kind.
struct DesignFurnConfigModel : IConfigModel {
  RECORD(DesignFurnConfigModel, IConfigModel, furnType, choosePreSprName, baseId, baseId_ui, partCM, tintageCM)
  DesignFurnType furnType{};
  std::string choosePreSprName;
  // What is placed in a room, and what shows the design in the designer.
  int baseId = 0, baseId_ui = 0;
  std::vector<DF_PartCM> partCM;
  std::vector<DF_TintageCM> tintageCM;
};

}  // namespace tt
