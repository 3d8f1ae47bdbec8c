#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/save/chara_look.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Character;

/// The second half of the phone task: she dresses her friend for the palace in six steps, hair, top, bottom, dress,
/// earrings and head wear, picking one of four at each. The next button shows once something is worn, and at the last
/// step it finishes: the look is kept among her made characters as "TaskChara_0", and the seabed palace opens, where
/// her friend arrives. Returning keeps nothing, and leaves an earlier friend as she was. The music is silent while it
/// is up.
class UI_TaskChangeOfClothing : public UIBase {
 public:
  COMPONENT(UI_TaskChangeOfClothing, UIBase, curStep)
  METHODS(PressItemBtn, PartBtnClick, NextBtnClick, ReturnBtnClick)

  static constexpr int kStepCount = 6, kItemsPerStep = 4;
  static constexpr std::string_view kDressedName = "TaskChara_0";

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;

  /// Puts on the item of that card in the current step's list.
  void PressItemBtn(int card);
  /// A step button: only those reached so far answer.
  void PartBtnClick(int step);
  void NextBtnClick();
  void ReturnBtnClick();

  /// 0 to 5 while dressing; 6 once finished.
  int curStep = 0;

 private:
  void ShowStep(int step);
  void MakeFigure();
  void React();

  Ref<Node> figureStage, nextBtn, win;
  std::vector<Ref<Node>> partBtns, cards;
  Ref<Character> figure;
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
