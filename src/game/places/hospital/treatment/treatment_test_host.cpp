/*
 * Opens the treatment screen in whatever place is active and closes it again. Open picks a
 * patient, locks the camera, builds the screen under this node and starts its game;
 * HideHospitalGameFun undoes all this in one go and meets the patient's request if the game was
 * finished. The screen reference doubles as the flag that one is open.
 */
#include "game/places/hospital/treatment/treatment_test_host.h"

#include "engine/scene/template.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/core/events/event_manager.h"
#include "game/places/hospital/treatment/hospital_mini_game.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(TreatmentTestHost);

namespace {

CharacterRequestType SicknessOf(TreatSickType type) {
  switch (type) {
    case TreatSickType::wound:
      return CharacterRequestType::Sick_Wound;
    case TreatSickType::cold:
      return CharacterRequestType::Sick_Cold;
    case TreatSickType::redEye:
      return CharacterRequestType::Sick_RedEye;
    default:
      return CharacterRequestType::None;
  }
}

}  // namespace

void TreatmentTestHost::Start() {
  EventManager::Register(EventID::StartLoading, this, &TreatmentTestHost::OnLeaving);
  // The tools look for their game below the active place, so the screen made under this node has
  // to hang there too.
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) node().SetParent(place, Keep::World);
}

void TreatmentTestHost::Open(int type) {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place || screen) return;
  patient = nullptr;
  for (const Ref<Orc>& orc : place->GetAllBelow<Orc>()) {
    // The first character found is kept as a fallback, and one whose id is the current one
    // replaces it.
    if (!patient || orc->id == CharacterData::currentId) patient = orc;
  }
  // Thrown before the camera is locked or anything is made, so a failed call leaves nothing to
  // undo.
  if (!patient) throw Error("there is nobody to treat");
  treat = type;
  MoveCam::Instance().SetCanUse(false);
  MiNiEvent::MiNiGameCallback()(true);
  Node& made = Instantiate(HospitalMiniGameTool::kTemplate, node());
  screen = made.Require<HospitalMiniGameTool>();
  screen->InitMiniGameFun(*patient, type);
  // The x and y come from the camera, in the world, while z is set to 0 in this node's own space:
  // the screen is centred in the view but keeps this node's depth.
  const Vec3 view = SceneProperty::camPos();
  made.SetPosition({view.x, view.y, made.Position().z});
  Vec3 local = made.LocalPosition();
  local.z = 0;
  made.SetLocalPosition(local);
  HospitalMiniGameTool::AddTargets(made);
  screen->StartGameFun();
}

void TreatmentTestHost::OnLeaving(const Args&) {
  if (screen) MyFlurry::EndTime(std::string(HospitalMiniGameTool::kTimerEvent));
}

void TreatmentTestHost::HideHospitalGameFun() {
  if (!screen) return;
  MyFlurry::EndTime(std::string(HospitalMiniGameTool::kTimerEvent));
  screen->IsClose = true;
  HospitalMiniGameTool::RemoveTargets(screen->node());
  // Read before the screen is destroyed, since the request is met only afterwards. Clearing the
  // reference then makes a repeated call return at the top and lets Open work again.
  const bool cured = screen->IsOver;
  screen->node().Destroy();
  screen = nullptr;
  if (cured && patient) patient->MeetRequest(SicknessOf(static_cast<TreatSickType>(treat)));
  MiNiEvent::MiNiGameCallback()(false);
  MoveCam::Instance().SetCanUse(true);
}

}  // namespace tt
