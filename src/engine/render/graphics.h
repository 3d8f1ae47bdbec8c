#pragma once

#include "engine/render/material.h"

#include <span>

namespace tt {
class Camera;
class Renderer;
}  // namespace tt

/// Drawing the scene, and drawing into textures. Without a window, GL starts off screen at the first of these calls.
namespace tt::Graphics {

/// What the latest DrawScene or Screenshot took.
struct Stats {
  int drawCalls = 0;
  int triangles = 0;
  double prepareMs = 0;  ///< Culling, sorting and batching: everything but GL's own work.
  int handOvers = 0;     ///< Times that GL's threads were let start on a picture before it was all drawn.
  size_t pageBytes = 0;  ///< What GL holds of the pictures' pages afterwards, mipmaps aside.
  /// Of the pages' strips decoded for GL, in bytes of the pages' own texels; and of those, what was decoded ahead of a
  /// moving view, before it is drawn.
  size_t stripBytesSent = 0;
  size_t stripBytesSentAhead = 0;
  /// Of the pages' copies made anew, the bytes of their textures.
  size_t copyBytesMade = 0;
  /// Screens' worth of pixels that the triangles cover, each as often as it is drawn over.
  double fill = 0;
};

/// What each renderer drawn straight into a camera covered in the latest DrawScene or Screenshot, in screens' worth
/// of pixels. Kept only while asked for, since it is only for finding what a frame spends its time on.
struct RendererFill {
  const Renderer* renderer;
  double fill;
};
void TallyFill(bool on);
std::span<const RendererFill> LastFill();

/// Draws every active camera to the window, or to its own target.
void DrawScene();
/// The same into a texture of the screen's size, in place of the window.
void DrawSceneInto(Texture& screen);
/// The scene as the player would see it now, at the screen's size.
Pixels Screenshot();
/// Draws one camera into a texture, in place of wherever it usually draws.
void DrawCamera(const Camera& camera, Texture& target);
const Stats& LastStats();
/// Waits until GL has drawn all that it was given.
void Finish();
/// Between one place and the next: GL lets go of every page that the place before drew, so that the next place's
/// first frame, which makes its own copies of the pages that it draws, does not hold both places' pages at once.
void LetGoOfPages();

void Clear(Texture& target, Color color = Color::Clear());
/// Stretches `source` over all of `target`: as an exact copy, or through a material and blended as its shader says.
void Blit(const Texture& source, Texture& target, const Material* material = nullptr);
/// The same over a part of the target, given in pixels from its bottom left corner.
void Blit(const Texture& source, Texture& target, const Rect& area, const Material* material);

}  // namespace tt::Graphics
