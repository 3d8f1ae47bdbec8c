#pragma once

#include <string>

#include "engine/render/material.h"
#include "game/core/enums/room_name_type.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_item.h"

namespace tt {

/// Marks a building plot. The camera flies to the plot, wherever the button on it was told to send it.
class IBuildingPlot {
 public:
  virtual ~IBuildingPlot() = default;
};

/// A building of the hub: the camera flies into it, and then its place is entered.
class Se_RoomBtn : public MyCollButton {
 public:
  COMPONENT(Se_RoomBtn, MyCollButton, roomType, para, isComingSoon, startPos, speedNum)

  /// The depth of the camera in the hub's flights.
  static constexpr float kCameraZ = -50;

  void Start() override;
  virtual void OnClick();
  virtual void EnterRoom();

  RoomNameType roomType{};
  std::string para;
  /// Greyed, and deaf to taps.
  bool isComingSoon = false;
  /// Where the camera flies to.
  Vec3 startPos{0};
  /// Seconds of flight for each unit.
  float speedNum = 0.1f;

 private:
  void ShowComingSoon();
};

/// Stands for a room of another player's. There is no visiting yet, so a tap leads nowhere.
class Se_RoomBtn_Preference : public Se_RoomBtn {
 public:
  COMPONENT(Se_RoomBtn_Preference, Se_RoomBtn, uid, firebasePreferenceName)

  // Where it leads is not known yet, so it takes no touch: a finger on it pans the view.
  Se_RoomBtn_Preference() {
    clickPlaySound = false;
    canTouch = false;
  }
  void OnClick() override {}
  void EnterRoom() override;

  static inline std::string firebaseEnterPreferenceName;

  int uid = 0;
  std::string firebasePreferenceName;
};

/// A sign that ducks now and then, and enters its place at once.
class Se_RoomBtnTest : public TouchItem {
 public:
  COMPONENT(Se_RoomBtnTest, TouchItem, roomType, para, doAnim)

  void Start() override;
  void OnClick();

  RoomNameType roomType{};
  std::string para;
  bool doAnim = true;
};

/// A panel button that enters a place.
class Qob_RoomBtn : public Component {
 public:
  COMPONENT(Qob_RoomBtn, Component, roomType, para)

  void Start() override;

  RoomNameType roomType{};
  std::string para;
};

/// An arrow that leads on to the next place.
class Qob_JianTouRoomBtn : public MyCollButton {
 public:
  COMPONENT(Qob_JianTouRoomBtn, MyCollButton, roomType, para)

  void InitAll() override;
  virtual void ClickFun();

  RoomNameType roomType{};
  std::string para;
};

/// An arrow that stands in water up to its origin.
class Qob_WaterJianTouRoomBtn : public Qob_JianTouRoomBtn {
 public:
  COMPONENT(Qob_WaterJianTouRoomBtn, Qob_JianTouRoomBtn, maskColor, blendAlpha, isUnderCut, magnitude, frequency,
            invWaveLength)

  void InitAll() override;
  void SetWaterMat();

  Color maskColor;
  float blendAlpha = 0.5f;
  bool isUnderCut = false;
  float magnitude = 0.09f, frequency = 5, invWaveLength = 3.53f;

 protected:
  /// In the world.
  virtual float WaterLine() const;

 private:
  void DoneLoadingCallback();
};

/// A swimming turtle that leads on as an arrow does.
class Qob_HaiDiWuGuiBtn : public Qob_WaterJianTouRoomBtn {
 public:
  COMPONENT(Qob_HaiDiWuGuiBtn, Qob_WaterJianTouRoomBtn, waterPosY)

  float waterPosY = 0;

 protected:
  float WaterLine() const override { return waterPosY; }
};

}  // namespace tt
