/*
 * Light props of three kinds: a switch for the whole place, lamps that take turns, and lamps that
 * light together. The switch sends SwitchRoomLight and changes its own look only when that event
 * reaches it. The two lamp props build on OpenLight and supply their own ShowLamps.
 */
#include "game/props/home/room_lights.h"

#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(BedLightSwitcher);
DEFINE_TYPE(LoopLight);
DEFINE_TYPE(MultiLight);

void BedLightSwitcher::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &BedLightSwitcher::OnClicked);
  EventManager::Register(EventID::SwitchRoomLight, this, &BedLightSwitcher::OnRoomLightChanged);
}

void BedLightSwitcher::Init_DoneData() {
  Base::Init_DoneData();
  Show(IsLighting());
}

bool BedLightSwitcher::IsLighting() const { return SaveManager::DataInfo_Room().isDay; }

void BedLightSwitcher::OnClicked() {
  // The state changes only in Show, so the new value is worked out here: a click while lit gives
  // false, and ChangeSunLight gets true.
  const bool isLit = !state;
  StopSound(audioId);
  audioId = PlaySound(isLit ? SoundType::cat_turnon_light : SoundType::cat_turnoff_light);
  MyGlobalLight::Instance().ChangeSunLight(!isLit);
  // Every switch of the place hears it, this one included.
  EventManager::Send(EventID::SwitchRoomLight, isLit);
}

void BedLightSwitcher::Show(bool isLit) {
  state = isLit;
  if (on) on->SetActive(state);
  if (off) off->SetActive(!state);
}

void LoopLight::Init_DoneData() {
  idx = 0;
  Base::Init_DoneData();
  // A second chase would advance idx twice a turn. Without lamps none is started, since Chase
  // takes a remainder by their number.
  chase.Stop();
  if (!lightObjs.empty()) chase = StartRoutine(Chase());
}

void LoopLight::ShowLamps() {
  for (int i = 0; i < std::ssize(lightObjs); ++i) lightObjs[i]->SetActive(isLighting && i == idx);
}

Task LoopLight::Chase() {
  constexpr float kTurnSeconds = 0.5f;
  while (true) {
    co_await Seconds(kTurnSeconds);
    // While the light is off the routine idles and keeps idx, so the string resumes at the same
    // lamp.
    if (!isLighting) continue;
    idx = (idx + 1) % static_cast<int>(lightObjs.size());
    ShowLamps();
  }
}

void MultiLight::Init_DoneData() {
  Base::Init_DoneData();
  if (isLighting) MyGlobalLight::Instance().ChangeLight(false, multiple);
}

void MultiLight::ShowLamps() {
  for (const Ref<Node>& lamp : lightObjs) lamp->SetActive(isLighting);
}

}  // namespace tt
