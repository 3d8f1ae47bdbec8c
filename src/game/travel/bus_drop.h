#pragma once

// Places without a stop of their own: the riders of a bus that comes there get off into an area of the place, spread
// about it, and each falls to whatever stands below it.

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tt {

class Goods;
class Node;
class Qob_SmallFishBus;

namespace BusDrop {

/// The bus on the trip that the town remembers, if one has come.
Ref<Qob_SmallFishBus> ArrivedBus();
/// A rider's spot about the area: a whole x from -5 to 5, a y from -0.5 to 0.5.
Vec3 GetRandomPosFun();
/// Every rider, from the front of the bus to its back seat, is put under `group` at a spot about it, keeping its own
/// size, and then taken out of the bus and dropped. `placed` may move it before it falls.
void MoveFishBusGoodsFun(Qob_SmallFishBus& bus, Node& group, const std::function<void(Goods&)>& placed = {});
/// The trip is over, whether anybody came or not.
void EndTrip();
/// The whole arrival of a place without a stop: a bus that has come drops its riders about `group` (if the place has
/// one) and the view is put at `view`, `viewSize` high, or the nearest that the place's ends and floor allow; then the
/// trip is over. The saved camera stays as it was, so a visit without a bus comes back to it.
void ArriveAbout(Node* group, Vec2 view, float viewSize);

}  // namespace BusDrop
}  // namespace tt
