/*
 * Declares a row type for each kind of template, built on ConfigModel, which RECORD names as the
 * parent. Only the character and panel rows add fields; the others exist so that each kind has a
 * type of its own.
 */
#pragma once

// The tables that do little more than give a template its id.

#include "game/core/config/config_manager.h"
#include "game/core/enums/character_enums.h"
#include "game/core/enums/ui_panel_enum.h"

namespace tt {

struct BagBanConfigModel : ConfigModel {
  RECORD(BagBanConfigModel, ConfigModel)
};

struct CharaConfigModel : ConfigModel {
  // A field that belongs to the record is listed here as well as declared below.
  RECORD(CharaConfigModel, ConfigModel, shapeType, gender, clothesName, toushiName, wingName)
  CharaShapeType shapeType{};
  CharaGenderType gender{};
  std::string clothesName, toushiName, wingName;
};

struct ClothesConfigModel : ConfigModel {
  RECORD(ClothesConfigModel, ConfigModel)
};

struct EffectConfigModel : ConfigModel {
  RECORD(EffectConfigModel, ConfigModel)
};

struct UIConfigModel : ConfigModel {
  RECORD(UIConfigModel, ConfigModel, panelType)
  UIPanelEnum panelType{};
};

struct OthersConfigModel : ConfigModel {
  RECORD(OthersConfigModel, ConfigModel)
};

struct ArcadeGameConfigModel : ConfigModel {
  RECORD(ArcadeGameConfigModel, ConfigModel)
};

struct SceneRoomConfigModel : ConfigModel {
  RECORD(SceneRoomConfigModel, ConfigModel)
};

}  // namespace tt
