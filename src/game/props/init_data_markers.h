#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/goods/interaction.h"

namespace tt {

class Vessel;

/// Says what state a character of the place starts in on the first visit: the triggers whose motions she is offered,
/// the one she is busy with, and what she plays. It describes; it does nothing in play.
class Ho_InitDataConfigureInterTar : public Component {
 public:
  COMPONENT(Ho_InitDataConfigureInterTar, Component, interTriggers, nowTriggerIndex, stateDefAnim, nowAnimName)

  /// A record for each object that is a trigger, in order; any other is passed over, with a note in the log.
  static std::vector<TarTriggerSaveData> GetTriggerSaveData(const std::vector<Ref<Node>>& objects);
  InterSaveData GetInterSaveData() const;

  std::vector<Ref<Node>> interTriggers;
  int nowTriggerIndex = 0;
  std::string stateDefAnim = "daiji/moren1", nowAnimName = "daiji/moren1";
};

/// Stands where a resident of the place is to be made when its first-visit records are made: of kind `npc_id`, named
/// `npcName` (a name, "&" and a suffix is named by the two together), facing `toward`, in `parVessel` (the vessel of
/// the marker's parent unless set), and starting in the state that the fields of its base describe.
class Ho_InitDataCreatNPC : public Ho_InitDataConfigureInterTar {
 public:
  COMPONENT(Ho_InitDataCreatNPC, Ho_InitDataConfigureInterTar, npcName, toward, isNeedBackBan, parVessel, npc_id)

  /// The name that the resident's object is given.
  std::string ObjectName() const;
  /// The vessel that she goes into, if any.
  Ref<Vessel> ParentVessel() const;

  std::string npcName;
  /// 1 faces right, -1 left, 0 as her kind does.
  int toward = 0;
  bool isNeedBackBan = true;
  Ref<Vessel> parVessel;
  int npc_id = 0;
};

/// Marks goods whose contents are saved with them. It has no behaviour.
class Ho_NestGoodsSave_Edit : public Component {
 public:
  COMPONENT(Ho_NestGoodsSave_Edit, Component)
};

}  // namespace tt
