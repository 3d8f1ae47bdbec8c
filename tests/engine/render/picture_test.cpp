#include "support/picture.h"

#include <malloc.h>

#include <fstream>
#include <numeric>

#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/atlas_file.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "support/support.h"

namespace tt {
namespace {

using Sprites = PictureTest;
using Cameras = PictureTest;
using Textures = PictureTest;

/// Rows of letters as Row gives them.
Pixels Drawing(std::initializer_list<std::string_view> rows) {
  Pixels pixels(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  auto pixel = pixels.data.begin();
  for (const std::string_view row : rows) {
    for (const char letter : row) {
      auto full = [&](char own) { return static_cast<uint8_t>(letter == own || letter == 'W' ? 255 : 0); };
      *pixel++ = {full('R'), full('G'), full('B'), static_cast<uint8_t>(letter == '.' ? 0 : 255)};
    }
  }
  return pixels;
}

/// One pixel of the drawing is one unit, and its bottom left corner is on the node.
SpriteRenderer& Show(const Pixels& drawing) {
  // Enlarged, so that filtering leaves the middle of each unit pure however it is stretched.
  constexpr int kZoom = 10;
  Pixels large(drawing.width * kZoom, drawing.height * kZoom);
  for (int n = 0; n < large.width * large.height; ++n) {
    large.data[n] = drawing.At(n % large.width / kZoom, n / large.width / kZoom);
  }
  SpriteRenderer& renderer = Node::Create("picture").Add<SpriteRenderer>();
  renderer.sprite = Sprite::Create(Texture::Create(large), Vec2(0), kZoom);
  return renderer;
}

TEST_F(Sprites, TellWhereTheyShowWithinTheirFrame) {
  // A dome over a brim, ten pixels to the unit, stood on the middle of its bottom edge.
  const Pixels drawing = Drawing({"..WW..", "WWWWWW"});
  constexpr int kZoom = 10;
  Pixels large(drawing.width * kZoom, drawing.height * kZoom);
  for (int n = 0; n < large.width * large.height; ++n) {
    large.data[n] = drawing.At(n % large.width / kZoom, n / large.width / kZoom);
  }
  const SpritePtr hat = Sprite::Create(Texture::Create(large), Vec2(0.5f, 0), kZoom);
  struct Case {
    Vec2 point;
    bool shows;
  };
  for (const auto& [point, shows] :
       {Case{{-2.5f, 1.5f}, false}, Case{{2.5f, 1.5f}, false}, Case{{0, 1.5f}, true}, Case{{-2.5f, 0.5f}, true},
        Case{{2.9f, 0.1f}, true}, Case{{3.5f, 0.5f}, false}, Case{{0, 2.5f}, false}, Case{{0, -0.5f}, false}}) {
    EXPECT_EQ(hat->ShowsAt(point), shows) << point.x << "," << point.y;
  }
}

TEST_F(Sprites, StandUprightAndFlipAboutTheirPivot) {
  SpriteRenderer& picture = Show(Drawing({"RG", "BW"}));
  picture.node().SetPosition({3, 0, 0});
  EXPECT_EQ(Row(1.5f), "...RG...");
  EXPECT_EQ(Row(0.5f), "...BW...");
  picture.flipX = picture.flipY = true;
  EXPECT_EQ(Row(-1.5f), ".GR.....");
  EXPECT_EQ(picture.Bounds(), (Rect{{1, -2}, {3, 0}}));
  picture.node().SetLocalScale({-2, -1, 1});
  EXPECT_EQ(Row(1.5f), "...RRGG.");
}

TEST_F(Sprites, FillASizeInSlicesOrTiles) {
  SpriteRenderer& picture = Show(Drawing({"RGB"}));
  picture.sprite->border = {.left = 1, .right = 1};
  picture.size = {7, 1};
  picture.drawMode = DrawMode::Sliced;
  EXPECT_EQ(Row(), "RGGGGGB.");
  picture.drawMode = DrawMode::Tiled;
  EXPECT_EQ(Row(), "RGBRGBR.");
}

TEST_F(Sprites, ALineFollowsItsPointsRoundACorner) {
  LineRenderer& line = Node::Create("rope").Add<LineRenderer>();
  line.points = {{1.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 3.5f}};
  line.width = 0.9f;
  line.startColor = line.endColor = kGreen;
  EXPECT_EQ(Row(0.5f), ".GGGG...");
  EXPECT_EQ(Row(2.5f), "....G...");
}

class BakedSprites : public PictureTest {
 protected:
  BakedSprites() {
    Assets::SetRoot(content.Path());
    AtlasFile atlas;
    atlas.pages = {{"room.page", 6, 1}};
    // "big/wall" is five pixels wide: one trimmed away, then two tiles with a gap between them.
    AtlasFile::Layout tile{.x = 1, .width = 1, .height = 1, .fullWidth = 5, .fullHeight = 1, .trimLeft = 1};
    tile.pivotX = -1;
    tile.pivotY = tile.pixelsPerUnit = 1;
    atlas.sprites.push_back({"big/wall", tile});
    tile.x = 4;
    tile.trimLeft = 3;
    atlas.sprites.push_back({"big/wall", tile});
    Write("room.atlas", EncodeAtlas(atlas));
  }
  ~BakedSprites() override { Assets::SetRoot(usualRoot); }

  void Write(const char* name, const std::string& bytes) { std::ofstream(content.Path() / name) << bytes; }

  /// A sprite that is all of a page of its own, `units` wide and high, with its bottom left corner on the node.
  SpriteRenderer& ShowPage(const std::string& name, const Pixels& page, float units) {
    Write(name.c_str(), EncodePage(page));
    SpriteRenderer& renderer = Node::Create(name).Add<SpriteRenderer>();
    renderer.sprite = Sprite::Create(Texture::Page(name, page.width, page.height), Vec2(0), page.width / units);
    return renderer;
  }

  const std::string usualRoot = Assets::Root();
  TempFolder content;
};

TEST_F(BakedSprites, KnowTheirSizeBeforeAnyPixelIsRead) {
  const bool hadGl = Window::IsOpen();
  SpriteRenderer& wall = Node::Create("wall").Add<SpriteRenderer>();
  wall.sprite = Sprite::Load("room/big/wall.png");
  ASSERT_TRUE(wall.sprite);
  StepFrames(2);
  EXPECT_EQ(wall.sprite, Sprite::Load("room#big/wall"));
  EXPECT_EQ(wall.sprite->name, "wall");
  EXPECT_EQ(wall.Bounds(), (Rect{{1, 0}, {6, 1}}));
  EXPECT_FALSE(Sprite::Load("room/big.png"));
  EXPECT_EQ(Window::IsOpen(), hadGl);

  Write("room.page", EncodePage(Drawing({"RRRGGG"})));
  EXPECT_EQ(Row(), "..R.G...");
  EXPECT_TRUE(wall.sprite->Read().data == Drawing({".R.G."}).data);
}

TEST_F(BakedSprites, ADamagedPageIsLoggedOnceAndDrawsNothing) {
  Write("room.page", EncodePage(Drawing({"RRRGGG"})).substr(0, 20));
  Node::Create("wall").Add<SpriteRenderer>().sprite = Sprite::Load("room#big/wall");
  const ExpectedError logged("room.page");
  EXPECT_EQ(Row(), "........");
  EXPECT_EQ(Row(), "........");
  EXPECT_EQ(logged.Count(), 1);
}

TEST(PageFiles, StripsDecodeAloneInBandsAndMakeUpThePage) {
  Pixels page(3, 150);
  for (int y = 0; y < page.height; ++y) page.At(y % 3, y) = {static_cast<uint8_t>(y), 0, 0, 255};
  const std::string bytes = EncodePage(page, std::array{100, 50});
  EXPECT_EQ(PageStripTops(bytes, 3, 150), (std::vector<int>{0, 100, 150}));
  ASSERT_TRUE(DecodePage(bytes));
  EXPECT_TRUE(DecodePage(bytes)->data == page.data);

  Pixels joined(page.width, page.height);
  std::vector<std::pair<int, int>> bands;
  const auto take = [&](int top, const Pixels& band) {
    bands.emplace_back(top, band.height);
    std::copy(band.data.begin(), band.data.end(), joined.data.begin() + top * page.width);
  };
  EXPECT_TRUE(DecodeStripInBands(bytes, 3, 150, 1, 32, take));
  EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{100, 32}, {132, 18}})) << "the second strip alone";
  EXPECT_TRUE(DecodeStripInBands(bytes, 3, 150, 0, 64, take));
  EXPECT_EQ(bands.size(), 4u);
  EXPECT_TRUE(joined.data == page.data);

