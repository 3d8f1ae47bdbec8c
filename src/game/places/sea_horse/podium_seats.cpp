/*
 * Picks which of a chair's two seats a sitter gets, by who already sits there and then by
 * distance; the bed adds nothing to its base.
 */
#include "game/places/sea_horse/podium_seats.h"

#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(SeaHorse_Chair);
DEFINE_TYPE(SeaHorse_CharaBedVessel);

namespace {

constexpr std::string_view kFirstSeat = "charaPoint", kSecondSeat = "charaPoint2";

}  // namespace

bool SeaHorse_Chair::Taken(const Node& point, const Goods& sitter) const {
  // The sitter is left out, so its own seat doesn't count as taken when it is placed again.
  for (const Ref<Goods>& other : GoodsInside()) {
    if (other && other.get() != &sitter && other->node().IsInside(point)) return true;
  }
  return false;
}

Ref<Node> SeaHorse_Chair::PointFor(Goods& sitter) {
  const Ref<Node> first = node().Find(kFirstSeat), second = node().Find(kSecondSeat);
  // With one seat missing there is nothing to choose; the result may be null.
  if (!first || !second) return first;
  const bool firstTaken = Taken(*first, sitter), secondTaken = Taken(*second, sitter);
  if (firstTaken != secondTaken) return firstTaken ? second : first;
  // Both free or both taken: the nearer; the first only when it is strictly nearer.
  const auto distance = [&](const Node& point) { return glm::distance(Vec2(point.Position()), Vec2(sitter.pos())); };
  return distance(*first) < distance(*second) ? first : second;
}

}  // namespace tt
