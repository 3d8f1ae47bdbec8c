#pragma once

#include "game/shell/room_base.h"

namespace tt {

class Button;
class St_StartVideo;

struct StartRoomSaveData : RoomBaseSaveData {
  RECORD(StartRoomSaveData, RoomBaseSaveData)
};

/// The title place, with its start button. A second copy of it is the cover that the game opens on.
class StartRoom : public RoomBase {
 public:
  COMPONENT(StartRoom, RoomBase, isStartAsSingle, town, cover, intro)
  METHODS(OpenSettings)
  SAVED_AS(StartRoom, StartRoomSaveData)

  /// Makes this copy the cover: it reads the first place, and goes.
  void StartFirst();
  /// Whether the player is still waiting for the start button.
  bool IsPreparing() const;

  void InitAll() override;
  void InitCycle() override;
  void DoneLoading(const Args& args) override;

 private:
  Task ReadFirstPlace();
  Task LoadChara();
  Task MakeSkinBuilder();
  void ShowButtons(bool shown);
  void StartBtnClick();
  void ResetBtnClick();
  void OpenSettings();
  void LiftCover();
  void PlayIntro();

  Ref<Button> startBtn, resetBtn;
  Ref<Node> loading;
  /// The scenery, and the picture that stands in for it while the game starts.
  Ref<Node> town, cover;
  Ref<St_StartVideo> intro;
  bool isStartAsSingle = false;
};

}  // namespace tt
