#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/core/enums/furniture_enums.h"

namespace tt {

class Node;
class SpriteRenderer;

/// The ring drawn round a piece of furniture while she decorates: white when it stands, yellow while held, red while
/// it floats. It is worked out once for each kind of piece, from the alpha of all the piece's pictures together, and
/// every piece of that kind shows the same ring. The rings share one texture, so that they batch with each other.
class FurnitureOutlines {
 public:
  static FurnitureOutlines& Instance();

  /// The ring of this kind of piece, made from `piece`'s pictures the first time. Null when it has none.
  SpritePtr For(FurnitureType type, const Node& piece);
  bool Has(FurnitureType type) const { return rings.contains(type); }
  /// Forgets every ring; pieces that show one keep it.
  void Clear();

  /// How wide the ring is, in world units.
  static constexpr float kWidth = 0.1f;
  /// The ring is worked out at this many pixels a unit: half the pictures', as it is only a soft line.
  static constexpr float kPixelsPerUnit = 50;

 private:
  /// Room on the shared texture for a picture of this size; a new texture when it is full.
  SpritePtr Place(const Pixels& ring, Vec2 pivot);

  std::map<FurnitureType, SpritePtr> rings;
  TexturePtr sheet;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

/// Keeps a ring where its piece is. The rings of a room stand apart from their pieces, all in one turn of the draw
/// order behind the furniture, so that they are drawn together; the ring of a held piece goes with it, just behind it.
class FurnitureRing : public Component {
 public:
  COMPONENT(FurnitureRing, Component)

  void LateUpdate() override;
  /// Behind every piece; or just behind a held one.
  void Raise(bool held);

  Ref<Node> piece;
  static constexpr int kOrder = -50;
};

/// The alpha of `pictures`, each with its place in the piece's own space, drawn together at `pixelsPerUnit`: the
/// union of what they cover. `frame` is set to the area, in that space, that the result covers.
struct OutlinePart {
  const Sprite* sprite;
  Rect area;
  bool flipX = false;
};
std::vector<float> CoverageOf(const std::vector<OutlinePart>& parts, float pixelsPerUnit, float margin, Rect& frame,
                              int& width, int& height);
/// A white ring `radius` pixels wide round what `coverage` covers, soft at its outer edge and empty inside.
Pixels RingAround(const std::vector<float>& coverage, int width, int height, float radius);

}  // namespace tt
