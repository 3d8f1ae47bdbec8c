#pragma once

// The clothes designer: one garment large in the middle, a column of brush families beside it and a list of the
// family's brushes. Save keeps the garment in the store and hangs it up; close asks first and keeps nothing. The
// garment is painted by a painter made each time the panel shows and freed when it hides.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/design/clothes/painter.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Camera;
class Image;
class RawImage;
class ScrollView;
class UiRect;

class UI_DiyClothesPanel;
class UI_TouchScaleAndMoveTool;

/// One brush of the list. Its child "Icon" takes the tap; its "selectPic" lights while it is the chosen one.
class BrushBtn : public Component {
 public:
  COMPONENT(BrushBtn, Component, isChoose)

  void Start() override;
  void SwitchBtnFun(bool choose);

  bool isChoose = false;
  Ref<UI_DiyClothesPanel> thePanel;
};

/// What the chosen brush paints with, read from its row.
struct DiyBrush {
  enum class Kind { Eraser, Color, Gradient, Texture, Sticker };
  Kind kind = Kind::Eraser;
  /// One colour, or two or three stops from top to bottom.
  std::vector<Color> colors;
  std::string texture;
  int stickerSet = -1;
};

class UI_DiyClothesPanel : public UIBase {
 public:
  COMPONENT(UI_DiyClothesPanel, UIBase, strokeSize, curYFIndex, stand, stickerSets, BrushViewShowX, BrushViewHideX,
            BanShiGroupShowX, BanShiGroupHideX)
  METHODS(SaveFun, CloseFun, SwitchScale)

  /// The brush families, in the column's order from the top.
  enum class BanShiContentType { eraser, cs, jb, wl, hw, ta, tz };
  static constexpr int kFamilies = 7;

  static constexpr std::string_view skinName = "tuseyifu/";
  /// Where the place's camera goes back to when the arguments give none.
  static constexpr Vec3 kDefaultCamPos{0, 0, -50};
  static constexpr float kDefaultCamSize = 5.4f;
  /// The family column and the brush list slide in one after the other.
  static constexpr float kSlideSeconds = 0.36f, kSwitchSeconds = 0.15f;
  /// The brush size runs from 10 to 200 pixels of the garment's pictures along the slider.
  static constexpr float kMinStroke = 10, kStrokeRange = 190;
  /// The preview of the size shows at 1.5 times the size, then fades after a moment.
  static constexpr float kPreviewScale = 1.5f, kPreviewHold = 0.5f, kPreviewFade = 0.5f;
  /// Where the garments stand in the world while one is painted: far from every place, so that the painting camera
  /// sees the garment alone.
  static constexpr Vec3 kStandPos{900, 300, 0};
  /// The painting view's longest side, in the canvas's units: the garment fills the board it lies on.
  static constexpr float kViewSide = 640;

  void InitAll() override;
  /// Arguments, each optional: the model index, the place camera's position and size to come back to, and whether
  /// saving opens the maker on its designed-clothes tab.
  void OnShow(const Args& args) override;
  void Hide() override;
  void OnDestroy() override;

  void TitleBtnClickFun(BanShiContentType type);
  /// Keeps the garment, hangs it up, and closes; opened from the phone it goes on to the maker.
  void SaveFun();
  /// Asks whether to leave the garment unsaved; only a yes closes.
  void CloseFun();
  void SwitchScale();
  void SwitchScaleFun(bool on);
  // What painting lays down from now on; the painting view reads `curBrush`.
  void SetEraser();
  void SetColor(Color color);
  void SetGradient2(Color top, Color bottom);
  void SetGradient3(Color top, Color center, Color bottom);
  /// A picture that the stroke reveals, as cloth: a texture, a pattern or a motif.
  void SetPattern(std::string texture);
  /// The sticker set at that index of `tzList`.
  void SetSticker(int tzIndex);

  /// Any tap on a brush leaves zoom mode first.
  void BrushBtnEvetyClick();
  void BrushBtnClickFun(BrushBtn& button);
  /// The brush of a button's row; nothing when the button names no family. Logs what it cannot read.
  static std::optional<DiyBrush> BrushOf(std::string_view buttonName);

  BanShiContentType curBrushType = BanShiContentType::hw;
  int curYFIndex = 0;
  bool needShowNR = false;
  bool isScaling = false;
  Ref<BrushBtn> curChooseBrushBtn;
  float strokeSize = kMinStroke;
  /// The sticker sets, each a list of pictures stamped in turn; a sticker brush's row names its set by index.
  struct tzInfo {
    std::vector<SpritePtr> tzArr;
  };
  std::vector<tzInfo> tzList;
  /// The sticker sets as the layout gives them, each a list of picture paths.
  std::vector<std::vector<std::string>> stickerSets;
  /// What painting now lays down; the painting view reads it.
  DiyBrush curBrush;
  /// Saving or asking: every touch is held off by `mask`.
  bool IsBusy() const;
  /// The model's name ("tuseyi1") of the garment being painted.
  std::string ModelName() const;

  /// The template of the garments to paint: one child per model, named after it, in the room's button order, and the
  /// painting camera "drawCam".
  std::string stand = "general/design/clothes/DiyClothesStand";
  /// The six garment models of this showing, in model order, each named after its model.
  std::vector<Ref<Node>> clothesArr;
  /// The painter of this showing and its brush; the painter exists from the frame after the panel shows.
  StrokeSetting strokeSetting;
  std::unique_ptr<PaintCloth4Spine> paintCloth;
  float BrushViewShowX = -142, BrushViewHideX = 254;
  float BanShiGroupShowX = 0, BanShiGroupHideX = 260;

 private:
  void SwitchBanShiContentFun(BanShiContentType type);
  void OnStrokeSize(float value);
  void SlideIn();
  void SetMask(bool blocks);
  /// Brings the zoomed view back to its start, then goes on.
  void AfterZoomReset(std::function<void()> then);
  void AskToLeave();
  /// The model's plain look, for a garment saved without a painter.
  void WritePlainLook(const std::string& dir) const;
  /// Makes the painter once the garment is laid out, a frame after showing.
  Task InitPaintFun();
  /// Keeps the garment: a record, its pictures, and then the news of it.
  Task DoSave();
  void FinishSave(const std::string& floorName);
  /// Frees the painter and the garments standing in the world.
  void FreePainter();

  Ref<UiRect> BrushViewTran, BanShiGroupTran, titlechoosepic;
  Ref<ScrollView> BrushView;
  Ref<Image> mask, BrushMask;
  Ref<Button> scaleBtn;
  std::vector<Ref<Node>> contents, familyButtons;
  Vec3 camPos = kDefaultCamPos;
  float camSize = kDefaultCamSize;
  Ref<Image> strokeSizeImg;
  Ref<Node> standNode;
  Ref<Camera> drawCam;
  Ref<RawImage> diyClothesImg;
  Ref<UI_TouchScaleAndMoveTool> theMoveTool;
  Routine initCor, saveCor;
  Tween slide, listSlide, previewFade;
};

}  // namespace tt