  bands.clear();
  EXPECT_FALSE(DecodeStripInBands(bytes, 3, 151, 0, 64, take)) << "of another size";
  EXPECT_FALSE(DecodeStripInBands(bytes, 3, 150, 2, 64, take)) << "no such strip";
  EXPECT_FALSE(DecodeStripInBands(bytes.substr(0, bytes.size() - 1), 3, 150, 1, 64, take)) << "cut short";
  EXPECT_TRUE(bands.empty());
  EXPECT_TRUE(PageStripTops(bytes.substr(0, 20), 3, 150).empty());
  EXPECT_FALSE(DecodePage(bytes.substr(0, bytes.size() - 1)));
  EXPECT_THROW(EncodePage(page, std::array{100, 40}), std::invalid_argument) << "strips that leave rows out";
}

TEST_F(BakedSprites, ThinLinesSurviveBeingDrawnSmall) {
  Pixels stripes(80, 80, Premultiplied(Color::Black()));
  for (size_t n = 0; n < stripes.data.size(); n += 4) stripes.data[n] = Premultiplied(Color::White());
  ShowPage("stripes.page", stripes, 2);
  EXPECT_TRUE(IsNear(At({1, 1}), {64, 64, 64, 255}));
}

TEST_F(BakedSprites, ACrowdSharesNoPageTheSizeOfAPlacesSceneryWithTheRest) {
  // A crowd of small pictures, each over a scenery page drawn at its size: enough wishes to share for a sheet.
  constexpr int kPairs = 1000;
  const Pixels scenery(1200, 1000, Premultiplied(kRed));
  SpriteRenderer& first = ShowPage("scenery.page", scenery, 120);
  first.node().SetPosition({-60, -50, 0});
  SpriteRenderer& small = ShowPage("small.page", Pixels(8, 8, Premultiplied(kGreen)), 1);
  small.node().SetPosition({2, 0, 0});
  for (int pair = 1; pair < kPairs; ++pair) {
    for (const SpriteRenderer* original : {&first, &small}) {
      SpriteRenderer& copy = Node::Create("copy").Add<SpriteRenderer>();
      copy.sprite = original->sprite;
      copy.node().SetPosition(original->node().Position());
    }
  }
  Graphics::Screenshot();
  EXPECT_EQ(Row(), "RRGRRRRR");
  const size_t sceneryBytes = scenery.data.size() * sizeof(Rgba);
  EXPECT_LT(Graphics::LastStats().pageBytes, sceneryBytes + sceneryBytes / 10) << "held once, not again on a sheet";
}

TEST_F(BakedSprites, APageOutOfSightMakesRoomAndIsReadAgainWhenNeeded) {
  SpriteRenderer& old = ShowPage("old.page", Drawing({"R"}), 1);
  EXPECT_EQ(Row(), "R.......");
  Write("old.page", EncodePage(Drawing({"G"})));
  old.SetEnabled(false);
  EXPECT_EQ(Row(), "........");
  old.SetEnabled(true);
  EXPECT_EQ(Row(), "R.......") << "kept while there is room";

  old.SetEnabled(false);
  ShowPage("huge.page", Pixels(4096, 4096), 400);
  EXPECT_EQ(Row(), "........");
  old.SetEnabled(true);
  EXPECT_EQ(Row(), "G.......");
}

/// A line of /proc/self/status, in kilobytes.
size_t StatusKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoul(line.substr(field.size()));
  }
  return 0;
}

/// The address sanitizer's malloc holds what is freed back for a while: the peak says nothing of GL under it.
constexpr bool kSystemMalloc =
#if defined(__has_feature) && __has_feature(address_sanitizer)
    false;
#else
    true;
#endif

size_t ResidentKb() { return StatusKb("VmRSS:"); }
size_t PeakKb() { return StatusKb("VmHWM:"); }
/// What is resident once malloc has given back what it holds freed; the peak starts afresh from there.
size_t SettledKb() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return ResidentKb();
}

