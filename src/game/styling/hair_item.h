#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/characters/character_make_data.h"

namespace tt {

/// The pictures of one kind of strand, drawn pale and at full length with the pivot at the root. Only the fill is
/// required. It and the shadow take the hair's colours; the rest are laid over them as they are.
struct HairStrandConfig {
  FIELDS(hairType, fillSp, highlight1, highlight2, tail, shadow)
  HairType hairType{};
  SpritePtr fillSp, highlight1, highlight2, tail, shadow;
};

struct HairTypeConfig {
  FIELDS(configs, dot, dot2)
  static const HairTypeConfig& Instance();
  /// Null when that kind has no pictures.
  static const HairStrandConfig* Get(HairType type);

  std::vector<HairStrandConfig> configs;
  /// The root of a strand, and the stubble that is left of a shaven one.
  SpritePtr dot, dot2;
};

/// One strand of freely cut hair. It hangs from its node. Its colours are vertex colours, so a whole head of them is
/// one draw call.
class HairItem : public Renderer {
 public:
  COMPONENT(HairItem, Renderer, data)

  /// The length at which the pictures are drawn unscaled.
  static constexpr float OriginLength = 4.47f;
  static constexpr float MinLength = 0.5f, MaxLength = OriginLength;

  /// Negative when `x` is drawn first: hanging strands from the lowest up, then raised ones from the highest down.
  static int Compare(const HairItem& x, const HairItem& y);
  /// Gives the strands below `layer` the orders 1, 2, 3 and so on.
  static void SortLayer(Node& layer);

  /// A kind without pictures is logged, and leaves the strand as it was.
  void SetData(const HairStrandData& strand);
  const HairStrandData& Data() const { return data; }
  void ChangeLength(float length) { data.length = length; }
  bool Contains(Vec2 worldPoint) const;
  /// Of the clippings that fall when it is cut.
  Color hairTailColor() const { return data.shadowColorBottom.Or(data.gradientColor.Or(data.baseColor)); }
  float LocalY() const;

  Rect Bounds() override;
  void Draw(DrawList& list) override;

 private:
  /// From 0 at the root to 1 at the tip.
  Color ColorAt(float along) const;
  void AddLayer(DrawList& list, const SpritePtr& picture, bool isDyed) const;
  void AddDots(DrawList& list) const;

  HairStrandData data;
  const HairStrandConfig* config = nullptr;
};

}  // namespace tt
