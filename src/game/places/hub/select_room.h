#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/room_base.h"

namespace tt {

class Skeleton;
struct SelectRoomConfigModel;

struct SelectRoomSaveData : RoomBaseSaveData {
  RECORD(SelectRoomSaveData, RoomBaseSaveData, canAutoSaveCamData, camDistence, camLPos, newRoomShowedEff)
  bool canAutoSaveCamData = true;
  float camDistence = 0;
  Vec3 camLPos{0};
  std::vector<RoomNameType> newRoomShowedEff;
};

/// The hub: the town that every other place is entered from. The camera tours it on the first visit ever, and settles
/// in on the first visit of each later run. See docs/hub.md.
class SelectRoom : public RoomBase {
 public:
  COMPONENT(SelectRoom, RoomBase, newRoomShowedEff, moveSpeed, jiaJuStartPos, jiaJuEndPos, songjiaju, startPos,
            startSize, firstShowPos1, firstShowPos2, firstShowPos3, firstShowPos4, firstShowPos5, showVesion)
  METHODS(ShowSongJiaJuFun, ShowHomeCamAnima)
  SAVED_AS(SelectRoom, SelectRoomSaveData)
  void SaveTo(SelectRoomSaveData& data) const { data.newRoomShowedEff = newRoomShowedEff; }
  void LoadFrom(const SelectRoomSaveData& data) { newRoomShowedEff = data.newRoomShowedEff; }

  /// The row with the lists of player names, preferred users and ready layouts.
  static const SelectRoomConfigModel* seleRoomConfigModel();

  void InitAll() override;
  void OnDele() override;
  void DoneLoading(const Args& args) override;
  void CloseLoading() override;
  void SaveRoomData_Before() override;
  void SetCamPos() override;
  void UpdateRoomOnRoundItemFun() override {}

  /// The furniture van drives up and unloads.
  void ShowSongJiaJuFun();
  /// Flies into the furnished home.
  void ShowHomeCamAnima();

  std::vector<RoomNameType> newRoomShowedEff;
  /// Seconds of flight for each unit.
  float moveSpeed = 0.07f;
  Vec3 jiaJuStartPos{66.8f, -34.25f, 0}, jiaJuEndPos{-25.19f, -34.25f, 0};
  Ref<Skeleton> songjiaju;
  /// Where the camera rests, and its size there.
  Vec3 startPos{-8.96f, -29, -50};
  float startSize = 14.6f;
  Vec3 firstShowPos1{-32.7f, 31, -50}, firstShowPos2{-32.7f, -29, -50}, firstShowPos3{22.68f, -29, -50};
  Vec3 firstShowPos4{6, -29, -50}, firstShowPos5{6, 15, -50};
  /// Raise it to show the tour once more to those who have seen it.
  int showVesion = 1;

 private:
  bool IsTourDue() const;
  void PrepareFirstShow();
  void ShowIfDue();
  Task ShowFirstCamAnima();
  Task MoveToStartPos();
  Task NormolFirstShow();
  Task DeliverFurniture();
  Task FlyIntoHome();
  void ComeToRest();
  Tween FlyTo(Vec3 target, float seconds);
  Tween ZoomTo(float size, float seconds);
  float FlightSeconds(Vec3 target) const;

  /// From the closing of the loading overlay, which a panel hidden earlier must not forestall.
  bool isUncovered = false;
};

/// A plain hub, without the camera's shows.
class SelectRoom_new : public RoomBase {
 public:
  COMPONENT(SelectRoom_new, RoomBase)

  void DoneLoading(const Args& args) override;
};

}  // namespace tt
