#pragma once

// The buttons of the panel of home types, which the shell phone slides in when a plot is picked.

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

class Button;
class Label;

/// One home type: its building's picture, and a face that says whether it can be built or stands already. Each home
/// type stands on the map once, so its button stays shut until its building has been removed.
class AddFurnBtn : public Component {
 public:
  COMPONENT(AddFurnBtn, Component, FurnRoomType, canClick)
  METHODS(OnClick)

  /// After a tap without a plot picked, the pause before it builds on the one it picked for her.
  static constexpr float kPickSeconds = 0.3f;
  /// Builds after this many homes are no longer counted.
  static constexpr int kCountedBuilds = 5;

  void Start() override;
  void OnEnable() override;
  void ResetBtn(bool isOpen);
  void OnClick();

  RoomNameType FurnRoomType{};
  Ref<Button> IconBtn;
  Ref<Node> okItem, noItem;
  Ref<Label> text;
  bool isStart = false;
  bool canClick = false;

 private:
  void CloseForEachPlotOfMine();
  void Build();
  Task BuildOnAPickedPlot();
};

}  // namespace tt