/// A page of three strips, four rows each: red, green and blue. Each of its sprites is two by two texels of one strip,
/// and a unit across.
class StripedPage : public BakedSprites {
 protected:
  StripedPage() {
    Pixels page(4, 12);
    for (int y = 0; y < page.height; ++y) {
      for (int x = 1; x < 3 && y % 4 != 0 && y % 4 != 3; ++x) {
        page.At(x, y) = Premultiplied(y < 4 ? kRed : y < 8 ? kGreen : kBlue);
      }
    }
    Write("strips.page", EncodePage(page, std::array{4, 4, 4}));
    AtlasFile atlas;
    atlas.pages = {{"strips.page", page.width, page.height}};
    for (const auto& [name, top] : {std::pair{"red", 0}, {"green", 4}, {"blue", 8}}) {
      atlas.sprites.push_back(TwoByTwo(name, 1, top + 1));
    }
    Write("strips.atlas", EncodeAtlas(atlas));
  }

  /// A sprite of two by two pixels whose top left is at that pixel of the page, a unit wide.
  static AtlasFile::Entry TwoByTwo(const std::string& name, int left, int top) {
    return {name,
            {.x = left,
             .y = top,
             .width = 2,
             .height = 2,
             .fullWidth = 2,
             .fullHeight = 2,
             .pivotX = 1,
             .pivotY = 1,
             .pixelsPerUnit = 2}};
  }

  static SpriteRenderer& ShowSprite(const std::string& name, float x, const std::string& atlas = "strips") {
    SpriteRenderer& renderer = Node::Create(name).Add<SpriteRenderer>();
    renderer.sprite = Sprite::Load(atlas + "#" + name);
    renderer.node().SetPosition({x, 0.5f, 0});
    return renderer;
  }

  /// What GL holds of the page after a frame, in its strips' worth.
  static float StripsHeld() {
    Graphics::Screenshot();
    return static_cast<float>(Graphics::LastStats().pageBytes) / kStripBytes;
  }

  static void DrawFor(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) Graphics::Screenshot();
  }

  size_t SixteenStripsAUnitApart(int rows, std::span<const int> shown, int texels = 2, int smallTexels = 0);
  void PanAcrossSixteenStrips(int rows, int texels = 2, int smallTexels = 0);

  static constexpr int kSixteen = 16;

  static constexpr float kStripBytes = 4 * 4 * sizeof(Rgba);
  static constexpr int64_t kStripLifetime = 5 * Time::kStepsPerSecond;
};

TEST_F(StripedPage, GlHoldsOnlyTheStripsThatAreDrawn) {
  SpriteRenderer& blue = ShowSprite("blue", 2.5f);
  EXPECT_EQ(Row(), "..B.....");
  EXPECT_EQ(StripsHeld(), 1) << "nothing of the page that is not drawn";
  SpriteRenderer& red = ShowSprite("red", 0.5f);
  EXPECT_EQ(Row(), "R.B.....") << "each sprite still finds its own pixels in GL's copy";
  EXPECT_EQ(StripsHeld(), 2);

  red.SetEnabled(false);
  DrawFor(kStripLifetime / 2);
  EXPECT_EQ(StripsHeld(), 2) << "a strip drawn lately is kept";
  DrawFor(kStripLifetime);
  EXPECT_EQ(StripsHeld(), 1) << "a copy half of which is no longer drawn is made again from what is";
  EXPECT_EQ(Row(), "..B.....");
  blue.SetEnabled(false);
  ShowSprite("green", 4.5f);
  EXPECT_EQ(Row(), "....G...");
}

TEST_F(StripedPage, BetweenPlacesGlLetsGoOfEveryPageAndMakesWhatIsDrawnNextAfresh) {
  ShowSprite("red", 0.5f);
  ShowSprite("blue", 2.5f);
  EXPECT_EQ(StripsHeld(), 2);
  Graphics::LetGoOfPages();
  EXPECT_EQ(Gpu::Get().PageBytes(), 0u) << "drawn in the frame before, and let go all the same";
  EXPECT_EQ(Row(), "R.B.....") << "the next frame finds each sprite's pixels in a copy made anew";
  EXPECT_EQ(StripsHeld(), 2);
}

TEST_F(StripedPage, WhileTheViewMovesAStripWithNoRoomTakesTheRowsOfOneLeftBehind) {
  // A step a frame, as a pan takes; the copy is made for the red strip alone, with no room to spare.
  const auto step = [&] {
    camera->node().SetPosition(camera->node().Position() + Vec3(0.001f, 0, 0));
    return Row();
  };
  SpriteRenderer& red = ShowSprite("red", 0.5f);
  EXPECT_EQ(step(), "R.......");
  red.SetEnabled(false);
  for (int frame = 0; frame < Time::kStepsPerSecond + 2; ++frame) step();
  ShowSprite("green", 2.5f);
  EXPECT_EQ(step(), "..G.....");
  EXPECT_EQ(Graphics::LastStats().pageBytes, kStripBytes) << "the green strip in the red one's rows";
  red.SetEnabled(true);
  EXPECT_EQ(step(), "R.G.....") << "and the red one, back, in rows of its own";
  EXPECT_EQ(step(), "R.G.....");
}

TEST_F(StripedPage, WhileTheViewMovesMemoryIsMadeReadyOnlyForWhatItsCopiesWouldTake) {
  ShowSprite("red", 0.5f);
  ShowSprite("green", 2.5f);
  for (int frame = 0; frame < 2 * Time::kStepsPerSecond; ++frame) {
    camera->node().SetPosition(camera->node().Position() + Vec3(0.001f, 0, 0));
    Graphics::Screenshot();
  }
  EXPECT_GT(Window::MemoryReserved(), 0) << "ready for a copy that the pan may make again";
  // A copy smaller than 8 MB never waits for the reserve, and takes what is ready of it; with GL's own share, 9 MB.
  EXPECT_LE(Window::MemoryReserved(), size_t{9} << 20) << "a page of a few texels makes no larger copy";
}

TEST_F(StripedPage, AtThePansFirstStepsAStripWithNoRoomTakesTheRowsOfOneThatTheViewJumpedAwayFrom) {
  const auto step = [&] {
    camera->node().SetPosition(camera->node().Position() + Vec3(0.001f, 0, 0));
    return Row();
  };
  // The copy holds the red strip alone, with no room to spare, as one made while the view stood does.
  SpriteRenderer& red = ShowSprite("red", 0.5f);
  EXPECT_EQ(Row(), "R.......");
  // The view jumps away from it, and pans from there: a strip that nothing foresaw comes into view.
  red.SetEnabled(false);
  for (int frame = 0; frame < 3; ++frame) step();
  ShowSprite("green", 2.5f);
  EXPECT_EQ(step(), "..G.....");
  EXPECT_EQ(Graphics::LastStats().copyBytesMade, 0) << "no copy made again in the frame that draws it";
  EXPECT_EQ(Graphics::LastStats().pageBytes, kStripBytes) << "the green strip in the red one's rows";
  red.SetEnabled(true);
  EXPECT_EQ(step(), "R.G.....") << "and the red one, back, decoded again";
}

