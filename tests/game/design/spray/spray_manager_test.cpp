#include "game/design/spray/spray_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Rgba kBare{250, 245, 235, 255};
constexpr Rgba kRedPixel{255, 0, 0, 255}, kBluePixel{0, 0, 255, 255};
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kClearing{1, 1, 1, 0};

SpritePtr Filled(glm::ivec2 size, Rgba fill, glm::ivec4 area = {0, 0, 0, 0}) {
  Pixels pixels(size.x, size.y, area.z > 0 ? Rgba{} : fill);
  for (int y = area.y; y < area.w; ++y)
    for (int x = area.x; x < area.z; ++x) pixels.At(x, y) = fill;
  return Sprite::Create(Texture::Create(std::move(pixels)));
}

/// A backdrop 4 by 1 units at the origin, bare in `kBare`, sprayed from a nozzle that the test moves about, and a
/// stencil 1 unit square that may be laid on it.
class Scenery : public PlayStage {
 protected:
  Scenery() {
    ActivePlace::Get().built = false;
    nozzle = &Node::Create("nozzle", *place);
  }
  ~Scenery() override { ActivePlace::Get().built = false; }

  SprayManager& MakeBackdrop(std::vector<Ref<SpriteRenderer>> hollows = {}) {
    Node& node = AddBox("scenery", {0, 0}, {4, 1});
    node.Add<SpriteRenderer>().sprite = Filled({400, 100}, kBare);
    SprayManager& backdrop = node.Add<SprayManager>();
    backdrop.paintPattern = backdrop.normal = backdrop.clear = Filled({40, 40}, Rgba{0, 0, 0, 255});
    backdrop.hollows = std::move(hollows);
    StepFrames(1);
    return backdrop;
  }
  PatternPaint& MakeStencil(Vec2 at, std::string name = "stencil") {
    Node& stencil = Node::Create(std::move(name), *place);
    stencil.SetPosition(Vec3(at, 0));
    Node& look = Node::Create("look", stencil);
    look.Add<SpriteRenderer>().sprite = Filled({100, 100}, Rgba{255, 255, 255, 255});
    PatternPaint& pattern = look.Add<PatternPaint>();
    pattern.mask = look.Get<SpriteRenderer>()->sprite;
    StepFrames(1);
    return pattern;
  }
  /// The nozzle along a line, a frame at each point.
  void Spray(Vec2 from, Vec2 to, int points = 40) {
    for (int i = 0; i <= points; ++i) {
      nozzle->SetPosition(Vec3(glm::mix(from, to, static_cast<float>(i) / points), 0));
      StepFrames(1);
    }
  }
  static Rgba At(const SprayPaint& surface, int x, int y) {
    const Pixels& shown = surface.Painted();
    return shown.At(x, shown.height - 1 - y);
  }

  Node* nozzle = nullptr;
};

