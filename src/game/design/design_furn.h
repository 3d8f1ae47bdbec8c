#pragma once

// What the furniture designer offers to the rest of the game: its table by kind and the colourings every kind shares,
// the key of the design just made, deleting a design, the piece that wears a design, and the icon of each design, kept
// in the data folder.

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/enums/furniture_enums.h"
#include "game/design/design_furn_records.h"
#include "game/menus/play_record.h"

namespace tt {

/// The designer's shared state.
struct UI_DesignFurn {
  /// Each kind's row, in the table's order (a second row of a kind is passed over); read on first use, and again only
  /// when the table has been loaded anew.
  static const OrderedMap<DesignFurnType, DesignFurnConfigModel>& designFurnCMDic();
  /// The first row's colourings, which serve every kind.
  static const std::vector<DF_TintageCM>& tintageCMs();
  /// A kind's row, or null.
  static const DesignFurnConfigModel* RowOf(DesignFurnType kind);
  /// The colouring with that id, or null.
  static const DF_TintageCM* TintageOf(int tintageId);
  /// The designer's template of a kind's piece; 0 for a kind that the table lacks.
  static int UiTemplateOf(DesignFurnType kind);

  /// The icon of the design under `key`: "design_furn/icon/KEY.mpng" in the data folder. The designer, the board and
  /// the hub's check all go through it.
  static std::string IconFileOf(int key);
  /// The design's icon; none when it has none yet.
  static TexturePtr GetFurnIcon(int key);
  /// Opens the designer behind the loading overlay.
  static void Loading2OpenDesignFurnPanel();
  /// For the designer's openers: opens it while there is room for another design, and otherwise asks whether the
  /// newest design may go (`h_deleteMaxDiyFurn`), deleting it on yes. `asker` owns the question. True when it opened.
  static bool OpenOrOfferRoom(const Object* asker);
  /// Deletes a stored design with its icon, saves, and tells the board and the phone. The key of the next design stays.
  static void DelFurnData(int key);

  /// The design being saved and then highlighted on the board; -1 when none.
  static inline int justDesign_DFKey = -1;
};

/// Whether the design under `key` has its icon file, even an empty one.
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

  /// The icon's picture; none when the file is missing, empty or not a picture.
  static TexturePtr GetFurnIcon(int key);
  static bool Tex2DExists(int key);
  /// Deletes the icon file; nothing when there is none.
  static void DelFurnIcon(int key);

  bool isReady = false;
};

}  // namespace tt
