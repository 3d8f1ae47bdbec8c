#pragma once

// The activity tab's list: pieces offered until a date, such as those of a winter festival. See docs/decoration.md.

#include "engine/tasks/task.h"
#include "game/decoration/furniture_marks.h"

namespace tt {

/// Whether a row's date has passed. A row without a date never ends; a date that cannot be read ends at once, and is
/// logged, so that a misprinted row offers nothing rather than everything for ever.
bool IsPastItsDate(std::string_view time);

/// The group of entries on the activity tab. It makes an entry for each row that the tables list under the activity,
/// in the tables' order, and prepares them each time it is shown; once one of them is past its date it prepares no
/// more and sends the board back to its bedroom page, so that the child is never left before an offer that is over.
class Frun_ResetCountItem : public Component {
 public:
  COMPONENT(Frun_ResetCountItem, Component, DemoItem)

  void OnEnable() override;
  /// Prepares the entries in turn, by their rows; true when one was over and the board is being sent back.
  bool Refresh(const FurnRows& rows);

  /// The template of an entry.
  int DemoItem = 100022;
  bool isStart = false;

 private:
  void MakeEntries();
  Task SendBoardBack();

  Routine sendBack;
};

}  // namespace tt
