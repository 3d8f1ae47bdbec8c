#pragma once

#include "engine/render/material.h"

namespace tt {
class Camera;
}

/// Drawing the scene, and drawing into textures. Without a window, GL starts off screen at the first of these calls.
namespace tt::Graphics {

/// What the latest DrawScene or Screenshot took.
struct Stats {
  int drawCalls = 0;
  int triangles = 0;
  double prepareMs = 0;  ///< Culling, sorting and batching: everything but GL's own work.
  size_t pageBytes = 0;  ///< What GL holds of the pictures' pages afterwards, mipmaps aside.
};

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

void Clear(Texture& target, Color color = Color::Clear());
/// Stretches `source` over all of `target`: as an exact copy, or through a material and blended as its shader says.
void Blit(const Texture& source, Texture& target, const Material* material = nullptr);
/// The same over a part of the target, given in pixels from its bottom left corner.
void Blit(const Texture& source, Texture& target, const Rect& area, const Material* material);

}  // namespace tt::Graphics