TEST_F(Scenery, TheNozzlePaintsWhileItIsWithinTheBackdropAndItsStrokeWaitsOutsideUntilItComesBack) {
  SprayManager& backdrop = MakeBackdrop();
  Spray({-1.8f, 0}, {-1, 0});
  EXPECT_EQ(At(*backdrop.Surface(), 50, 50), kBare) << "painted before any spray began";

  backdrop.ChangeColor(kRed, nozzle, false);
  nozzle->SetPosition({-1.8f, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(backdrop.drawing);
  EXPECT_EQ(At(*backdrop.Surface(), 20, 50), kBare) << "the first frame of a stroke stamps nothing";
  Spray({-1.8f, 0}, {-1, 0});
  EXPECT_EQ(At(*backdrop.Surface(), 50, 50), kRedPixel);

  // Out past the right end and back: the stroke is the same one, and runs on from where it was.
  const size_t points = backdrop.Surface()->touchInfos.front().worlds.size();
  nozzle->SetPosition({5, 0, 0});
  StepFrames(3);
  EXPECT_TRUE(backdrop.drawing);
  EXPECT_EQ(backdrop.Surface()->touchInfos.front().worlds.size(), points);
  Spray({1, 0}, {1.8f, 0});
  EXPECT_EQ(At(*backdrop.Surface(), 350, 50), kRedPixel);
  EXPECT_GT(backdrop.Surface()->touchInfos.front().worlds.size(), points);

  // Another sprayer's end leaves this stroke be; its own ends it, and the nozzle paints no more.
  Node& other = Node::Create("other", *place);
  backdrop.FinishFrom(other);
  EXPECT_TRUE(backdrop.begin);
  backdrop.FinishFrom(*nozzle);
  EXPECT_FALSE(backdrop.begin);
  EXPECT_FALSE(backdrop.drawing);
  Spray({-0.5f, 0.3f}, {0.5f, 0.3f});
  EXPECT_EQ(At(*backdrop.Surface(), 200, 80), kBare);
}

// A stencil takes every stamp of the stroke, paint and erasing alike, and keeps the backdrop under its shape bare;
// lifted, it gives the backdrop back, but for the backdrop's own cut-outs.
TEST_F(Scenery, AStencilTakesTheSprayInsteadOfTheBackdropUnderItAndLiftedGivesItBack) {
  Node& lines = Node::Create("lines", *place);
  lines.SetPosition({0.5f, 0, 0});
  lines.Add<SpriteRenderer>().sprite = Filled({20, 100}, Rgba{255, 255, 255, 255});
  SprayManager& backdrop = MakeBackdrop({lines.Get<SpriteRenderer>()});
  PatternPaint& stencil = MakeStencil({0, 0});
  backdrop.AddItem(stencil);
  backdrop.AddItem(stencil);
  EXPECT_EQ(backdrop.items.size(), 1u);

  backdrop.ChangeColor(kRed, nozzle, false);
  Spray({-1.8f, 0}, {1.8f, 0}, 80);
  EXPECT_EQ(At(*backdrop.Surface(), 100, 50), kRedPixel);
  EXPECT_EQ(At(*backdrop.Surface(), 200, 50), kBare) << "the backdrop under the stencil took paint";
  EXPECT_EQ(At(*backdrop.Surface(), 250, 50), kBare) << "the backdrop's cut-out took paint";
  EXPECT_EQ(At(*stencil.Surface(), 50, 50), kRedPixel) << "the stencil took no paint";

  backdrop.ChangeColor(kClearing, nozzle, false);
  Spray({-0.2f, 0}, {0.2f, 0});
  EXPECT_EQ(At(*stencil.Surface(), 50, 50), (Rgba{255, 255, 255, 255})) << "the stencil was not wiped";
  backdrop.Finish();

  backdrop.RemoveItem(stencil);
  EXPECT_TRUE(backdrop.items.empty());
  backdrop.ChangeColor(kBlue, nozzle, false);
  Spray({-1.8f, 0}, {1.8f, 0}, 80);
  EXPECT_EQ(At(*backdrop.Surface(), 200, 50), kBluePixel);
  EXPECT_EQ(At(*backdrop.Surface(), 250, 50), kBare) << "lifting the stencil uncut the backdrop's own cut-out";
  EXPECT_EQ(At(*stencil.Surface(), 50, 50), (Rgba{255, 255, 255, 255})) << "a lifted stencil was still sprayed";
}

// Each picture is kept as the place is left, under the backdrop's name and the stencil's, and shown on the next visit;
// one kept at another size is stretched over the backdrop, and a spoilt one is set aside and the backdrop shows bare.
TEST_F(Scenery, PicturesAreKeptByNameStretchedWhenTheBackdropChangedSizeAndASpoiltOneIsSetAside) {
  {
    SprayManager& backdrop = MakeBackdrop();
    PatternPaint& stencil = MakeStencil({0, 0}, "star");
    backdrop.AddItem(stencil);
    backdrop.ChangeColor(kRed, nozzle, false);
    Spray({-1.8f, 0}, {1.8f, 0}, 80);
    EventManager::Send(EventID::StartLoading);
    backdrop.node().Destroy();
    stencil.node().Parent()->Destroy();
    StepFrames(1);
  }
  ASSERT_TRUE(DataFolder::Get().Exists("Theater1/scenery.png"));
  ASSERT_TRUE(DataFolder::Get().Exists("Theater1/star.png"));
  const std::optional<Pixels> kept = DecodePng(*DataFolder::Get().Read("Theater1/scenery.png"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 400);
  EXPECT_EQ(kept->height, 100);

  SprayManager& again = MakeBackdrop();
  PatternPaint& star = MakeStencil({0, 3}, "star");
  EventManager::Send(EventID::Init_Done);
  EXPECT_EQ(At(*again.Surface(), 100, 50), kRedPixel);
  EXPECT_EQ(At(*star.Surface(), 50, 50), kRedPixel);
  again.node().Destroy();
  StepFrames(1);

  // Half as wide a picture, red on its left half only, covers the whole of the backdrop's left half.
  Pixels half(200, 100, kBare);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) half.At(x, y) = kRedPixel;
  DataFolder::Get().Write("Theater1/scenery.png", EncodePng(half));
  DataFolder::Get().Write("Theater1/scenery.png", EncodePng(half));
  ActivePlace::Get().built = true;
  SprayManager& stretched = MakeBackdrop();
  EXPECT_EQ(At(*stretched.Surface(), 190, 50), kRedPixel);
  EXPECT_EQ(At(*stretched.Surface(), 210, 50), kBare);
  stretched.node().Destroy();
  StepFrames(1);

  DataFolder::Get().Write("Theater1/scenery.png", "no picture at all");
  DataFolder::Get().Write("Theater1/scenery.png", "no picture at all");
  SprayManager& spoilt = MakeBackdrop();
  EXPECT_EQ(At(*spoilt.Surface(), 100, 50), kBare);
  EXPECT_FALSE(DataFolder::Get().List("damaged/Theater1").empty());
}

}  // namespace
}  // namespace tt
