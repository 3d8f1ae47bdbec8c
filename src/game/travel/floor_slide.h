#pragma once

// A place of two floors stacked one above the other, of which only the one being played is awake. Changing floor
// slides the whole root up or down so that the floor arrived at stands at the height of the view; the camera's path
// and the ground line stay where the view is. The mansion and the sea-monster restaurant both build on this.

#include "engine/scene/node.h"

namespace tt {

class Goods;
class Vessel;

namespace FloorSlide {

/// Whether the stairs carry it: a townsperson, the player's own character, a baby or an animal. A thing is not.
bool IsRider(const Goods& goods);
/// The first rider among the goods that stand in `stairs`, awake; none if there is none.
Ref<Goods> RiderOn(const Vessel& stairs);

/// Before the slide: the motion panel and the drawer are put away, every finger let go, and touch and the back button
/// are off until `Unlock`.
void Lock();
void Unlock();

/// Both floors awake, for the slide.
void WakeBoth(Node& floor1, Node& floor2);
/// Only `shown` awake.
void ShowOnly(Node& shown, Node& hidden);
/// The root at the height that frames a floor, with the camera's path and the ground line kept level with the view.
void SetRootHeight(Node& root, float y);
/// The camera's path and the ground line stay where the view is, whichever floor the root has slid to.
void KeepLevelWithView(Node& root);
/// The root's ends ("Left", "Right") are those of the floor shown, and what is let go on the ground joins that floor.
void TakeEndsAndGround(Node& root, Node& floor);

}  // namespace FloorSlide
}  // namespace tt
