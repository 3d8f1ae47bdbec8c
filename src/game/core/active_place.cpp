/*
 * Keeps the one shared record of the active place, and finds its host's node.
 */
#include "game/core/active_place.h"

namespace tt {

ActivePlace& ActivePlace::Get() {
  static ActivePlace place;
  return place;
}

Ref<Node> ActivePlace::HostNode() const {
  const Ref<Component> component = host.As<Component>();
  return component ? Ref<Node>(component->node()) : Ref<Node>();
}

}  // namespace tt
