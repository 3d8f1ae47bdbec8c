#pragma once

#include <vector>

#include "game/core/save/my_data_info.h"
#include "game/touch/touch_item.h"

namespace tt {

class CharaInsideVessel;
class Goods;
class Humanoid;
class OpenCloseProp;
class TextRenderer;
class Vessel;

/// A plate of the dinner table. A finger carries a portion from it to somebody's mouth.
class TableItem : public TouchItem {
 public:
  COMPONENT(TableItem, TouchItem, txt, food)

  void Start() override;
  /// The portion follows the finger; the plate stays.
  void OnTouchDragMoving() override;
  /// Null hides the plate.
  void UpdateItem(const MarketGoodsInfo* info);

  /// A portion is picked up; and it is let go, eaten or not.
  Event<> DoPrepare, DoStop;
  /// A portion has been eaten, and the plate must be told what is left.
  Event<> onEaten;

 private:
  void OnPickUp();
  void OnRelease();
  void Feed(CharaInsideVessel& mouth);

  Ref<TextRenderer> txt;
  /// Only for show: it is no entity, and takes no touch.
  Ref<Goods> food;
};

/// The table that slides up when a home's fridge opens. It seats the player's characters, lays what is in the fridge on
/// its plates, and goes away at a touch beside it. Its template is `DinnerTable`; see docs/places.md.
class DinnerTable : public Component {
 public:
  COMPONENT(DinnerTable, Component, fridge, fridgeBuySign, staples, reachLeft, reachRight, reachTop, fridgeEvent,
            eatEvent, isUp)
  METHODS(TurnPage, AddStock)

  void Start() override;
  void Update() override;
  /// Puts that much of a food in this home's fridge.
  void AddStock(GoodsPrefabName food, int count);
  /// Counts a mouthful for this home.
  void LogMouthful() const;

 private:
  void OnFridgeStateChanged(bool isOpen);
  void HandleOpenFridgeEvent();
  void BringUp();
  void PutAway();
  void CheckTouch(Vec2 screenPosition);
  void ClearAwayForSave();
  void CloseFridge();

  // The diners
  void Prepare();
  void ResortCharas();
  std::vector<Ref<Humanoid>> Diners() const;
  void OpenMouths();
  void CloseMouths();

  // The food
  void UpdateFoods();
  void UpdatePage();
  void UpdateFridge();
  void TurnPage(int by);
  void OnPortionEaten(int plate);
  /// Null when that plate stays empty.
  MarketGoodsInfo* EntryOn(int plate) const;

  Ref<OpenCloseProp> fridge;
  /// Shown while there is food.
  Ref<Node> fridgeBuySign;
  /// What an empty fridge fills itself with, in a town that has no supermarket.
  std::vector<MarketGoodsInfo> staples;
  /// In the world: a touch left, right or above of these ends the meal. Each home sets them about its table.
  float reachLeft = 0, reachRight = 0, reachTop = 0;
  /// What the home's analytics call an opening of its fridge, and a mouthful at its table.
  std::string fridgeEvent, eatEvent;
  bool isUp = false;

  std::vector<Ref<TableItem>> plates;
  Ref<Vessel> charaContainer;
  /// The child "yi", shown while there is no food.
  Ref<Node> buySign;
  /// How many entries the plates are turned on by.
  int page = 0;
  double lastActive = 0;
  Routine fridgeClosing;
};

}  // namespace tt
