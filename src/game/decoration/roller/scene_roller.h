#pragma once

#include <string>

#include "game/core/entity/basic_entity.h"
#include "game/decoration/roller/roller_patterns.h"

namespace tt {

class Collider;

/// The paint of one wall or floor, as saved: its pattern (`none` for its own look) and colour, "RRGGBB".
struct RollerSaveData {
  FIELDS(furnitureType, colorHex)
  FurnitureType furnitureType{};
  std::string colorHex = "FFFFFF";
};

struct SceneRollerSaveData : BasicSaveData {
  RECORD(SceneRollerSaveData, BasicSaveData, rollerSaveData)
  RollerSaveData rollerSaveData;
};

/// A wall or floor of a furnished room that a roller paints. Its shape is the collider on its node; what it paints is
/// its `wallItem`, a wall of one piece or several. While a roller is over it, the pattern shows around the roller
/// (`EnterHandle`, `OverHandle`, `ExitHandle`); let go there, it spreads over the whole surface in a second and is
/// kept with the room (`MouseDownHandle`). The reset roller brings back the surface's own look.
class SceneRoller : public BasicEntity {
 public:
  COMPONENT(SceneRoller, BasicEntity, wallItem, rollerType, furnType, color, subFurnType)
  SAVED_AS(SceneRoller, SceneRollerSaveData)
  void SaveTo(SceneRollerSaveData& data) const { data.rollerSaveData = GetFloorTileData(); }
  void LoadFrom(const SceneRollerSaveData& data) { SetFloorTileData(data.rollerSaveData); }

  void InitAll() override;
  void OnDestroy() override;

  /// The first surface of the active room whose shape holds the point, if any.
  static Ref<SceneRoller> At(Vec2 worldPoint);
  bool Holds(Vec2 worldPoint) const;

  /// A roller with this pattern and colour has come over it; `none` is the reset roller.
  void EnterHandle(FurnitureType type, Color color);
  /// The roller is at this point of the world.
  void OverHandle(Vec2 worldPoint);
  /// The roller has left without painting: the surface is as it was, and nothing of the preview stays.
  void ExitHandle();
  /// The roller has been let go over it.
  void MouseDownHandle();
  /// The spread is over: the pattern is the surface's own.
  void ClickHandle();
  /// Back to the surface's own look.
  void DoReset();
  void SetFloorTileData(const RollerSaveData& data);
  RollerSaveData GetFloorTileData() const;

  Ref<Fake3DWallItem> wallItem;
  RollerType rollerType = RollerType::wallpaper;

  /// The pattern in place, and its colour.
  FurnitureType furnType = FurnitureType::none;
  Color color{1, 1, 1, 1};
  /// The pattern that the roller over it shows, while it is there.
  FurnitureType subFurnType = FurnitureType::none;
  Color subColor{1, 1, 1, 1};
  /// The roller over it is the reset roller.
  bool isReset = false;

 private:
  Fake3DWallItem& Painter();
};

/// "RRGGBB", without alpha.
std::string ToHex(Color color);

}  // namespace tt
