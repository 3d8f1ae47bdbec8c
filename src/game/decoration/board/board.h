#pragma once

// The decoration board: the edit and done button of a furnished room, the strip of tabs, and the sliding board of
// entries from which the child takes furniture. See docs/decoration.md.

#include <map>

#include "engine/core/args.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/enums/furniture_enums.h"
#include "game/core/modules/module_manager.h"
#include "game/goods/decorating.h"

namespace tt {

class Button;
class Image;
class ScrollView;
class UiRect;
class BanFurnTitle;
class Banshi_Furniture_Content;
class FurnitureDel;
class FurnitureHintPanel;

/// Where the board stands: wholly in, folded to its edge, or away.
ENUM(BanshiPanelShowType, show, halfShow, hide);

/// The one decoration board. It lives under the middle layer of the panels, across places, and shows only in
/// furnished ones.
class Banshi_Furniture : public Component, public IDecorator {
 public:
  COMPONENT(Banshi_Furniture, Component, furnShowBtn, furnHalfShowBtn, furnTitle, furnitureBanshiPanel_RectTf, contents,
            furnitureDel, roomFullPanel, arrowImg, openSpr, CloseSpr, editSpr, doneSpr, hintPanel)
  METHODS(Furniture_BtnClick, OpenClose_BtnClick, MarkNewFurniture)

  /// The template of the board.
  static constexpr int baseId_banshiFurniture = 100001;
  /// The board's x for each of its stands, in pixels from its place at the right edge.
  static constexpr float kShowX = 0, kHalfShowX = 456, kHideX = 800;
  /// How long whoever was hidden stays so after done, while the room is saved.
  static constexpr float kShowCharaDelay = 1;

  /// The board, made under the panels' middle layer when there is none yet.
  static Ref<Banshi_Furniture> Instance();
  static Ref<Banshi_Furniture> Existing() { return instance; }

  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// Starts decorating, as the edit button does.
  void OpenFuniture();
  /// The edit and done button.
  void Furniture_BtnClick();
  /// The fold button.
  void OpenClose_BtnClick();
  /// Folds (false) or unfolds the board for a piece or an entry. A piece made by a tap keeps the board as it is.
  void OpenClose_BtnClick1(bool canOpen);
  /// False freezes the board's list and folds the board, while a piece leaves it.
  void SetScrollCanUse(bool canUse);
  /// What the room kept of the board: the tab, its tab's list, where each list was scrolled, and each tab's list.
  void ResetTitle(FurnTitleType title, FurnOptionType option, OrderedMap<FurnOptionType, float>& posList,
                  OrderedMap<FurnTitleType, FurnOptionType>& titleList);
  /// Back to the bedroom tab and its beds, keeping where the room's lists were scrolled: an offer on show is over.
  void ResetBanshi_Furniture();
  /// Shows the room-full panel in place of the entries while the room holds all it may.
  void UpdateFullPanel();
  void HideSceneChara();
  void ShowSceneChara();
  /// Ends decorating: saves, and brings everybody back a second later.
  void ClosedFurnitureBanshi();
  /// For scripts: marks as new the furniture whose type's name holds the fragment, as a new piece got would.
  void MarkNewFurniture(std::string fragment);

  // IDecorator
  bool IsEditingFurniture() const override;
  Node& DelTool() override;
  void ShowDelTool(float duration) override;
  void HideDelTool(float duration) override;

  BanshiPanelShowType ShowType() const { return banshiPanel_showType; }
  /// The content of a tab, made at its first choice.
  Ref<Banshi_Furniture_Content> ContentOf(FurnTitleType title) const;

  Ref<Button> furnShowBtn, furnHalfShowBtn;
  Ref<BanFurnTitle> furnTitle;
  Ref<UiRect> furnitureBanshiPanel_RectTf;
  /// Where the tabs' contents are made.
  Ref<Node> contents;
  Ref<FurnitureDel> furnitureDel;
  Ref<Node> roomFullPanel;
  Ref<Image> arrowImg;
  SpritePtr openSpr, CloseSpr, editSpr, doneSpr;
  Ref<FurnitureHintPanel> hintPanel;

