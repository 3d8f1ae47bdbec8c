#pragma once

#include <string>

#include "game/core/enums/room_name_type.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_item.h"

namespace tt {

class Skeleton;

/// Marks the root of a place that answers LocateBuilding (a `Ref<Collider>` and a `RoomNameType`) by flying to the
/// building and entering it. It must switch touches on again before it does.
class IBuildingMap {
 public:
  virtual ~IBuildingMap() = default;
};

/// The door of a building: a tap opens it and leads to another place.
class SceneRoomBtn : public MyCollButton {
 public:
  COMPONENT(SceneRoomBtn, MyCollButton, goRoomType, para, anim, openDoorAnimName, doorOpenState, doorCloseState,
            isSpine, hasDoor, firebaseStr, isBack)
  METHODS(DoClick, TryOpenDoor)

  void InitAll() override;
  /// Only the first call counts.
  void DoClick();
  void ShowAnim();
  void ChangeState();
  /// Opens a skeleton door for a while, and goes nowhere.
  void TryOpenDoor();

  RoomNameType goRoomType{};
  std::string para;
  Ref<Skeleton> anim;
  std::string openDoorAnimName;
  Ref<Node> doorOpenState, doorCloseState;
  /// Whether the door is `anim`, or else the two pictures.
  bool isSpine = false;
  bool hasDoor = true;
  /// The analytics event for going through, if any.
  std::string firebaseStr;
  bool isBack = false;

 private:
  Task TryClose();

  std::string defaultAnimName;
  Routine closeDoorCo;
};

/// A bare touchable area that leads to a place.
class Main_LoadScene : public TouchItem {
 public:
  COMPONENT(Main_LoadScene, TouchItem, targetSceneName)
  void Start() override;

  RoomNameType targetSceneName{};
};

/// A note on a door of where it leads and how it stands.
class DoorType : public Component {
 public:
  COMPONENT(DoorType, Component, nextSceneNameType, isDoorOpen, defaultIsOpen)

  RoomNameType nextSceneNameType{};
  bool isDoorOpen = false;
  bool defaultIsOpen = false;
};

/// A note on a door of where it leads.
class Main_NextSceneName : public Component {
 public:
  COMPONENT(Main_NextSceneName, Component, nextSceneName)

  RoomNameType nextSceneName{};
};

}  // namespace tt
