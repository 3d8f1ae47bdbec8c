#pragma once

// The theatre: two halves side by side under one root, joined by the lift between them.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/room_base.h"

namespace tt {

class MyCollButton;
class Qob_SmallFishBus;
class Vessel;

/// The record adds which layout the lift last woke in and which halves the player has opened.
struct TheaterBaseSaveData : RoomBaseSaveData {
  RECORD(TheaterBaseSaveData, RoomBaseSaveData, room2Name, CanOpenRoom1, CanOpenRoom2)
  int room2Name = 0;
  bool CanOpenRoom1 = false, CanOpenRoom2 = false;
};

/// The theatre's root. The first visit opens the first half; the lift opens both. A half that is not open lies
/// beyond the camera's reach.
class RoomBase_Theater : public RoomBase {
 public:
  COMPONENT(RoomBase_Theater, RoomBase, camStartPosX, room1Pos, room2Pos, newRoom, room2Name, CanOpenRoom1,
            CanOpenRoom2)
  SAVED_AS(Theater2, TheaterBaseSaveData)
  void SaveTo(TheaterBaseSaveData& data) const;
  void LoadFrom(const TheaterBaseSaveData& data);

  void InitAll() override;
  void DoneLoading(const Args& args) override;
  void SetCamPos() override;
  void CheckSmallFishBusFun() override;
  /// The lift opens both halves and leaves the view by itself.
  std::vector<float> OpenForRides() override;

  /// Whoever rides the bus gets off into `half`, about its middle.
  void MoveFishBusGoodsFun(Qob_SmallFishBus& bus, Node& half);
  static void KeepInView(Goods& rider);
  /// Opens both halves, as a trip in the lift does.
  void OpenBothHalves();
  Node& Half(int number) const;

  /// The camera x of the view by the lift, and of the first visit to each half.
  float camStartPosX = 0, room1Pos = 0, room2Pos = 0;
  /// This layout's mark; the saved `room2Name` equals it once the lift has woken in this layout.
  int newRoom = 1;
  int room2Name = 0;
  bool CanOpenRoom1 = false, CanOpenRoom2 = false;
  /// Raised after every load of the place, once the camera stands.
  Event<> resetScene;

 private:
  void ReachOpenHalves();
};

/// The lift's door: it takes whoever is in its cabin into the place `nameType`, and does nothing with an empty cabin.
class TevDianTiDoor : public BasicEntity {
 public:
  COMPONENT(TevDianTiDoor, BasicEntity, cabin, nameType)

  /// Whether a place change follows: only with goods in the cabin and a place to go to.
  bool Go();

  Ref<Vessel> cabin;
  RoomNameType nameType = RoomNameType::Theater;
};

/// The lift between the halves. A tap on any of its buttons closes the doors with the cabin's riders inside and
/// opens both halves; the next load of the place finds it idle. A trip with nobody aboard opens the doors again.
class Theater2_DT : public BasicEntity {
 public:
  COMPONENT(Theater2_DT, BasicEntity, leftStartPos, rightStartPos, leftEndPos, rightEndPos, door)

  void InitAll() override;
  void OnDele() override;
  void OnClick();
  /// After every load of the place.
  void Init_event();
  void OpenDoor();
  bool IsPlaying() const { return isPlay; }

  /// The doors' local x, closed and open. They stand open until a trip.
  float leftStartPos = 0, rightStartPos = 0, leftEndPos = -1, rightEndPos = 1;
  Ref<TevDianTiDoor> door;

 private:
  Task Trip();
  void SetButtonsClickable(bool clickable);
  void SetVesselsUsable(bool usable);

  Ref<Node> leftItem, rightItem, dianticang;
  Ref<RoomBase_Theater> theater;
  std::vector<Ref<MyCollButton>> collButton;
  std::vector<Ref<Vessel>> vessels;
  bool isOpen = false, isStart = false, isPlay = false;
};

}  // namespace tt
