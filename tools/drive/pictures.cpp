#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>

#include "allocations/allocation_count.h"
#include "bare_sprites/bare_sprites.h"
#include "drive/checks.h"
#include "drive/pictures.h"
#include "drive/targets.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

constexpr Color kBackground{0.86f, 0.9f, 0.92f, 1};
const Vec2 kPortraitLimit{1400, 1000};
constexpr float kMostEnlarged = 3;
constexpr float kPortraitMargin = 0.2f;
constexpr float kPanoramaSide = 2880;
constexpr float kWidestRow = 40;
/// Enough to see a sliver of bare background even in a view as wide as a whole place.
constexpr int kFilledViewWidth = 640;

/// Draws `subject` alone, as the camera sees it over that area.
Pixels PhotographAlone(Node& subject, const Rect& area, float pixelsPerUnit) {
  Node& node = Node::Create("Photographer", {}, false);
  node.SetPosition({area.Center(), MainCamera().node().Position().z});
  Camera& camera = node.Add<Camera>();
  camera.size = area.Height() / 2;
  camera.background = kBackground;
  const Vec2 size = glm::max(glm::round(area.Size() * pixelsPerUnit), 1.f);
  Pixels pixels = camera.CaptureAlone(subject, static_cast<int>(size.x), static_cast<int>(size.y));
  node.Destroy();
  World::FlushDestroyed();
  return pixels;
}

}  // namespace

bool IsDrawnAt(Node& subject, Vec2 worldPoint) {
  // A square a tenth of a unit across, four pixels, any of which shows it.
  constexpr float kSide = 0.1f, kPixelsPerUnit = 20;
  constexpr int kLeastDifference = 8;
  const Pixels pixels = PhotographAlone(subject, {worldPoint - kSide / 2, worldPoint + kSide / 2}, kPixelsPerUnit);
  const auto channel = [](float share) { return static_cast<int>(std::lround(share * 255)); };
  return std::ranges::any_of(pixels.data, [&](const Rgba& pixel) {
    return std::abs(pixel.r - channel(kBackground.r)) + std::abs(pixel.g - channel(kBackground.g)) +
               std::abs(pixel.b - channel(kBackground.b)) >=
           kLeastDifference;
  });
}

namespace {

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
  if (const std::optional<PlaceEnds> ends = MyGlobal::Ends(); ends && ends->right > ends->left) {
    bounds.min.x = ends->left;
    bounds.max.x = ends->right;
  }
  return bounds;
}

// A place of many screens would be a mere thread in one strip, so it is drawn in rows, as a text is.
Pixels PhotographInRows(Node& root, const Rect& area) {
  const int rows = static_cast<int>(std::ceil(area.Width() / std::max(kWidestRow, 2 * area.Height())));
  const Vec2 size(area.Width() / rows, area.Height());
  const float pixelsPerUnit = std::min(kPixelsPerUnit, kPanoramaSide / std::max(size.x, size.y));
  Pixels whole;
  for (int row = 0; row < rows; ++row) {
    const Vec2 corner = area.min + Vec2(row * size.x, 0);
    const Pixels strip = PhotographAlone(root, {corner, corner + size}, pixelsPerUnit);
    if (row == 0) whole.width = strip.width;
    for (int y = 0; y < strip.height; ++y, ++whole.height) {
      for (int x = 0; x < whole.width; ++x) whole.data.push_back(strip.At(std::min(x, strip.width - 1), y));
    }
  }
  return whole;
}

// What the view showed of the place alone when `keep-view` last ran, at the width of a floor's picture. It is kept in
// the data folder, so that it outlives a restart.
constexpr std::string_view kKeptView = "kept-view.png";
constexpr int kKeptWidth = 480;
// A pixel further than this from the kept one, in any channel, is another thing there.
constexpr int kUnlikeChannel = 64;

