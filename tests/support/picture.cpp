/*
 * Draws coloured boxes on a small screen and reads them back as pixels or letters. The constructor
 * fits screen and camera to each other so that world points map to whole pixels by one fixed
 * scale. Box and Band fill the scene, and At and Row each take a fresh screenshot, so they show
 * the scene as it is at the call.
 */
#include "support/picture.h"

#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace tt {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;
constexpr float kPixelsToAUnit = 10;

Rgba PixelAt(const Pixels& picture, Vec2 point) {
  // The world's origin is the middle of the picture and rows count downwards: (0.5, 0.5) is column
  // 85, row 45.
  return picture.At(static_cast<int>(kWidth / 2.f + point.x * kPixelsToAUnit),
                    static_cast<int>(kHeight / 2.f - point.y * kPixelsToAUnit));
}

char Letter(Rgba pixel) {
  const std::pair<char, Color> known[] = {
      {'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'W', Color::White()}, {'.', Color::Black()}};
  for (const auto& [letter, color] : known) {
    // The pixels seen are compared with premultiplied colours, and within the tolerance of IsNear,
    // so slight rounding does not turn a letter into "?".
    if (IsNear(pixel, Premultiplied(color))) return letter;
  }
  return '?';
}

}  // namespace

testing::AssertionResult IsNear(Rgba seen, Rgba expected) {
  // The worst of the four channels decides, alpha included: 252 where 255 is expected passes, 251
  // fails.
  const int off = std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b),
                            std::abs(seen.a - expected.a)});
  if (off <= 3) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("the pixel is ({}, {}, {}, {})", seen.r, seen.g, seen.b, seen.a);
}

PictureTest::PictureTest() {
  Screen::FitTo(kWidth, kHeight);
  camera = Node::Create("camera").Add<Camera>();
  // The camera's size is half the height it shows: 100 / 10 / 2 = 5, so y runs from -5 to 5.
  camera->size = kHeight / kPixelsToAUnit / 2;
  camera->node().SetPosition({0, 0, -10});
}

// The screen's size outlives the test, so it goes back to what other tests start from.
PictureTest::~PictureTest() { Screen::FitTo(1920, 1080); }

SpriteRenderer& PictureTest::Box(Color color, const Rect& area, Ref<Node> parent) {
  // One white pixel serves every box; the renderer's colour tints it.
  static const TexturePtr white = Texture::Create(Pixels(1, 1, Premultiplied(Color::White())));
  SpriteRenderer& box = Node::Create("box", parent).Add<SpriteRenderer>();
  box.sprite = Sprite::Create(white);
  // Both the frame and its only tile take the area, which stretches the single pixel over all of
  // it.
  box.sprite->frame = box.sprite->tiles[0].area = area;
  box.color = color;
  return box;
}

SpriteRenderer& PictureTest::Band(Color color, float left, float right, Ref<Node> parent) {
  return Box(color, {{left, -5}, {right, 5}}, parent);
}

Rgba PictureTest::At(Vec2 point) { return PixelAt(Graphics::Screenshot(), point); }

std::string PictureTest::Row(float y) {
  const Pixels picture = Graphics::Screenshot();
  std::string row;
  // All eight letters come from one screenshot, at columns 85, 95 and so on to 155. Band edges at
  // whole units therefore never fall on a sampled pixel.
  for (int x = 0; x < 8; ++x) row += Letter(PixelAt(picture, {static_cast<float>(x) + 0.5f, y}));
  return row;
}

}  // namespace tt
