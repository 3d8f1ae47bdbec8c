/*
 * Paints on a 40 by 20 picture and checks the raw bytes, then the texture made from them. Drawing
 * changes the bytes, and UpdateTexture carries them over to the texture, where the rows run the
 * other way up. The fixture puts the picture on a panel with a Canvas and lets one frame pass
 * before drawing.
 */
#include "game/props/pixel_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

class PixelCanvas : public PlayStage {
 protected:
  PixelCanvas() {
    Node& panel = Node::Create("Panel", place);
    panel.Add<Canvas>();
    Node& board = Node::Create("board", panel);
    board.Add<RawImage>().rect().SetSize({kWidth, kHeight});
    canvas = &board.Add<HB_PaintImg>();
    StepFrames(1);
  }
  // Four bytes a pixel, row after row, alpha last: (2, 1) is byte (1 * 40 + 2) * 4 + 3 = 171.
  uint8_t Alpha(int x, int y) const { return canvas->Bytes()[(static_cast<size_t>(y) * kWidth + x) * 4 + 3]; }
  int Painted() const {
    int painted = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) painted += Alpha(x, y) > 0;
    return painted;
  }

  static constexpr int kWidth = 40, kHeight = 20;
  HB_PaintImg* canvas = nullptr;
};

TEST_F(PixelCanvas, ADabIsRoundAndClippedToThePicture) {
  canvas->SetBrushSize(3);
  // Columns 7 to 12 hold 1 + 5 + 5 + 6 + 5 + 5 cells, where a distance of exactly 3 still counts.
  canvas->DrawCircle(10, 10);
  // The cells within 3 of the middle, of the square from 3 before it to 2 after it.
  EXPECT_EQ(Painted(), 27);
  EXPECT_EQ(Alpha(7, 10), 255);
  EXPECT_EQ(Alpha(12, 12), 255);
  EXPECT_EQ(Alpha(13, 10), 0);
  EXPECT_EQ(Alpha(11, 13), 0);

  canvas->ClearImage();
  // Columns 0 to 2 keep 4 + 3 + 3 cells.
  canvas->DrawCircle(0, kHeight - 1);
  EXPECT_EQ(Painted(), 10);  // the quarter that lies inside
  EXPECT_EQ(canvas->Bytes().size(), static_cast<size_t>(kWidth * kHeight * 4));
}

TEST_F(PixelCanvas, AStrokeIsShownRightWayUpAndAPictureOfAnotherSizeIsRefused) {
  canvas->SetBrushSize(1);
  // A brush of 1 also reaches one row before its middle, so a stroke along row 1 paints row 0 as
  // well, the row looked for below.
  canvas->DrawLine(Vec2(2, 1), Vec2(30, 1));
  canvas->UpdateTexture();
  const Pixels shown = canvas->GetCanvasAsTexture()->Read();
  EXPECT_EQ(shown.At(2, kHeight - 1).a, 255);  // the bottom row of the bytes is the texture's last
  EXPECT_EQ(shown.At(2, 0).a, 0);

  // A copy, since a reference would change along with the picture and hide a partial write.
  const std::vector<uint8_t> before = canvas->Bytes();
  const ExpectedError refused("画布图片大小不符");
  EXPECT_FALSE(canvas->SetCanvasImage(Texture::Create(Pixels(kWidth + 1, kHeight, {9, 9, 9, 255}))));
  EXPECT_EQ(canvas->Bytes(), before);

  EXPECT_TRUE(canvas->SetCanvasImage(Texture::Create(Pixels(kWidth, kHeight, {9, 9, 9, 255}))));
  EXPECT_EQ(Painted(), kWidth * kHeight);
}

}  // namespace
}  // namespace tt
