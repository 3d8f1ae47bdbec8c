#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

/// The hub's maker button, and what every way into the maker shares. The button takes the player to `tarRoom` and
/// opens the maker there once it has loaded; while that place is not built, it opens the maker in the hub itself.
class Se_EnterMakeBtn : public Component {
 public:
  COMPONENT(Se_EnterMakeBtn, Component, tarRoom)

  void Start() override;
  void OnDestroy() override;

  /// Opens the maker with a close callback that saves the profile.
  static void OpenMakeMermaidUI();
  /// Brings the listed made characters into the current place, in the hub into the drawer and elsewhere dropped in
  /// at the camera, and then takes away those no longer listed. The caller does not wait.
  static void ShowRoleCor();
  static void RemoveChara();
  /// Runs `open` once the next place has loaded, even if whatever asked for it went with the place it was in.
  static void OpenAfterLoading(Action open);
  /// Whether a place may be loaded: it has its row.
  static bool IsBuilt(RoomNameType place);
  /// From the hub: into `tarRoom`, where the maker opens once it has loaded, or, until that place is built, here.
  static void EnterFromHub(RoomNameType tarRoom);
  /// Runs `open`, after an advertisement at every third opening of the maker by any of its ways in.
  static void OpenCounted(Action open = {});

  RoomNameType tarRoom = RoomNameType::None;

 private:
  void OnClick();
  void DoneLoading();
  void OnDoneLoadingOpenMakeMermaid();
};

}  // namespace tt
