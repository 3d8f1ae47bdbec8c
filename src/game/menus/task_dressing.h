#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"
#include "game/core/save/chara_look.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Character;
class Image;
class Skeleton;
class UI_TaskChangeOfClothing;

/// A card of the dressing's board. A tap puts its garment on; so does a drag, begun towards her, that lets go over her.
class ClothingItem : public Component, public IDragHandler {
 public:
  COMPONENT(ClothingItem, Component, index)

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Its place on the board.
  int index = 0;

 private:
  Ref<UI_TaskChangeOfClothing> Panel() const;
};

/// The second half of the phone task: she dresses her friend for the palace in six steps, hair, top, bottom, dress,
/// earrings and head wear, picking one of four at each, by a tap on its card or by carrying the card onto her friend.
/// Her friend's reflection in the looking-glass beside her takes every change too, and each change lights up her body
/// or her head. The next button shows once something is worn, and at the last step it finishes: the look is kept among
/// her made characters as "TaskChara_0", and the seabed palace opens, where her friend arrives. Returning keeps
/// nothing, and leaves an earlier friend as she was. The music is silent while it is up.
class UI_TaskChangeOfClothing : public UIBase {
 public:
  COMPONENT(UI_TaskChangeOfClothing, UIBase, curStep)
  METHODS(PressItemBtn, PartBtnClick, NextBtnClick, ReturnBtnClick)

  static constexpr int kStepCount = 6, kItemsPerStep = 4;
  static constexpr std::string_view kDressedName = "TaskChara_0";
  /// How far a card's drag must first go towards her, in pixels of the screen, to carry it.
  static constexpr float kDragStart = 10;
  /// How long the light of a change stays up.
  static constexpr float kEffectSeconds = 2.7f;
  /// How far right of its place the item board waits while it is away: beyond the screen's edge.
  static constexpr float kBoardAway = 2000;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;

  /// Puts on the item of that card in the current step's list.
  void PressItemBtn(int card);
  /// A step button: only those reached so far answer.
  void PartBtnClick(int step);
  void NextBtnClick();
  void ReturnBtnClick();

  // A card carried by a finger.
  void BeginCarry(ClothingItem& card, const PointerEvent& event);
  void Carry(const PointerEvent& event);
  void EndCarry(ClothingItem& card, const PointerEvent& event);

  /// 0 to 5 while dressing; 6 once finished.
  int curStep = 0;
  bool dragging = false;

 private:
  /// What plays behind and before the figures as something new is put on, about their bodies or their heads.
  struct Effect {
    std::vector<Ref<Skeleton>> front, back;
  };

  void ShowStep(int step);
  Ref<Character> MakeFigure(Node& stage, std::string_view stageName);
  void React();
  void PlayEffect(Effect& effect);
  void ChangeCurSelectItemImg(int card);
  void PositionDragLayer(Vec2 screenPoint);
  /// The board leaves, the step's list fills while it is away, it comes back, and the step's button wakes.
  void SlideToStep(int step);
  void MoveStar(int dot);

  Ref<Node> nextBtn, win, dragObj, banshi, starMove;
  std::vector<Ref<Node>> dots;
  Tween boardTween, starTween;
  float banshiInitX = 0;
  std::vector<Ref<Node>> partBtns, cards;
  /// Her friend, and her friend's reflection, dressed alike.
  std::vector<Ref<Character>> figures;
  Effect bodyEffect, headEffect;
  Ref<Image> curSelectItemImg;
  /// The step whose list is on show.
  int shownStep = 0;
  bool isPlayAnim = false;
};

/// At the next closing of a loading cover, in the seabed palace: her dressed friend arrives while the camera closes in
/// on the throne, and then widens again and gives the controls back.
class TaskArrival : public Component {
 public:
  COMPONENT(TaskArrival, Component)

  /// Waits for the palace to open.
  static void Arm();

 private:
  void OnCloseLoading();
  Task GoToHuangGong();
  static void CreateRen();
};

}  // namespace tt
