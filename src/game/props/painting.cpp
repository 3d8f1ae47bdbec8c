/*
 * Carries a brush tap through its painter to the surface, and a finger's press, drag and lift from
 * the surface into pixels or line points. The two picture surfaces share one stroke handler: each
 * finger point goes to CheckPoint, which converts it to pixels from the picture's middle and has
 * StampDisc write the disc into `picture`, and the handler then writes that whole array to
 * `MyTex`. The line surface keeps no pixels and grows a LineRenderer node for each stroke instead.
 * Start has to run before the first press, since it creates the picture and texture that a stroke
 * writes to.
 */
#include "game/props/painting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/save_store.h"
#include "game/core/save/saved_picture.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(PaintSurface);
DEFINE_TYPE(StampSurface);
DEFINE_TYPE(PaintPainter);
DEFINE_TYPE(PaintBrush);
DEFINE_TYPE(Paint);
DEFINE_TYPE(MyPainter);
DEFINE_TYPE(Brush);
DEFINE_TYPE(Paint_SR);
DEFINE_TYPE(MyPainter_SR);
DEFINE_TYPE(Brush_SR);
DEFINE_TYPE(Paint_LineRenderer);
DEFINE_TYPE(MyPaint_Line);
DEFINE_TYPE(Brush_Line);

namespace {

constexpr float kTinyDistance = 0.00001f;
// Compared exactly when a press decides whether to play the eraser sound. Another colour of alpha
// 0 would still erase, because premultiplying turns it into four zero bytes too, but silently.
const Color kEraser{1, 1, 1, 0};

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, where plain
// truncation would give 127.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
/// Premultiplied, as the renderer's pixels are; the eraser's see-through white is no colour at all.
Rgba ToRgba(Color color) {
  return {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a), ToByte(color.a)};
}

void SetCamCanPan(bool can) {
  if (const Ref<MoveCam> cam = MoveCam::Existing()) cam->SetCanUse(can);
}

Vec3 ScreenToWorld(Vec2 screenPos) {
  const Ref<Camera> cam = SceneProperty::MainCam();
  // With no main camera the screen position itself serves as the world point, at depth 0.
  return cam ? cam->ScreenToWorld(screenPos) : Vec3(screenPos, 0);
}

/// The points at which a drag from `from` to `to`, in screen pixels, is filled in, `spacing` apart.
std::vector<Vec2> FillIn(Vec2 from, Vec2 to, float spacing) {
  std::vector<Vec2> points;
  const float distance = glm::distance(from, to);
  if (spacing <= 0 || distance <= spacing) return points;
  const Vec2 direction = distance < kTinyDistance ? Vec2(0) : (to - from) / distance;
  const int count = static_cast<int>(distance / spacing);
  for (int k = 1; k <= count; ++k) points.push_back(from + direction * (static_cast<float>(k) * spacing));
  return points;
}

}  // namespace

void StampDisc(Pixels& picture, Vec2 centre, int r, Rgba color) {
  const int halfW = picture.width / 2, halfH = picture.height / 2;
  // Written as a negated "inside" test so that a NaN coordinate is rejected too, before the casts
  // to int.
  if (!(-halfW < centre.x && centre.x < halfW && -halfH < centre.y && centre.y < halfH)) return;
  const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
  const float r2 = static_cast<float>(r) * static_cast<float>(r);
  // The upper bounds leave out cx + r and cy + r, so a radius of 0 paints nothing. With r = 1 at
  // (0,0) the candidates are -1 and 0 on each axis; (-1,-1) fails at 2 > 1, and three pixels are
  // set.
  for (int i = cx - r; i <= cx + r - 1; ++i) {
    for (int j = cy - r; j <= cy + r - 1; ++j) {
      const float dx = static_cast<float>(i) - centre.x, dy = static_cast<float>(j) - centre.y;
      if (dx * dx + dy * dy > r2) continue;
      // Clipped to the picture itself: on an even-sized one, |i| = width/2 is a column past its last.
      const int px = i + halfW, py = j + halfH;
      if (px < 0 || px >= picture.width || py < 0 || py >= picture.height) continue;
      // Rows are stored from the top while y runs up, hence the flip: in a picture 4 high, j = 0
      // gives py = 2 and row 1. The colour replaces the pixel instead of blending, which is what
      // lets the eraser clear it and makes repeated stamps harmless.
      picture.At(px, picture.height - 1 - py) = color;
    }
  }
}

