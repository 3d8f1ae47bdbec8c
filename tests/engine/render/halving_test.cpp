#include "engine/render/halving.h"

#include <gtest/gtest.h>

#include <random>

namespace tt {
namespace {

/// Halves `picture` fed in bands of `bandRows`, and gives the whole half.
Pixels HalvedInBands(const Pixels& picture, int bandRows) {
  Pixels half(picture.width / 2, picture.height / 2);
  int nextRow = 0;
  Halver halver([&](int row, const Pixels& rows) {
    EXPECT_EQ(row, nextRow) << "rows come in order, each once";
    std::ranges::copy(rows.data, half.data.begin() + static_cast<ptrdiff_t>(row) * half.width);
    nextRow += rows.height;
  });
  for (int top = 0; top < picture.height; top += bandRows) {
    Pixels band(picture.width, std::min(bandRows, picture.height - top));
    std::copy_n(picture.data.begin() + static_cast<ptrdiff_t>(top) * picture.width, band.data.size(),
                band.data.begin());
    halver.Add(band);
  }
  halver.Finish();
  EXPECT_EQ(nextRow, half.height);
  return half;
}

TEST(Halver, GivesTheSameWhereverTheBandsBreak) {
  Pixels picture(12, 40);
  std::mt19937 random(7);
  for (Rgba& pixel : picture.data) {
    const auto alpha = static_cast<uint8_t>(random() % 256);
    const auto below = [&] { return static_cast<uint8_t>(random() % (alpha + 1)); };
    pixel = {below(), below(), below(), alpha};
  }
  const Pixels whole = HalvedInBands(picture, 64);
  for (const int rows : {2, 4, 6, 16}) EXPECT_TRUE(HalvedInBands(picture, rows).data == whole.data) << rows;
  for (const Rgba& pixel : whole.data) {
    ASSERT_LE(std::max({pixel.r, pixel.g, pixel.b}), pixel.a) << "a premultiplied colour is never above its alpha";
  }
}

TEST(Halver, MakesSoftEdgesSteeperWithoutRingingOrBrighteningFineLines) {
  // Across: a soft edge from clear to white over eight pixels. Down: lines two pixels wide, two apart, which halved
  // are as fine as the copy can hold.
  Pixels picture(16, 8);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto level = static_cast<uint8_t>(y % 4 < 2 ? std::clamp((x - 4) * 32, 0, 255) : 0);
      picture.At(x, y) = {level, level, level, level};
    }
  }
  const Pixels half = HalvedInBands(picture, 4);
  std::vector<int> edge;
  for (int x = 0; x < half.width; ++x) edge.push_back(half.At(x, 0).a);
  EXPECT_TRUE(std::ranges::is_sorted(edge)) << "no ring on either side of the edge";
  EXPECT_EQ(edge.front(), 0);
  EXPECT_EQ(edge.back(), 255);
  // The mean of four alone gives the ends of the edge 16 and 208; sharpened, they draw apart.
  EXPECT_LT(edge[2], 16);
  EXPECT_GT(edge[5], 208);
  for (int x = 0; x < half.width; ++x) EXPECT_EQ(half.At(x, 1).a, 0) << "nor do the lines spread or brighten";
}

}  // namespace
}  // namespace tt
