#pragma once

// Small things that many panels need. For whether a point is over a panel, see game/touch/ui_hit.h.

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"

namespace tt {

class ScrollView;
class UiRect;

/// A copy of the pixels as they are now, of a camera's target or of any other texture.
inline TexturePtr Texture2Texture2D(const Texture& texture) { return Texture::Create(texture.Read()); }
/// The same for a camera's target. Each drawing names its own target, so reading one between them disturbs none.
inline TexturePtr RenderTexture2Texture2D(const Texture& target) { return Texture2Texture2D(target); }
inline SpritePtr Texture2D2Sprite(TexturePtr texture, Vec2 pivot = Vec2(0.5f)) {
  return Sprite::Create(std::move(texture), pivot);
}

/// The normalised position that brings the item nearest to the middle of the list's view. The caller applies it.
Vec2 ScrollRectNevigate(ScrollView& list, UiRect& item);
/// Where the middle of the rectangle is in the world, wherever its pivot lies.
Vec3 ConvertLocalPosToWorldPos(UiRect& target);

/// A copy that shares nothing with the original, not even the records that it points to.
template <class T>
T DeepCopyByReflection(const T& original) {
  return FromValue<T>(ToValue(original));
}

}  // namespace tt
