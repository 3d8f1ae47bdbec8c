#include "engine/render/graphics.h"

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/scene_painter.h"
#include "engine/render/shaders.h"

namespace tt::Graphics {
namespace {

const Rect kClipSquare{Vec2(-1), Vec2(1)};

Stats stats;
bool tallyingFill = false;
std::vector<std::pair<const Renderer*, float>> fillTally;
std::vector<RendererFill> lastFill;
DrawList sceneList;
/// Apart from the scene's, so that a renderer may blit while it is being drawn.
DrawList blitList;
/// What a moving camera is about to see, which is never drawn.
DrawList aheadList;

/// Software GL rasterises only what has been handed over to its threads, and till then the game's thread works alone.
/// The scenery at the back covers most of a place's pixels in few triangles, while the characters in front take most
/// of the painting and of GL's own work on the game's thread: so a frame is handed over once it holds half of what the
/// camera's frame before covered, and GL's threads fill the back while the front is painted. A share of 0.45 to 0.55
/// did best in the hub, MyHome and DressupStore alike; a second hand-over gained nothing more. A frame that fills less
/// than the screen once over is quick to fill whole, and is not handed over; nor is one drawn in a single call, which a
/// hand-over would only cut into two, with a second round of GL's threads, to bin on the game's thread what GL bins as
/// fast in one go: the sprite benchmark's frame, a backdrop and 2,000 sprites in one call, took 1.10 to 1.15 times bare
/// GL's handed over, and 0.98 to 1.02 drawn whole.
constexpr float kHandOverShare = 0.5f;
constexpr float kLeastScreensHandedOver = 1;
constexpr int kLeastCallsHandedOver = 2;

/// A camera whose view moves looks this share of its view's width, or height, beyond it in the direction that it moves,
/// so that GL may be given the strips of pages there before they come into view: a pan of half a unit a frame across
/// a view 19 units wide reaches what lies there some twenty frames later, time enough to decode them a few a frame.
constexpr float kLookAheadShare = 0.5f;

/// A camera whose view jumps, as at a place change or a cut, takes in the frame that shows the new view the strips of
/// pages this share of its view's width beyond it on either side: a pan that starts there brings them into view in its
/// first few steps, before its look-ahead has had a frame to find them, and each such step decoded them for itself,
/// 2 to 7 MB in frames of 10 to 25 ms where its others took 4 to 6. The frame of the jump shows a new picture, not a
/// step of a motion, and has decoded the view's own strips already; what lies this near costs it a few milliseconds
/// more, and what a view standing there holds by a few strips more.
constexpr float kLookAroundShare = 0.125f;

/// What a camera's frame before covered, as DrawList::CoveredArea counts it, and whether something over the whole view
/// hid all that was drawn before it, as the white of a place change does: what has been handed over cannot be taken
/// back, so a frame is not handed over while that lasts, and the frame in which it first shows draws what it hides.
/// Its draw calls. And the latest of the frames drawn (`framesDrawn`) in which it drew into its target, and the game's
/// step then.
struct FrameBefore {
  AnyRef camera;
  float covered = std::numeric_limits<float>::infinity();
  bool hidEverything = false;
  int drawCalls = 0;
  int64_t drewTarget = std::numeric_limits<int64_t>::min();
  int64_t drewAtStep = 0;
  std::optional<Rect> view;
};
int64_t framesDrawn = 0;

/// A camera's picture shown a frame late, of a frame no more steps ago than a slow machine takes for one picture
/// (`App`), looks the same; one drawn longer ago, as between a script's pictures, is not shown.
constexpr int64_t kMostStepsShownLate = 12;

/// None before a camera's first frame, even for one made where another has gone.
FrameBefore& FrameBeforeOf(const Camera& camera) {
  static std::vector<FrameBefore> frames;
  std::erase_if(frames, [](const FrameBefore& frame) { return !frame.camera; });
  const auto found =
      std::ranges::find_if(frames, [&](const FrameBefore& frame) { return frame.camera.GetObject() == &camera; });
  return found != frames.end() ? *found : frames.emplace_back(FrameBefore{&camera});
}

/// What the list must cover before it is handed over, if it is to be.
float HandOverArea(const FrameBefore& before, float screenArea) {
  const bool worthIt = !before.hidEverything && before.covered >= kLeastScreensHandedOver * screenArea &&
                       before.drawCalls >= kLeastCallsHandedOver;
  return worthIt ? kHandOverShare * before.covered : std::numeric_limits<float>::infinity();
}

/// The camera's view and what lies beyond it in the direction that it has moved since the frame before, if it has moved
/// as a pan does, by less than the view itself; otherwise nothing.
std::optional<Rect> AheadOf(const Rect& view, const std::optional<Rect>& before) {
  if (!before) return std::nullopt;
  const Vec2 moved = view.Center() - before->Center();
  const bool pans = glm::abs(moved.x) < view.Width() && glm::abs(moved.y) < view.Height();
  if (moved == Vec2(0) || !pans) return std::nullopt;
  const Vec2 reach = kLookAheadShare * view.Size();
  Rect ahead = view;
  for (int axis = 0; axis < 2; ++axis) {
    if (moved[axis] > 0) ahead.max[axis] += reach[axis];
    if (moved[axis] < 0) ahead.min[axis] -= reach[axis];
  }
  return ahead;
}

/// The camera's view and what lies just beyond it on either side, across, if the view has jumped since the frame
/// before, or this is its first; otherwise nothing.
std::optional<Rect> AroundOf(const Rect& view, const std::optional<Rect>& before) {
  if (before) {
    const Vec2 moved = view.Center() - before->Center();
    if (glm::abs(moved.x) < view.Width() && glm::abs(moved.y) < view.Height()) return std::nullopt;
  }
  // Across only: the places pan from side to side, and a margin above and below would hold as much again.
  const float reach = kLookAroundShare * view.Width();
  return Rect{view.min - Vec2(reach, 0), view.max + Vec2(reach, 0)};
}

/// Paints what a camera would draw of `area` into the list that is never drawn.
void PaintBeyond(const Camera& camera, const Rect& area, float pixelsPerUnit) {
  static ScenePainter painter;
  aheadList.Begin(area, pixelsPerUnit);
  painter.Paint(aheadList, camera.layerMask, std::numeric_limits<float>::infinity());
  aheadList.End();
}

/// Lets the frame of a jumped view take in the strips of pages just beyond it as well.
void LookAround(const Camera& camera, const Rect& around, float pixelsPerUnit) {
  PaintBeyond(camera, around, pixelsPerUnit);
  Gpu::Get().LookAround(aheadList);
}

/// Lets GL take in, a few at a time, the strips of pages that a moving camera is about to draw.
void LookAhead(const Camera& camera, const Rect& view, const Rect& ahead, float pixelsPerUnit) {
  PaintBeyond(camera, ahead, pixelsPerUnit);
  Gpu::Get().LookAhead(aheadList, view);
}

/// `surface` is the pixels that the camera's viewport is a part of.
void Draw(const Camera& camera, Texture* target, const Rect& surface) {
  static ScenePainter painter;
  const Rect viewport{surface.min + camera.viewport.min * surface.Size(),
                      surface.min + camera.viewport.max * surface.Size()};
  if (viewport.Width() < 1 || viewport.Height() < 1 || !(camera.size > 0)) return;
  if (camera.layerMask == 0 && !camera.clears) return;

  const auto start = std::chrono::steady_clock::now();
  double drawingMs = 0;
  const Mat4 clipToWorld = camera.ClipToWorld(viewport.Width() / viewport.Height());
  const Rect view = kClipSquare.Transformed(clipToWorld);
  const float pixelsPerUnit = viewport.Height() / (2 * camera.size);
  // A camera's picture counts in screens too: its pixels cost what the screen's do.
  const double unitsToScreens = pixelsPerUnit * pixelsPerUnit / (Screen::Width() * Screen::Height());
  std::optional<Color> clear = camera.clears ? std::optional(camera.background) : std::nullopt;
  float covered = 0;
  const int callsBefore = stats.drawCalls;
  // Draws what the list holds, clearing the target the first time.
  const auto drawList = [&] {
    sceneList.End();
    covered += sceneList.CoveredArea();
    stats.triangles += static_cast<int>(sceneList.Indices().size() / 3);
    const auto drawing = std::chrono::steady_clock::now();
    stats.drawCalls += Gpu::Get().Draw(sceneList, {target, viewport, glm::inverse(clipToWorld), clear});
    drawingMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawing).count();
    clear.reset();
  };