TEST_F(StripedPage, ThePansFirstFramesLeaveToTheLookAheadTheColumnsThatOnlyItFindsBeyondTheView) {
  // Two pages alike, each with a red sprite at the left of its first strip and a green one far along it.
  Pixels page(256, 8);
  for (const auto& [left, color] : {std::pair{1, kRed}, {100, kGreen}}) {
    for (int y = 1; y < 3; ++y) std::fill_n(&page.At(left, y), 2, Premultiplied(color));
  }
  for (const char* name : {"left", "right"}) {
    AtlasFile atlas;
    atlas.pages = {{fmt::format("{}.page", name), page.width, page.height}};
    atlas.sprites = {TwoByTwo("red", 1, 1), TwoByTwo("green", 100, 1)};
    Write(fmt::format("{}.page", name).c_str(), EncodePage(page, std::array{4, 4}));
    Write(fmt::format("{}.atlas", name).c_str(), EncodeAtlas(atlas));
  }
  // The reds in view, the greens just beyond it to the right.
  ShowSprite("red", 0.5f, "left");
  ShowSprite("red", 2.5f, "right");
  ShowSprite("green", 9.5f, "left");
  ShowSprite("green", 11.5f, "right");
  DrawFor(3);
  const auto step = [&] {
    camera->node().SetPosition(camera->node().Position() + Vec3(0.001f, 0, 0));
    return Row();
  };
  // The first step finds the greens ahead, in both copies, which hold only the reds' columns; a frame makes one copy
  // again ahead of the view, and the next frame draws what the view drew.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(step(), "R.R.....");
    const Graphics::Stats& stats = Graphics::LastStats();
    EXPECT_EQ(stats.stripBytesSent, stats.stripBytesSentAhead) << "nothing decoded for what it drew, at " << frame;
  }
  camera->node().SetPosition({8, 0, -10});
  EXPECT_EQ(Row(), ".G.G....");
}

TEST_F(StripedPage, ACopyMadeForTheFrameThatDrawsItWhileTheViewMovesKeepsNoRoomThatItsMemoryLacks) {
  // Three strips of sixteen rows, tall enough for the room that a pan keeps in a copy to be whole rows of its mipmaps.
  constexpr int kRows = 16;
  Pixels page(4, 3 * kRows);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 1; x < 3; ++x) page.At(x, y) = Premultiplied(y < kRows ? kRed : y < 2 * kRows ? kGreen : kBlue);
  }
  Write("tall.page", EncodePage(page, std::array{kRows, kRows, kRows}));
  AtlasFile atlas;
  atlas.pages = {{"tall.page", page.width, page.height}};
  for (const auto& [name, top] : {std::pair{"red", 0}, {"green", kRows}, {"blue", 2 * kRows}}) {
    atlas.sprites.push_back(TwoByTwo(name, 1, top + kRows / 2));
  }
  Write("tall.atlas", EncodeAtlas(atlas));
  const auto step = [&] {
    camera->node().SetPosition(camera->node().Position() + Vec3(0.001f, 0, 0));
    return Row();
  };
  ShowSprite("red", 0.5f, "tall");
  ShowSprite("green", 2.5f, "tall");
  DrawFor(3);
  step();
  EXPECT_EQ(step(), "R.G.....");

  // The first frames of a pan, before any memory is ready: a strip that nothing foresaw comes into view.
  Window::DropMemoryReserve();
  ShowSprite("blue", 4.5f, "tall");
  EXPECT_EQ(step(), "R.G.B...");
  const size_t threeStrips = 3 * kRows * page.width * sizeof(Rgba);
  EXPECT_EQ(Graphics::LastStats().copyBytesMade, threeStrips) << "no room for strips further on, made in this frame";
  EXPECT_EQ(Graphics::LastStats().pageBytes, threeStrips);
}

TEST_F(StripedPage, GlHoldsOfAStripOnlyTheColumnsThatAreDrawnAndAllOfItOnceItDrawsMore) {
  // Two strips of four rows across a wide page, and sprites far apart in them.
  Pixels page(256, 8);
  const auto paint = [&](int left, int top, Color color) {
    for (int y = top + 1; y < top + 3; ++y) std::fill_n(&page.At(left, y), 2, Premultiplied(color));
  };
  AtlasFile atlas;
  atlas.pages = {{"wide.page", page.width, page.height}};
  for (const auto& [name, left, top, color] :
       {std::tuple{"red", 1, 0, kRed}, {"blue", 200, 4, kBlue}, {"green", 100, 0, kGreen}}) {
    paint(left, top, color);
    atlas.sprites.push_back(TwoByTwo(name, left, top + 1));
  }
  Write("wide.page", EncodePage(page, std::array{4, 4}));
  Write("wide.atlas", EncodeAtlas(atlas));
  const auto show = [](const char* name, float x) { ShowSprite(name, x, "wide"); };
  const auto columnsHeld = [&] { return Graphics::LastStats().pageBytes / sizeof(Rgba) / page.height; };
  show("red", 0.5f);
  show("blue", 2.5f);
  EXPECT_EQ(Row(), "R.B.....");
  // Each strip's columns with room beside them for filtering, in steps of 16: the red's 0 to 32, the blue's 176 to 224.
  EXPECT_EQ(columnsHeld(), 48);
  show("green", 4.5f);
  EXPECT_EQ(Row(), "R.B.G...") << "the copy is made again, with the whole of the strip that came to draw more";
  EXPECT_EQ(columnsHeld(), page.width);
}

