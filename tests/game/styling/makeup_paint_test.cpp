#include "game/styling/makeup_paint.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/support.h"

namespace tt {
namespace {

constexpr int kSide = 60;

// A layer whose pixels are the world's, over a mask that is solid but for its right quarter.
class MakeupPaint : public testing::Test {
 protected:
  static Pixels Mask() {
    Pixels mask(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide * 3 / 4; ++x) mask.At(x, y) = {255, 255, 255, 255};
    }
    return mask;
  }
  static UIMakeupPaint::ToLayer Identity() {
    return [](Vec2 point) { return point; };
  }
  // Alpha at a layer pixel, counted from the bottom left.
  int AlphaAt(int x, int y) const { return layer.Shown().At(x, kSide - 1 - y).a; }
  void Dab(Vec2 at) {
    layer.HandleMove(at);
    layer.EndStroke();
  }

  std::shared_ptr<MakeupBrush> brush = [] {
    auto soft = MakeupBrush::Soft();
    soft->color = Color::FromHex("#E0406080").value();
    return soft;
  }();
  UIMakeupPaint layer{"saihong", Mask(), Pixels(kSide, kSide), Identity(), brush};
};

TEST_F(MakeupPaint, TheFirstThreeSamplesStampOnceAndTheFourthAlongTheCurve) {
  for (const float x : {10, 20, 30}) {
    const int before = layer.Stamps();
    layer.HandleMove(Vec2(x, 10));
    EXPECT_EQ(layer.Stamps(), before + 1);
    EXPECT_GT(AlphaAt(static_cast<int>(x), 10), 0);
  }
  layer.HandleMove(Vec2(40, 10));
  // 0.4 stamps for each of the 20 pixels from the first point to the bent third.
  EXPECT_EQ(layer.Stamps(), 3 + 8);
  EXPECT_EQ(layer.touch().dots, (std::vector<Vec2>{{20, 10}, {30, 10}, {40, 10}}));
}

TEST_F(MakeupPaint, ASampleBeyondTheMarginEndsTheStrokeAndDrawsNothing) {
  const struct {
    Vec2 at;
    bool paints;
  } cases[] = {{{-20, 10}, true}, {{10, kSide + 20}, true}, {{-20.5f, 10}, false}, {{10, kSide + 20.5f}, false}};
  for (const auto& sample : cases) {
    layer.HandleMove(Vec2(10, 10));
    const int before = layer.Stamps();
    layer.HandleMove(sample.at);
    EXPECT_EQ(layer.Stamps() > before, sample.paints) << sample.at.x << "," << sample.at.y;
    EXPECT_EQ(layer.touch().dots.empty(), !sample.paints);
    layer.EndStroke();
  }
}

TEST_F(MakeupPaint, TwoDabsStayTwoDabs) {
  // Three samples at each end: a stroke that went on past the lift would draw the fourth along a curve between them.
  for (const float x : {8, 9, 10}) layer.HandleMove(Vec2(x, 30));
  layer.EndStroke();
  for (const float x : {38, 39, 40}) layer.HandleMove(Vec2(x, 30));
  EXPECT_GT(AlphaAt(9, 30), 0);
  EXPECT_GT(AlphaAt(39, 30), 0);
  EXPECT_EQ(AlphaAt(24, 30), 0);
}

TEST_F(MakeupPaint, PaintShowsOnlyOnTheMaskAndTheRemoverTakesItOff) {
  Dab(Vec2(44, 30));
  EXPECT_GT(AlphaAt(42, 30), 0);
  EXPECT_EQ(AlphaAt(46, 30), 0) << "past the mask's edge";
  EXPECT_EQ(layer.Shown().At(42, kSide - 1 - 30), layer.texture()->Read().At(42, kSide - 1 - 30));

  UIMakeupData::isPaint = false;
  Dab(Vec2(44, 30));
  UIMakeupData::isPaint = true;
  EXPECT_EQ(AlphaAt(44, 30), 0);
  // Painting again over the mask's edge shows it as sharp as before.
  Dab(Vec2(44, 30));
  EXPECT_EQ(AlphaAt(46, 30), 0);
}

TEST_F(MakeupPaint, ASavedLayerStartsTheNextAsItWasAndADamagedOneFromTheMask) {
  Dab(Vec2(20, 20));
  ASSERT_TRUE(layer.SaveTo("makeup/3"));
  const Pixels fresh(kSide, kSide);
  EXPECT_EQ(LoadLayerStart("makeup/3/saihong.png", fresh).data, layer.Shown().data);
  EXPECT_EQ(LoadLayerStart("makeup/3/missing.png", fresh).data, fresh.data);
  EXPECT_EQ(LoadLayerStart("makeup/3/saihong.png", Pixels(kSide / 2, kSide)).width, kSide / 2) << "another size";

  // Spoilt on the disk, it is set aside and its second copy taken.
  WriteAndFlush(DataFolder::Get().PathOf("makeup/3/saihong.png"), "not a picture");
  EXPECT_EQ(LoadLayerStart("makeup/3/saihong.png", fresh).data, layer.Shown().data);
  EXPECT_FALSE(DataFolder::Get().List("damaged/makeup/3").empty());

  DataFolder::Get().Write("makeup/3/saihong.png", "not a picture");
  const UIMakeupPaint reopened("saihong", Mask(), LoadLayerStart("makeup/3/saihong.png", fresh), Identity(), brush);
  EXPECT_EQ(reopened.Shown().data, fresh.data);
}

}  // namespace
}  // namespace tt
