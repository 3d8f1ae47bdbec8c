#pragma once

// Boards on which a child paints with a finger, with a row of brushes beside them: a tap on a brush raises it and
// paints in its colour and size, and a second tap lowers it again. Three kinds share the one design of a painter that
// owns the brushes and a surface that paints: a picture on a panel, a picture in the place, and strokes in the place.

#include <string>
#include <vector>

#include "engine/render/pixels.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

class LineRenderer;
class RawImage;
class SpriteRenderer;

/// What the three surfaces share: whether a finger paints, and with what.
class PaintSurface : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(PaintSurface, Component)

  virtual void TakeBrush(float size, Color color) = 0;

  bool canDraw = true;
  Color choosedColor{1, 1, 1, 1};
};

class PaintBrush;

/// Owns the brushes of one board and hands the chosen one's colour and size to its surface, the first of the surface's
/// kind among its descendants.
class PaintPainter : public Component {
 public:
  COMPONENT(PaintPainter, Component)

  /// Lowers every brush; then, if `canPaint`, raises this one and paints with it. Otherwise the surface stops painting.
  void ChooseBrush(PaintBrush& brush, bool canPaint);
  Ref<PaintSurface> Paint();

  std::vector<Ref<PaintBrush>> brushes;

 protected:
  virtual Ref<PaintSurface> FindSurface() = 0;

 private:
  Ref<PaintSurface> _paint;
};

/// One brush, which registers with its painter when it starts and rises when it is chosen.
class PaintBrush : public Component {
 public:
  COMPONENT(PaintBrush, Component, myPainter, color, isChoosed)
  METHODS(OnClick)

  void Start() override;
  /// A tap: chosen if it was not, and lowered if it was.
  void OnClick();
  void SetChoose(bool choosed);
  virtual float Size() const = 0;

  Ref<PaintPainter> myPainter;
  Color color{1, 1, 1, 1};
  Vec3 startLocalPos{0};
  bool isChoosed = false;

 protected:
  /// How far it rises when chosen, in its parent's units.
  virtual float Rise() const = 0;
  /// Subscribes OnClick to the button that it has.
  virtual void WireTap() = 0;
};

/// What the two pictures share: a finger paints round stamps along its stroke, filled in between the points that a
/// drag reports, and the picture is shown once for each move.
class StampSurface : public PaintSurface {
 public:
  COMPONENT(StampSurface, PaintSurface, _brushLerpSize)

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// One stamp under that screen point.
  virtual void CheckPoint(Vec2 screenPos) = 0;

  bool isStartEraser = false, isEndEraser = false;
  TexturePtr MyTex;
  float _brushLerpSize = 0.5f;
  int audioId = -1;
  bool startDraw = false;
  Vec2 lastPos{0};
  /// What is painted, rows from the top; shown after every move.
  Pixels picture;

 protected:
  /// Once a stroke has ended.
  virtual void EndStroke() {}
};

// The picture on a panel.

/// Paints round stamps of the brush's radius, in pixels, into a picture as large as its panel rectangle.
class Paint : public StampSurface {
 public:
  COMPONENT(Paint, StampSurface, canDraw, brushSize, _brushLerpSize, choosedColor)

  void Start() override;
  void TakeBrush(float size, Color color) override;
  void CheckPoint(Vec2 screenPos) override;

  Ref<RawImage> uiTex;
  int mWidth = 0, mHeight = 0;
  int brushSize = 50;
};

class MyPainter : public PaintPainter {
 public:
  COMPONENT(MyPainter, PaintPainter)

 protected:
  Ref<PaintSurface> FindSurface() override;
};

/// A button of the panel; it rises 20 when chosen.
class Brush : public PaintBrush {
 public:
  COMPONENT(Brush, PaintBrush, brushSize)

  float Size() const override { return static_cast<float>(brushSize); }

  int brushSize = 50;

 protected:
  float Rise() const override { return 20; }
  void WireTap() override;
};

// The picture in the place.

/// Paints into a picture that covers its box collider, at 100 pixels to the unit. The picture is kept in the data
/// folder under `saveName`, when it has one, at the end of every stroke, and shown again when the board is next built,
/// until the player resets the places.
class Paint_SR : public StampSurface {
 public:
  COMPONENT(Paint_SR, StampSurface, canDraw, brushSize, _brushLerpSize, choosedColor, SR, saveName)

  Paint_SR() { canDraw = false; }
  /// Makes the picture, once the template has named where it is kept.
  void Start() override;
  void OnDestroy() override;
  void TakeBrush(float size, Color color) override;
  void CheckPoint(Vec2 screenPos) override;

  Ref<SpriteRenderer> SR;
  float mWidth = 0, mHeight = 0;
  float brushSize = 0.01f;
  std::string saveName;

 protected:
  /// Keeps the picture.
  void EndStroke() override;

 private:
  /// In the paintings' folder of the data folder, which a reset empties.
  std::string FileName() const;
  void Load();
  void Keep() const;
};

class MyPainter_SR : public PaintPainter {
 public:
  COMPONENT(MyPainter_SR, PaintPainter)

 protected:
  Ref<PaintSurface> FindSurface() override;
};

/// A thing of the place, tapped through its MyCollButton; it rises 0.2 when chosen.
class Brush_SR : public PaintBrush {
 public:
  COMPONENT(Brush_SR, PaintBrush, brushSize)

  float Size() const override { return brushSize; }

  float brushSize = 0.1f;

 protected:
  float Rise() const override { return 0.2f; }
  void WireTap() override;
};

// Strokes in the place.

/// Draws each stroke as a line of its own, above the ones before it. The strokes last until the board is cleaned or the
/// place is left.
class Paint_LineRenderer : public PaintSurface {
 public:
  COMPONENT(Paint_LineRenderer, PaintSurface, canDraw, brushSize, choosedColor, sounds, sortingOrder)
  METHODS(CleanAllLine)

  /// Points of a stroke closer than this, across and up, are not kept.
  static constexpr float kMinStep = 0.1f;

  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void TakeBrush(float size, Color color) override;

  void CreateANewLine();
  /// The finger in the world, at the board's own depth.
  Vec3 GetMousePos(Vec2 screenPos) const;
  /// Rubs out every stroke.
  void CleanAllLine();

  float brushSize = 0.1f;
  std::vector<Ref<Node>> LineObjs;
  std::vector<Vec3> paintPos;
  Ref<LineRenderer> ren;
  Vec3 lastPos{0};
  std::vector<SoundType> sounds;
  int sortingOrder = 0;
  int audioId = -1;
};

class MyPaint_Line : public PaintPainter {
 public:
  COMPONENT(MyPaint_Line, PaintPainter)

 protected:
  Ref<PaintSurface> FindSurface() override;
};

/// Tapped through its MyCollButton if it has one, else it is a button of a panel. Rises 0.2 in the place, 20 on a
/// panel. One chosen in its template is chosen when it starts.
class Brush_Line : public PaintBrush {
 public:
  COMPONENT(Brush_Line, PaintBrush, brushSize)

  void Start() override;
  float Size() const override { return brushSize; }

  float brushSize = 0.1f;
  bool isUI = false;

 protected:
  float Rise() const override { return isUI ? 20.0f : 0.2f; }
  void WireTap() override;
};

/// Sets the pixels within `r` of `centre`, both in pixels and measured from the picture's middle with y up, and clipped
/// to the picture. A centre outside the picture paints nothing, even where the disc would reach into it.
void StampDisc(Pixels& picture, Vec2 centre, int r, Rgba color);

}  // namespace tt
