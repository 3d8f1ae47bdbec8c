/*
 * Runs two endless routines side by side: one adds up the time played and derives the level from
 * it, the other throws wave after wave at that level. A wave reads the running game's score and
 * fruit count, picks its directions and hands each to CreateFruit_Direction, which launches an
 * object from outside the view. The bomb and watermelon counters are kept in the component, so
 * each wave depends on those before it.
 */
#include "game/minigames/fruit/create_fruit.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/minigames/fruit/cut_fruit_ctrl.h"
#include "game/minigames/fruit/thrown.h"

namespace tt {

DEFINE_TYPE(CreateFruit);

namespace {

// StopCreateFruit ends the routines by the names StartCreateFruit gave them, so both must use
// these constants.
constexpr std::string_view kLevelRoutine = "ChangeCreateLevel_IE", kWaveRoutine = "CreateFruit_IE";

/// What each level throws.
struct Level {
  float from;           // seconds played
  int throws;           // fruit throws a wave
  int maxInPlay;        // a throw happens only while no more fruit than this are in play
  int fishPercent;      // chance of a dead fish a wave; 0 never
  int boomPercent;      // chance of a bomb a wave
  int boomForcedAfter;  // waves without a bomb, after which one comes
  int watermelonStep;   // points between watermelons
};
constexpr Level kLevels[] = {
    {0, 3, 2, 0, 3, 10, 200},  {30, 2, 3, 0, 4, 10, 300},  {60, 3, 4, 3, 5, 8, 400},
    {120, 4, 5, 5, 8, 6, 400}, {180, 5, 5, 8, 10, 6, 400},
};
constexpr int kLastLevel = static_cast<int>(std::size(kLevels)) - 1;

// Before the first bomb at least this many waves pass, after it one.
constexpr int kFirstBoomGap = 5, kLaterBoomGap = 1;
constexpr float kBelowBottom = 4;
constexpr float kDepthSpread = 0.2f;
constexpr int kSpinRange = 150;
constexpr float kLevelZeroPause = 1;

float Between(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void CreateFruit::StartCreateFruit() {
  createLevel = 0;
  timer = 0;
  StartRoutine(ChangeCreateLevel_IE(), kLevelRoutine);
  StartRoutine(CreateFruit_IE(), kWaveRoutine);
}

void CreateFruit::StopCreateFruit() {
  StopRoutine(kLevelRoutine);
  StopRoutine(kWaveRoutine);
}

// Searches from the top level down and takes the first whose start has passed: at 130 seconds 180
// fails and 120 fits, which gives level 3. Level 0 is not tested, because StartCreateFruit has
// already set it.
Task CreateFruit::ChangeCreateLevel_IE() {
  while (true) {
    timer += Time::Delta();
    for (int level = kLastLevel; level > 0; --level) {
      if (timer >= kLevels[level].from) {
        createLevel = level;
        break;
      }
    }
    co_await NextFrame();
  }
}

Task CreateFruit::CreateFruit_IE() {
  while (true) co_await Wave();
}

// The mark is worked out with the current level's step, so it moves when the level rises: with one
// watermelon thrown, the next needs more than 400 points at level 0 but more than 600 at level 1.
bool CreateFruit::IsWatermelonDue(int totalScore) const {
  const int step = kLevels[std::clamp(createLevel, 0, kLastLevel)].watermelonStep;
  return (createWatermelonTimes + 1) * step < totalScore;
}

Task CreateFruit::Wave() {
  canPlayThrowFruitSound = true;
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  if (game && IsWatermelonDue(game->totalScore)) {
    // Counting the watermelon moves the mark on. The wave then ends early, so it holds no other
    // fruit, bomb or fish, and the bomb counter does not see it.
    ++createWatermelonTimes;
    CreateFruit_Direction(Random::Range(0, 3), CutFruitCtrl::baseId_fruit_watermelon);
    co_await Seconds(createSpacing);
    co_return;
  }
  const Level& level = kLevels[std::clamp(createLevel, 0, kLastLevel)];
  int boom = -1;
  bool fishDue = false;
  if (createLevel == 0) {
    boom = DecCreateBoomDirection({Bottom});
    for (int i = 0; i < level.throws; ++i) {
      if (FruitsInPlay() <= level.maxInPlay) CreateFruit_Direction(Bottom);
    }
    co_await Seconds(kLevelZeroPause);
  } else if (createLevel == 1) {
    boom = DecCreateBoomDirection({Right, Left});
    for (int i = 0; i < level.throws; ++i) {
      if (FruitsInPlay() <= level.maxInPlay) CreateFruit_Direction(Random::Range(Right, Left + 1));
    }
  } else {
    boom = DecCreateBoomDirection({});
    fishDue = Random::Range(0, 100) < level.fishPercent;
    // At the top level the cap is drawn anew each wave: 6 or 7, and a throw happens while fewer are in play.
    const int cap = createLevel >= 4 ? Random::Range(6, 8) : level.maxInPlay + 1;
    for (int i = 0; i < level.throws; ++i) {
      int direction = Random::Range(0, 3);
      // Keeps fruit off the bomb's side: with the bomb at 2, the offsets 1 and 2 lead to 0 and 1.
      // Without a bomb, -1 matches no direction and nothing is redrawn.
      if (direction == boom) direction = (boom + Random::Range(1, 3)) % 3;
      if (FruitsInPlay() < cap) CreateFruit_Direction(direction);
    }
  }
  if (boom >= 0) CreateFruit_Direction(boom, CutFruitCtrl::boom_baseId);
  if (fishDue) CreateFruit_Direction(Random::Range(0, 3), CutFruitCtrl::deadFish_baseId);
  co_await Seconds(createSpacing);
}

// Counts the wave, then lets a bomb through by luck or by force. At level 0 the first can come by
// luck from the sixth counted wave and is forced at the tenth. After a bomb the counter restarts
// at 0, so luck cannot bring another in the very next wave.
int CreateFruit::DecCreateBoomDirection(const std::vector<int>& exctptDir) {
  ++noBoomCounter;
  bool lucky = false;
  int forcedAfter = 10;
  if (createLevel >= 0 && createLevel <= kLastLevel) {
    lucky = Random::Range(0, 100) < kLevels[createLevel].boomPercent;
    forcedAfter = kLevels[createLevel].boomForcedAfter;
  }
  const int minGap = creBoomTimes == 0 ? kFirstBoomGap : kLaterBoomGap;
  if (noBoomCounter < forcedAfter && !(lucky && noBoomCounter > minGap)) return -1;
  std::vector<int> open;
  for (int direction : {Bottom, Right, Left}) {
    if (std::ranges::find(exctptDir, direction) == exctptDir.end()) open.push_back(direction);
  }
  // Leaves before the counters change, so the wave still counts as one without a bomb.
  if (open.empty()) return -1;
  noBoomCounter = 0;
  ++creBoomTimes;
  return Random::Pick(open);
}

void CreateFruit::CreateFruit_Direction(int direction, std::optional<int> baseId) {
  if (direction == Bottom) {
    CreateFruit_Bottom(baseId);
  } else {
    CreateFruit_LR(direction == Right, baseId);
  }
}

// Wave raises the flag once, and the first throw takes it down, so a wave of five throws makes one
// sound.
void CreateFruit::PlayThrowSound() {
  if (!std::exchange(canPlayThrowFruitSound, false)) return;
  AudioManager::Instance().PlaySound(SoundType::throwFruit);
}

// With a half view of 9.6 by 5.4 and the default fields, x lies within 2.88 of the middle and y is
// -9.4. The direction is normalized, so a slanted throw is no faster than a straight one.
void CreateFruit::CreateFruit_Bottom(std::optional<int> baseId) {
  PlayThrowSound();
  const int id = baseId.value_or(Random::Pick(CutFruitCtrl::normalFruitBaseIds));
  const float hw = HalfWidth(), hh = HalfHeight();
  const Vec3 at{Random::Range(-createPointY_1.x * hw, createPointY_1.y * hw), -kBelowBottom - hh,
                Random::Range(0.f, kDepthSpread)};
  const Vec2 direction = glm::normalize(Vec2(Between(xDir_1), 1));
  Throw(id, at, direction * speed_1);
}

// With the same view and the defaults, the object starts 13.6 out from the middle at y -7.4 and is
// thrown inwards and up.
void CreateFruit::CreateFruit_LR(bool isRight, std::optional<int> baseId) {
  PlayThrowSound();
  const int id = baseId.value_or(Random::Pick(CutFruitCtrl::normalFruitBaseIds));
  const float hw = HalfWidth(), hh = HalfHeight();
  const float beyond = hw + createPoint_2.x + Random::Range(0.f, createPointRandomAddX);
  const float up = Between(yDir_2), speed = Between(speed_2);
  const Vec3 at{isRight ? beyond : -beyond, createPoint_2.y - hh, Random::Range(0.f, kDepthSpread)};
  const Vec2 direction = glm::normalize(Vec2(isRight ? -1 : 1, up));
  Throw(id, at, direction * speed);
}

void CreateFruit::Throw(int baseId, Vec3 position, Vec2 velocity) {
  const GoData made = SpawnManager::CreateObject(baseId, node(), position);
  const Ref<IThrowFly> thrown = made.Get<IThrowFly>();
  if (!thrown) return;
  thrown->rigidbody().velocity = velocity;
  thrown->rigidbody().angularVelocity = static_cast<float>(Random::Range(-kSpinRange, kSpinRange));
}

int CreateFruit::FruitsInPlay() const {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  return game ? static_cast<int>(game->screenFruits.size()) : 0;
}

// Uses the size the game stored at its start, not the live camera, so the zoom of slow motion does
// not shift the launch points.
float CreateFruit::HalfHeight() const {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  return game ? game->defCamSize : 5.4f;
}

float CreateFruit::HalfWidth() const {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  return game ? game->defCamSize * game->fieldAspect : 9.6f;
}

}  // namespace tt
