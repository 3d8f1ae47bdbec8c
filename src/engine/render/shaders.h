#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace tt {

/// A fragment program. Its source is the body of `main`, which reads `uv`, `color`, `world`, `_MainTex`, `_Light`,
/// `_Time` and its own values (each a vec4) and textures, and writes `pixel`, premultiplied.
struct Program {
  struct Input {
    const char* name;
    Vec4 unset{0};
  };

  const char* source;
  std::vector<Input> values = {};
  std::array<const char*, DrawList::kMaxTextures - 1> textures = {};

  /// Texture times vertex colour: nearly every pixel of the game.
  static const Program& Plain();
  /// The texture alone, for a batch of Plain whose every vertex is white: software GL then carries no colour across
  /// its triangles, which takes a few hundredths off a place's frame.
  static const Program& Untinted();
  /// The same, from whichever of the batch's pages each vertex names: GL draws it from a texture that holds them all.
  static const Program& Pages();
  /// The vertex colour alone.
  static const Program& Flat();
  /// Draws nothing where Plain would be less than half opaque.
  static const Program& Cutout();
};

/// What a material names. All of them multiply by "_Color" and "_Fade".
struct Shader {
  /// A program that is used in place of the plain one while a property is not zero, or always if it names none.
  struct Effect {
    const char* switchedBy;
    const Program* program;
  };
  /// The properties that colour the vertices from bottom to top, if any do.
  enum class Gradient { None, Hair, Panel };

  std::string_view name;
  Blend blend = Blend::Alpha;
  bool lit = false;
  Gradient gradient = Gradient::None;
  std::vector<Effect> effects = {};

  /// Null when there is none of that name.
  static const Shader* Find(std::string_view name);
  static const Shader& Default();
};

/// Replaces what is there, alpha included.
inline constexpr std::string_view kCopyShader = "Copy";
/// Multiplies what is there by one more than its own colour.
inline constexpr std::string_view kLightShader = "Light";

}  // namespace tt
