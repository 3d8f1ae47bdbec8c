/*
 * Writes drawings and templates into a scratch content folder, bakes them with the real tool, and
 * checks the result as the game would load it. The fixture joins a test to a workshop, and its
 * helper bakes, points the asset loader at the output and drops cached table rows. From there the
 * tests instantiate templates, measure sprites and colliders, or read texels and page strips back.
 * Tests of refusals call the bake alone and look at its output, because they expect no usable
 * content.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/atlas_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/files.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/food_config.h"
#include "game/props/open_close.h"
#include "game/vessels/vessel.h"
#include "tools/workshop.h"

namespace tt {
namespace {

using testing::HasSubstr;

// With 100 pixels to a unit and the origin at the bottom middle, a drawing point (x, y) lies at
// ((x - 200) / 100, (300 - y) / 100). The lid's pivot is given inside the shifted group, so it is
// (100, 100) in the drawing and (-1, 2) in units.
constexpr std::string_view kChest = R"svg(<svg viewBox="0 0 400 300" data-origin="200 300">
  <rect x="100" y="100" width="200" height="200" fill="#F00"/>
  <g transform="translate(100 0)">
    <g id="lid" data-pivot="0 100"><rect y="50" width="200" height="50" fill="#0F0"/>
      <g id="knob" data-pivot="center"><rect x="90" y="30" width="20" height="20" fill="#00F"/></g></g>
    <line class="mark" id="shelf" x1="20" y1="200" x2="180" y2="200" stroke="#000" stroke-width="9"/>
  </g>
</svg>)svg";

class BakeTest : public testing::Test, public Workshop {
 protected:
  // ASSERT_TRUE can stand only in a function that returns void, and on failure it leaves this
  // helper, not the test that called it.
  void BakeAndUse() {
    const ToolResult result = Bake();
    ASSERT_TRUE(result.succeeded) << result.output;
    // The asset root is shared state, so a test must come through here before it loads by path, or
    // it would look in the root that was set before.
    Assets::SetRoot(Baked());
    // Rows read from the content of earlier tests are not this content's.
    ConfigManager::CleanCacheConfigTable();
  }
};

// Compares the straight-line distance, not each axis by itself, and a point at exactly the given
// distance still passes.
MATCHER_P2(IsNear, point, within, "") {
  *result_listener << "at " << arg.x << "," << arg.y;
  return glm::distance(Vec2(arg), Vec2(point)) <= within;
}

// For places that must be exact but for rounding: a thousandth of a unit is a tenth of a pixel at
// 100 pixels to a unit.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << "," << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.001f;
}

TEST_F(BakeTest, GroupsAndMarksKeepTheirPlacesInTheDrawing) {
  Write("a/chest.svg", kChest);
  Write("a/chest.yaml", R"(
Chest: {sprite: chest, collider: picture, /lid: {/knob: {}}, /shelf: {points: shelf}}
Room: {/Left: {extend: Chest, pos: [-5, 1]}})");
  BakeAndUse();
  // The chest hangs in the room at (-5, 1), so each position expected below is the chest's own
  // plus that: the lid's (-1, 2) becomes (-6, 3).
  Node& chest = Instantiate("a/Room.prefab").Child("Left");
  EXPECT_THAT(chest.Child("lid").Position(), IsAt(-6, 3));
  EXPECT_THAT(chest.Child("lid/knob").Position(), IsAt(-5, 3.6));
  // The mark is a line, and its two ends become two children. The second end is (280, 200) in the
  // drawing, so (0.8, 1) from the origin and (-4.2, 2) in the room.
  EXPECT_THAT(chest.Child("shelf").Child(1).Position(), IsAt(-4.2, 2));
  // The collider made from the picture and the sprite must both span only the red box, from (-1,
  // 0) to (1, 2) in the chest. Had the knob been counted, the top would lie higher.
  for (const Rect& body : {chest.Require<Collider>().Bounds(), chest.Require<SpriteRenderer>().Bounds()}) {
    EXPECT_THAT(body.min, IsAt(-6, 1));
    EXPECT_THAT(body.max, IsAt(-4, 3));
  }
  // Neither a mark nor an inner group shows in the sprite around it.
  EXPECT_THAT(Assets::Load<Sprite>("a/chest.png")->Read().data, testing::Each(Rgba{255, 0, 0, 255}));
  EXPECT_THAT(Assets::Load<Sprite>("a/chest/lid.png")->Read().data, testing::Each(Rgba{0, 255, 0, 255}));
}

TEST_F(BakeTest, ExtendsRepeatsAndGathersRows) {
  // The variables in the sprite line are filled in by whatever extends this: $pic has no value
  // here, and $size falls back to 80 for the apple.
  Write("general/base.yaml", R"(
_fruit: {$size: 80, sprite: stock:$pic $size bottom, BoxCollider: {size: [1, 2]}, /leaf: {}, row: {price: 1}})");
  // The each entry applies the base to every template of the file, so neither fruit names it. A
  // nested value such as the collider is merged key by key, while remove takes an inherited child
  // away.
  Write("general/food/fruit.yaml", R"(
each: {extend: _fruit}
apple: {id: 7, $pic: red-apple, BoxCollider: {offset: [3, 0]}, /leaf: remove}
melon: {id: 5, $pic: melon, $size: 160, row: {price: 4}, /pip$n: {repeat: 3, pos: [1, 0], step: [0, 2]}})");
  BakeAndUse();
  // The row is found by the melon's id, and its price of 4 must have replaced the inherited 1.
  const auto* row = ConfigManager::GetConfigModelItem<FoodConfigModel>(5);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->price, 4);
  Node& melon = Instantiate(row->loadPath);
  Node& apple = Instantiate("general/food/apple.prefab");
  // Repeats count from 1 and the first stands at pos itself, so the third is two steps on: (1, 0)
  // + 2 * (0, 2) = (1, 4).
  EXPECT_THAT(melon.Child("pip3").Position(), IsAt(1, 4));
  // The melon is asked for at 160 pixels, or 1.6 units, and the apple at 80, or 0.8. A melon above
  // 1.2 therefore shows that its own $size won.
  EXPECT_GT(melon.Require<SpriteRenderer>().Bounds().Height(), 1.2f);
  EXPECT_LE(apple.Require<SpriteRenderer>().Bounds().Height(), 0.8f);
  EXPECT_NEAR(apple.Require<SpriteRenderer>().Bounds().min.y, 0, 0.001);
  // The size [1, 2] comes from the base and the offset [3, 0] from the apple, so the right edge is
  // 3 + 0.5 and the top is 1. Losing either half in the merge would move this corner.
  EXPECT_THAT(apple.Require<Collider>().Bounds().max, IsAt(3.5, 1));
  EXPECT_EQ(apple.ChildCount(), 0);
}

TEST_F(BakeTest, ABackdropIsCutIntoTilesThatLoseNothing) {
  // The spot is defined in a drawing of its own, so the wall's reference has to be found across
  // files.
  Write("defs.svg", R"(<svg><defs><rect id="spot" width="10" height="10" fill="#00F"/></defs></svg>)");
  Write("room/wall.svg", R"(<svg viewBox="0 0 6000 1080"><rect width="100%" height="1080" fill="#F00"/>
    <use href="#spot" x="4955" y="243"/></svg>)");
  BakeAndUse();
  const SpritePtr wall = Assets::Load<Sprite>("room/wall");
  EXPECT_THAT(wall->tiles, testing::Each(testing::Field(&Sprite::Tile::opaque, true)));
  // Opaque, it is laid in pairs of cells: 9 rows of 24 pairs and one cell.
  EXPECT_EQ(wall->tiles.size(), 9 * 25);
  // The page must have less than a sixth of the picture's 6,480,000 texels, which only works if
  // tiles that look alike share their place on it.
  EXPECT_LT(wall->tiles[0].texture->Size().x * wall->tiles[0].texture->Size().y, 6000 * 1080 / 6);
  const Pixels pixels = wall->Read();
  // Every pixel must come back from the shared tiles: all are red but the 10 by 10 of the spot.
  EXPECT_EQ(std::ranges::count(pixels.data, Rgba{255, 0, 0, 255}), 6000 * 1080 - 100);
  // The last pixel of the spot, which covers 4955 to 4964 across and 243 to 252 down.
  EXPECT_EQ(pixels.At(4964, 252), (Rgba{0, 0, 255, 255}));
  // A tile is of one colour, and says so, unless the spot lies in it or in the margin round it on its page.
  const Rect spot{wall->frame.min + Vec2(49.55f, 10.8f - 2.53f), wall->frame.min + Vec2(49.65f, 10.8f - 2.43f)};
  int spotted = 0;
  for (const Sprite::Tile& tile : wall->tiles) {
    // The margin on the page repeats what lies round the tile, so a tile that only comes near the
    // spot isn't of one colour either. The padding is in pixels, hence the division by 100.
    const Rect padded{tile.area.min - kPagePadding / 100.f, tile.area.max + kPagePadding / 100.f};
    const bool nearSpot = padded.Overlaps(spot);
    spotted += nearSpot;
    EXPECT_EQ(tile.flat, (nearSpot ? Rgba{} : Rgba{255, 0, 0, 255}));
  }
  EXPECT_EQ(spotted, 2);  // the spot lies 3 pixels below the edge between two rows of tiles
}

// Of each picture the bake keeps the largest box that it draws opaque, a few pixels in from its edges, for what lies
// behind it to be left undrawn: across the tiles of a backdrop too, and at the picture's own density. A box too small
// to be worth its cuts is none.
TEST_F(BakeTest, APictureKeepsTheLargestBoxThatItDrawsOpaque) {
  // The green bar is taller than the red box but has far less area, and the gap of 20 pixels
  // between them keeps the two from counting as one box.
  constexpr std::string_view kShapes = R"(viewBox="0 0 1000 600" data-origin="0 600">
    <rect x="100" y="100" width="800" height="400" fill="#F00"/><rect x="920" width="40" height="600" fill="#0F0"/>
    <g id="small"><rect width="100" height="100" fill="#00F"/></g></svg>)";
  // Both drawings have the same shapes and differ only in density, so the world positions expected
  // of them differ only by the size of a texel.
  Write("room/sign.svg", fmt::format("<svg {}", kShapes));
  Write("room/smaller.svg", fmt::format("<svg data-density=\".75\" {}", kShapes));
  Write("room/wall.svg", R"(<svg viewBox="0 0 6000 1080"><rect width="100%" height="1080" fill="#F00"/></svg>)");
  BakeAndUse();
  // 8 pixels in from the red box, which runs from 1 to 9 units across and from 1 to 5 up.
  for (const auto& [name, texel] : {std::pair{"room/sign", 0.01f}, std::pair{"room/smaller", 1 / 75.f}}) {
    SCOPED_TRACE(name);
    const SpritePtr sign = Assets::Load<Sprite>(name);
    // The margin of 8 is in the picture's own pixels: the corner lies at 1.08 at full density, and
    // at 1 + 8 / 75, about 1.107, at three quarters.
    EXPECT_THAT(sign->cover.min, IsNear(Vec2(1 + 8 * texel), texel));
    EXPECT_THAT(sign->cover.max, IsNear(Vec2(9 - 8 * texel, 5 - 8 * texel), texel));
    // A box of 100 by 100 pixels is below the size worth cutting, and a cover of no width stands
    // for none.
    EXPECT_FALSE(Assets::Load<Sprite>(fmt::format("{}/small", name))->cover.Width() > 0);
  }
  const SpritePtr wall = Assets::Load<Sprite>("room/wall");
  // With a single tile the checks below would not show that a cover can reach across tiles.
  ASSERT_GT(wall->tiles.size(), 1u);
  EXPECT_THAT(wall->cover.min, IsNear(wall->frame.min + 0.08f, 0.01f));
  EXPECT_THAT(wall->cover.max, IsNear(wall->frame.max - 0.08f, 0.01f));
}

TEST_F(BakeTest, ADrawingBakedSmallerKeepsItsSizeAndPivotInTheWorld) {
  // A backdrop that is cut into tiles, one of them mostly clear, and a sliced sign that turns about a point of its own.
  constexpr std::string_view kShapes = R"(viewBox="0 0 2400 600" data-origin="0 600">
    <rect y="200" width="2400" height="400" fill="#F00"/><rect x="2210" y="90" width="37" height="110" fill="#F00"/>
    <g id="sign" data-pivot="101 47" data-border="20 10 30 10"><rect x="41" y="23" width="203" height="97" rx="20"
      fill="#0F0"/></g></svg>)";
  // The shapes have odd sizes on purpose of the test: at three quarters an edge at 41 falls on
  // 30.75, so the smaller bake has to round without shifting anything in the world.
  Write("room/full.svg", fmt::format("<svg {}", kShapes));
  Write("room/small.svg", fmt::format("<svg data-density=\".75\" {}", kShapes));
  BakeAndUse();
  // Joins the areas of all tiles. The box starts inside out, so the first tile sets both of its
  // corners.
  const auto extent = [](const Sprite& sprite) {
    Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
    for (const Sprite::Tile& tile : sprite.tiles)
      drawn = {glm::min(drawn.min, tile.area.min), glm::max(drawn.max, tile.area.max)};
    return drawn;
  };
  constexpr float kTexelOfTheSmaller = 1 / 75.f;
  for (const char* name : {"", "/sign"}) {
    SCOPED_TRACE(name);
    const SpritePtr full = Assets::Load<Sprite>(fmt::format("room/full{}", name));
    const SpritePtr small = Assets::Load<Sprite>(fmt::format("room/small{}", name));
    ASSERT_TRUE(full && small);
    EXPECT_FLOAT_EQ(small->pixelsPerUnit, 75);
    // Rounding to whole pixels can move an edge by up to a texel of the smaller picture. The drawn
    // extent below is given two, as it is measured from the tiles and not from the frame.
    EXPECT_THAT(small->frame.min, IsNear(full->frame.min, kTexelOfTheSmaller));
    EXPECT_THAT(small->frame.max, IsNear(full->frame.max, kTexelOfTheSmaller));
    EXPECT_THAT(extent(*small).min, IsNear(extent(*full).min, 2 * kTexelOfTheSmaller));
    EXPECT_THAT(extent(*small).max, IsNear(extent(*full).max, 2 * kTexelOfTheSmaller));
    EXPECT_NEAR(small->border.left, full->border.left, kTexelOfTheSmaller);
    EXPECT_NEAR(small->border.right, full->border.right, kTexelOfTheSmaller);
    EXPECT_NEAR(small->border.top, full->border.top, kTexelOfTheSmaller);
  }
  // And it takes a little more than half the texels.
  const SpritePtr small = Assets::Load<Sprite>("room/small"), full = Assets::Load<Sprite>("room/full");
  const Pixels smaller = small->Read(), whole = full->Read();
  // Three quarters across and down leave 0.75 * 0.75 = 0.5625 of the texels, and rounding may add
  // or take 2% of the whole.
  EXPECT_NEAR(double(smaller.width) * smaller.height, 0.5625 * whole.width * whole.height,
              0.02 * whole.width * whole.height);
}

TEST_F(BakeTest, EverySpriteLiesWithinOneStripOfItsPage) {
  // The gradient makes the tiles differ along the wall, so they can't all fall together into one
  // as those of a plain colour could.
  Write("room/wall.svg", R"svg(<svg viewBox="0 0 3000 700"><defs><linearGradient id="dusk">
    <stop offset="0" stop-color="#F00"/><stop offset="1" stop-color="#00F"/></linearGradient></defs>
    <rect width="100%" height="700" fill="url(#dusk)"/></svg>)svg");
  Write("room/chest.svg", kChest);
  Write("room/tall.svg", R"(<svg viewBox="0 0 100 900"><rect width="100" height="900" fill="#0F0"/></svg>)");
  BakeAndUse();
  // Strip tops for each page path, read once: an empty list means that the page hasn't been looked
  // at yet.
  std::map<std::string, std::vector<int>> stripTops;
  for (const char* name : {"room/wall", "room/chest", "room/chest/lid", "room/tall"}) {
    const SpritePtr sprite = Assets::Load<Sprite>(name);
    ASSERT_TRUE(sprite) << name;
    for (const Sprite::Tile& tile : sprite->tiles) {
      const Texture& page = *tile.texture;
      std::vector<int>& tops = stripTops[page.path];
      if (tops.empty()) tops = PageStripTops(Assets::ReadFile(page.path).value_or(""), page.Width(), page.Height());
      ASSERT_GE(tops.size(), 2u) << page.path;
      const float top = tile.uv.min.y * page.Height(), bottom = tile.uv.max.y * page.Height();
      // The search needs the tops in rising order. With tops 0, 256 and 512, a tile that starts at
      // 300 finds 512, steps back to 256 as its own strip, and must end by 512. The list therefore
      // also has to hold the end of the last strip.
      const auto strip = std::ranges::upper_bound(tops, static_cast<int>(top)) - 1;
      EXPECT_LE(bottom, static_cast<float>(*(strip + 1))) << name << " crosses into the next strip";
    }
  }
  // The last entry only closes the last strip, so three entries mean at least two strips.
  EXPECT_GE(stripTops.begin()->second.size(), 3u) << "the tall picture has a strip of its own";
}

TEST_F(BakeTest, EachPlacesStockPicturesShareNoStripWithAnothersPictures) {
  // Laid out by size alone, the two places' pictures would take turns along the strips.
  Write("room/A/a.yaml", "A1: {sprite: stock:red-apple 1000}\nA2: {sprite: stock:banana 980}");
  Write("room/B/b.yaml", "B1: {sprite: stock:melon 990}\nB2: {sprite: stock:grapes 970}");
  BakeAndUse();
  // Gives the page and strip of each picture. The page path is part of the key because strips are
  // numbered afresh on each page.
  const auto strips = [](std::initializer_list<const char*> names) {
    std::set<std::pair<std::string, int>> found;
    for (const char* name : names) {
      // A stock picture's name carries its size and pivot, so these must repeat the sizes written
      // in the two places above.
      const SpritePtr sprite = Assets::Load<Sprite>(fmt::format("stock/all#{}@center", name));
      EXPECT_TRUE(sprite) << name;
      // A missing picture has already failed the test, and going on would dereference null.
      if (!sprite) continue;
      const Texture& page = *sprite->tiles.at(0).texture;
      const std::vector<int> tops =
          PageStripTops(Assets::ReadFile(page.path).value_or(""), page.Width(), page.Height());
      const float top = sprite->tiles[0].uv.min.y * page.Height();
      // The distance from the first top counts strips from 1, which is enough here, as the numbers
      // are only compared with one another.
      found.emplace(page.path, std::ranges::upper_bound(tops, static_cast<int>(top)) - tops.begin());
    }
    return found;
  };
  const auto a = strips({"red-apple@1000", "banana@980"}), b = strips({"melon@990", "grapes@970"});
  std::vector<std::pair<std::string, int>> shared;
  // The intersection needs both ranges sorted by the same order, which std::set provides.
  std::ranges::set_intersection(a, b, std::back_inserter(shared));
  EXPECT_THAT(shared, testing::IsEmpty());
}

// A change of page among the pictures that a view draws costs a draw call.
std::set<std::string> PagesOf(std::initializer_list<std::string> names) {
  std::set<std::string> pages;
  for (const std::string& name : names) {
    const SpritePtr sprite = Assets::Load<Sprite>(name);
    EXPECT_TRUE(sprite) << name;
    // Only the first tile is looked at, so this speaks for pictures that are not spread over
    // several pages.
    if (sprite) pages.insert(sprite->tiles.at(0).texture->path);
  }
  return pages;
}

TEST_F(BakeTest, APlaceDrawsItsStockPicturesAndThoseOfTheMenusFromOnePage) {
  // More than one square page holds, named in a place and in the menus that are drawn over every place.
  Write("room/A/a.yaml",
        "A1: {sprite: stock:red-apple 1000}\nA2: {sprite: stock:banana 1000}\n"
        "A3: {sprite: stock:melon 1000}");
  Write("general/menus/m.yaml",
        "M1: {sprite: stock:grapes 700}\nM2: {sprite: stock:red-apple 700}\n"
        "M3: {sprite: stock:melon 700}");
  BakeAndUse();
  // The apple and the melon appear at two sizes, and each size is a picture of its own. All six
  // must end on one page, though places and menus name them in different folders.
  EXPECT_EQ(PagesOf({"stock/all#red-apple@1000@center", "stock/all#banana@1000@center", "stock/all#melon@1000@center",
                     "stock/all#grapes@700@center", "stock/all#red-apple@700@center", "stock/all#melon@700@center"})
                .size(),
            1u);
}

TEST_F(BakeTest, RedoesWhatChangedAndRemovesWhatHasGone) {
  // The picture in folder a only refers to this shape, so changing the shape must redo that folder
  // although its own files stay as they were.
  Write("defs.svg", R"(<svg><rect id="spot" width="9" height="9" fill="#F00"/></svg>)");
  Write("a/spot.svg", R"(<svg viewBox="0 0 9 9"><use href="#spot"/></svg>)");
  Write("b/chest.svg", kChest);
  Write("c/chest.svg", kChest);
  BakeAndUse();
  // Taken between the two bakes: an equal time afterwards shows that the untouched folder's page
  // was not written again.
  const auto written = std::filesystem::last_write_time(Baked() / "b/pictures-0.page");
  Write("defs.svg", R"(<svg><rect id="spot" width="9" height="9" fill="#00F"/></svg>)");
  Remove("c");
  BakeAndUse();
  EXPECT_EQ(Assets::Load<Sprite>("a/spot")->Read().At(4, 4), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(std::filesystem::last_write_time(Baked() / "b/pictures-0.page"), written);
  // The source folder is gone, so its baked picture must go too, or the game could still load it.
  EXPECT_FALSE(Assets::TryLoad<Sprite>("c/chest"));
}

TEST_F(BakeTest, LeavesAFolderThatIsNotItsOwnAlone) {
  // Paths are relative to the content folder, so this puts a stranger's file where the output
  // belongs before any bake has run there. The bake must refuse and not clear the folder.
  Write("../baked/letter.txt", "keep me");
  Write("chest.svg", kChest);
  EXPECT_FALSE(Bake().succeeded);
  EXPECT_TRUE(std::filesystem::exists(Baked() / "letter.txt"));
}

TEST_F(BakeTest, RefusesMistakesWithFileLineAndReason) {
  struct Case {
    const char *file, *text, *reason;
  };
  // Each mistake is on the second line.
  const Case cases[] = {
      {"t.yaml", "A:\n  Sofa: {}", "'Sofa' is neither a component class"},
      {"t.yaml", "A:\n  BoxCollider: {girth: 1}", "girth"},
      {"t.yaml", "A:\n  SortingGroup: {sortingLayer: attic}", "attic"},
      {"t.yaml", "A:\n  Canvas: {camera: nowhere}", "nowhere"},
      {"t.yaml", "A:\n  sprite: chest/hinge", "no picture 'chest/hinge'"},
      {"t.yaml", "A:\n  sprite: stock:blue-apple", "red-apple"},
      {"t.yaml", "A:\n  {art: chest, /x: {at: hinge}}", "no mark or group 'hinge'"},
      {"t.yaml", "A:\n  OpenCloseShelf_Coll: {openShifSound: creak}", "creak"},
      {"t.yaml", "A:\n  {art: chest, Skeleton: {animation: dance, animations: {moren: {}}}}", "no animation \"dance\""},
      {"t.yaml", "A:\n  {art: chest, Skeleton: {skin: velvet, animations: {moren: {}}}}", "no skin \"velvet\""},
      {"t.yaml", "A:\n  extend: B", "no template 'B'"},
      {"t.yaml", "\nA: {/again: {extend: A}}", "contains itself"},
      {"t.yaml", "A:\n  sprite: $pic", "$pic has no value"},
      {"t.yaml", "A: {}\nA: {}", "given twice"},
      {"t.yaml", "A: {}\nB: [}", ""},
      {"t.yaml", "A: {id: 4001}\nB: {id: 4001}", "already used at t.yaml:1"},
      {"t.yaml", "A:\n  id: 5000", "outside the range"},
      {"t.yaml", "tables:\n  FoodConfig: [{baseId: 4001}]", "outside FoodConfig's range"},
      {"t.yaml", "A:\n  {id: 1, row: {taste: sweet}}", "taste"},
      {"t.yaml", "A: {}\nB: {id: 4001, things: [A: {}]}", "'A' has no id"},
      {"t.yaml", "A: {id: 4002}\nB: {id: 4001, /top: {}, things: [A: {in: top}]}", "not a vessel"},
      {"t.svg", "<svg viewBox='0 0 9 9'>\n<g></svg>", "mismatch"},
      {"t.svg", "<svg viewBox='0 0 9 9'>\n<rect fill='url(#sea)'/></svg>", "nothing is called '#sea'"},
      {"t.svg", "<svg viewBox='0 0 9 9'><g id='a'/>\n<g id='a'/></svg>", "two groups"},
      {"room/Lair/lair.place.yaml", "\nnumber: 60", "already Den's number"},
      {"room/Den/more.place.yaml", "\nnumber: 61", "Den already has its number"},
      {"room/den.place.yaml", "\nnumber: 62", "its own folder"},
      {"room/Lair/lair.place.yaml", "\nnumber: two", "whole number"},
      {"room/Sea Cave/cave.place.yaml", "\nnumber: 63", "cannot be a place's name"},
      {"t.yaml", "\nA: {SceneRoomBtn: {goRoomType: 777}}", "777, which is no place's number"},
      {"t.yaml", "A:\n  EnterRoomVessel: {tarRoom: Atlantis}", "no member \"Atlantis\""},
      {"t.yaml", "Atlantis:\n  {id: 11000, place: {}}", "Atlantis has no number: give it one in room/Atlantis/"},
      {"t.yaml", "tables:\n  RequestPosConfig: [{orcId: 1, room: 404}]", "room of RequestPosConfig is 404"},
      {"room/Den/den.yaml", "Den:\n  {id: 11000, place: {host: 1118}}", "host is one of the player's characters"},
  };
  // The chest and the Den stay for all cases, as many of them need a drawing to refer to or a
  // place whose number is taken.
  Write("chest.svg", kChest);
  Write("room/Den/den.place.yaml", "number: 60");
  for (const Case& each : cases) {
    Write(each.file, each.text);
    const ToolResult result = Bake();
    EXPECT_FALSE(result.succeeded) << each.text;
    // The file and line are checked together with the reason, so a right complaint about the wrong
    // place fails too.
    EXPECT_THAT(result.output,
                testing::AllOf(HasSubstr(fmt::format("content/{}:2: ", each.file)), HasSubstr(each.reason)));
    // Without this the mistake would still be there for the next case. The checks above are
    // EXPECT, so a failing case still gets this far.
    Remove(each.file);
  }
}

TEST_F(BakeTest, BlamesTheFileInWhichAnInheritedMistakeWasWritten) {
  Write("base.yaml", "_base:\n  BoxCollider:\n    size: wide");
  Write("user.yaml", "A: {extend: _base, BoxCollider: {offset: 1}}");
  EXPECT_THAT(Bake().output, HasSubstr("content/base.yaml:3: "));
}

/// The text of the fenced block of a guide that begins with `start`.
std::string BlockOfGuide(const std::string& guide, std::string_view start) {
  // The block ends before the closing fence; with no such fence it runs to the end of the guide.
  const size_t begin = guide.find(start);
  EXPECT_NE(begin, std::string::npos) << start;
  return begin == std::string::npos ? "" : guide.substr(begin, guide.find("\n```", begin) - begin);
}

TEST_F(BakeTest, TheGuidesLockerBakesAsWritten) {
  // The sources are read straight from the guide, so an edit of its example or of the lines that
  // open its two blocks can fail this test.
  const std::string guide = ReadFile(std::filesystem::path(TIDETOWN_SOURCE_DIR) / "docs/content.md").value();
  Write("a/locker.svg", BlockOfGuide(guide, "<svg viewBox=\"0 0 300 420\""));
  Write("a/locker.yaml", BlockOfGuide(guide, "# locker.yaml"));
  BakeAndUse();
  Node& locker = Instantiate("a/Locker.prefab");
  EXPECT_EQ(locker.Require<OpenCloseShelf_Coll>().openShifSound, FromValue<SoundType>("openShelf"));
  // A tap anywhere on the closed door opens it.
  const Rect door = locker.Child("Closed").Require<Collider>().Bounds();
  EXPECT_THAT(door.min, IsAt(-1.2, 0.3));
  EXPECT_THAT(door.max, IsAt(1.2, 3.2));
  // The door turns about its left edge, halfway down, and opens to a narrow strip.
  Skeleton& skeleton = locker.Require<Skeleton>();
  skeleton.Play("moren2");
  // The hinge is the middle of the door's left edge: x is -1.2 and y is (0.3 + 3.2) / 2 = 1.75.
  EXPECT_THAT(skeleton.GetBone("door").WorldPosition(), IsAt(-1.2, 1.75));
  // The negative sign means that the door's x axis now points left, so the opened door lies
  // outside the cupboard, narrowed to 0.6 of its width.
  EXPECT_NEAR(skeleton.GetBone("door").Placement().x.x, -0.6, 0.01);
  // The shelf stands on its mark, inside the cupboard.
  const Node& shelf = locker.Child("Stuff/shelf");
  EXPECT_TRUE(shelf.Get<Vessel>());
  EXPECT_THAT(shelf.Child(0).Position(), IsAt(-1.1, 1.6));
  EXPECT_THAT(shelf.Child(1).Position(), IsAt(1.1, 1.6));
}

}  // namespace
}  // namespace tt
