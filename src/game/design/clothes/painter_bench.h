#pragma once

// A bench for trying the garment painter on its own, in the developers' test place: a garment model, its painting
// camera and image, and a row of brushes read from the brush rows as the clothes panel reads them. Nothing in the
// game opens it.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/design/clothes/painter.h"

namespace tt {

class UI_TouchScaleAndMoveTool;

class TestSpinePaint : public Component {
 public:
  COMPONENT(TestSpinePaint, Component, model, drawCam, rawImage, zoomTool, stickerSets, viewPixelsPerUnit)
  METHODS(Use, Eraser, SetSize, Save)

  void Start() override;
  void OnDestroy() override;

  /// Takes the brush of that brush row: a colour, a gradient, a tile, or a sticker set by its index.
  void Use(std::string rowId);
  void Eraser();
  /// From 0 to 1, as the panel's slider gives it: 10 to 50 pixels.
  void SetSize(float share);
  /// Writes the garment into the bench's own folder of the data folder.
  void Save();

  Ref<Node> model;
  Ref<Camera> drawCam;
  Ref<RawImage> rawImage;
  Ref<UI_TouchScaleAndMoveTool> zoomTool;
  /// Each a list of sticker pictures, by path.
  std::vector<std::vector<std::string>> stickerSets;
  float viewPixelsPerUnit = 400;

  StrokeSetting strokeSetting;
  std::unique_ptr<PaintCloth4Spine> painter;
};

}  // namespace tt
