#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

/// What saving and rebuilding need from the layers above them. MyGlobal implements it.
class IPlaceHost {
 public:
  virtual ~IPlaceHost() = default;
  /// Makes every finger let go of what it holds.
  virtual void ReleaseFingers() = 0;
  /// Whether the place has its left marker and a ground line, so that a goods can be dropped in it.
  virtual bool HasGround() = 0;
};

/// The place being played, as far as the core knows it.
struct ActivePlace {
  static ActivePlace& Get();

  /// Changes in the middle of a place change: after the old place is saved, before the new one is built.
  RoomNameType roomType = RoomNameType::None;
  /// Set by the rebuild, just before it sends SetActiveRoom. Empty between two places.
  Ref<Node> root;
  /// Added to the place's save key; set by the rebuild.
  std::string extraName;
  /// Whether the place's build has sent Init_Done: a part that comes into being later has missed it.
  bool built = false;

  /// Set by MyGlobal when it is created. New entities wait under its node until they are given their parents.
  Ref<IPlaceHost> host;
  Ref<Node> HostNode() const;

  // Each drawer panel sets its own node here. What lies under them is saved in the drawer bucket.
  Ref<Node> drawer;
  Ref<Node> bagDrawer;
};

}  // namespace tt
