#pragma once

// Each arrival in the hub draws the icons that the player's designs lack, one by one, between frames.

#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/design/design_furn.h"

namespace tt {

/// Lives only while it draws; several may run when the player comes and goes quickly.
class Se_CheckDesignFurnPreImg : public BasicEntity {
 public:
  COMPONENT(Se_CheckDesignFurnPreImg, BasicEntity)

  /// Starts a checker, unsaved and far from any place.
  static void DoCheck();

  void InitAll() override;
  void OnDele() override;

  /// Draws each missing icon in the order of the designs' keys, then destroys the checker.
  Task CheckSavedTex();

  Ref<UI_DF_CreateIcon> createIcon;
};

}  // namespace tt
