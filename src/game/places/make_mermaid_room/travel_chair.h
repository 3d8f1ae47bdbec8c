#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/ui_base.h"

namespace tt {

class Goods;
class Vessel;

/// The travel chair: whoever is seated in it is offered the mini map, and a place chosen there takes her to it.
class TevSceneCtrl : public Component {
 public:
  COMPONENT(TevSceneCtrl, Component, targetChair, isFirst)

  void Start() override;
  void Update() override;
  /// Chooses a place and, if anyone sits in the chair, sends her there.
  void ShowImg(RoomNameType place);
  /// The chair of the place, if it has one.
  static Ref<TevSceneCtrl> InPlace();

  /// The next to sit down is only seated: the chair was just put in place.
  bool isFirst = false;

 private:
  void ChildAdd(Goods& goods);
  void WaitChangeScene();
  void SaveRoom();

  Ref<Vessel> targetChair;
  RoomNameType nameType = RoomNameType::None;
  /// Who sat in the chair at the last look; the chair is watched, since a baby settles in without its telling.
  Ref<Goods> lastSitter;
  bool isLeaving = false;
};

/// A place on the mini map.
class TevSceneBtn : public Component {
 public:
  COMPONENT(TevSceneBtn, Component, nameType)
  METHODS(ShowSceneImg)

  void ShowSceneImg();

  RoomNameType nameType = RoomNameType::None;
};

/// The strip of pages under the mini map: a swipe or a dot turns them, round and round.
class TevSceneDownBtn : public Component, public IDragHandler {
 public:
  COMPONENT(TevSceneDownBtn, Component, pages, dots, dotButtons, pageWidth, cardFolder, anyCard)
  METHODS(Left, Right, ShowPage)

  void Start() override;
  void OnEndDrag(const PointerEvent& event) override;

  /// The page to the left comes in.
  void Left() { Turn(-1); }
  /// The page to the right comes in.
  void Right() { Turn(1); }
  /// Turns the shortest way round to that page.
  void ShowPage(int page);
  int Index() const { return index; }

 private:
  /// Gives the cards, page by page, the places that can be entered, and drops the pages left over.
  void FillCards();
  static void CentreLoneCard(Node& page);
  void CentreDots();
  void Turn(int step);
  void Check();

  /// The pages; the marks of the page shown; the buttons that turn to each.
  std::vector<Ref<Node>> pages, dots, dotButtons;
  float pageWidth = 1200;
  /// Where each place's card is drawn, under the place's name; and the card of a place that has none of its own.
  std::string cardFolder, anyCard;
  int index = 0;
  Tween slide;
};

/// The mini map panel.
class UIMiniMapPanel : public UIBase {
 public:
  COMPONENT(UIMiniMapPanel, UIBase)
  METHODS(ClosePanel)

  void ClosePanel();
};

}  // namespace tt