TEST_F(StripedPage, WhatIsDrawnSmallIsHeldAtHalfItsSizeWithMipmapsOfItsOwn) {
  // Eight texels to a pixel: drawn from its second mipmap.
  SpriteRenderer& green = ShowPage("green.page", Pixels(80, 80, Premultiplied(kGreen)), 1);
  green.node().SetPosition({4, 0, 0});
  EXPECT_TRUE(IsNear(At({4.5f, 0.5f}), Premultiplied(kGreen)));
  const auto held = [] { return Graphics::LastStats().pageBytes; };
  constexpr size_t kWhole = 80 * 80 * sizeof(Rgba);
  EXPECT_EQ(held(), kWhole / 4);
  green.node().SetLocalScale(Vec3(8));
  EXPECT_TRUE(IsNear(At({6.5f, 2.5f}), Premultiplied(kGreen)));
  EXPECT_EQ(held(), kWhole + kWhole / 4) << "drawn large, it is sent whole beside the half";
  DrawFor(kStripLifetime + 2);
  EXPECT_EQ(held(), kWhole) << "and the half, no longer drawn, is let go";
  green.node().SetLocalScale(Vec3(1));
  DrawFor(kStripLifetime + 2);
  EXPECT_TRUE(IsNear(At({4.5f, 0.5f}), Premultiplied(kGreen)));
  EXPECT_EQ(held(), kWhole / 4);
}

TEST_F(StripedPage, WhatIsDrawnSmallFromFarAcrossItsPageKeepsItsColourInEachMipmap) {
  // A green square far from the page's left edge, held as the columns drawn, moved to the copy's left edge.
  Pixels page(1024, 96);
  for (int y = 8; y < 88; ++y) std::fill_n(&page.At(600, y), 80, Premultiplied(kGreen));
  Write("far.page", EncodePage(page, std::array{96}));
  AtlasFile atlas;
  atlas.pages = {{"far.page", page.width, page.height}};
  atlas.sprites.push_back(
      {"square",
       {.x = 600, .y = 8, .width = 80, .height = 80, .fullWidth = 80, .fullHeight = 80, .pixelsPerUnit = 80}});
  Write("far.atlas", EncodeAtlas(atlas));
  SpriteRenderer& square = ShowSprite("square", 4, "far");
  // Eight and then sixteen texels to a pixel: drawn from the halved copy's own mipmaps.
  for (const float scale : {1.f, 0.5f}) {
    square.node().SetLocalScale(Vec3(scale));
    EXPECT_TRUE(IsNear(At({4, 0.5f}), Premultiplied(kGreen))) << "at " << scale;
  }
}

/// A page larger than the skins, of two strips, red over blue, whose halved copy of one strip is 8 MB: `top` and
/// `bottom`, two units wide and one high, shown one after the other.
class LargeHalvedPage : public StripedPage {
 protected:
  static constexpr int kSide = 2048;
  static constexpr size_t kStripBytes = sizeof(Rgba) * 2 * kSide * kSide;

  LargeHalvedPage() {
    Pixels page(2 * kSide, 2 * kSide);
    for (int y = 0; y < page.height; ++y) {
      std::fill_n(&page.At(0, y), page.width, Premultiplied(y < kSide ? kRed : kBlue));
    }
    Write("skins.page", EncodePage(page, std::array{kSide, kSide}));
    AtlasFile atlas;
    atlas.pages = {{"skins.page", page.width, page.height}};
    // Two units wide and one high, inset so that no triangle's corner lies on the line between the strips and asks for
    // both.
    constexpr int kInset = 8, kDrawn = kSide - 2 * kInset, kAcross = 2 * kSide - 2 * kInset;
    for (const auto& [name, top] : {std::pair{"top", 0}, {"bottom", kSide}}) {
      atlas.sprites.push_back({name,
                               {.x = kInset,
                                .y = top + kInset,
                                .width = kAcross,
                                .height = kDrawn,
                                .fullWidth = kAcross,
                                .fullHeight = kDrawn,
                                .pixelsPerUnit = kDrawn}});
    }
    Write("skins.atlas", EncodeAtlas(atlas));
  }

  static void Show(const char* name, float x) {
    SpriteRenderer& renderer = Node::Create(name).Add<SpriteRenderer>();
    renderer.sprite = Sprite::Load(std::string("skins#") + name);
    renderer.node().SetPosition({x, 1, 0});
  }
};

TEST_F(LargeHalvedPage, ThatGrowsIsLetGoFirstAndDecodedAfreshWithNothingLost) {
  Show("top", 0);
  EXPECT_EQ(Row(), "RR......");
  const size_t before = SettledKb();
  Show("bottom", 2);
  EXPECT_EQ(Row(), "RRBB....");
  EXPECT_EQ(Graphics::LastStats().pageBytes, 2 * kStripBytes / 4 + Gpu::kStandingRoomBytes)
      << "both strips, at half size, and the room kept for a pose to come";
  // The copy of one strip, with its mipmaps, is 10 MB and that of both 20 MB: held together, the peak would rise by 30.
  // Made after the old one is given back, it rose by up to 18 in the first run on a busy new machine, whose GL threads
  // kept more working memory: the line lies between that and 30.
  if (kSystemMalloc) {
    EXPECT_LT(PeakKb() - before, 24 * 1024) << "GL gives back the old copy's memory before the new one is made";
  }
}

TEST_F(LargeHalvedPage, ThatGrowsWhileTheViewPansIsCopiedAndDecodesOnlyWhatItLacks) {
  // A step a frame, as a pan takes: the view moves, and the copy must grow for the strip that comes into it.
  const auto step = [&] {
    camera->node().SetPosition(camera->node().Position() + Vec3(0.01f, 0, 0));
    return Row();
  };
  Show("top", 0);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(step(), "RR......");
  Show("bottom", 2);
  EXPECT_EQ(step(), "RRBB....");
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, kStripBytes) << "the red strip was copied inside GL";
  EXPECT_GT(Graphics::LastStats().copyBytesMade, 2 * kStripBytes / 4) << "into a copy of both, with room to spare";
  // The view stands still again, and the copy is as it was: neither let go nor made again.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Row(), "RRBB....");
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, 0);
  EXPECT_EQ(Graphics::LastStats().copyBytesMade, 0);
}