// Painters and brushes

Ref<PaintSurface> PaintPainter::Paint() {
  // A failed search is not remembered, so a surface that appears later is found at the next call.
  if (!_paint) _paint = FindSurface();
  return _paint;
}

// The loop lowers the tapped brush as well and overwrites its `isChoosed`, so the decision has to
// arrive by value in `canPaint`. Lowering a brush only clears the surface's `canDraw`; its last
// colour and size stay.
void PaintPainter::ChooseBrush(PaintBrush& brush, bool canPaint) {
  for (const Ref<PaintBrush>& each : brushes)
    if (each) each->SetChoose(false);
  const Ref<PaintSurface> surface = Paint();
  if (surface) surface->canDraw = canPaint;
  if (!canPaint) return;
  brush.SetChoose(true);
  if (surface) surface->TakeBrush(brush.Size(), brush.color);
}

// Qualified because inside a painter the plain name Paint finds the inherited method, not the
// class.
Ref<PaintSurface> MyPainter::FindSurface() { return node().GetBelow<tt::Paint>(Search::All); }
Ref<PaintSurface> MyPainter_SR::FindSurface() { return node().GetBelow<Paint_SR>(Search::All); }
Ref<PaintSurface> MyPaint_Line::FindSurface() { return node().GetBelow<Paint_LineRenderer>(Search::All); }

void PaintBrush::Start() {
  if (myPainter) myPainter->brushes.push_back(this);
  // The resting position has to be recorded before anything raises the brush, since SetChoose
  // works from it.
  startLocalPos = node().LocalPosition();
  WireTap();
}

void PaintBrush::OnClick() {
  isChoosed = !isChoosed;
  if (myPainter) myPainter->ChooseBrush(*this, isChoosed);
}

void PaintBrush::SetChoose(bool choosed) {
  isChoosed = choosed;
  // Computed from the resting position, not the current one, so choosing a brush twice does not
  // raise it twice.
  node().SetLocalPosition(choosed ? startLocalPos + Vec3(0, Rise(), 0) : startLocalPos);
}

void Brush::WireTap() {
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &Brush::OnClick);
}

void Brush_SR::WireTap() {
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &Brush_SR::OnClick);
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>()) button->onTouchClick.Add(this, &Brush_SR::OnClick);
}

void Brush_Line::Start() {
  // Chosen in its template: chosen as soon as it is wired.
  const bool chosenAlready = isChoosed;
  PaintBrush::Start();
  // Has to follow the base Start, which registers the brush, records its resting position and,
  // through WireTap, sets the `isUI` that Rise reads. If several brushes start chosen, the last to
  // start lowers those already registered.
  if (chosenAlready && myPainter) myPainter->ChooseBrush(*this, true);
}

void Brush_Line::WireTap() {
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>()) {
    isUI = false;
    button->onTouchClick.Add(this, &Brush_Line::OnClick);
  } else if (const Ref<Button> uiButton = node().Get<Button>()) {
    isUI = true;
    uiButton->onClick.Add(this, &Brush_Line::OnClick);
  }
}

// What the two pictures share

void StampSurface::OnCreate() { isStartEraser = isEndEraser = false; }

// Covers a surface that is disabled in mid-stroke, before a lift could stop the sound.
void StampSurface::OnDisable() { StopSound(audioId); }

