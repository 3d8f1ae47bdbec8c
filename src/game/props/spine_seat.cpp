/*
 * Switches a skeleton's looping animation as goods join or leave a seat, logging arrivals if an
 * event name is set.
 */
#include "game/props/spine_seat.h"

#include "engine/skeleton/skeleton.h"
#include "game/props/seats.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(Chair_Spine);

void Chair_Spine::Start() {
  if (!chair) chair = node().GetBelow<Chair>(Search::All);
  if (!skeletonAni) skeletonAni = node().GetBelow<Skeleton>(Search::All);
  // Without a seat nothing is subscribed; a missing skeleton still lets arrivals be counted.
  if (!chair) return;
  chair->onChildAdded.Add(this, [this](Goods&) {
    if (!FireBaseID.empty()) MyFlurry::LogEvent(FireBaseID);
    Ride(true);
  });
  chair->onChildRemoved.Add(this, [this](Goods&) { Ride(false); });
}

void Chair_Spine::Ride(bool riding) {
  if (skeletonAni) skeletonAni->Loop(riding ? "dian" : "moren");
}

}  // namespace tt
