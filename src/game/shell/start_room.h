#pragma once

#include "game/shell/room_base.h"

namespace tt {

class Button;

struct StartRoomSaveData : RoomBaseSaveData {
  RECORD(StartRoomSaveData, RoomBaseSaveData)
};

/// The title place, with its start button. A second copy of it is the cover that the game opens on.
class StartRoom : public RoomBase {
 public:
  COMPONENT(StartRoom, RoomBase, isStartAsSingle)
  SAVED_AS(StartRoom, StartRoomSaveData)

  /// Makes this copy the cover: it reads the first place, and goes.
  void StartFirst();
  /// Whether the player is still waiting for the start button.
  bool IsPreparing() const { return loading && loading->ActiveSelf(); }

  void InitAll() override;
  void InitCycle() override;

 private:
  Task ReadFirstPlace();
  Task LoadChara();
  Task MakeSkinBuilder();
  void ShowButtons(bool shown);
  void StartBtnClick();
  void ResetBtnClick();

  Ref<Button> startBtn, resetBtn;
  Ref<Node> loading;
  bool isStartAsSingle = false;
};

}  // namespace tt
