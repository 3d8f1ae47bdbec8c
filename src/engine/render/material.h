#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace tt {

struct Shader;

// The shaders that game code asks for by name. shaders.cpp has them all, with the properties that each reads.
inline constexpr std::string_view kSpriteShader = "LumoURP/SpriteLite";
inline constexpr std::string_view kSkeletonShader = "LumoURP/Spine";
inline constexpr std::string_view kPanelGradientShader = "Lumo/UIBlend";
inline constexpr std::string_view kUnlitShader = "Sprites/Default";
inline constexpr std::string_view kAdditiveShader = "Additive";
inline constexpr std::string_view kMirrorShader = "LumoURP/MirrorLit";
inline constexpr std::string_view kColorReverseShader = "Lumo/ColorReverse";

/// Named values for a shader. One that the shader does not read is kept and does nothing.
class MaterialProperties {
 public:
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
  void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
  /// "_MainTex" is used only where the renderer brings no texture of its own.
  void SetTexture(std::string_view name, TexturePtr texture) { Slot(name).texture = std::move(texture); }

  // What was never set reads as zero.
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  struct Property {
    std::string name;
    Vec4 value{0};
    TexturePtr texture;
  };
  const Property* Find(std::string_view name) const;
  bool Empty() const { return properties.empty(); }
  void Clear() { properties.clear(); }

 private:
  Property& Slot(std::string_view name);

  std::vector<Property> properties;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its properties. Materials cost nothing in themselves: two that come to the same picture
/// are drawn in one batch. A template writes one as the shader's name, or as `{shader: NAME, _Property: value}`.
class Material : public MaterialProperties {
 public:
  /// Throws when there is no such shader.
  explicit Material(std::string_view shaderName);
  static MaterialPtr Create(std::string_view shaderName) { return std::make_shared<Material>(shaderName); }

  const Shader& GetShader() const { return *shader; }
  std::string_view ShaderName() const;

 private:
  const Shader* shader;
};

TT_DECLARE_CODEC(MaterialPtr);

/// The look of something under water. Every lit shader has it, so `Apply(renderer.overrides)` is all that a sprite or a
/// skeleton needs, whatever its materials.
struct WaterLook {
  Color color;
  float blend = 0.5f;
  float surfaceY = 0;     ///< In the world.
  bool cutBelow = false;  ///< Draw nothing under the surface, instead of tinting it.
  float magnitude = 0.09f;
  float frequency = 5;
  float invWaveLength = 3.53f;

  void Apply(MaterialProperties& properties) const;
  static void Remove(MaterialProperties& properties);
};

/// Sets up a skeleton shader's material to dye pale hair: the picture's lower edge gets the colour that lies `start` of
/// the way from `bottom` to `top`, and its upper edge the one at `end`. It costs no draw call.
void SetHairGradient(MaterialProperties& properties, Color bottom, Color top, float start = 0, float end = 1);

}  // namespace tt
