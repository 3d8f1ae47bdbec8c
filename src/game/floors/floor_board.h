#pragma once

// The hub's board of the floors' pictures, and the button that shares the floors' files.

#include <filesystem>
#include <vector>

#include "game/core/enums/room_name_type.h"
#include "game/props/ambient.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class SpriteRenderer;

/// One floor on the board: the floor's last picture, fitted into `frame`. It is read when the board starts and after
/// every load that ends in the hub; a tap on it does nothing.
class SR_FloorItem : public Component {
 public:
  COMPONENT(SR_FloorItem, Component, sceneType, frame, floorThumbSR)

  void Start() override;
  /// False when the floor has no picture yet: the drawn one stays.
  bool ReadThumb();

  RoomNameType sceneType{};
  Vec2 frame{2, 1.2f};
  /// The child "thumb" when not set.
  Ref<SpriteRenderer> floorThumbSR;
};

/// Shows its objects one at a time, each for `duration`, beginning with the second: the floors' pictures on the board.
class SR_SwitchScreenObj_Time : public SwitchObjTime {
 public:
  COMPONENT(SR_SwitchScreenObj_Time, SwitchObjTime, screenObjs)

  void OnEnable() override;

  std::vector<Ref<Node>> screenObjs;
};

/// A button that packs the furnished rooms' files and the floors' pictures into one archive in the data folder, and
/// says where it is.
class Test_ShareFloorPreImg : public MyCollButton {
 public:
  COMPONENT(Test_ShareFloorPreImg, MyCollButton)

  void InitAll() override;
  /// The archive it wrote.
  static std::filesystem::path ShareLog();
};

}  // namespace tt