void KeepView(Driver&, Words&) {
  const Ref<Node> root = ActivePlace::Get().root;
  if (!root) throw Error("there is no place to keep the view of");
  const Camera& main = MainCamera();
  Node& node = Node::Create("Photographer", {}, false);
  node.SetPosition(main.node().Position());
  Camera& camera = node.Add<Camera>();
  camera.size = main.size;
  camera.background = main.background;
  const Pixels view = camera.CaptureAlone(*root, kKeptWidth, static_cast<int>(std::round(kKeptWidth / main.Aspect())));
  WriteFileAtomically(DataFolder::Get().PathOf(kKeptView), EncodePng(view));
  node.Destroy();
  World::FlushDestroyed();
}
DRIVE_COMMAND("keep-view", Watches, KeepView);

bool Unlike(const Rgba& a, const Rgba& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kUnlikeChannel;
}

/// `T shows-kept-view CMP`: the share of the picture that it shows that differs from the view that `keep-view` kept,
/// each picture stretched over the other.
Verdict ShowsKeptView(Driver&, Node& node, Words& words) {
  const std::optional<std::string> bytes = ReadFile(DataFolder::Get().PathOf(kKeptView));
  const std::optional<Pixels> keptView = bytes ? DecodePng(*bytes) : std::nullopt;
  if (!keptView) throw Error("keep-view has kept no view yet");
  const TexturePtr texture = ShownPicture(node);
  if (!texture) return {false, "it shows nothing"};
  if (texture->IsPage()) return {false, "it shows a picture as drawn"};
  const Pixels shown = texture->Read();
  const Pixels& kept = *keptView;
  int unlike = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const Rgba& there = kept.At(x * kept.width / shown.width, y * kept.height / shown.height);
      unlike += Unlike(shown.At(x, y), there);
    }
  }
  const float share = static_cast<float>(unlike) / static_cast<float>(std::max<size_t>(shown.data.size(), 1));
  return Compare(Value(share), words);
}
DRIVE_CHECK("shows-kept-view", ShowsKeptView);

