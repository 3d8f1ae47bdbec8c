#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "game/styling/character_makeup_data.h"

namespace tt {

/// The brush that every layer of the make-up panel paints with: its tip, and the colour chosen last.
struct MakeupBrush {
  /// A soft round tip, as an alpha picture. Stamps are drawn at half its size.
  Pixels tip;
  Color color = Color::White();

  static std::shared_ptr<MakeupBrush> Soft();
};

/// One picture of the face that the player paints: brows, lashes, eye shadow, blusher or lips. The paint is kept in
/// memory at the picture's own size, and shows only where its mask (the picture as the rig draws it) has ink. A finger
/// passes over it as a stroke of brush stamps, smoothed along a curve through the latest four samples.
///
/// Layer pixels run from (0, 0) at the bottom left of the picture.
class UIMakeupPaint : public IMakeupPaint {
 public:
  /// Turns a point of the world into layer pixels.
  using ToLayer = std::function<Vec2(Vec2 worldPos)>;

  struct TouchInfo {
    /// The pending points of the stroke, in layer pixels; four at most.
    std::vector<Vec2> dots;
    float brushScale = 0.5f;
  };

  static constexpr int num = 20;
  /// A sample this far outside the picture still paints; one further ends the stroke.
  static constexpr float kMargin = 20;
  static constexpr float kBrushScale = 0.5f;

  /// `start` is what the layer shows before any paint: a saved file, or the mask as it begins. It must have the
  /// mask's size.
  UIMakeupPaint(std::string name, Pixels mask, Pixels start, ToLayer toLayer, std::shared_ptr<const MakeupBrush> brush);

  void HandleMove(Vec2 worldPos) override;
  void EndStroke() override;
  /// Writes the layer as "NAME.png" into that folder of the data folder. False when the disk refused.
  bool SaveTo(std::string_view folder) const override;

  Vec2 WorldPos2Texture(Vec2 worldPos) const { return toLayer(worldPos); }
  void SetSpace(ToLayer space) { toLayer = std::move(space); }
  void ThreeOrderBezierCurse(float targetPosOffset, TouchInfo& touchData);
  /// One stamp of the brush, centred on the pixel (x, y), at `scale` times the tip's size.
  void DrawBrush(int x, int y, float scale);

  /// What the skeleton shows in place of the picture.
  const TexturePtr& texture() const { return shown; }
  /// The layer as it would be saved.
  const Pixels& Shown() const { return shownPixels; }
  const std::string& Name() const { return name; }
  const TouchInfo& touch() const { return touchInfo; }
  /// Stamps drawn since the layer was made: the tests count them.
  int Stamps() const { return stamps; }

 private:
  void Flush();

  std::string name;
  Pixels mask;
  /// The paint before the mask is applied: erasing and painting again never loses the mask's edge.
  Pixels paint;
  Pixels shownPixels;
  Pixels patch;
  TexturePtr shown;
  ToLayer toLayer;
  std::shared_ptr<const MakeupBrush> brush;
  TouchInfo touchInfo;
  /// The rows and columns changed since the texture was last written, as [min, max).
  int dirtyLeft = 0, dirtyRight = 0, dirtyTop = 0, dirtyBottom = 0;
  int stamps = 0;
};

/// The global paint mode, and what the make-up panel's parts tell one another.
struct UIMakeupData {
  /// True paints; false, while the remover is dragged, erases.
  static inline bool isPaint = true;
};

/// A layer's saved picture, when that file of the data folder is a picture of the size given; else `fallback`. A file
/// that cannot be read is set aside by the data folder, and the layer starts afresh.
Pixels LoadLayerStart(std::string_view file, Pixels fallback);
/// A mask grown by `spread` pixels on every side: the picture's ink, and a soft rim of that width round it. Powders
/// may be brushed a little beyond where the rig draws them.
Pixels Spread(const Pixels& picture, int spread);
/// The picture with its colour multiplied by a tint, as the rig tints the plain lips.
Pixels Tinted(Pixels picture, Color tint);

/// All eye shadows paint the same layers, and so do all blushers: they differ in colour. The rig names these skins in
/// full.
inline constexpr std::string_view kEyeshadowSkin = "yanying/yanying", kBlushSkin = "saihong";
/// How far beyond the rig's picture eye shadow and blusher may be brushed, in its pixels.
inline constexpr int kPowderSpread = 22;
/// A layer as it is saved once paint of one colour covers all of the rig's own picture, as a stick of make-up puts it
/// on: `spread` pixels larger on every side than the picture, as a powder's layer is.
Pixels PaintedOver(const Pixels& picture, Color color, int spread = 0);

}  // namespace tt
