/*
 * Turns what the markers hold into the values that first-visit records need: trigger paths, a
 * starting state, an object name and a vessel. The methods only read a marker's fields and change
 * nothing on it.
 */
#include "game/props/init_data_markers.h"

#include "engine/scene/node.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Ho_InitDataConfigureInterTar);
DEFINE_TYPE(Ho_InitDataCreatNPC);
DEFINE_TYPE(Ho_NestGoodsSave_Edit);

std::vector<TarTriggerSaveData> Ho_InitDataConfigureInterTar::GetTriggerSaveData(
    const std::vector<Ref<Node>>& objects) {
  std::vector<TarTriggerSaveData> found;
  for (const Ref<Node>& object : objects) {
    if (!object) continue;
    // An object passed over leaves no gap, so the records after it move up by one.
    if (!object->Get<IInteractionTrigger>()) {
      Log::Warning("这个物体上没有挂IInteractionTrigger脚本：{}", object->Name());
      continue;
    }
    found.push_back({SaveCtrl::GetHierarchyPath(*object)});
  }
  return found;
}

InterSaveData Ho_InitDataConfigureInterTar::GetInterSaveData() const {
  InterSaveData data;
  data.triggerSaveData = GetTriggerSaveData(interTriggers);
  data.nowTriggerIndex = nowTriggerIndex;
  data.stateDefAnim = stateDefAnim;
  data.animName = nowAnimName;
  return data;
}

std::string Ho_InitDataCreatNPC::ObjectName() const {
  // "Lin&2&b" gives "Lin2": whatever follows a second "&" is dropped, and a name without any is
  // used whole.
  const size_t cut = npcName.find('&');
  if (cut == std::string::npos) return npcName;
  const size_t next = npcName.find('&', cut + 1);
  return npcName.substr(0, cut) + npcName.substr(cut + 1, next == std::string::npos ? next : next - cut - 1);
}

Ref<Vessel> Ho_InitDataCreatNPC::ParentVessel() const {
  if (parVessel) return parVessel;
  const Ref<Node> parent = node().Parent();
  return parent ? parent->Get<Vessel>() : nullptr;
}

}  // namespace tt
