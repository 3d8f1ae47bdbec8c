#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/ui_base.h"
#include "game/touch/my_coll_button.h"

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

/// A pin on the sea map over the chair: a tap shows what it stands for, its first child, with a pop.
class TevSceneColl : public MyCollButton {
 public:
  COMPONENT(TevSceneColl, MyCollButton, nameType)

  static constexpr float kPopSeconds = 0.3f, kPopFrom = 0.6f;

  void InitAll() override;
  void OnCollect() override;
  void ShowSceneImg();

  RoomNameType nameType = RoomNameType::None;

 private:
  Tween pop;
  /// Of the first child, as authored.
  Vec3 shownScale{1};
};

/// The strip of pages under the mini map: a swipe or a dot turns them, round and round. It has as many pages as the
/// places need, each made like the first, with a dot for each.
class TevSceneDownBtn : public Component, public IDragHandler {
 public:
  COMPONENT(TevSceneDownBtn, Component, page, dot, dotOn, pageWidth, cardSpacing, dotsWidth, cardFolder, anyCard)
  METHODS(Left, Right, ShowPage)

  void Start() override;
  void OnEndDrag(const PointerEvent& event) override;

  /// The page to the left comes in.
  void Left() { Turn(-1); }
  /// The page to the right comes in.
  void Right() { Turn(1); }
  /// Turns the shortest way round to that page.
  void ShowPage(int number);
  int Index() const { return index; }
  int PageCount() const { return static_cast<int>(pages.size()); }
  /// Gives the cards, page by page, to these places, with as many pages as they fill.
  void FillCards(const std::vector<RoomNameType>& places);

 private:
  void AddPage();
  void DropLastPage();
  /// Spreads the cards that have a place evenly about the page's middle, so that a page of one has it in the middle.
  void LayOutCards(Node& page) const;
  void CentreDots();
  void Turn(int step);
  void Check();

  /// The first page, and the first dot with the mark that it is the page shown, as authored.
  Ref<Node> page, dot, dotOn;
  float pageWidth = 1200;
  /// From the middle of one card to the next; the row of dots takes no more than `dotsWidth`.
  float cardSpacing = 400, dotsWidth = 1000;
  /// Where each place's card is drawn, under the place's name; and the card of a place that has none of its own.
  std::string cardFolder, anyCard;
  /// The pages; the marks of the page shown; the buttons that turn to each.
  std::vector<Ref<Node>> pages, dots, dotButtons;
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
