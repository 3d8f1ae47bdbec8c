#pragma once

// What the furniture designer offers to the rest of the game: which piece shows each kind of design, the item that
// wears a design, and the icon of each design, kept in the data folder.

#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/core/enums/furniture_enums.h"
#include "game/menus/play_record.h"

namespace tt {

/// The designer's tables.
struct UI_DesignFurn {
  /// The template that shows a design of `kind`, from the designer's table; 0 for a kind that it lacks.
  static int designFurnCMDic(DesignFurnType kind);
  /// The icon of the design under `key`: a fixed name in the data folder, made from the number alone.
  static std::string IconFileOf(int key);
};

/// Whether the design under `key` has its icon.
bool Tex2DExists(int key);

/// A piece of furniture that shows a design, in the designer or before the icon maker's camera.
class UI_DF_FurnItem : public Component {
 public:
  COMPONENT(UI_DF_FurnItem, Component)

  /// Paints each part of the piece that the design names with its colour; the rest keep their own.
  void UpdateFurn(const PaintFurnSaveData& design);
};

/// Takes the icons of designs.
class UI_DF_CreateIcon : public Component {
 public:
  COMPONENT(UI_DF_CreateIcon, Component)

  /// Ready to take icons; without the designer, the icons are all that it does.
  void Init() { isReady = true; }
  /// Stands `item` before the camera and writes the icon of the design under `key`.
  Task SaveFurnIcon(Ref<UI_DF_FurnItem> item, int key);

  bool isReady = false;
};

}  // namespace tt
