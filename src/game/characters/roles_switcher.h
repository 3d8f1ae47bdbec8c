#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

class Image;
class Orc;
class UiRect;

/// The portrait at the edge of the screen. A tap slides out all four, and a tap on one of those calls that character in
/// or sends it away. It also brings the chosen character into every place that the player enters.
class RolesSwitcher : public Component {
 public:
  COMPONENT(RolesSwitcher, Component, listRt, icon, showed)
  METHODS(OnButton, HandleClick)

  static constexpr float TIME_OUT = 10;

  /// Above the camera, and so just out of sight.
  static constexpr float kDropHeight = 6;

  /// Lets them fall into the middle of the view. Two or more land face to face, and chat.
  static void DropOrc(const std::vector<int>& ids);
  /// Where somebody meant to fall from `wanted` is let fall, in a view of that middle: from there if she would land on
  /// the floor, or else from the nearest point along the drop line, inside the view, where she would, missing the
  /// furniture that the child may have left under the middle of it, and, where the view has room, the others already
  /// here. `wanted` where there is none.
  static Vec2 ArrivalDrop(Orc& orc, Vec2 wanted, float viewMiddle);
  /// How far from the middle of the view somebody arriving in the place may land: further for the pair that its host
  /// makes with a guest.
  static float ArrivalReach(RoomNameType place);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  void ToggleShow();
  void HandleClick(int id);
  void UpdateStatus();

 private:
  struct ChildItem {
    Ref<Node> highlighted, delSign;
    SpritePtr icon;
  };

  void OnButton();
  void OnRoomLoaded();
  void BringChosen();
  void SendAway(Orc& orc);
  /// Slid in by a tap or the time-out, but still partly out.
  bool IsClosing() const;

  Ref<UiRect> listRt;
  Ref<Image> icon;

  /// By id, from 1.
  std::vector<ChildItem> children;
  Vec2 openSize{0};
  bool showed = false;
  bool hasSeenPlace = false;
  double lastActive = 0;
};

}  // namespace tt
