#pragma once

#include "game/shell/room_base.h"

namespace tt {

/// The cat's home. Its doorbell calls in the characters that the player has made.
class CatRoom : public RoomBase {
 public:
  COMPONENT(CatRoom, RoomBase)
  METHODS(SendMakeMermaid)

  /// The new and the edited drop into the living room, and the deleted leave.
  void SendMakeMermaid() { StartRoutine(SendMakeMermaid_IE()); }

 private:
  Task SendMakeMermaid_IE();
};

}  // namespace tt
