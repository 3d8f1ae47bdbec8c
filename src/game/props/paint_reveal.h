#pragma once

// Pictures that a finger uncovers or rubs away: a dab of medicine that shows where it is painted, or dirt that
// vanishes under a wipe. The owner feeds the finger in (StartPaint once, then OnMove at most once a frame, StopPaint
// when it lifts); the surface stamps its brush's shape along a smooth curve through the points, counts how much of the
// picture is now shown or gone, and says so.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"

namespace tt {

class Node;
class SpriteRenderer;

/// One finger's stroke as the surface keeps it. Only the last four points are kept in `dots`, which is what a curve
/// segment needs; `worlds` keeps them all.
struct TouchInfo {
  int finderID = 0;
  /// In the picture's pixels, from its bottom left, y up.
  std::vector<Vec2> dots;
  std::vector<Vec3> worlds;
  /// For each point, how far it lay from the one before, in pixels.
  std::vector<float> speeds;
  float brushScale = 0;
  int32_t handledDots = 0;
};

/// What the two surfaces share: the stroke, the stamps along its curve and the count. The picture is the root's own
/// sprite; the root's renderer is hidden and a child "child4paint" shows what is painted in its place.
class RevealSurface {
 public:
  /// Pixels at least this opaque count as shown.
  static constexpr uint8_t kOpaque = 128;
  /// Owners feed a move once the finger is this many pixels from the stroke's last point: a segment of points closer
  /// than that is too short to stamp, so a slow finger fed every frame would paint nothing.
  static constexpr float kFeedPixels = 6;

  virtual ~RevealSurface();
  RevealSurface(const RevealSurface&) = delete;
  RevealSurface& operator=(const RevealSurface&) = delete;

  bool IsStarted() const { return _started; }
  /// Begins a stroke there. Draws nothing.
  void StartPaint(Vec3 worldPos);
  /// Extends the stroke there, stamps, and raises OnProgress, and OnComplete on every move at or over the mark.
  void OnMove(Vec3 worldPos);
  virtual void StopPaint();
  /// Whether a move there is worth feeding.
  bool FarEnough(Vec3 worldPos) const;

  /// How large a stamp is after a step of `distance` pixels: the faster the finger, the finer the line.
  static float SetScale(float distance);
  /// The picture's pixel under a point of the world, from its bottom left.
  Vec2 WorldPos2Texture(Vec3 position) const;

  /// From 0 to 1. A picture with nothing opaque in it is done from the start.
  float Progress() const;
  bool Reached() const { return Progress() >= completeThershold; }
  /// What is shown now, rows from the top, the size of the picture.
  const Pixels& Painted() const { return painted; }
  int TotalPixels() const { return totalPixels; }

  std::function<void(float)> OnProgress;
  std::function<void()> OnComplete;
  /// Stamps along each curve segment: one per 200 / num pixels of it.
  int num = 20;
  float completeThershold = 0;
  std::vector<TouchInfo> touchInfos;
  /// Every stamp is this much larger than the finger's speed makes it.
  float brushFactor = 1;
  /// Stamps with the opaque shape of this sprite from now on.
  void SetBrush(const SpritePtr& shape);
  void SetBrush(Pixels shape) { brush = std::move(shape); }
  /// One stamp of the brush at its own size, centred there, outside any stroke, and shown at once: for an owner that
  /// places its own stamps, as a wipe mask does at the points that a tool passes.
  void StampAt(Vec3 worldPos);
  /// One stamp of the brush at `scale` times its size, centred there; shown at the next `Flush`.
  void StampAt(Vec3 worldPos, float scale);
  /// Shows what the stamps since the last move changed.
  void Flush() { Show(); }
  /// Raised at every stamp, with its middle in the world and the scale it was drawn at: for an owner that passes its
  /// strokes on to other surfaces.
  std::function<void(Vec3 worldPos, float scale)> OnStamp;

 protected:
  /// `view` holds the picture in its sprite renderer; `paintPattern`'s opaque shape is the brush. What is shown starts
  /// as the whole picture, or as nothing.
  RevealSurface(Node& view, const SpritePtr& paintPattern, float completePercent, bool startWhole);
  /// Releases the shown picture and the child. Safe to call more than once.
  void Release();

  /// One pixel under the brush, whose alpha there is `brush`.
  virtual void Blend(Rgba& shown, Rgba picture, uint8_t brush) const = 0;
  /// The share of the picture that the count of opaque pixels stands for.
  virtual float ProgressOf(int opaque) const = 0;
  /// Where what is shown may be seen at all, the size of the picture; empty for everywhere.
  Pixels meshShape;
  /// Where a stamp may change what is shown at all, the size of the picture; empty for everywhere. Shapes cut out of
  /// it stay as they are however they are painted over.
  Pixels paintable;
  /// One pixel of what is shown, `row` from the top, set and counted.
  void SetPixel(int x, int row, Rgba to);
  /// Sends those pixels up at the next Show: left, top, right and bottom (exclusive), rows from the top.
  void Touched(glm::ivec4 area);
  /// Sends what is shown up now.
  void Show();

