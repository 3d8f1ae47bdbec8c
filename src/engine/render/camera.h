#pragma once

#include <span>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tt {

/// Looks straight at the world from its node; z only sorts, and hides nothing.
/// Screen points are pixels from the bottom left, and viewport points run from (0, 0) there to (1, 1).
class Camera : public Component {
 public:
  COMPONENT(Camera, Component, size, depth, viewport, layerMask, clears, background)

  /// The first active camera to draw to the screen; empty when there is none.
  static Ref<Camera> Main();
  /// The active cameras in the order they draw: those with a target first, then by depth. Good until the next call.
  static std::span<const Ref<Camera>> All();

  /// The part of the screen, or of the target, that it draws to.
  Rect PixelRect() const;
  float Aspect() const;
  /// Half the width and height of the view, in world units.
  Vec2 HalfView() const { return {size * Aspect(), size}; }
  /// What it sees of the world.
  Rect View() const;
  /// Takes the square from (-1, -1) to (1, 1) to what a picture of that aspect shows.
  Mat4 ClipToWorld(float aspect) const;

  /// The z is the camera's own.
  Vec3 ScreenToWorld(Vec2 point) const;
  Vec3 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
  bool Sees(const Node& other) const;

  /// Draws into `target` now, active or not.
  void Render();
  /// What it would draw on a picture of that size. With a transparent background, the picture is a cut-out.
  Pixels Capture(int width, int height);
  /// What it would draw of `subject` and what is below it alone, leaving out every other thing it sees, such as the
  /// panels' canvases in front of it.
  Pixels CaptureAlone(Node& subject, int width, int height);

  void OnEnable() override;
  void OnDisable() override;

  /// Half the height of the view, in world units.
  float size = 5.4f;
  /// A camera of greater depth draws later, over the others.
  float depth = 0;
  Rect viewport{Vec2(0), Vec2(1)};
  /// One bit for each node layer that it draws. Zero makes a camera that only measures, and costs nothing.
  int layerMask = ~0;
  /// False keeps what earlier cameras drew.
  bool clears = true;
  Color background = Color::Black();
  /// Drawn into, every frame, in place of the screen.
  TexturePtr target;

  /// What it drew into `target`, for the scene to draw from (empty without a target). Software GL, asked to draw from
  /// a picture that it is drawing into in the frame under way, first finishes all that it has been given of that
  /// frame; so the scene draws from a second picture of the target's size, which the camera does not draw into. Made
  /// on the first call, and handed at each frame from then on: as the frame begins, the picture of the frame before,
  /// which GL has finished by then, and the target is the other one; of the frame's own, only when the frame before
  /// did not draw it. The two change places in GL, and no pixel is read back or sent again, which for a picture of a
  /// third of the screen took 1.5 to 6 ms of the game's thread a frame.
  const TexturePtr& Shown();
  /// Hands what was drawn into `target` to `Shown`'s picture, if it has been asked for and not handed over yet.
  void CopyShown();
  /// Readies `target` to be drawn into again once its picture has been handed over: the target is then the other
  /// picture, and of a camera that does not clear it is given what was drawn latest.
  void ReadyTarget();

 private:
  TexturePtr shown;
  bool shownIsLatest = false;  ///< Whether `shown` holds what was drawn latest, rather than `target`.
};

}  // namespace tt