  bool furniture_Btn_CanClick = true;
  bool banOpenClose_Btn_CanClick = true;
  /// While set, pieces do not unfold the board.
  bool CanNoOpen = false;
  bool initFurnTitleType = false;
  FurnTitleType startFurnTitleType = FurnTitleType::furniture;
  /// The tab chosen before the present one; `guodu` for none.
  FurnTitleType FurnTitleType_ = FurnTitleType::guodu;
  /// The room's own maps, kept current through `onSwitchOptionTitle`.
  OrderedMap<FurnOptionType, float> PosList;
  OrderedMap<FurnTitleType, FurnOptionType> FurnTitleList;

  Event<FurnTitleType> onSwitchTitle;
  /// A tab's list lost its new-mark; the flag tells whether another list of the tab still has one.
  Event<FurnTitleType, bool> onSwitchTitleHint;
  /// A list tells where it is scrolled; with true it also becomes its tab's list.
  Event<FurnOptionType, FurnTitleType, bool, float> onSwitchOptionTitle;
  /// The board has been restored for the room.
  Event<> initAA;

 private:
  void OnDoneLoading();
  void DecShowHideBtn(const Args& args);
  void OnSwitchTitle(FurnTitleType title);
  void OnSwitchOptionTitle(FurnOptionType option, FurnTitleType title, bool isCurrent, float pos);
  void RestoreFromRoom();
  void OpenFunitureBanShi(float duration);
  void ShowHideTitlePanel(bool isShow, float duration, float delay);
  void ShowHideBanshiPanel(BanshiPanelShowType type, float duration);
  void ChangeFurnitureImg(const SpritePtr& sprite);
  void SetArrow(const SpritePtr& sprite);
  Task FinishClosing();
  Task EndSlide(float duration);
  /// Open and at rest, the board's body hides the room under it, which its canvas then leaves undrawn this frame.
  void CoverRoom(bool covers);
  /// While she decorates, the view may go as far past the room's right end as the board is wide, so that the room's
  /// end can be brought out from under the board; after, it comes back within the room.
  void KeepViewBesideBoard();

  static inline Ref<Banshi_Furniture> instance;
  BanshiPanelShowType banshiPanel_showType = BanshiPanelShowType::hide;
  std::map<FurnTitleType, Ref<Banshi_Furniture_Content>> furnitureContent;
  std::vector<Ref<Node>> hiddenCharas;
  Tween slideTween, editImgTween;
  Routine slideEnd;
};

/// The strip of tabs above the board, which opens by growing out of its right end.
class BanFurnTitle : public Component {
 public:
  COMPONENT(BanFurnTitle, Component)

  void Init(Banshi_Furniture& board);
  /// Grows to its width or shrinks to nothing, after the delay; the callback runs at the end.
  void ShowHideTitle(bool isShow, float duration, float delay, Action done);

 private:
  Tween widthTween;
};

/// One tab: a picture on a disc, a new-mark, and a pulse when it is chosen.
class BanFurn_TitleItem : public Component {
 public:
  COMPONENT(BanFurn_TitleItem, Component, titleType, activityType)
  METHODS(OnClick)

  void Init(Banshi_Furniture& board);
  void OnClick();
  /// Shown only while the tables offer something under it; the activity's only until its row's date.
  void RefreshOffer();

  FurnTitleType titleType{};
  /// For the activity tab: the row whose date ends it.
  FurnitureType activityType{};
  /// True while this tab is the chosen one; a tap on it then does nothing.
  bool CanClick = false;

 private:
  void OnSwitchTitle(FurnTitleType selected);
  void OnSwitchTitleHint(FurnTitleType title, bool othersMarked);
  void RefreshMark();

  Ref<Banshi_Furniture> board;
  Ref<Node> hintItem, selected;
  Tween pulse;
};

/// The words over the board's room-full picture: that no more furniture fits, in her language.
class FrunMaxText : public Component {
 public:
  COMPONENT(FrunMaxText, Component)
  void Start() override;
};

/// Makes the board in every furnished place, and restores it for the room.
class BoardModule : public IModule {
 public:
  MODULE(BoardModule)
  void Start() override;

 private:
  void OnDoneLoading();
};

/// Whether a row dated so is listed now: "0" or an empty text always, a date from that moment on.
bool IsOnOfferNow(std::string_view time);

}  // namespace tt