  Ref<Node> rootView;
  Ref<SpriteRenderer> rootRenderer;
  Ref<Node> childNode;
  Pixels picture;
  Pixels painted;
  int totalPixels = 0;
  /// Pixels opaque in both the picture and what is shown, kept as each stamp changes them.
  int opaquePixelCount = 0;

 private:
  bool _started = false;
  Pixels brush;
  TexturePtr tex4Render;
  Pixels patch;
  Rect frame;
  float pixelsPerUnit = kPixelsPerUnit;
  /// What has changed since it was last shown, in pixels, rows from the top: left, top, right, bottom (exclusive).
  glm::ivec4 dirty{0};

  void ThreeOrderBezierCurse(TouchInfo& touch);
  void DrawBrush(Vec2 at, float scale);
};

/// Uncovers the picture where it is painted: nothing shows at first, and the progress is the share of the picture's
/// opaque pixels painted so far.
class Paint2Show : public RevealSurface {
 public:
  /// With `meshTpl`, what is uncovered shows only within that sprite's shape, laid over the picture's frame; the count
  /// is of the whole picture all the same.
  Paint2Show(Node& view, const SpritePtr& paintPattern, float completePercent, const SpritePtr& meshTpl = nullptr);
  ~Paint2Show() override;

  /// Done with: the child goes and the root shows its own picture again.
  void SetComplete();
  /// Fades the whole picture out over a second, shown by the root's own renderer.
  void DoHideFun();

 protected:
  void Blend(Rgba& shown, Rgba picture, uint8_t brush) const override;
  float ProgressOf(int opaque) const override;
};

/// Rubs the picture away where it is painted: it shows whole at first, and the progress is the share rubbed off. The
/// root's own renderer stays hidden once it is done.
class PaintAndErase : public RevealSurface {
 public:
  PaintAndErase(Node& view, const SpritePtr& paintPattern, float completePercent);
  ~PaintAndErase() override;

  void StopPaint() override;
  void SetComplete();
  bool Completed() const { return completed; }
  void ChangeCompleteThershold(float threshold) { completeThershold = threshold; }
  /// Lets go of what it shows, as SetComplete does, but stays usable for nothing else.
  void Clear() { Release(); }
  /// Rubs everything away at once.
  void ClearAll();
  /// Counts as it goes; there is nothing left to work out.
  void DoCalc() {}
  /// Draws a whole picture back in, its middle on the picture's pixel `pos`, turned `rotation` degrees and scaled.
  void DrawTexture(const Pixels& tex, Vec2 pos, float rotation, float scale);

 protected:
  void Blend(Rgba& shown, Rgba picture, uint8_t brush) const override;
  float ProgressOf(int opaque) const override;

 private:
  bool completed = false;
};

/// Sprays a colour over the picture, or wipes it back to the bare picture where the eraser goes. What is shown starts
/// as the bare picture, and nothing is counted.
class SprayPaint : public RevealSurface {
 public:
  SprayPaint(Node& view, const SpritePtr& paintPattern);
  ~SprayPaint() override;

  /// A colour of alpha 0 is the eraser.
  void SetColor(Color color);
  bool Erasing() const { return erasing; }
  /// Shows a kept picture in place of what is shown. One of another size is stretched over it when `stretch` is set,
  /// and otherwise ignored, and false returned.
  bool Restore(Pixels kept, bool stretch = false);
  /// Cuts the opaque parts of `shape`, a picture the surface's size, out of what can be painted.
  void CutOut(const Pixels& shape);
  /// Cuts the opaque parts of `shape`, stretched over the rectangle `bounds` of the world, out of what can be painted.
  void CutOut(const Pixels& shape, Rect bounds);
  /// Makes the rectangle `bounds` of the world, `margin` pixels larger on every side, paintable again.
  void Uncut(Rect bounds, int margin);
  /// Only the picture's own opaque shape takes paint: a star sprayed over stays a star.
  void PaintOnlyOnPicture();
  /// Whether a pixel of what is shown, `row` from the top, takes paint.
  bool Paintable(int x, int row) const;

  /// Shows the picture kept in the data folder under `file`, if any. A spoilt one is set aside and its second copy
  /// shown; with neither, the bare picture.
  void LoadKept(const std::string& file, bool stretch);
  /// Keeps what is shown in the data folder under `file`.
  void Keep(const std::string& file) const;

 protected:
  void Blend(Rgba& shown, Rgba picture, uint8_t brush) const override;
  float ProgressOf(int opaque) const override;

 private:
  Rgba paint{0, 0, 0, 255};
  bool erasing = false;
};

}  // namespace tt