TEST_F(LargeHalvedPage, KeptForItsReturnKeepsNoOtherPageOverTheBudget) {
  SpriteRenderer& skins = Node::Create("skins").Add<SpriteRenderer>();
  skins.sprite = Sprite::Load("skins#top");
  skins.node().SetPosition({0, 1, 0});
  SpriteRenderer& other = ShowPage("other.page", Drawing({"G"}), 1);
  other.node().SetPosition({5, 0, 0});
  EXPECT_EQ(Row(), "RR...G..");
  Write("other.page", EncodePage(Drawing({"B"})));
  // The skins leave the view first, then the other page; a page that fills the budget on its own comes into it.
  skins.SetEnabled(false);
  DrawFor(2);
  other.SetEnabled(false);
  DrawFor(2);
  ShowPage("huge.page", Pixels(4096, 4096), 400);
  DrawFor(2);
  other.SetEnabled(true);
  EXPECT_EQ(Row()[5], 'B') << "let go for the sake of room, and read again";
  skins.SetEnabled(true);
  EXPECT_EQ(Row().substr(0, 2), "RR");
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, 0) << "the skins were kept for their return";
}

/// A page of sixteen strips of 256 rows across 2048 texels, each with a picture across its width drawn at a quarter of
/// its size, as a skin's are: its halved copy of ten strips is 5 MB, one that is decoded afresh when it grows.
TEST_F(StripedPage, ALargeHalvedCopyMadeWhileTheViewStandsHasRoomForANewPose) {
  constexpr int kStrips = 16, kRows = 256, kWidth = 2048, kDrawn = 2032;
  constexpr std::array kColors{kRed, kGreen, kBlue};
  Pixels page(kWidth, kStrips * kRows);
  AtlasFile atlas;
  atlas.pages = {{"poses.page", page.width, page.height}};
  for (int strip = 0; strip < kStrips; ++strip) {
    const int top = strip * kRows + 8;
    for (int y = top; y < top + kRows - 16; ++y) std::fill_n(&page.At(8, y), kDrawn, Premultiplied(kColors[strip % 3]));
    // Eight units wide: four texels to a pixel.
    atlas.sprites.push_back({fmt::format("p{}", strip),
                             {.x = 8,
                              .y = top,
                              .width = kDrawn,
                              .height = kRows - 16,
                              .fullWidth = kDrawn,
                              .fullHeight = kRows - 16,
                              .pixelsPerUnit = kDrawn / 8}});
  }
  Write("poses.page", EncodePage(page, std::vector<int>(kStrips, kRows)));
  Write("poses.atlas", EncodeAtlas(atlas));
  for (int strip = 0; strip < 10; ++strip) ShowSprite(fmt::format("p{}", strip), 4, "poses").sortingOrder = strip;
  DrawFor(3);
  EXPECT_TRUE(IsNear(At({4, 0.5f}), Premultiplied(kColors[9 % 3])));

  // A new pose, as the view stands: only its strip is decoded, into the room kept for it.
  ShowSprite("p10", 4, "poses").sortingOrder = 10;
  EXPECT_TRUE(IsNear(At({4, 0.5f}), Premultiplied(kColors[10 % 3])));
  const size_t stripBytes = sizeof(Rgba) * kWidth * kRows;
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, stripBytes) << "not all eleven afresh";
  EXPECT_EQ(Graphics::LastStats().copyBytesMade, 0);
}

/// A page of sixteen strips of `rows` rows across 2048 texels, with a picture from each a unit apart, spread across the
/// page's width as the stretches of a backdrop are, those of `shown` in the world; returns a strip's bytes. Each is a
/// square of `texels` a unit wide: drawn from the copy at half the size once that is more than two a pixel. With
/// `smallTexels`, each strip has a second picture of that many texels a unit, drawn in the same place as the first.
size_t StripedPage::SixteenStripsAUnitApart(int rows, std::span<const int> shown, int texels, int smallTexels) {
  constexpr int kWidth = 2048, kSecondLeft = 60;
  constexpr std::array kColors{kRed, kGreen, kBlue};
  Pixels page(kWidth, kSixteen * rows);
  AtlasFile atlas;
  atlas.pages = {{"pan.page", page.width, page.height}};
  const auto addSquare = [&](const std::string& name, int left, int top, int side, Rgba color) {
    for (int y = top - 1; y < top + side + 1; ++y) std::fill_n(&page.At(left - 1, y), side + 2, color);
    AtlasFile::Entry sprite = TwoByTwo(name, left, top);
    sprite.layout.width = sprite.layout.height = side;
    sprite.layout.fullWidth = sprite.layout.fullHeight = sprite.layout.pixelsPerUnit = static_cast<float>(side);
    sprite.layout.pivotX = sprite.layout.pivotY = static_cast<float>(side) / 2;
    atlas.sprites.push_back(sprite);
  };
  for (int strip = 0; strip < kSixteen; ++strip) {
    const int left = 120 * strip + 8, top = strip * rows + 8;
    const Rgba color = Premultiplied(kColors[strip % 3]);
    addSquare(fmt::format("s{}", strip), left, top, texels, color);
    if (smallTexels > 0) addSquare(fmt::format("t{}", strip), left + kSecondLeft, top, smallTexels, color);
  }
  Write("pan.page", EncodePage(page, std::vector<int>(kSixteen, rows)));
  Write("pan.atlas", EncodeAtlas(atlas));
  for (const int strip : shown) {
    ShowSprite(fmt::format("s{}", strip), strip + 0.75f, "pan");
    if (smallTexels > 0) ShowSprite(fmt::format("t{}", strip), strip + 0.75f, "pan");
  }
  return sizeof(Rgba) * kWidth * rows;
}

/// Pans half a unit a frame across the sixteen strips: after the first frame, which takes the strips in view and
/// those just beyond it, no frame decodes a strip for itself, nor more than the budget.
void StripedPage::PanAcrossSixteenStrips(int rows, int texels, int smallTexels) {
  constexpr std::string_view kLetters = "RGB";
  std::array<int, kSixteen> all{};
  std::iota(all.begin(), all.end(), 0);
  const size_t stripBytes = SixteenStripsAUnitApart(rows, all, texels, smallTexels);
  // What the right half of the screen shows with the view's middle on a whole unit.
  const auto expectedRow = [&](int x) {
    std::string row;
    for (int strip = x; strip < x + 8; ++strip) row += strip >= 0 && strip < kSixteen ? kLetters[strip % 3] : '.';
    return row;
  };

  // Half a unit a frame, from where eight strips are in view to where all sixteen are.
  for (float x = 0; x <= 8; x += 0.5f) {
    camera->node().SetPosition({x, 0, -10});
    const std::string row = Row();
    if (x == std::floor(x)) EXPECT_EQ(row, expectedRow(static_cast<int>(x))) << "at " << x;
    const Graphics::Stats& stats = Graphics::LastStats();
    // The eight in view, and the two that lie within an eighth of the view's width beyond its right edge, in each copy.
    const size_t copies = smallTexels > 0 ? 2 : 1;
    EXPECT_LE(stats.stripBytesSent, x == 0 ? 10 * copies * stripBytes : Gpu::kLookAheadBytes) << "at " << x;
    if (x > 0) EXPECT_EQ(stats.stripBytesSent, stats.stripBytesSentAhead) << "nothing waited for, at " << x;
  }
  EXPECT_GT(Window::MemoryReserved(), 0) << "memory made ready for the copies that the pan makes again";
  // A view that stands still looks ahead of nothing, and holds no more than it draws.
  camera->node().SetPosition({-8, 0, -10});
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Row(), expectedRow(-8));
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, 0);
  DrawFor(Time::kStepsPerSecond);
  EXPECT_EQ(Window::MemoryReserved(), 0) << "given back once the view stands";
}

