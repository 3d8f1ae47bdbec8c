/*
 * Runs one endless routine that alternates red and green, with yellow between them, beginning on
 * either at random.
 */
#include "game/places/my_home/traffic_light.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(TrafficLight);

namespace {

constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.5f, kYellowSeconds = 3;
/// A lamp burns steadily for a whole number of seconds, up to these.
constexpr int kLongestFirst = 4, kShortest = 5, kLongest = 11;

}  // namespace

Task TrafficLight::Run() {
  Ref<Node> cur = Random::Chance(0.5f) ? red : green;
  // The upper bound is exclusive, hence the added ones: the first wait is 0 to 4 seconds, later
  // ones 5 to 11.
  for (int steady = Random::Range(0, kLongestFirst + 1);; steady = Random::Range(kShortest, kLongest + 1)) {
    cur->SetActive(true);
    co_await Seconds(steady);
    // Three blinks of half a second off and half on add 3 seconds to the steady time.
    for (int blink = 0; blink < kBlinks; ++blink) {
      cur->SetActive(false);
      co_await Seconds(kBlinkSeconds);
      cur->SetActive(true);
      co_await Seconds(kBlinkSeconds);
    }
    cur->SetActive(false);
    yellow->SetActive(true);
    co_await Seconds(kYellowSeconds);
    yellow->SetActive(false);
    cur = cur == red ? green : red;
  }
}

}  // namespace tt
