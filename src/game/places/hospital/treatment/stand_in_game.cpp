#include "game/places/hospital/treatment/stand_in_game.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(StandInCureGame);

namespace {
constexpr float kPopSeconds = 0.4f;
}  // namespace

void StandInCureGame::InitGameFun() {
  Base::InitGameFun();
  if (cure) cure->node().SetActive(false);
}

void StandInCureGame::StartGameFun(Ref<Skeleton> illRen) {
  theRen = illRen;
  if (!cure) return;
  cure->node().SetActive(true);
  cure->onClick.Add(this, &StandInCureGame::Cure);
  Tweens::PunchScale(cure->node(), Vec3(0.2f), kPopSeconds);
}

void StandInCureGame::Cure() {
  cure->SetCanTouch(false);
  cure->node().SetActive(false);
  OverGameFun();
}

void StandInCureGame::OverGameFun() {
  Base::OverGameFun();
  PlayCheer();
  MiNiEvent::OverMiNiGame()(treats);
}

}  // namespace tt