void Panorama(Driver&, Words& words) {
  const Ref<Node> root = ActivePlace::Get().root;
  if (!root) throw Error("there is no place to draw");
  Save(words, PhotographInRows(*root, PlaceBounds(*root)));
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

/// The benchmark's bare-GL frame, drawn after each frame of the game, so that the machine's other work weighs on both
/// alike and the two can be held to each other within one run.
class BareFrames {
 public:
  BareFrames() : drawer(SpriteScene::DrawPage(), SpriteScene::kUsualCount) {}

  void DrawOne() {
    times.push_back(MillisecondsOf([&] {
      drawer.Draw(++frame);
      Graphics::Finish();
    }));
    if (frame == 1) RequireDrawn();
  }
  double MedianMs() const { return Median(times); }
  void Restart() { times.clear(); }

 private:
  // A frame that drew nothing would be quick for the wrong reason. Its backdrop covers the whole screen.
  void RequireDrawn() const {
    const Pixels picture = drawer.Read();
    if (picture.At(picture.width / 2, picture.height / 2).a != 255) throw Error("bare GL drew nothing");
  }

  SpriteScene::BareSprites drawer;
  int frame = 0;
  std::vector<double> times;
};

/// The process's memory now, as the system counts it.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// The pictures that `stats` draws into, kept from one line to the next: the first frame drawn into a new picture of
/// the screen's size costs GL its memory, which a script that takes `stats 1` after each move of a finger would
/// otherwise count every time.
struct StatsPictures {
  TexturePtr screen;
  std::optional<BareFrames> bare;
};

void PrintStats(Driver& driver, Words& words) {
  const int frames = words.Whole("a number of frames");
  if (frames < 1) throw Error("expected at least one frame");
  std::shared_ptr<void>& keptPictures = driver.kept["stats"];
  if (!keptPictures) keptPictures = std::make_shared<StatsPictures>();
  StatsPictures& pictures = *std::static_pointer_cast<StatsPictures>(keptPictures);
  std::optional<BareFrames>& bare = pictures.bare;
  if (words.Accept("bare")) {
    Window::OpenOffscreen(1, 1);  // GL is there only once the game has drawn.
    if (!bare) bare.emplace();
    bare->Restart();
  } else {
    bare.reset();
  }
  if (!pictures.screen || pictures.screen->Width() != Screen::Width() ||
      pictures.screen->Height() != Screen::Height()) {
    pictures.screen = Texture::CreateTarget(Screen::Width(), Screen::Height());
  }
  Texture& screen = *pictures.screen;
  const auto draw = [&] {
    Graphics::DrawSceneInto(screen);
    Graphics::Finish();
  };
  std::vector<double> logic, whole;
  std::vector<int> drawCalls;
  std::vector<double> fill;
  std::vector<size_t> allocations;
  // What the frames gave GL of the pages, in all: the strips decoded, those of them ahead of a moving view, and the
  // copies made anew. A frame that stalls in a pan is told apart by them from one that no upload explains.
  size_t decoded = 0, decodedAhead = 0, made = 0;
  for (int i = 0; i < frames; ++i) {
    double drawing = 0;
    const size_t allocatedBefore = AllocationCount();
    whole.push_back(MillisecondsOf([&] { World::Step([&] { drawing = MillisecondsOf(draw); }); }));
    allocations.push_back(AllocationCount() - allocatedBefore);
    logic.push_back(whole.back() - drawing);
    drawCalls.push_back(Graphics::LastStats().drawCalls);
    fill.push_back(Graphics::LastStats().fill);
    decoded += Graphics::LastStats().stripBytesSent;
    decodedAhead += Graphics::LastStats().stripBytesSentAhead;
    made += Graphics::LastStats().copyBytesMade;
    if (bare) bare->DrawOne();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::string against;
  if (bare) {
    against = fmt::format(R"(, "bare_ms": {:.3f}, "frame_ratio": {:.3f})", bare->MedianMs(),
                          Median(whole) / bare->MedianMs());
  }
  constexpr double kMegabyte = 1 << 20;
  fmt::print(R"({{"logic_ms": {:.3f}, "frame_ms": {:.3f}, "draw_calls": {}, "fill": {:.2f}, "allocations": {}, )"
             R"("peak_mb": {:.1f}, "resident_mb": {:.1f}, "pages_mb": {:.1f}, "decoded_mb": {:.1f}, )"
             R"("decoded_ahead_mb": {:.1f}, "made_mb": {:.1f}{}}})"
             "\n",
             Median(logic), Median(whole), Median(drawCalls), Median(fill), Median(allocations),
             usage.ru_maxrss / 1024.0, static_cast<double>(ResidentBytes()) / kMegabyte,
             static_cast<double>(Graphics::LastStats().pageBytes) / kMegabyte, static_cast<double>(decoded) / kMegabyte,
             static_cast<double>(decodedAhead) / kMegabyte, static_cast<double>(made) / kMegabyte, against);
}
DRIVE_COMMAND("stats", Watches, PrintStats);

/// Draws the scene at the screen's size, as `stats` does, and compares the draw calls of the second frame: GL puts the
/// pages that batches would share on its sheet in the first.
Verdict DrawCalls(Driver&, Words& words) {
  const TexturePtr screen = Texture::CreateTarget(Screen::Width(), Screen::Height());
  for (int frame = 0; frame < 2; ++frame) Graphics::DrawSceneInto(*screen);
  return Compare(Graphics::LastStats().drawCalls, words);
}
DRIVE_CHECK("draw_calls", DrawCalls);

/// `pages_mb CMP`: draws one frame at the screen's size, as `stats` does, and compares what GL holds of the pages after
/// it, in megabytes to one place. The first frame of a place shows whether the place before still holds its pages.
Verdict PagesMb(Driver&, Words& words) {
  constexpr double kMegabyte = 1 << 20;
  const TexturePtr screen = Texture::CreateTarget(Screen::Width(), Screen::Height());
  Graphics::DrawSceneInto(*screen);
  return Compare(std::round(static_cast<double>(Graphics::LastStats().pageBytes) / kMegabyte * 10) / 10, words);
}
DRIVE_CHECK("pages_mb", PagesMb);

/// `view-filled`: the place's camera shows nothing of its own bare background, anywhere in its view (panels aside).
Verdict ViewFilled(Driver&, Words&) {
  Camera& camera = MainCamera();
  const Rgba bare = Premultiplied(camera.background);
  const Pixels view = camera.Capture(kFilledViewWidth, kFilledViewWidth * Screen::Height() / Screen::Width());
  const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= 1; };
  int count = 0;
  std::optional<Vec2> first;
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      const Rgba pixel = view.At(x, y);
      if (!near(pixel.r, bare.r) || !near(pixel.g, bare.g) || !near(pixel.b, bare.b)) continue;
      if (!first) first = Vec2(x, y) / Vec2(view.width, view.height);
      ++count;
    }
  }
  if (!first) return {true, "nothing of its background shows"};
  return {false, fmt::format("{} of its {} pixels are bare, the first at screen:{:.2f},{:.2f}", count,
                             view.width * view.height, first->x, 1 - first->y)};
}
DRIVE_CHECK("view-filled", ViewFilled);

