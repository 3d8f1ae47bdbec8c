#pragma once

// The sea-horse valley: a meadow where sea horses are made and graze, the award podium, and a photo corner, with a bus
// stop at each end. See docs/sea_horse.md.

#include <string_view>

#include "engine/tween/tween.h"
#include "game/core/enums/room_name_type.h"
#include "game/props/two_stop_room.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Camera;

/// The valley's root. It has two stops, both with a bus to the hub: an arriving bus is taken in by the stop whose bus
/// runs back where its riders came from, and, when both do, by the one that the hub's sign chose, else the left.
class SeaHorse_RoomBase : public TwoStopRoomBase {
 public:
  COMPONENT(SeaHorse_RoomBase, TwoStopRoomBase)

  void Init_DoneData() override;

  /// The stop that takes a bus with that trip, or none: the left stop wins a tie.
  static Ref<SmallFishBusPos> StopFor(const Ref<SmallFishBusPos>& left, const Ref<SmallFishBusPos>& right,
                                      RoomNameType from, std::string_view para);

 private:
  /// The left stop alone is enough: it takes every bus when the right one is missing.
  bool HasStops() const override;
  Ref<IFishBusStop> StopTaking(ISmallFishBus& arrived) const override;
  /// At the usual size rather than as far out as the camera goes: the valley is drawn one screen tall, and a wider
  /// view would show what lies beneath its floor.
  float ArrivalViewSize() const override;
};

/// A second camera of the place that keeps its size in step with the place's zoom.
class SeaHorse_FllowRoomScale : public Component {
 public:
  COMPONENT(SeaHorse_FllowRoomScale, Component, curCamera, defaultCameraSize)

  void OnEnable() override;
  void OnDisable() override;
  /// Its size becomes `defaultCameraSize` times the height scale of the place's root.
  void ScaleReset();

  Ref<Camera> curCamera;
  float defaultCameraSize = 6.68f;
};

/// A button that raises `curMoveObj` by a unit at a tap and lowers it at the next, a second each way; taps while it
/// moves are ignored.
class SeaHorse_ClickMoveCamera : public MyCollButton {
 public:
  COMPONENT(SeaHorse_ClickMoveCamera, MyCollButton, curMoveObj, initY, targetY, atInitPos)

  static constexpr float kRise = 1, kMoveSeconds = 1;

  void InitAll() override;

  Ref<Node> curMoveObj;
  float initY = 0, targetY = 0;
  bool atInitPos = true;

 private:
  void OnClick();
  Tween move;
};

/// On a goods: it is thrown away at the first end of a place's loading after it came into use.
class SH_ThrowTrash : public Component {
 public:
  COMPONENT(SH_ThrowTrash, Component)

  void Start() override;
  void OnDestroy() override;
  void OnDoneLoading();
};

}  // namespace tt
