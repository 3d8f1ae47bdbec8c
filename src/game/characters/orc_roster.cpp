/*
 * Keeps the one live actor of each character id and spawns it backstage when it is asked for and
 * absent. A new actor enters itself through Enrol during its own InitCycle. Around a save the
 * actors step out under the roster and back again, so the event before the save must be followed
 * by the one after it.
 */
#include "game/characters/orc_roster.h"

#include "game/characters/orc.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(OrcRoster);

void OrcRoster::OnCreate() {
  if (!backstage) backstage = Node::Create("backstage", node(), false);
  SaveManager::OnWriting().Add(this, &CharacterData::Save);
  EventManager::Register(EventID::SaveRoomData_Before, this, [this] { ForEach(&Orc::StepOutForSave); });
  EventManager::Register(EventID::SaveAllData_Done, this, [this] { ForEach(&Orc::StepBackAfterSave); });
  EventManager::Register(EventID::InitReturnScene, this, [this] { ForEach(&Orc::ReturnToSpot); });
  DontDestory::Instance().findCurrentOrc = []() -> Ref<Node> {
    const Ref<Orc> orc = GetOrc(CharacterData::currentId);
    return orc && orc->IsOnStage() ? &orc->node() : nullptr;
  };
}

Ref<Orc> OrcRoster::GetOrc(int id) {
  if (id < 1 || id > CharacterData::kCount) return {};
  const Ref<Orc> orc = Instance().orcs[id - 1];
  // A slot can still hold an actor that is no longer live; it counts as empty, so that a new one
  // can be made.
  return orc && orc->IsLive() ? orc : nullptr;
}

Ref<Orc> OrcRoster::GetOrSpawn(int id) {
  if (const Ref<Orc> orc = GetOrc(id)) return orc;
  const Ref<Orc> orc = SpawnManager::CreateObject(kBaseId + id, Instance().node()).Get<Orc>();
  if (orc) orc->GoBackstage();
  return orc;
}

std::vector<Ref<Orc>> OrcRoster::InPlace() {
  std::vector<Ref<Orc>> found;
  for (int id = 1; id <= CharacterData::kCount; ++id) {
    if (const Ref<Orc> orc = GetOrc(id); orc && orc->IsOnStage()) found.push_back(orc);
  }
  return found;
}

bool OrcRoster::Enrol(Orc& orc) {
  // A live actor keeps its slot. A second one with the same id gets false here and removes itself
  // in Init_DoneData.
  if (!GetOrc(orc.id)) orcs.at(orc.id - 1) = orc;
  return orcs[orc.id - 1].get() == &orc;
}

void OrcRoster::ForEach(void (Orc::*step)()) {
  for (int id = 1; id <= CharacterData::kCount; ++id) {
    if (const Ref<Orc> orc = GetOrc(id)) Guarded(orc, [&] { (orc.get()->*step)(); });
  }
}

}  // namespace tt