/// `colour-at SPOT RRGGBB`: the screen, as the player sees it, shows that colour there, as a tub's side in front of
/// what sinks in it.
Verdict ColourAt(Driver& driver, Words& words) {
  constexpr int kMostChannel = 24;
  const Vec2 point = Spot(driver, words.Next("a spot")).OnScreen();
  const std::string colorText = words.Next("a colour");
  const std::optional<Color> wanted = Color::FromHex(colorText);
  if (!wanted) throw Error("'{}' is not a colour", colorText);
  const Pixels screen = Graphics::Screenshot();
  const int x = std::clamp(static_cast<int>(point.x), 0, screen.width - 1);
  const int y = std::clamp(screen.height - 1 - static_cast<int>(point.y), 0, screen.height - 1);
  const Rgba& shown = screen.At(x, y);
  const Rgba want = Premultiplied(*wanted);
  const bool isNear =
      std::max({std::abs(shown.r - want.r), std::abs(shown.g - want.g), std::abs(shown.b - want.b)}) <= kMostChannel;
  return {isNear, fmt::format("it shows {:02X}{:02X}{:02X} at screen pixel {},{}", shown.r, shown.g, shown.b, x, y)};
}
DRIVE_CHECK("colour-at", ColourAt);

/// The screens' worth of pixels that a frame of the screen's size fills, each as often as it is drawn over, as `stats`
/// and `fill` count it: what software GL's frame costs. The second frame, as for the draw calls.
Verdict Fill(Driver&, Words& words) {
  const TexturePtr screen = Texture::CreateTarget(Screen::Width(), Screen::Height());
  for (int frame = 0; frame < 2; ++frame) Graphics::DrawSceneInto(*screen);
  return Compare(std::round(Graphics::LastStats().fill * 100) / 100, words);
}
DRIVE_CHECK("fill", Fill);

/// The renderers that cover the most pixels in one frame, most first: where software GL spends a frame's time.
void PrintFill(Driver&, Words& words) {
  const int count = words.Whole("a number of renderers");
  const TexturePtr screen = Texture::CreateTarget(Screen::Width(), Screen::Height());
  Graphics::TallyFill(true);
  Graphics::DrawSceneInto(*screen);
  Graphics::TallyFill(false);
  std::vector<Graphics::RendererFill> fills(Graphics::LastFill().begin(), Graphics::LastFill().end());
  std::ranges::sort(fills, std::greater{}, &Graphics::RendererFill::fill);
  fmt::print("{:.2f} screens in all\n", Graphics::LastStats().fill);
  for (const auto& [renderer, share] : fills | std::views::take(count)) {
    fmt::print("{:6.3f} {}\n", share, renderer->node().Path());
  }
}
DRIVE_COMMAND("fill", Watches, PrintFill);

