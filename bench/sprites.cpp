// The same picture drawn twice: by the engine, from a scene of nodes, and by the least GL that can draw it. Both use
// one texture, blend everything and draw into a picture as large as the screen, and the two pictures are compared so
// that neither can win by drawing less.

#include "allocations/allocation_count.h"
#include "bare_sprites/bare_sprites.h"
#include "bench.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace tt::Bench {
namespace {

using namespace SpriteScene;

class EngineScene {
 public:
  EngineScene(const Pixels& page, int count) : screen(Texture::CreateTarget(kWidth, kHeight)) {
    const TexturePtr texture = Texture::Create(page);
    Node::Create("camera").Add<Camera>();
    Node::Create("backdrop").Add<SpriteRenderer>().sprite = Cut(texture, kBackdrop);
    const SpritePtr ball = Cut(texture, kBall);
    for (int i = 0; i < count; ++i) {
      balls.emplace_back(Node::Create("ball"));
      balls.back()->Add<SpriteRenderer>().sprite = ball;
    }
  }
  ~EngineScene() { World::Shutdown(); }

  void Draw(int frame) {
    for (int i = 0; const Ref<Node>& ball : balls) ball->SetLocalPosition(Vec3(Place(i++, frame) / kPixelsPerUnit, 0));
    World::Step([&] { Graphics::DrawSceneInto(*screen); });
  }

  Pixels Read() const { return screen->Read(); }

 private:
  static SpritePtr Cut(const TexturePtr& texture, const Rect& onPage) {
    auto sprite = std::make_shared<Sprite>();
    sprite->frame = Rect::FromCenter(Vec2(0), onPage.Size() / kPixelsPerUnit);
    sprite->tiles.push_back({texture, sprite->frame, UvOf(onPage)});
    return sprite;
  }

  TexturePtr screen;
  std::vector<Ref<Node>> balls;
};

template <class Scene>
Pixels PictureOf(Scene& scene) {
  scene.Draw(0);
  return scene.Read();
}

void RequireSamePicture(const Pixels& a, const Pixels& b) {
  constexpr int kRounding = 8;
  size_t differing = 0;
  for (size_t i = 0; i < a.data.size(); ++i) differing += std::abs(a.data[i].g - b.data[i].g) > kRounding;
  if (differing > a.data.size() / 1000) throw Error("the two pictures differ in {} pixels", differing);
}

}  // namespace

bool CompareSprites(int count, int rounds) {
  // Sorting and batching took a hundredth to a fiftieth of the frame; a cost that grows with the square of the sprites
  // took a tenth of the 500 sprites' frame and half of the 2,000's.
  constexpr double kMostSortingShare = 0.05;
  const Pixels page = DrawPage();
  EngineScene engine(page, count);
  BareSprites bare(page, count);
  RequireSamePicture(PictureOf(engine), PictureOf(bare));

  int frame = 0;
  std::vector<double> sorting;
  const std::vector<double> ms = MedianFrameMs({[&] {
                                                  engine.Draw(++frame);
                                                  sorting.push_back(Graphics::LastStats().prepareMs);
                                                },
                                                [&] { bare.Draw(frame); }},
                                               rounds);
  std::ranges::sort(sorting);
  const double sortingMs = sorting[sorting.size() / 2];
  fmt::print("sprites {}: engine {:.2f} ms, bare {:.2f} ms, ratio {:.2f}\n", count, ms[0], ms[1], ms[0] / ms[1]);

  const size_t allocationsBefore = AllocationCount();
  engine.Draw(frame);
  const size_t allocations = AllocationCount() - allocationsBefore;
  const int drawCalls = Graphics::LastStats().drawCalls;
  fmt::print("  draw calls {}, sorting and batching {:.2f} ms, allocations {}\n", drawCalls, sortingMs, allocations);

  bool holds = true;
  const auto require = [&](bool met, std::string_view what) {
    if (!met) fmt::print("  not so: {}\n", what);
    holds = holds && met;
  };
  require(drawCalls == 1, "one draw call, as bare GL");
  require(allocations == 0, "no allocation in a frame");
  require(sortingMs <= kMostSortingShare * ms[0], "sorting and batching at most a twentieth of the frame");
  return holds;
}

}  // namespace tt::Bench
