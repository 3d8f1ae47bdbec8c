#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace tt {

/// The ground that the hub or the map keeps for one place, after which its node is named. Once that place exists and
/// has a template "room/<Place>/<entrance>.prefab", this stands here instead of the scenery which is the node's first
/// child.
class PlaceSite : public Component {
 public:
  COMPONENT(PlaceSite, Component, entrance)

  /// Before the parts of the root are set up, so that the entrance is set up with them.
  void OnLoaded() override;
  /// Where the camera flies to when the entrance is tapped, if the site says; asked at the tap, since the town may be
  /// moved into place after its sites have started.
  virtual std::optional<Vec3> FlightTarget() const { return std::nullopt; }

  std::string entrance;
};

}  // namespace tt
