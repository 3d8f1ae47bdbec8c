#pragma once

// The items that the styling panels list. `Pid` is the pack that an item belongs to. A colour that cannot be read is
// white.

#include <memory>

#include "game/core/config/config_manager.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class Sprite;

struct DressupPanelConfigModel : IConfigModel {
  RECORD(DressupPanelConfigModel, IConfigModel, Id, Name, Order, CateType, Skin, Attach, Path, Pid, PackOrder)
  int Id = 0;
  std::string Name;
  CharacterPartType CateType{};
  std::string Skin, Attach, Path;
  int Pid = 0;
  // Lists are sorted by the first, then the second.
  int PackOrder = 0, Order = 0;
};

struct MakeupPanelColorConfig {
  FIELDS(Id, Color)
  tt::Color GetRealColor() const;
  int Id = 0;
  std::string Color;
};

struct MakeupPanelConfigModel : IConfigModel {
  RECORD(MakeupPanelConfigModel, IConfigModel, Id, Name, CateType, Cate, Path, Color, Colors, Skin, Slot, Bone, Pid)

  tt::Color GetColor() const;
  std::string GetIconPath() const { return Path + Name + ".png"; }
  std::shared_ptr<Sprite> LoadIcon() const;

  int Id = 0;
  std::string Name;
  MakeupPartType CateType{};
  CharacterPartType Cate{};
  std::string Path, Color;
  std::vector<MakeupPanelColorConfig> Colors;
  std::string Skin, Slot, Bone;
  int Pid = 0;
};

struct BeautyPanelConfigModel : IConfigModel {
  RECORD(BeautyPanelConfigModel, IConfigModel, Id, Name, Cate, Color, Skin, Attach, Align, Path, Pid)

  tt::Color GetColor() const;

  int Id = 0;
  std::string Name;
  CharacterPartType Cate{};
  std::string Color, Skin, Attach;
  /// "Bottom_Center" stands the icon at the bottom of its cell.
  std::string Align;
  std::string Path;
  int Pid = 0;
};

/// A fixed hair style: two skins worn together.
struct HairPanelConfigModel : IConfigModel {
  RECORD(HairPanelConfigModel, IConfigModel, Id, Name, front, back, Path)
  int Id = 0;
  std::string Name, front, back, Path;
};

struct NailPanelConfigModel : IConfigModel {
  RECORD(NailPanelConfigModel, IConfigModel, Id, cate, data)

  Color GetColor() const;
  std::string SpritePath() const;
  std::string BrushPath() const;
  std::shared_ptr<Sprite> GetSprite() const;
  std::shared_ptr<Sprite> GetBrush() const;

  int Id = 0;
  NailPaintType cate{};
  /// A colour without its "#", or a picture's name.
  std::string data;
};

/// A brush of the clothes designer.
struct DiyClothesConfigModel : IConfigModel {
  RECORD(DiyClothesConfigModel, IConfigModel, id, infoStr)
  /// The name of its button.
  std::string id;
  /// A colour, several joined by ";", or a texture's path.
  std::string infoStr;
};

}  // namespace tt
