#pragma once

// The garment painter: a garment model laid out as its parts (sleeves, bodice, skirt, collar...), each with a picture
// of its own that a finger paints. A stroke of colour, gradient or pattern goes into every part at once, each in its
// own coordinates, so that it runs on across the seams; each part's own shape keeps the paint inside it. A sticker goes
// only to the part under the finger. The clothes panel makes one painter each time it opens, sets its brush, saves
// through it and frees it when it hides.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"

namespace tt {

class Camera;
class Node;
class RawImage;
class SpriteRenderer;

enum class StrokeType { Color = 0, Gradient = 1, Texture = 2, Sticker = 3 };

/// The brush: what a stroke paints, and how wide. The panel owns it and hands it to the painter.
struct StrokeSetting {
  StrokeType strokeType = StrokeType::Gradient;
  /// Across the brush, in the parts' pixels. The panel's slider sets 10 to 200.
  float strokeSize = 80;
  /// The pattern of a Texture stroke, tiled.
  Pixels texture;
  /// The stickers of a Sticker stroke, stamped in turn.
  std::vector<Pixels> textures;
  Color fillColor{1, 0, 0, 1};
  /// A gradient's stops, top first.
  std::vector<Color> colorList{Color(1, 0, 0, 1), Color(1, 0.92156863f, 0.015686275f, 1)};

  void SetColor(Color c);
  /// The eraser paints the bare white cloth back.
  void SetEraser();
  void SetGradient2(Color top, Color bottom);
  void SetGradient3(Color top, Color center, Color bottom);
  void SetTexture(Pixels pattern);
  /// Empty pictures are left out.
  void SetSticker(const std::vector<Pixels>& stickers);
};

/// One part of the garment as the painter keeps it.
struct PaintPart {
  /// Its name, which is also its picture's file name and the last segment of the skin region it paints.
  std::string name;
  Ref<Node> transform;
  Ref<SpriteRenderer> renderer;
  /// The sprite it had, given back when the painter is freed.
  SpritePtr bare;
  /// The sprite's pivot, from its bottom left (0, 0) to its top right (1, 1).
  Vec2 pivot{0.5f};
  /// Where its top left pixel lies in the garment's pixels, so that a pattern runs on across the seams.
  glm::ivec2 patternOrigin{0};
  /// What is painted, the size of the part's sprite, rows from the top. Always within `mask`.
  Pixels tex;
  /// The part's unpainted picture: its shape, and what the cloth looks like before any paint.
  Pixels mask;
  /// What the part shows: `tex`, sent up after each stroke.
  TexturePtr renderTexture;
  /// The last painted point, in the part's own units.
  Vec3 lastPos{0};
  /// Of its picture: the models are drawn at twice the usual density, so that they stay sharp when zoomed.
  float pixelsPerUnit = kPixelsPerUnit;
  /// The sprite is mirrored across its vertical axis.
  bool flipped = false;
  /// Where the part sits in the garment's height: its bottom above the garment's and its height, both as shares of
  /// the garment's height, so that a gradient runs across the whole garment.
  float bottomShare = 0, heightShare = 1;
};

/// Hears the painting image's presses and drags for the painter. The zoom tool switches it off while two fingers pinch.
class PainterTouches : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(PainterTouches, Component)

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  class PaintCloth4Spine* painter = nullptr;
};

class PaintCloth4Spine {
 public:
  /// At most this many points go into one pass over a part; a longer drag is drawn in several.
  static constexpr int kMaxPointsPerPass = 20;
  /// Painted points lie at most the brush size over this apart, in the part's own pixels: a quarter of the brush.
  static constexpr float kPointsPerBrush = 4;
  /// Stickers follow the finger at least this share of the brush size apart, in pixels.
  static constexpr float kStickerSpacing = 0.4f;

