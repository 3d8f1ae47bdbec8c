#pragma once

// Markers that describe how a place begins rather than play in it: read only while its first-visit records are made.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/entity/id.h"
#include "game/goods/interaction.h"
#include "game/goods/worn_item.h"

namespace tt {

class Vessel;

/// What somebody is busy with at the start: the triggers she begins with, and the motion she plays.
class Ho_InitDataConfigureInterTar : public Component {
 public:
  COMPONENT(Ho_InitDataConfigureInterTar, Component, interTriggers, nowTriggerIndex, stateDefAnim, nowAnimName)

  /// A record for each object that carries a trigger, in order; one without is named in the log and left out.
  static std::vector<TarTriggerSaveData> GetTriggerSaveData(const std::vector<Ref<Node>>& objects);
  InterSaveData GetInterSaveData() const;

  std::vector<Ref<Node>> interTriggers;
  int nowTriggerIndex = 0;
  std::string stateDefAnim = "daiji/moren1";
  std::string nowAnimName = "daiji/moren1";
};

struct AccInfo_Dev {
  FIELDS(partType, accName, id)
  ClothesPartType partType{};
  std::string accName;
  Id id;
};

/// Where a townsperson is made when the place's first-visit records are: she takes the marker's spot, facing and
/// vessel, the look of `npcName` and what is listed for her to wear and hold.
class Ho_InitDataCreatNPC : public Component {
 public:
  COMPONENT(Ho_InitDataCreatNPC, Component, npcName, sortingOrder, isNeedBackBan, toward, interTriggers,
            nowTriggerIndex, stateDefAnim, nowAnimName, lHandGoods_baseId, rHandGoods_baseId, parVessel, npc_id,
            lHandGoods_id, rHandGoods_id, toushiInfoList)

  void OnCreate() override;
  void Init_OnFirstRun();
  InterSaveData GetInterSaveData() const;
  /// "npc_c5&2" names her "npc_c52"; a name without "&" is kept.
  static std::string ObjectName(std::string_view npcName);

  std::string npcName;
  int sortingOrder = 0;
  bool isNeedBackBan = true;
  /// 1 faces right, -1 left.
  int toward = 0;
  std::vector<Ref<Node>> interTriggers;
  int nowTriggerIndex = 0;
  std::string stateDefAnim = "daiji/moren1";
  std::string nowAnimName = "daiji/moren1";
  /// Not read.
  int lHandGoods_baseId = 0, rHandGoods_baseId = 0;
  Ref<Vessel> parVessel;
  Id npc_id{0, 0};
  Id lHandGoods_id{0, 0}, rHandGoods_id{0, 0};
  std::vector<AccInfo_Dev> toushiInfoList;

 private:
  /// The marker's own sorting order and its parent's vessel, where none are given.
  void TakeDefaults();
};

/// Marks goods whose contents are kept with them. It does nothing.
class Ho_NestGoodsSave_Edit : public Component {
 public:
  COMPONENT(Ho_NestGoodsSave_Edit, Component)
};

}  // namespace tt
