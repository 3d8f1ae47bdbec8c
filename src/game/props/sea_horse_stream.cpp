/*
 * Runs a swirl as a timed loop: SetEffect starts ChangeVal, isClose keeps it stepping and turns
 * further calls away, and once a step clears that flag the routine waits, then restarts the
 * particles at rest.
 */
#include "game/props/sea_horse_stream.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace tt {

DEFINE_TYPE(SeaHorse_HaiMaXian);

void SeaHorse_HaiMaXian::Start() { par = node().Get<ParticleSystem>(); }

void SeaHorse_HaiMaXian::SetEffect() {
  if (isClose) return;
  isClose = true;
  swirling = StartRoutine(ChangeVal(1, 0));
}

Task SeaHorse_HaiMaXian::ChangeVal(float stVal, float coVal) {
  while (true) {
    if (!isClose) {
      co_await Seconds(kSettleSeconds);
      ResumeDefault();
      co_return;
    }
    co_await Seconds(kStepSeconds);
    strengthVal = std::clamp(strengthVal + stVal, 0.f, 1.f);
    colorVal += coVal;
    // From 0 and 0, SetEffect's steps of 1 and 0 end here at once, leaving sway 1 and alpha 0.
    if (colorVal <= 0 || colorVal > 1) {
      colorVal = std::clamp(colorVal, 0.f, 1.f);
      isClose = false;
    }
    if (par) {
      par->sway = strengthVal;
      par->startColor.a = colorVal;
    }
  }
}

void SeaHorse_HaiMaXian::ResumeDefault() {
  if (!par) return;
  par->sway = kRestStrength;
  par->startColor.a = 1;
  par->Clear();
  par->Play();
}

}  // namespace tt
