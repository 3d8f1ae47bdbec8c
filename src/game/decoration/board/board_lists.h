#pragma once

// A tab's content on the decoration board: its row of list buttons, each with its own list of entries, and the
// entries themselves, from which pieces are taken. See docs/decoration.md.

#include "engine/tween/tween.h"
#include "game/core/enums/furniture_enums.h"
#include "game/touch/touch_item.h"

namespace tt {

class Banshi_Furniture;
class Furn_OptionItem;
class Goods;
class ScrollView;
class UiRect;

/// Whether the tables list anything under the option, or under the tab.
bool HasRows(FurnOptionType option);
bool HasRows(FurnTitleType title);

/// The template of each list, by its cells' size: small goods, large pieces, and lamps that hang.
int OptionListIdOf(FurnOptionType option);

/// One tab's content: its list buttons in a column, and the scrolling list of the one chosen.
class Banshi_Furniture_Content : public Component {
 public:
  COMPONENT(Banshi_Furniture_Content, Component, options, furnScrollRect)

  void Init(Banshi_Furniture& board);
  void OnEnable() override;
  /// Opens the list that the room remembers for the tab, or the first.
  void ResetTitle();
  /// Freezes the list while an entry leaves it.
  void SetScrollCanUse(bool canUse);
  Banshi_Furniture& Board() const { return *board; }

  std::vector<Ref<Furn_OptionItem>> options;
  Ref<ScrollView> furnScrollRect;
  /// A list was chosen, with the scroll to give it; `guodu` makes the open list record where it is.
  Event<FurnOptionType, float> onSwitchOption;

 private:
  Ref<Banshi_Furniture> board;
  bool isInitALL = false;
};

/// A list button, which makes its list of entries from the tables at its first choice.
class Furn_OptionItem : public Component {
 public:
  COMPONENT(Furn_OptionItem, Component, optionType)
  METHODS(OnClick)

  void Init(Banshi_Furniture_Content& content);
  void OnClick();
  /// Takes away the list's new-mark, and the tab's when it was its last.
  void ResetTitleHint();

  FurnOptionType optionType{};
  Ref<UiRect> optionContent;
  bool isActive = false;
  /// The tab under which the list was last opened; `guodu` while closed.
  FurnTitleType furnTitleType = FurnTitleType::guodu;

 private:
  void OnSwitchOption(FurnOptionType option, float posY);
  void Open(float posY);
  void Close(bool remember);
  void BuildList();
  float ListY() const;

  Ref<Banshi_Furniture_Content> furnContent;
  Ref<Node> selectItem, hintItem;
};

/// One entry: a press makes its piece out of sight, a slide out of the board hands the finger to it, and a tap
/// drops it in the middle of the view.
class BanshiItem_Furniture : public TouchItem {
 public:
  COMPONENT(BanshiItem_Furniture, TouchItem, furnitureType)

  /// How far left, in pixels of the board, a finger slides before the piece leaves the board.
  static constexpr float kSlideOutPixels = 100;
  /// How far below or above the middle of the view a tapped piece is dropped.
  static constexpr float kTapDropOffset = 2;

  void InitBase(FurnitureType kind, Banshi_Furniture_Content& content);
  bool IsPrepared() const { return static_cast<bool>(furnContent); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTouchDrag() override;

  FurnitureType furnitureType{};
  FurnitureSiteType siteType{};
  bool canDrag = true;
  bool isDragOut = false;
  bool isNoToysUP = false;
  /// A tap is being handled: presses, slides and taps wait for it.
  bool WcanClick = false;
  Ref<Goods> toy_TC;

 protected:
  virtual void CreateToyTCInstance();
  virtual void ToyTCOutBanShi(Vec3 worldPos);
  virtual void ToyTCCollect();

 private:
  void TouchDown();
  void TouchUp();
  void TouchClick();
  void OnTouchUP();
  Task DropTapped(Vec3 dropPos);
  Ref<Banshi_Furniture_Content> furnContent;
  Ref<Node> hintItem;
  Tween pressTween;
};

}  // namespace tt