  sceneList.Begin(view, pixelsPerUnit);
  fillTally.clear();
  sceneList.TallyFill(tallyingFill ? &fillTally : nullptr);
  FrameBefore& before = FrameBeforeOf(camera);
  if (const std::optional<Rect> around = AroundOf(view, before.view); around && !camera.target) {
    LookAround(camera, *around, pixelsPerUnit);
  }
  if (painter.Paint(sceneList, camera.layerMask, HandOverArea(before, static_cast<float>(1 / unitsToScreens)))) {
    drawList();
    Gpu::Get().HandOver();
    ++stats.handOvers;
    sceneList.Begin(view, pixelsPerUnit);
    painter.PaintRest(sceneList);
  }
  drawList();
  // Only what is drawn to the screen: a camera's own picture is part of what a view shows, and looked ahead with it.
  if (const std::optional<Rect> ahead = AheadOf(view, before.view); ahead && !camera.target) {
    LookAhead(camera, view, *ahead, pixelsPerUnit);
  }
  before.view = view;
  stats.prepareMs +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() - drawingMs;
  before.covered = covered;
  before.drawCalls = stats.drawCalls - callsBefore;
  before.hidEverything = sceneList.HidEverything();
  stats.fill += covered * unitsToScreens;
  for (const auto& [renderer, area] : fillTally) lastFill.push_back({renderer, area * unitsToScreens});
}

/// `clearScreen` clears what the screen's cameras draw into. It comes once the cameras that draw into pictures of their
/// own have drawn, which come first: software GL then takes the clear and the screen's frame as one picture of work,
/// where a clear before a camera's picture would be a picture of work of its own, a round of its threads for nothing.
template <class ClearScreen>
void DrawCameras(Texture* screen, Vec2 origin, ClearScreen clearScreen) {
  stats = {};
  lastFill.clear();
  bool cleared = false;
  // By index and by copy, since a renderer may ask for the cameras too.
  for (size_t i = 0; i < Camera::All().size(); ++i) {
    const Ref<Camera> camera = Camera::All()[i];
    if (!camera->target && !std::exchange(cleared, true)) clearScreen();
    if (camera->target) {
      // What GL drew of the frame before it has finished, and the scene draws from it without waiting.
      FrameBefore& before = FrameBeforeOf(*camera);
      const bool drewJustBefore =
          before.drewTarget == framesDrawn - 1 && Time::Frame() - before.drewAtStep <= kMostStepsShownLate;
      if (drewJustBefore) camera->CopyShown();
      camera->ReadyTarget();
      DrawCamera(*camera, *camera->target);
      if (!drewJustBefore) camera->CopyShown();
      before.drewTarget = framesDrawn;
      before.drewAtStep = Time::Frame();
    } else {
      Draw(*camera, screen, {origin, origin + Screen::Size()});
    }
  }
  if (!cleared) clearScreen();
  Gpu::Get().DecodeAhead();
  Gpu::Get().EndFrame();
  ++framesDrawn;
  stats.pageBytes = Gpu::Get().PageBytes();
  stats.stripBytesSent = Gpu::Get().SentBytes();
  stats.stripBytesSentAhead = Gpu::Get().SentAheadBytes();
  stats.copyBytesMade = Gpu::Get().MadeBytes();
}

/// Starts a pass over all of a texture, whose pixels are then the units.
Gpu::Pass BeginBlit(Texture& target) {
  const Rect all{Vec2(0), target.Size()};
  blitList.Begin(all, 1);
  return {&target, all, glm::ortho(0.f, all.max.x, 0.f, all.max.y), std::nullopt};
}

}  // namespace

