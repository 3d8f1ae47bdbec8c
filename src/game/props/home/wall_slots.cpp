/*
 * Decides what each wall slot takes and where it ends up. Fits chooses by casting the goods to an
 * interface or class, ahead of the general vessel rules, and the end position offsets the first
 * child by the thing's own measurements.
 */
#include "game/props/home/wall_slots.h"

#include <algorithm>

namespace tt {

DEFINE_TYPE(HangScissors);
DEFINE_TYPE(PrePhoto);
DEFINE_TYPE(Note);
DEFINE_TYPE(WallSlot);
DEFINE_TYPE(HangVessel);
DEFINE_TYPE(NailVessel);
DEFINE_TYPE(NoteVessel);

void HangScissors::InitAll() {
  Base::InitAll();
  hangPoint = Vec2(node().Find("hang")->LocalPosition());
}

WallSlot::WallSlot() {
  Mytitle = _MyTitleEnum::shelf;
  pointCount = 1;
  maxCount = 1;
  canOverride = false;
  onlyInclude = true;
}

bool HangVessel::Fits(Goods& goods) const { return dynamic_cast<IHangSingle*>(&goods); }

Vec3 HangVessel::GetEndPosInVessel(Goods& goods, Vec3) {
  // The reference cast throws on goods that do not hang, so Fits must have accepted them first.
  return node().Child(0).LocalPosition() - Vec3(dynamic_cast<IHangSingle&>(goods).GetHangPointOffset(), 0);
}

bool NailVessel::Fits(Goods& goods) const { return dynamic_cast<INailable*>(&goods); }

Vec3 NailVessel::GetEndPosInVessel(Goods& goods, Vec3) {
  Vec3 spot = node().Child(0).LocalPosition();
  const float halfWidth = goods.size.x / 2;
  if (const Ref<Node> left = node().Find("left")) spot.x = std::max(spot.x, left->LocalPosition().x + halfWidth);
  // With "left" at -2, "right" at 2 and a width of 1, x stays within -1.5 to 1.5.
  if (const Ref<Node> right = node().Find("right")) spot.x = std::min(spot.x, right->LocalPosition().x - halfWidth);
  spot.y -= goods.size.y;
  return spot;
}

bool NoteVessel::Fits(Goods& goods) const { return dynamic_cast<Note*>(&goods); }

}  // namespace tt