TEST_F(StripedPage, APanDecodesWhatIsAboutToComeIntoViewAFewStripsAFrameAhead) {
  // Strips of a megabyte: two a frame.
  PanAcrossSixteenStrips(128);
}

TEST_F(StripedPage, AStripLargerThanTheWholeBudgetComesAheadAPartAFrame) {
  // Strips of 2.5 MB, as tall as the tallest furniture's and skins' are.
  PanAcrossSixteenStrips(320);
}

TEST_F(StripedPage, AStripLargerThanTheWholeBudgetDrawnSmallComesAheadAPartAFrameAtHalfItsSize) {
  // Four texels a pixel: drawn from the copy at half the size, whose parts are halved as they are decoded.
  PanAcrossSixteenStrips(320, 40);
}

TEST_F(StripedPage, AStripLargerThanTheWholeBudgetWantedByBothCopiesOfItsPageComesAheadDecodedOnceForBoth) {
  // Each strip drawn at its size by one picture and small by another: both of the page's copies want it, and decoding
  // it for each on its own would take twice the budget that the pan allows.
  PanAcrossSixteenStrips(320, 2, 40);
}

/// A strip coming ahead in parts whose copy is let go as mostly idle in the frame that starts it, and a view that then
/// stands: the part outlives what its copy knew of the page's strips, and is let go without reading them.
TEST_F(StripedPage, AStripComingAheadInPartsOutlivesItsCopyLetGoAsIdle) {
  SixteenStripsAUnitApart(320, std::array{12});
  SpriteRenderer& left = ShowSprite("s0", 0.75f, "pan");
  camera->node().SetPosition({0, 0, -10});
  EXPECT_EQ(Row().front(), 'R');
  left.SetEnabled(false);
  DrawFor(kStripLifetime);
  // A step, whose look-ahead reaches the far strip, in the frame after which the left one has gone undrawn too long.
  camera->node().SetPosition({0.5f, 0, -10});
  Graphics::Screenshot();
  DrawFor(2);
  camera->node().SetPosition({8, 0, -10});
  EXPECT_EQ(Row()[4], 'R') << "the far strip drawn";
}

/// A pan that starts with five strips too large for the budget ahead of it at once, the one that the view reaches
/// first last of them in the page, a little beyond what the first frame takes around the view: the budget goes to the
/// nearest first, so that it is whole before it comes into view, and the farther ones follow.
TEST_F(StripedPage, OfTheStripsAheadOfAPanTheNearestComeFirst) {
  SixteenStripsAUnitApart(320, std::array{0, 1, 2, 3, 5});
  // The view spans 8.5 to 24.5 and its look around reaches 6.5: the near strip's picture, from 5.25 to 6.25, comes
  // into view in the fifth step, the others' ten steps later and more.
  for (float x = 16.5f; x >= 13; x -= 0.5f) {
    camera->node().SetPosition({x, 0, -10});
    Graphics::Screenshot();
    if (x == 16.5f) continue;
    const Graphics::Stats& stats = Graphics::LastStats();
    EXPECT_LE(stats.stripBytesSent, Gpu::kLookAheadBytes) << "at " << x;
    EXPECT_EQ(stats.stripBytesSent, stats.stripBytesSentAhead) << "nothing waited for, at " << x;
  }
  // The near picture, seven units left of the view's middle.
  EXPECT_TRUE(IsNear(At({-7, 0.5f}), Premultiplied(kBlue)));
}

/// The same pan with the near picture shown only once the far strips have begun to come ahead in parts, as a picture
/// that changes as the view nears it does: it does not wait for them.
TEST_F(StripedPage, AStripTooLargeForTheBudgetFoundNearTheViewGoesBeforeFartherOnesBegunAlready) {
  SixteenStripsAUnitApart(320, std::array{0, 1, 2});
  for (float x = 16.5f; x >= 13; x -= 0.5f) {
    camera->node().SetPosition({x, 0, -10});
    Graphics::Screenshot();
    if (x == 16) ShowSprite("s5", 5.75f, "pan");
    if (x >= 16) continue;
    const Graphics::Stats& stats = Graphics::LastStats();
    EXPECT_EQ(stats.stripBytesSent, stats.stripBytesSentAhead) << "nothing waited for, at " << x;
  }
  EXPECT_TRUE(IsNear(At({-7, 0.5f}), Premultiplied(kBlue)));
}

/// Two pictures in the view and two just beyond it: those beyond are held from the first frame, and a view that
/// stands there the while a strip lives does not have its copy let go for them, and made again, a few seconds on.
TEST_F(StripedPage, WhatLiesJustBeyondTheFirstViewIsHeldWithItAndKeepsItsCopyWhileTheViewStands) {
  const size_t stripBytes = SixteenStripsAUnitApart(128, std::array{0, 1, 8, 9});
  camera->node().SetPosition({0, 0, -10});
  EXPECT_EQ(Row().substr(0, 2), "RG");
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, 4 * stripBytes);
  size_t decoded = 0, made = 0;
  for (int64_t frame = 0; frame < kStripLifetime + 2; ++frame) {
    Graphics::Screenshot();
    decoded += Graphics::LastStats().stripBytesSent;
    made += Graphics::LastStats().copyBytesMade;
  }
  EXPECT_EQ(decoded, 0);
  EXPECT_EQ(made, 0) << "neither let go nor made again";
  camera->node().SetPosition({0.5f, 0, -10});
  Graphics::Screenshot();
  EXPECT_EQ(Graphics::LastStats().stripBytesSent, 0) << "the first step finds what comes into view held";
}

