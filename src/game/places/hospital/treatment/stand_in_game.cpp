/*
 * Shows one button, makes it bounce until it is tapped, and then ends the game at once by
 * reporting the sickness in treats to the screen.
 */
#include "game/places/hospital/treatment/stand_in_game.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(StandInCureGame);

namespace {
constexpr float kPopSeconds = 0.4f, kBeckonEvery = 2.5f;
}  // namespace

void StandInCureGame::InitGameFun() {
  Base::InitGameFun();
  if (cure) cure->node().SetActive(false);
}

void StandInCureGame::StartGameFun(Ref<Skeleton> illRen) {
  theRen = illRen;
  if (theRen && !sickAnim.empty()) theRen->Loop(sickAnim);
  if (!cure) return;
  cure->node().SetActive(true);
  cure->onClick.Add(this, &StandInCureGame::Cure);
  StartRoutine(Beckon());
}

Task StandInCureGame::Beckon() {
  while (true) {
    Tweens::PunchScale(cure->node(), Vec3(0.2f), kPopSeconds);
    // Counted from the start of a bounce: 0.4 seconds of movement, then 2.1 of rest.
    co_await Seconds(kBeckonEvery);
  }
}

void StandInCureGame::Cure() {
  // Beckon has no end of its own and is stopped here. Touches go off as well, so that a second tap
  // cannot report the game ended twice.
  StopAllRoutines();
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