void StampSurface::OnPointerDown(const PointerEvent& event) {
  if (!canDraw) return;
  if (choosedColor == kEraser) audioId = PlaySound(SoundType::eraser, true);
  if (isEndEraser) return;
  SetCamCanPan(false);
  lastPos = event.position;
  // Drags and lifts are ignored until this is set, so a finger that came down while painting was
  // off cannot begin a stroke halfway.
  startDraw = true;
  CheckPoint(event.position);
  MyTex->Write(0, 0, picture);
}

void StampSurface::OnDrag(const PointerEvent& event) {
  if (!canDraw || isEndEraser || !startDraw) return;
  CheckPoint(event.position);
  for (const Vec2& point : FillIn(lastPos, event.position, _brushLerpSize)) CheckPoint(point);
  // Moved on only after the filling, which has to start from the previous point of the drag.
  lastPos = event.position;
  // Shown once for all the stamps of the move, not after each, which a fast drag would make many of in one frame.
  MyTex->Write(0, 0, picture);
}

void StampSurface::OnPointerUp(const PointerEvent&) {
  // Comes before the checks so that the sound ends even if painting was switched off during the
  // stroke.
  StopSound(audioId);
  audioId = -1;
  if (!canDraw || isEndEraser || !startDraw) return;
  SetCamCanPan(true);
  startDraw = false;
  EndStroke();
}

// The picture on a panel

void Paint::Start() {
  if (!uiTex) uiTex = node().Require<RawImage>();
  const Vec2 size = uiTex->rect().Size();
  mWidth = std::max(static_cast<int>(size.x), 1);
  mHeight = std::max(static_cast<int>(size.y), 1);
  // The size is taken once, here; a panel resized later keeps this pixel count.
  picture = Pixels(mWidth, mHeight);
  MyTex = Texture::Create(picture);
  uiTex->texture = MyTex;
}

void Paint::TakeBrush(float size, Color color) {
  brushSize = static_cast<int>(size);
  choosedColor = color;
}

void Paint::CheckPoint(Vec2 screenPos) {
  if (!uiTex) return;
  // StampDisc measures from the picture's middle, so the rectangle's centre is subtracted wherever
  // the local origin lies.
  const Vec2 local = uiTex->ScreenToLocal(screenPos) - uiTex->rect().Area().Center();
  StampDisc(picture, local, brushSize, ToRgba(choosedColor));
}

// The picture in the place

void Paint_SR::Start() {
  const Ref<BoxCollider> box = node().Get<BoxCollider>();
  const Vec2 size = box ? box->size : Vec2(1);
  mWidth = size.x;
  mHeight = size.y;
  // A box 2.5 units wide gives 250 pixels; without a box the board is one unit square. The size
  // must be settled before Load, which compares the kept picture with it, and Load must precede
  // the texture, which is created from the result.
  picture = Pixels(std::max(static_cast<int>(mWidth * kPixelsPerUnit), 1),
                   std::max(static_cast<int>(mHeight * kPixelsPerUnit), 1));
  Load();
  MyTex = Texture::Create(picture);
  if (!SR) SR = node().Get<SpriteRenderer>();
  // The pivot of one half puts the node's origin at the picture's middle, which CheckPoint relies
  // on when it passes local coordinates to StampDisc.
  if (SR) SR->sprite = Sprite::Create(MyTex, Vec2(0.5f), kPixelsPerUnit);
}

void Paint_SR::OnDestroy() {
  // `SR` may have been set to a renderer on another node, which would otherwise go on holding this
  // sprite.
  if (SR) SR->sprite = nullptr;
  MyTex = nullptr;
}

void Paint_SR::TakeBrush(float size, Color color) {
  brushSize = size;
  choosedColor = color;
}

