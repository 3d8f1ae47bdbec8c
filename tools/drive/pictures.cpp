#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "drive/targets.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "game/core/active_place.h"

namespace tt {
namespace {

constexpr Color kBackground{0.86f, 0.9f, 0.92f, 1};
constexpr int kPortraitLayer = 31;
const Vec2 kPortraitLimit{1400, 1000};
constexpr float kMostEnlarged = 3;
constexpr float kPortraitMargin = 0.2f;
constexpr float kPanoramaWidth = 3840;

Pixels Photograph(const Rect& area, float pixelsPerUnit, int layerMask) {
  Node& node = Node::Create("Photographer", {}, false);
  node.SetPosition({area.Center(), MainCamera().node().Position().z});
  Camera& camera = node.Add<Camera>();
  camera.size = area.Height() / 2;
  camera.background = kBackground;
  camera.layerMask = layerMask;
  const Vec2 size = glm::max(glm::round(area.Size() * pixelsPerUnit), 1.f);
  Pixels pixels = camera.Capture(static_cast<int>(size.x), static_cast<int>(size.y));
  node.Destroy();
  World::FlushDestroyed();
  return pixels;
}

// The camera is shown nothing else by lending the object a layer of its own.
Pixels PhotographAlone(Node& subject, const Rect& area, float pixelsPerUnit) {
  std::vector<std::pair<Ref<Node>, int>> layers;
  subject.Visit([&](Node& node) {
    layers.emplace_back(node, node.Layer());
    node.SetLayer(kPortraitLayer);
  });
  Pixels pixels = Photograph(area, pixelsPerUnit, 1 << kPortraitLayer);
  for (const auto& [node, layer] : layers) {
    if (node) node->SetLayer(layer);
  }
  return pixels;
}

void Save(Words& words, const Pixels& pixels) {
  WriteFileAtomically(std::filesystem::absolute(words.Next("a file")), EncodePng(pixels));
}

void Shot(Driver&, Words& words) { Save(words, Graphics::Screenshot()); }
DRIVE_COMMAND("shot", Watches, Shot);

void Portrait(Driver& driver, Words& words) {
  Node& node = FindTarget(driver, words.Next("a target"));
  const std::optional<Rect> shown = ShownBounds(node);
  if (!shown) throw Error("{} shows nothing", node.Path());
  const Rect area{shown->min - kPortraitMargin, shown->max + kPortraitMargin};
  const Vec2 fitting = kPortraitLimit / area.Size();
  const Ref<Canvas> canvas = node.GetAbove<Canvas>();  // Panel elements are drawn by their canvas.
  Save(words, PhotographAlone(canvas ? canvas->node() : node, area,
                              std::min({fitting.x, fitting.y, kMostEnlarged * kPixelsPerUnit})));
}
DRIVE_COMMAND("portrait", Watches, Portrait);

// The largest picture is the backdrop; things waiting in the wings would only add emptiness.
Rect PlaceBounds(Node& root) {
  std::vector<Rect> all;
  for (const Ref<SpriteRenderer>& renderer : root.GetAllBelow<SpriteRenderer>()) all.push_back(renderer->Bounds());
  if (all.empty()) throw Error("the place shows nothing");
  const auto area = [](const Rect& rect) { return rect.Width() * rect.Height(); };
  Rect bounds = std::ranges::max(all, {}, area);
  const float least = area(bounds) / 8;
  for (const Rect& rect : all) {
    if (area(rect) > least) bounds = bounds.Including(rect.min).Including(rect.max);
  }
  return bounds;
}

void Panorama(Driver&, Words& words) {
  const Ref<Node> root = ActivePlace::Get().root;
  if (!root) throw Error("there is no place to draw");
  const Rect area = PlaceBounds(*root);
  Save(words,
       PhotographAlone(*root, area, std::min(kPixelsPerUnit, kPanoramaWidth / std::max(area.Width(), area.Height()))));
}
DRIVE_COMMAND("panorama", Watches, Panorama);

double MillisecondsOf(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
T Median(std::vector<T> samples) {
  std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
  return samples[samples.size() / 2];
}

void PrintStats(Driver&, Words& words) {
  const int frames = words.Whole("a number of frames");
  if (frames < 1) throw Error("expected at least one frame");
  std::vector<double> logic, whole;
  std::vector<int> drawCalls;
  for (int i = 0; i < frames; ++i) {
    double drawing = 0;
    whole.push_back(MillisecondsOf(
        [&] { World::Step([&] { drawing = MillisecondsOf([] { Graphics::DrawScene(), Graphics::Finish(); }); }); }));
    logic.push_back(whole.back() - drawing);
    drawCalls.push_back(Graphics::LastStats().drawCalls);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print(R"({{"logic_ms": {:.3f}, "frame_ms": {:.3f}, "draw_calls": {}, "peak_mb": {:.1f}}})"
             "\n",
             Median(logic), Median(whole), Median(drawCalls), usage.ru_maxrss / 1024.0);
}
DRIVE_COMMAND("stats", Watches, PrintStats);

}  // namespace
}  // namespace tt
