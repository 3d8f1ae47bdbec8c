#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/entity/id.h"
#include "game/core/spawn/go_data.h"
#include "game/goods/interaction.h"
#include "game/goods/worn_item.h"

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
/// `npcName` (a name, "&" and a suffix is named by the two together) and looking as that name's ready-made character
/// does, if there is one, facing `toward`, in `parVessel` (the vessel of the marker's parent unless set), holding the
/// goods `lHandGoods_id` and `rHandGoods_id`, wearing `toushiInfoList`, and starting in the state that the fields of
/// its base describe. The maker of first-visit records asks for her with `Init_OnFirstRun`; nothing in play does.
class Ho_InitDataCreatNPC : public Ho_InitDataConfigureInterTar {
 public:
  COMPONENT(Ho_InitDataCreatNPC, Ho_InitDataConfigureInterTar, npcName, sortingOrder, isNeedBackBan, toward, parVessel,
            npc_id, lHandGoods_id, rHandGoods_id, toushiInfoList)

  /// Its handler goes with it.
  void OnCreate() override;
  /// Makes the resident, and what she holds.
  void Init_OnFirstRun();

  /// The name that the resident's object is given.
  std::string ObjectName() const;
  /// The name of the ready-made look that she takes, if the table has one.
  std::string LookName() const;
  /// The vessel that she goes into, if any.
  Ref<Vessel> ParentVessel() const;

  std::string npcName;
  /// Her drawing order; 0 takes that of the marker's own group, if it has one.
  int sortingOrder = 0;
  bool isNeedBackBan = true;
  /// 1 faces right, -1 left, 0 as her kind does.
  int toward = 0;
  Ref<Vessel> parVessel;
  int npc_id = 0;
  /// Made in her left and right hand when their `baseId` is above 0.
  Id lHandGoods_id{0, 0}, rHandGoods_id{0, 0};
  std::vector<AccInfo> toushiInfoList;

  /// What the last first run made: the resident first, then what she holds.
  std::vector<GoData> made;

 private:
  void GiveLook(IEntityBase& entity) const;
  void PutInHand(Node& resident, const char* point, const Id& goods);
  void SitOnChair(Node& resident) const;
};

/// Marks goods whose contents are saved with them. It has no behaviour.
class Ho_NestGoodsSave_Edit : public Component {
 public:
  COMPONENT(Ho_NestGoodsSave_Edit, Component)
};

}  // namespace tt
