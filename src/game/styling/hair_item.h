#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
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

  // What the free-cut tools do to one strand. Points are in the world of the camera that draws the head; each
  // answers whether the strand changed.

  /// Whether a finger step from `previous` to `current` reaches the strand. A limited tool (the scissors) never
  /// reaches a strand of the shortest length.
  bool CanHairCut(Vec2 current, Vec2 previous, bool limited) const;
  /// Cuts where the step crosses the strand, or where the finger is on it; never below the shortest length when
  /// limited.
  bool HandleHairCut(Vec2 current, Vec2 previous, bool limited);
  bool HandleGrow(Vec2 point);
  /// Points the strand at the finger.
  void HandleComb(Vec2 point);
  float CalcAngle(Vec2 point) const;
  void SetAngle(float degrees);
  /// Blows the strand away from the drier, makes it flutter and blows its foam away.
  void HandleHairDrier(Vec2 drierPoint);
  void StopHairDrier() { waving = false; }
  /// Rinses the foam off a strand near the shower, or under it, and lets it hang down again.
  void CheckShower(Vec2 showerPoint);
  void RemoveBubble();
  /// Changes the kind of strand, with a sparkle every half unit from the tip up.
  bool TryChangeType(Vec2 point, tt::HairType type);
  /// Dyes the strand with the colours of the panel's bowl, or dips its tip with those of its can.
  bool TrySetColor(Vec2 point);

  /// Foam on the strand, put there by the shampoo.
  std::vector<Ref<Node>> bubbles;
  Tween colorTween, rotateTween;

 private:
  /// From 0 at the root to 1 at the tip.
  Color ColorAt(float along) const;
  static Color ColorOf(const HairStrandData& strand, float along);
  Vec2 ToStrand(Vec2 worldPoint) const;
  /// The flutter of a strand in the drier's wind.
  float WaveAngle() const;
  void FadeBubbles(float drop);
  void FinishDye(bool single);
  void AddLayer(DrawList& list, const SpritePtr& picture, bool isDyed) const;
  void AddDots(DrawList& list) const;

  HairStrandData data;
  const HairStrandConfig* config = nullptr;
  /// The colours a running dye turns the strand to, and how far it has gone.
  std::optional<HairStrandData> dyeing;
  float dyeProgress = 0;
  bool waving = false;
};

}  // namespace tt