void Paint_SR::CheckPoint(Vec2 screenPos) {
  if (!SR) return;
  const Vec2 local = Vec2(SR->node().ToLocal(ScreenToWorld(screenPos)));
  // In whole pixels rather than steps of a hundredth of a unit, which is the same thing at this picture's scale.
  StampDisc(picture, local * kPixelsPerUnit, static_cast<int>(std::lround(brushSize * kPixelsPerUnit)),
            ToRgba(choosedColor));
}

void Paint_SR::EndStroke() { Keep(); }

std::string Paint_SR::FileName() const { return fmt::format("{}/{}.png", SaveStore::kPaintingsFolder, saveName); }

void Paint_SR::Load() {
  if (saveName.empty()) return;
  // A spoilt picture is kept aside and its second copy shown, rather than dropped and painted over at the next stroke.
  std::optional<Pixels> kept = ReadSavedPicture(FileName());
  // A picture of another size belongs to a board that has since changed: it starts blank.
  if (kept && kept->width == picture.width && kept->height == picture.height) picture = std::move(*kept);
}

void Paint_SR::Keep() const {
  // A board without a name is neither read nor written. Two boards with the same name share one
  // file, and the later stroke replaces it.
  if (!saveName.empty()) DataFolder::Get().Write(FileName(), EncodePng(picture));
}

// Strokes in the place

void Paint_LineRenderer::TakeBrush(float size, Color color) {
  brushSize = size;
  choosedColor = color;
}

void Paint_LineRenderer::OnDisable() { StopSound(audioId); }

Vec3 Paint_LineRenderer::GetMousePos(Vec2 screenPos) const {
  Vec3 point = ScreenToWorld(screenPos);
  point.z = node().Position().z;
  return point;
}

void Paint_LineRenderer::CreateANewLine() {
  Node& line = Node::Create("line", node());
  ren = &line.Add<LineRenderer>();
  // The count is not reset when the board is cleaned, so it keeps rising from stroke to stroke.
  ren->sortingOrder = ++sortingOrder;
  // The points come from GetMousePos in world coordinates, although the line's node is a child of
  // the board.
  ren->worldSpace = true;
  ren->startColor = ren->endColor = choosedColor;
  ren->width = brushSize;
  ren->roundEnds = true;
  LineObjs.push_back(&line);
}

void Paint_LineRenderer::OnPointerDown(const PointerEvent& event) {
  if (!canDraw) return;
  SetCamCanPan(false);
  if (!sounds.empty()) audioId = PlaySound(sounds[Random::Range(0, static_cast<int>(sounds.size()))], true);
  CreateANewLine();
  lastPos = GetMousePos(event.position);
  paintPos = {lastPos};
  ren->points = {Vec2(lastPos)};
}

void Paint_LineRenderer::OnDrag(const PointerEvent& event) {
  // `ren` is null before a press, after a lift and after CleanAllLine, so a finger still down when
  // the board is cleaned draws nothing until it presses again.
  if (!canDraw || !ren) return;
  const Vec3 point = GetMousePos(event.position);
  // Measured per axis from the last kept point, so small moves add up: from (0,0), a move to
  // (0.06,0) is dropped, but (0.12,0) is then kept.
  if (std::abs(point.x - lastPos.x) > kMinStep || std::abs(point.y - lastPos.y) > kMinStep) {
    paintPos.push_back(point);
    lastPos = point;
  }
  ren->points.clear();
  for (const Vec3& each : paintPos) ren->points.push_back(Vec2(each));
}

void Paint_LineRenderer::OnPointerUp(const PointerEvent&) {
  StopSound(audioId);
  audioId = -1;
  if (!canDraw) return;
  SetCamCanPan(true);
  paintPos.clear();
  ren = nullptr;
}

void Paint_LineRenderer::CleanAllLine() {
  for (const Ref<Node>& line : LineObjs)
    if (line) line->Destroy();
  LineObjs.clear();
  // Without this a drag still under way would go on writing points to a destroyed line.
  ren = nullptr;
}

}  // namespace tt
