#pragma once

// For authors: a portrait of each character of a place, as the profile draws her own.

#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace tt {

/// Stands in the test place; `call AvatarExport CreatAllAvatar_a` writes "avatar_0.png" onwards in the data folder.
class CreateCustomAvatar : public Component {
 public:
  COMPONENT(CreateCustomAvatar, Component)
  METHODS(CreatAllAvatar_a)

  void CreatAllAvatar_a();
  /// One character after the other, in the order of the place's list; a character with no look of its own is passed
  /// over, keeping its number.
  static Task CreatAllAvatar();
};

}  // namespace tt
