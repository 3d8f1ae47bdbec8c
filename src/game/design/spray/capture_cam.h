#pragma once

// Pictures of what a camera sees, for the developer's tools that make previews: the camera's target as it is, one kept
// in the data folder, or the whole width of the place at once. Also the rounded corners that the previews are cut to.

#include <functional>
#include <string>

#include "engine/render/pixels.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class Camera;

/// Sits on a camera.
class CaptureCam : public Component {
 public:
  COMPONENT(CaptureCam, Component, imgName)

  /// The height of a picture of the whole place, in pixels; its width keeps a screen's scale.
  static constexpr int kFullSceneHeight = 585;

  void OnCreate() override;
  void OnDestroy() override;

  /// A new picture of what the camera draws now: its target's size, or the screen's without one. The caller owns it.
  TexturePtr Capture();
  /// Captures into `tex2D` and keeps it in the data folder under `imgName`, with ".png" added to a name without a
  /// dot. False, and logged, when the name is no PNG's or leaves the folder, or the disk refuses it.
  bool CaptureAndSave();
  /// The whole width of the place, from its left mark to its right, on a picture 585 pixels tall: the camera stands at
  /// x 0 for a frame and then goes back. `done` gets the picture, or nothing when there was none to take.
  Task CaptureFullScene(std::function<void(TexturePtr)> done);

  /// The file that `CaptureAndSave` writes for a name.
  static std::string FileNameOf(const std::string& name);

  std::string imgName;
  /// The last picture kept.
  TexturePtr tex2D;

 private:
  Ref<Camera> cam;
};

/// Clears the corners of a picture outside quarter circles of `radius`, a share of its size: a preview's rounded card.
void myBorder(Pixels& picture, float radius);
void myBorder(Texture& texture, float radius);
/// Fills the picture with `color` inside a rectangle of its size whose corners are rounded by `radius` pixels, and
/// with transparent black outside. Gives the same texture.
Texture& CreateRoundRectTexture(Texture& texture, float radius, Color color);
/// Whether the pixel lies within a `width` by `height` rectangle whose corners are rounded by `radius` pixels.
bool IsInRoundRect(float x, float y, float width, float height, float radius);

}  // namespace tt
