/*
 * Keeps the list of triggers that a player of motions can act with, sends its selections as
 * events, and looks motions up in the config table. FindMotion goes through FindInteraction, so
 * both agree on which row stands for a kind.
 */
#include "game/goods/interaction.h"

#include "engine/core/ordered_map.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"

namespace tt {

Ref<Goods> IInteractionTrigger::triggerGoods() { return dynamic_cast<Goods*>(this); }

void IInteractionTar::AddTrigger(Ref<IInteractionTrigger> trigger) {
  // Emptied entries are swept out at each addition; between additions some may remain, so whoever
  // walks the list has to test them.
  std::erase(interTriggerList, Ref<IInteractionTrigger>());
  if (trigger && !Contains(interTriggerList, trigger)) interTriggerList.push_back(trigger);
}

void IInteractionTar::RemoveTrigger(Ref<IInteractionTrigger> trigger) { std::erase(interTriggerList, trigger); }

void IInteractionTar::SendSelected(int triggerCountModified, Ref<IInteractionTrigger> trigger) {
  EventManager::Send(
      EventID::onSeleInterTar,
      InterEventArgs{.interTar = this, .interTrigger = trigger, .triggerCountModified = triggerCountModified});
}

const InterAnimConfigModel* FindInteraction(InterType interType) {
  // Of two rows for one kind, the later holds.
  const InterAnimConfigModel* found = nullptr;
  for (const InterAnimConfigModel& row : ConfigManager::GetConfigModels<InterAnimConfigModel>()) {
    if (row.interType == interType) found = &row;
  }
  return found;
}

const IAMotionData* FindMotion(InterType interType, std::string_view animName) {
  const InterAnimConfigModel* row = FindInteraction(interType);
  if (!row) return nullptr;
  // A motion that stands only in an earlier row of the same kind is not found.
  const auto motion = std::ranges::find(row->motionData, animName, &IAMotionData::animName);
  return motion != row->motionData.end() ? &*motion : nullptr;
}

}  // namespace tt
