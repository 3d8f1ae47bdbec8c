#pragma once

// The furniture designer: its panel, and what it offers to the rest of the game (its table by kind and the colourings
// every kind shares, the key of the design just made, deleting a design, and the icon of each design, kept in the data
// folder).

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/enums/furniture_enums.h"
#include "game/design/design_furn_piece.h"
#include "game/design/design_furn_records.h"
#include "game/menus/play_record.h"
#include "game/shell/ui_base.h"

namespace tt {

class UI_ChooseFurn;
class UI_PaintFurn;
class UI_DF_CreateIcon;

/// The furniture designer (panel 51): a page to choose the kind, and a page to paint its parts. Confirming stores the
/// design with its icon and opens the board's design tab on it, highlighted.
class UI_DesignFurn : public UIBase {
 public:
  COMPONENT(UI_DesignFurn, UIBase, designFurnUI_spriteAtlas, diyClothesUI_spriteAtlas)
  METHODS(BackBtnClick, ConfirmBtnClick, OpenPaint)

  /// How long the confirm button takes to pop in, and then each way of its pulse.
  static constexpr float kConfirmPopSeconds = 0.3f, kConfirmPulseSeconds = 1;
  /// Before the board opens on the new design, once the overlay has gone.
  static constexpr float kEffectDelaySeconds = 1;

  // ---- for everyone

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
  /// Plays the end of a design's making: the board opens on its design tab, and the new design is highlighted. It uses
  /// nothing of the panel, which is gone by then.
  static Task ShowEffect_juseDesign();

  /// The designer while it is open.
  static inline Ref<UI_DesignFurn> instance;
  /// The design being saved and then highlighted on the board; -1 when none.
  static inline int justDesign_DFKey = -1;

  // ---- the panel

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  void OnDestroy() override;

  /// Starts painting a new design of that kind.
  void OpenPaint(DesignFurnType paintFurnType);
  /// Pops the confirm button in, once the player has painted something of her own.
  void DesideShowConfirmBtn();
  void BackBtnClick();
  void ConfirmBtnClick();
  /// Stores the design and its icon, and closes the panel.
  Task SaveFurnDataAndHideUI();
  /// Whether the confirm button is up.
  bool IsConfirmShown() const;

  /// Where the pages' pictures come from: the designer's folder, and the clothes designer's for the shine.
  std::string designFurnUI_spriteAtlas = "general/design/furn", diyClothesUI_spriteAtlas = "general/design/furn";
  Ref<UI_ChooseFurn> chooseFurn;
  Ref<UI_PaintFurn> paintFurn;
  Ref<UI_DF_CreateIcon> createIcon;
  Ref<Node> backBtn, confirmBtn;
  Tween confirmBtnScaleTween;
  PaintFurnSaveData paintFurnSaveData;
  /// Run whenever the design has changed and is to be drawn again.
  Event<> updateFurnView;
  Event<> onShowPanel, onHidePanel, onBackToChoosePanel;

 private:
  void LeavePaintPage();
  bool isConfirmWatching = false;
  bool isSaving = false;
};

/// Whether the design under `key` has its icon file, even an empty one.
bool Tex2DExists(int key);

/// Takes the icons of designs.
class UI_DF_CreateIcon : public Component {
 public:
  COMPONENT(UI_DF_CreateIcon, Component)

  /// Ready to take icons; without the designer, the icons are all that it does.
  void Init(Ref<UI_DesignFurn> designer = {}) {
    designFurn = designer;
    isReady = true;
  }
  /// Stands `item` before the camera, far from everything, and writes the icon of the design under `key`. The item
  /// stays in the studio until its owner destroys it.
  Task SaveFurnIcon(Ref<UI_DF_FurnItem> item, int key);
  /// Under the key that the next design receives.
  Task SaveFurnIcon(Ref<UI_DF_FurnItem> item);

  /// The icon's picture; none when the file is missing, or empty or not a picture with no good second copy. Such a
  /// file is set aside, and the hub draws the icon again.
  static TexturePtr GetFurnIcon(int key);
  static bool Tex2DExists(int key);
  /// Deletes the icon file; nothing when there is none.
  static void DelFurnIcon(int key);

  Ref<UI_DesignFurn> designFurn;
  bool isReady = false;
};

}  // namespace tt
