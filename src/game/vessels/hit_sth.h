#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/touch/drag_hit_tar.h"
#include "game/vessels/chara_slots.h"

namespace tt {

class Goods;
class Vessel;

/// What a carried thing is over, and how a released one comes to rest.
namespace HitSth {

// Characters

/// How near a goods must come to a slot of that kind; 0 for a kind that is no slot.
float hitCharaVesselDis(_MyTitleEnum kind);
/// Offers the goods to the characters, front-most first and, of those level, the one it is over first, and gives the
/// slot that took it.
Ref<CharaInsideVessel> HitCharaVessel(Goods& goods);
Ref<CharaInsideVessel> HitCharaVessel(Goods& goods, const std::vector<_MyTitleEnum>& hitCharaTitles);
/// Puts it into whichever of this character's hands is nearer.
void _HitHand(ICharaInsideVesselPar& charaInsideVesselPar, Goods& huazhuangGoods);
/// The front-most head, or mouth, that would take the goods now. Its `insideVesselPar()` is the character.
Ref<CharaInsideVessel> _HitTou_OnDrag(Goods& foodGoods);
Ref<CharaInsideVessel> _HitMouth_OnDrag(Goods& foodGoods);
/// Whether a mouth is at that point.
bool _HitMouth_OnDrag(Vec2 hitPos);

// Carrying

/// Tells the vessel of that kind that would take the goods that it is being hovered over.
void _HitVessel_OnDrag(Vec2 rayOrigin, Goods& dragGoods, _MyTitleEnum hitTitle);
/// The active drag targets whose bounds the collider's overlap, in the order they came into play.
std::vector<Ref<IDragHitTar>> DragTargetsUnder(const Collider& coll2D);

/// Those of one class: `for (Ref<Cup> cup : HitSth::HitSthOnDrag<Cup>(*this_Coll2D()))`.
template <class T>
std::vector<Ref<T>> HitSthOnDrag(const Collider& coll2D) {
  std::vector<Ref<T>> hits;
  for (const Ref<IDragHitTar>& target : DragTargetsUnder(coll2D)) {
    if (const Ref<T> hit = target.As<T>()) hits.push_back(hit);
  }
  return hits;
}

/// Those of several classes; a target is listed once for each that it is.
template <class... T>
  requires(sizeof...(T) > 1)
std::vector<Ref<IDragHitTar>> HitSthOnDrag(const Collider& coll2D) {
  std::vector<Ref<IDragHitTar>> hits;
  for (const Ref<IDragHitTar>& target : DragTargetsUnder(coll2D))
    hits.insert(hits.end(), (target.Is<T>() + ...), target);
  return hits;
}

// Coming to rest

/// Where a drop at that world point lands, in the vessel's own space.
Vec3 _HitRock_EndLPos(Goods& inGoods, Vec3 dropPos, Vessel& myVessel);
/// Gives the goods the order and depth of that landing point, lower being nearer, and gives the point its z.
Vec3 SortingGoods(Ref<Vessel> myVessel, Vec3 endLocalPos, Goods& tarGoods);
/// A bouncing fall, a hop, or the vessel's own ease. The vessel's `onChildAddedFin` follows it.
void DropAnim_Nomal(Goods& inGoods, Vec3 endPosLTemp, Ref<Vessel> parVessel);
/// How long a fall from that height takes, bounces included.
float FallSeconds(float height);
/// Drops a goods that a character's slot has let go.
void LastTfReInVessel(Goods& lastTfGoods, Vec2 dropPos);
/// Where to drop it again, just beside the character that is drawn over the middle of where it has come to rest, on
/// the side nearer the drop; nothing when no character hides it.
std::optional<Vec2> BesideWhoeverHides(Goods& goods, Vec2 origin);

// Appearing. The callback is dropped with the goods, and should hold anything else by Ref.

/// Grows from nothing a little above its spot, then drops onto it.
void RebuildAnim(Goods& rebGoods, Action onRebuildComplate = {});
void RebuildAnim_JustScale(Goods& rebGoods, Action onRebuildComplate = {});

/// Shrinks it to nothing, as its scale tween. A save in the meantime keeps it at its full size.
Tween ShrinkAway(Goods& goods, float seconds);

}  // namespace HitSth
}  // namespace tt