void DrawScene() {
  DrawCameras(nullptr, Window::ScreenOrigin(), [] { Gpu::Get().ClearWindow(); });
}

void DrawSceneInto(Texture& screen) {
  DrawCameras(&screen, Vec2(0), [&] { Clear(screen, Color::Black()); });
}

Pixels Screenshot() {
  const TexturePtr picture = Texture::CreateTarget(Screen::Width(), Screen::Height());
  DrawSceneInto(*picture);
  return picture->Read();
}

void DrawCamera(const Camera& camera, Texture& target) { Draw(camera, &target, {Vec2(0), target.Size()}); }

const Stats& LastStats() { return stats; }

void TallyFill(bool on) { tallyingFill = on; }

std::span<const RendererFill> LastFill() { return lastFill; }

void Finish() { Gpu::Get().Finish(); }

void LetGoOfPages() { Gpu::Get().ReleaseAllPages(); }

void Clear(Texture& target, Color color) {
  Gpu::Pass pass = BeginBlit(target);
  pass.clear = color;
  Gpu::Get().Draw(blitList, pass);
}

void Blit(const Texture& source, Texture& target, const Material* material) {
  Blit(source, target, {Vec2(0), target.Size()}, material);
}

void Blit(const Texture& source, Texture& target, const Rect& area, const Material* material) {
  static const Material copy(kCopyShader);
  if (&source == &target) throw Error("a texture cannot be drawn into itself");
  const Gpu::Pass pass = BeginBlit(target);
  blitList.AddTexture(source, Mat4(1), area, Color::White(), material ? material : &copy);
  blitList.End();
  Gpu::Get().Draw(blitList, pass);
}

}  // namespace tt::Graphics