TEST_F(StripedPage, APictureIsReadFromTheStripsUnderItAlone) {
  const SpritePtr green = Sprite::Load("strips#green");
  ASSERT_TRUE(green);
  EXPECT_TRUE(green->Read().data == Pixels(2, 2, Premultiplied(kGreen)).data);
  const Texture& page = *green->tiles.front().texture;
  const Pixels across = page.ReadArea({-1, 2}, {3, 4});
  const Rgba clear{}, red = Premultiplied(kRed), lime = Premultiplied(kGreen);
  const std::vector<Rgba> rows{clear, clear, red,    // the red strip's second row
                               clear, clear, clear,  // its last
                               clear, clear, clear,  // the green strip's first
                               clear, clear, lime};
  EXPECT_TRUE(across.data == rows) << "two strips' rows, and nothing left of the page";

  // A spoilt strip, the last, spoils only itself: a picture in another is still read whole, and without a complaint.
  std::string bytes;
  {
    std::ifstream file(content.Path() / "strips.page", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), {});
  }
  bytes.back() = static_cast<char>(~bytes.back());
  Write("strips.page", bytes);
  EXPECT_TRUE(green->Read().data == Pixels(2, 2, Premultiplied(kGreen)).data);
  const ExpectedError logged("strips.page");
  EXPECT_TRUE(Sprite::Load("strips#blue")->Read().data == Pixels(2, 2).data);
  EXPECT_EQ(logged.Count(), 1);
}

TEST_F(Cameras, ConvertBetweenTheScreenAndTheWorld) {
  camera->node().SetPosition({10, 2, -10});
  camera->node().SetLocalScale(Vec3(3));
  EXPECT_EQ(camera->ScreenToWorld({0, 100}), Vec3(2, 7, -10));
  camera->viewport = {{0.5f, 0}, {1, 1}};
  EXPECT_EQ(camera->View(), (Rect{{6, -3}, {14, 7}}));
  EXPECT_LT(glm::distance(camera->WorldToScreen({12, 7}), Vec2(140, 100)), 0.01f);
}

TEST_F(Cameras, DrawByDepthEachInItsOwnViewport) {
  Band(kRed, -8, 8);
  Camera& inset = Node::Create("inset").Add<Camera>();
  inset.viewport = {{0.75f, 0.5f}, {1, 1}};
  inset.layerMask = 0;
  inset.background = kBlue;
  inset.depth = 1;
  EXPECT_EQ(Row(0.5f), "RRRRBBBB");
  EXPECT_EQ(Row(-0.5f), "RRRRRRRR");
  EXPECT_EQ(Camera::Main(), camera);
  inset.depth = -1;
  EXPECT_EQ(Row(0.5f), "RRRRRRRR");
}

TEST_F(Cameras, ATargetIsShownUprightInTheSameFrame) {
  Show(Drawing({"RG", "BW"})).node().SetPosition({99, -1, 0});
  Camera& mirror = Node::Create("mirror").Add<Camera>();
  mirror.node().SetPosition({100, 0, 0});
  mirror.size = 1;
  mirror.target = Texture::CreateTarget(20, 20);
  MeshRenderer& glass = Node::Create("glass").Add<MeshRenderer>();
  glass.SetQuad({{0, 0}, {2, 2}});
  glass.texture = mirror.target;
  EXPECT_EQ(Row(1.5f), "RG......");
  EXPECT_TRUE(mirror.Capture(2, 2).data == Drawing({"RG", "BW"}).data);
}

// The scene draws from the picture of the frame before while the camera draws the next into the other one; a camera
// that does not clear draws over its own latest picture all the same.
TEST_F(Cameras, WhatATargetShowsIsTheFrameBeforeAndACameraThatKeepsItsPictureDrawsOverIt) {
  Node& thing = Box(kRed, {{100, 0}, {101, 1}}).node();
  Camera& mirror = Node::Create("mirror").Add<Camera>();
  mirror.node().SetPosition({101, 1, 0});
  mirror.size = 1;
  mirror.clears = false;
  mirror.target = Texture::CreateTarget(20, 20);
  MeshRenderer& glass = Node::Create("glass").Add<MeshRenderer>();
  glass.SetQuad({{0, 0}, {2, 2}});
  glass.texture = mirror.Shown();
  EXPECT_EQ(Row(0.5f), "R.......") << "a first picture is shown at once";

  thing.SetPosition({1, 0, 0});
  EXPECT_EQ(Row(0.5f), "R.......") << "the frame before";
  EXPECT_EQ(Row(0.5f), "RR......") << "drawn over what it drew before";
  EXPECT_NE(glass.texture, mirror.target);
}

TEST_F(Textures, ShowWhatIsWrittenAfterTheyWereFirstDrawn) {
  const TexturePtr texture = Show(Drawing({"RR", "RR"})).sprite->tiles[0].texture;
  EXPECT_EQ(Row(), "RR......");
  texture->Write(10, 10, Pixels(10, 10, Premultiplied(kGreen)));
  texture->Write(0, 0, Pixels(10, 10, Premultiplied(kBlue)));
  EXPECT_EQ(Row(1.5f), "BR......");
  EXPECT_EQ(Row(0.5f), "RG......");
  EXPECT_THROW(texture->Write(11, 0, Pixels(10, 10)), Error);
}

TEST_F(Textures, BlitCopiesOrPaintsOver) {
  const TexturePtr brush = Texture::Create(Drawing({"R.", ".G"}));
  const TexturePtr canvas = Texture::Create(Drawing({"BB", "BB"}));
  const Material paint(kUnlitShader);
  Graphics::Blit(*brush, *canvas, &paint);
  EXPECT_TRUE(canvas->Read().data == Drawing({"RB", "BG"}).data);
  Graphics::Blit(*brush, *canvas);
  EXPECT_TRUE(canvas->Read().data == brush->Read().data);
}

TEST(Png, KeepsHalfClearPixelsAndRefusesDamage) {
  Pixels pixels = Drawing({"RG", "B."});
  pixels.At(0, 0) = {100, 50, 0, 128};
  const std::string bytes = EncodePng(pixels);
  EXPECT_TRUE(DecodePng(bytes).value().data == pixels.data);
  EXPECT_FALSE(DecodePng(bytes.substr(0, bytes.size() - 20)));
  EXPECT_FALSE(DecodePng("not a picture"));
}

}  // namespace
}  // namespace tt