  /// `view` is the garment model: a child "parts" whose children are the parts, each with a sprite renderer, and an
  /// optional "border" and "shadow" drawn over them. `drawCam` looks at the model and draws it into a picture that
  /// `rawImage` shows and takes touches on, at `viewPixelsPerUnit` (a view shown enlarged may want a finer one). The
  /// brush stays the caller's, and must outlive the painter.
  PaintCloth4Spine(Node& view, Ref<Camera> drawCam, Ref<RawImage> rawImage, StrokeSetting& strokeSetting,
                   float viewPixelsPerUnit = kPixelsPerUnit);
  ~PaintCloth4Spine();
  PaintCloth4Spine(const PaintCloth4Spine&) = delete;
  PaintCloth4Spine& operator=(const PaintCloth4Spine&) = delete;

  // The painting image's touches, in screen pixels from the bottom left.
  void CheckDown(const PointerEvent& event);
  void CheckMove(const PointerEvent& event);
  void CheckUp(const PointerEvent& event);

  // The same in world points, under the painting camera.
  void Down(int pointerId, Vec3 world);
  void Move(int pointerId, Vec3 world);
  void Up(int pointerId);
  /// Ends every finger's stroke, as if all had lifted: a finger left down after a pinch paints nothing until it is
  /// pressed again, rather than a line from where the pinch began.
  void ReleaseAll();

  /// Writes each part's picture as "NAME.png", "icon.png" (the whole garment at half size) and "fold.png" (its top
  /// third at half size) into `dir` of the data folder. Leaves the painting as it is. Waits for the frame to be drawn
  /// first, so that the last stroke is in the pictures.
  Task DoSave(std::string dir);
  /// Frees the pictures and gives the model its own sprites back. Safe to call more than once; the destructor calls it.
  void Destroy();

  /// Texture coordinates, from the bottom left, of a point in a part's units, on a part `tex` large.
  static std::vector<float> GetPoint(float x, float y, const Pixels& tex, bool flipped);
  /// The next sticker of the set, or null with none.
  const Pixels* GetTieZhiFun();
  /// The smallest rectangle that holds both.
  static Rect CombineRect(Rect rect, Rect other);

  /// The garment as the painting camera sees it, the size of the view's picture.
  Pixels Picture() const;
  /// A floor garment shows the middle of its folded look, 116 pixels wide for every 132 high.
  static constexpr float kPileShare = 116.f / 132.f;
  /// Laid flat, a garment shows its whole width and under two thirds of its height, as the town's folded garments do.
  static constexpr float kFlatHeight = 0.62f / 0.95f;
  /// The share of that middle that the flat garment spans, so that its outline is not cut at the sides.
  static constexpr float kFoldEdge = 0.94f;

  /// The folded look of a picture of the whole garment, the size of its top third at half size: the garment laid
  /// flat, in the middle share that a floor garment shows, on the bottom edge. The rest is clear.
  static Pixels Fold(const Pixels& whole);

  /// The part under a world point, or -1: the first, in the parts' order, whose own picture is opaque there.
  int PartAt(Vec3 world) const;
  const std::vector<PaintPart>& Parts() const { return paintParts; }
  /// The garment's outline in world units: all its parts together.
  Rect GarmentRect() const { return garment; }
  /// The painting camera's starting size, half the garment's height.
  float RootCamSize() const { return rootCamSize; }
  const TexturePtr& ViewTarget() const { return viewTarget; }

  int curTZIndex = 0;

 private:
  void SetUpPart(Node& part);
  std::optional<Vec3> WorldOf(Vec2 screen) const;
  Rgba BrushColor(const PaintPart& part, int x, int row) const;
  void Paint(PaintPart& part, const std::vector<Vec2>& uvs);
  void Stamp(PaintPart& part, const Pixels& sticker, Vec2 uv);
  void Show(PaintPart& part, glm::ivec4 dirty);
  Vec3 LocalOf(const PaintPart& part, Vec3 world) const;
  Vec2 UvOf(const PaintPart& part, Vec3 local) const;

  Ref<Node> view;
  Ref<Node> parts;
  Ref<Camera> drawCam;
  Ref<RawImage> rawImage;
  StrokeSetting& strokeSetting;
  std::vector<PaintPart> paintParts;
  /// The part each finger is painting, by pointer id.
  std::map<int, int> dict;
  Rect garment{Vec2(0), Vec2(0)};
  float rootCamSize = 0;
  TexturePtr viewTarget;
  bool destroyed = false;
};

}  // namespace tt
