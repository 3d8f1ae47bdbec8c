#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "game/core/enums/room_name_type.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class SceneRoomBtn;

/// A doorway: a character let go in it presses the door's button, and steps out again when the player comes back.
class EnterRoomVessel : public Vessel {
 public:
  COMPONENT(EnterRoomVessel, Vessel, tarRoom, theBtn)

  EnterRoomVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  /// The character that last went through a door outside the hub, by the place that it led to.
  static inline OrderedMap<RoomNameType, Ref<Goods>> throughDoorOrcDic;

  RoomNameType tarRoom{};
  /// If empty, the nearest one at or above this node.
  Ref<SceneRoomBtn> theBtn;

 private:
  void DelayOpen();
  void GoThrough(Goods& character);
};

/// The way from a home to the supermarket. The home's fridge opens for the shopping afterwards.
class SupermarketEntrance : public MyCollButton {
 public:
  COMPONENT(SupermarketEntrance, MyCollButton, evtName)

  void InitAll() override;

  std::string evtName;

 private:
  void Enter();
  void OnSuperMakertClosed();
};

/// The panel button that opens the character maker, in the subway station.
class EnterMakeMermaidBtn : public Component {
 public:
  COMPONENT(EnterMakeMermaidBtn, Component)

  void Start() override;

 private:
  void OnClick();
  static void OnDoneLoading();
  void OnStartLoading();
};

}  // namespace tt