/// `opaque-box T [SECONDS]`: for an author giving a still part an `OpaqueCover`. Photographs the renderer on T alone,
/// its children left out and its node at a scale of 1, every few frames for that long (3 seconds unless said) while
/// it plays, and prints the largest upright box that it drew wholly opaque in every one of them, in its node's units,
/// with the cover that it gives of itself (a plain sprite's, from the bake). Measured again, as after another
/// animation has been started on it, it also keeps to what was opaque before.
void PrintOpaqueBox(Driver& driver, Words& words) {
  constexpr float kPixelsPerUnit = 60;
  constexpr int kFramesApart = 3;
  constexpr int kAloneLayer = 30;
  Node& node = FindTarget(driver, words.Next("a target"));
  const float seconds = words.IsDone() ? 3 : words.Number("seconds");
  const Ref<Renderer> renderer = node.Get<Renderer>();
  if (!renderer) throw Error("{} has no renderer", node.Path());
  // Kept from one measure of the same renderer to the next, so that its animations can be played in turn.
  struct Measure {
    std::vector<uint8_t> least;
    Rect area;
    glm::ivec2 size{0};
    Mat4 toLocal{1};
  };
  static std::map<std::string, Measure> measures;
  auto& [least, area, size, toLocal] = measures[node.Path()];
  for (float played = 0; played <= seconds; played += kFramesApart / static_cast<float>(Time::kStepsPerSecond)) {
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale(Vec3(1));
    if (least.empty()) {
      area = renderer->Bounds();
      size = glm::ivec2(glm::round(area.Size() * kPixelsPerUnit));
      least.assign(static_cast<size_t>(size.x * size.y), 255);
      toLocal = glm::inverse(node.WorldMatrix());
    }
    Node& photographer = Node::Create("Photographer", {}, false);
    photographer.SetPosition({area.Center(), MainCamera().node().Position().z});
    Camera& camera = photographer.Add<Camera>();
    camera.size = area.Height() / 2;
    camera.background = Color{0, 0, 0, 0};
    const int layer = node.Layer();
    // On a layer of its own, which its children do not share.
    node.SetLayer(kAloneLayer);
    camera.layerMask = 1 << kAloneLayer;
    const Pixels pixels = camera.Capture(size.x, size.y);
    node.SetLayer(layer);
    photographer.Destroy();
    World::FlushDestroyed();
    node.SetLocalScale(scale);
    for (size_t i = 0; i < least.size(); ++i) least[i] = std::min(least[i], pixels.data[i].a);
    driver.Step(kFramesApart);
  }
  Pixels opaqueAlways(size.x, size.y);
  for (size_t i = 0; i < least.size(); ++i) opaqueAlways.data[i].a = least[i];
  const PixelBox found = LargestOpaqueBox(opaqueAlways);
  const glm::ivec4 box(found.x, found.y, found.width, found.height);
  const auto local = [&](float x, float y) {
    const Vec4 world(area.min.x + x / kPixelsPerUnit, area.max.y - y / kPixelsPerUnit, 0, 1);
    return Vec2(toLocal * world);
  };
  const Vec2 a = local(static_cast<float>(box.x), static_cast<float>(box.y + box.w));
  const Vec2 b = local(static_cast<float>(box.x + box.z), static_cast<float>(box.y));
  const Rect given = renderer->OpaqueArea();
  fmt::print(
      "{}: opaque from [{:.3f}, {:.3f}] to [{:.3f}, {:.3f}] ({} by {} pixels of {} by {}); it gives [{:.3f}, "
      "{:.3f}] to [{:.3f}, {:.3f}]\n",
      node.Path(), std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), box.z, box.w, size.x,
      size.y, given.min.x, given.min.y, given.max.x, given.max.y);
}
DRIVE_COMMAND("opaque-box", Watches, PrintOpaqueBox);

}  // namespace
}  // namespace tt
