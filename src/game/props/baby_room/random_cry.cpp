#include "game/props/baby_room/random_cry.h"

#include "engine/core/random.h"
#include "game/characters/baby.h"

namespace tt {

DEFINE_TYPE(BabyRoom_RandomCry);

// The cycle runs on the game's clock and draws from the game's generator, so a script played again from the same seed
// makes the same baby cry at the same moment. Its steps fall on successive frames. Memory needs no collecting here.
Task BabyRoom_RandomCry::Cycles() {
  while (true) {
    co_await Seconds(kCycleSeconds);
    FindBabies();
    co_await NextFrame();
    CryOne();
    co_await NextFrame();
  }
}

void BabyRoom_RandomCry::FindBabies() { babys = node().GetAllBelow<Ho_Baby>(Search::All); }

void BabyRoom_RandomCry::CryOne() {
  std::vector<Ref<Ho_Baby>> quiet;
  for (const Ref<Ho_Baby>& baby : babys) {
    if (baby && !baby->crying) quiet.push_back(baby);
  }
  const auto crying = std::ssize(babys) - std::ssize(quiet);
  if (quiet.empty() || crying > kMostCrying) return;
  Random::Pick(quiet)->CryFunc();
}

}  // namespace tt
