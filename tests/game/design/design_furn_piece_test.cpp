/*
 * Checks how a furniture piece takes its colours, first by baking fills pixel by pixel and then on
 * pieces spawned from the designer's templates. A part is a stack of images, where the main one,
 * the shadow and the outline are recoloured together. Paint applies one colouring to one part,
 * while UpdateFurn walks a whole design and looks up each entry's colouring by id. Whatever cannot
 * be applied must leave a part in its unpainted look.
 */
#include "game/design/design_furn_piece.h"

#include <gtest/gtest.h>

#include "engine/storage/data_folder.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/design/design_furn.h"
#include "game/design/design_furn_pages.h"
#include "game/menus/profile.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

// White everywhere but for one fully transparent pixel at (0, 1), which stands for the area
// outside the part. The height must be at least 2 for that pixel to exist.
Pixels WhiteShape(int width, int height) {
  Pixels shape(width, height, {255, 255, 255, 255});
  shape.At(0, 1) = {};
  return shape;
}

TEST(FurnFill, AGradientRunsLeftToRightOverTheShapeAndAPatternRepeatsAsOftenAsAsked) {
  // Eleven columns put a pixel exactly half way: column 5 of 0 to 10 lies at 0.5, where red and
  // blue are equal in a two-colour gradient and the second of three colours is pure.
  const Pixels shape = WhiteShape(11, 2);
  const Pixels gradient = BakeFurnFill(shape, {.gradient = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}});
  EXPECT_EQ(gradient.At(0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(gradient.At(10, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(gradient.At(5, 0).r, gradient.At(5, 0).b);
  // Where the part is not, nothing is painted.
  EXPECT_EQ(gradient.At(0, 1).a, 0);

  // Three colours: the middle one is reached half way.
  const Pixels three = BakeFurnFill(shape, {.gradient = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}});
  EXPECT_EQ(three.At(5, 0), (Rgba{0, 255, 0, 255}));

  // A pattern of two columns, five times across ten pixels: it comes back every two.
  Pixels pattern(2, 1, {0, 0, 0, 255});
  pattern.At(1, 0) = {255, 255, 255, 255};
  // Five repeats over ten pixels give each repeat two pixels, one per pattern column, so x = 3
  // falls on column 1 and is white. The fill holds only a pointer, so the pattern must live
  // through the call.
  const Pixels stripes = BakeFurnFill(WhiteShape(10, 2), {.pattern = &pattern, .patternRepeats = 5});
  for (int x = 0; x < 10; ++x) EXPECT_EQ(stripes.At(x, 0).r, x % 2 ? 255 : 0) << x;
}

class DesignedPiece : public WholeGame {
 protected:
  // Returns an empty reference when the template cannot be created, so callers assert on it before
  // use.
  static Ref<UI_DF_FurnItem> Spawn(DesignFurnType kind) {
    const Ref<Node> piece = SpawnManager::CreateObject_Temp(UI_DesignFurn::UiTemplateOf(kind)).obj;
    return piece ? piece->Get<UI_DF_FurnItem>() : Ref<UI_DF_FurnItem>();
  }
  static FurnPartImg& Part(UI_DF_FurnItem& piece, int8_t index) {
    for (FurnPartImg& part : piece.furnPartList()) {
      if (part.partIndex == index) return part;
    }
    throw std::runtime_error("no such part");
  }
  // The unpainted look: the part's own sprite with a white tint, and the stock shades on shadow
  // and outline.
  static void ExpectAsDrawn(const FurnPartImg& part, const SpritePtr& own) {
    EXPECT_EQ(part.mainImg->sprite, own);
    EXPECT_EQ(part.mainImg->color, Color::White());
    EXPECT_EQ(part.shadowImg->color, FurnPartImg::kShadow);
    EXPECT_EQ(part.lineImg->color, FurnPartImg::kOutline);
  }
};

TEST_F(DesignedPiece, EveryKindHasItsPartsInLayersAndADefaultThatNamesEachPart) {
  for (const auto& [kind, row] : UI_DesignFurn::designFurnCMDic()) {
    const Ref<UI_DF_FurnItem> piece = Spawn(kind);
    ASSERT_TRUE(piece) << EnumName(kind);
    const PaintFurnSaveData& byDefault = piece->defPaintFurnSaveData();
    EXPECT_EQ(byDefault.furnType, kind);
    ASSERT_EQ(byDefault.partDatas.size(), row.partCM.size()) << EnumName(kind);
    // Equal counts alone would let a part be missing while another is listed twice, so each index
    // is looked up as well.
    for (const DF_PartCM& part : row.partCM) {
      const FurnPartSaveData* entry = FindPart(byDefault, part.partIndex);
      ASSERT_TRUE(entry) << EnumName(kind) << " " << int(part.partIndex);
      EXPECT_EQ(entry->paintType, PaintType::color);
      EXPECT_EQ(entry->tintageId, 0);
      const FurnPartImg& layers = Part(*piece, part.partIndex);
      EXPECT_TRUE(layers.mainImg && layers.shadowImg && layers.lineImg && layers.highlightImg) << EnumName(kind);
    }
  }
}

TEST_F(DesignedPiece, AColouringThatLacksWhatItsKindNeedsLeavesThePartAsItIs) {
  const Ref<UI_DF_FurnItem> sofa = Spawn(DesignFurnType::sofa);
  ASSERT_TRUE(sofa);
  FurnPartImg& frame = Part(*sofa, 0);
  // Taken before any painting, so that a baked sprite left behind by a rejected colouring would
  // show as a difference.
  const SpritePtr own = frame.mainImg->sprite;
  const auto colouring = [](PaintType type, std::vector<Color> colours, std::string texPath = {}) {
    DF_TintageCM tintage;
    tintage.tintageId = 900;
    tintage.paintType = type;
    tintage.colorList = std::move(colours);
    tintage.texPath = std::move(texPath);
    return tintage;
  };
  const Color pink{1, 0.7f, 0.8f, 1};
  // A flat colour needs three entries, for main image, shadow and outline, so two are as useless
  // as none. The last case has enough colours but no paint type. All are tried on the same part,
  // one after another.
  for (const DF_TintageCM& lacking :
       {colouring(PaintType::color, {}), colouring(PaintType::color, {pink, pink}), colouring(PaintType::gradient, {}),
        colouring(PaintType::pattern1, {}), colouring(PaintType::shine, {}, "general/design/furn/patterns/nothing"),
        colouring(PaintType::none, {pink, pink, pink})}) {
    frame.Paint(lacking);
    ExpectAsDrawn(frame, own);
  }

  // A design that has no entry for a part, or names a colouring that the table lacks, paints only the rest.
  PaintFurnSaveData design{DesignFurnType::sofa,
                           {MakeFurnPart(0, PaintType::color, 1), MakeFurnPart(1, PaintType::color, 555)}};
  // Part 0 has a known id, part 1 an unknown one, and part 2 no entry at all.
  sofa->UpdateFurn(design);
  EXPECT_EQ(frame.mainImg->color, UI_DesignFurn::TintageOf(1)->colorList[0]);
  EXPECT_EQ(frame.shadowImg->color, UI_DesignFurn::TintageOf(1)->colorList[1]);
  ExpectAsDrawn(Part(*sofa, 1), Part(*sofa, 1).mainImg->sprite);
  ExpectAsDrawn(Part(*sofa, 2), Part(*sofa, 2).mainImg->sprite);

  // A gradient after a flat colour gives the shadow and outline back their shades.
  design.partDatas[0].tintageId = 20;
  sofa->UpdateFurn(design);
  EXPECT_NE(frame.mainImg->sprite, own);
  EXPECT_EQ(frame.mainImg->color, Color::White());
  EXPECT_EQ(frame.shadowImg->color, FurnPartImg::kShadow);
}

}  // namespace
}  // namespace tt
