#include "engine/render/shaders.h"

namespace tt {
namespace {

/// Below a rippling line the picture takes on the water's colour, or is cut away.
const Program& Water() {
  static const Program program{
      R"(pixel = texture(_MainTex, uv) * color;
         float surface = _MaskThreshold.x + _Magnitude.x * sin(_Time * _Frequency.x + world.x * _InvWaveLength.x);
         float under = clamp((surface - world.y) * 60.0, 0.0, 1.0);
         vec3 water = _MaskColor.rgb * _Light.rgb * pixel.a;
         pixel.rgb = mix(pixel.rgb, water, under * _AlphaFactor.x);
         pixel *= 1.0 - under * _IsUnderCut.x;)",
      {{"_MaskColor", Vec4(1)},
       {"_AlphaFactor", Vec4(0.5f)},
       {"_MaskThreshold"},
       {"_IsUnderCut"},
       {"_Magnitude"},
       {"_Frequency"},
       {"_InvWaveLength"}}};
  return program;
}

/// Shows only what lies in a box of the world: left, bottom, right, top.
const Program& Limited() {
  static const Program program{
      R"(vec2 inside = step(_Range.xy, world) * step(world, _Range.zw);
         pixel = texture(_MainTex, uv) * color * inside.x * inside.y;)",
      {{"_Range"}}};
  return program;
}

const std::vector<Shader>& AllShaders() {
  static const std::vector<Shader> shaders{
      {.name = kSpriteShader, .lit = true, .effects = {{"_IfMask", &Water()}, {"_EnableLimited", &Limited()}}},
      {.name = kSkeletonShader, .lit = true, .gradient = Shader::Gradient::Hair, .effects = {{"_IfMask", &Water()}}},
      {.name = kPanelGradientShader, .gradient = Shader::Gradient::Panel},
      {.name = kUnlitShader},
      {.name = kAdditiveShader, .blend = Blend::Add},
      {.name = kCopyShader, .blend = Blend::Replace},
      {.name = kLightShader, .blend = Blend::Brighten},
  };
  return shaders;
}

}  // namespace

const Program& Program::Plain() {
  static const Program program{"pixel = texture(_MainTex, uv) * color;"};
  return program;
}

const Program& Program::Pages() {
  static const Program program{Plain().source};
  return program;
}

const Program& Program::Flat() {
  static const Program program{"pixel = color;"};
  return program;
}

const Program& Program::Cutout() {
  static const Program program{"pixel = texture(_MainTex, uv); if (pixel.a < 0.5) discard;"};
  return program;
}

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& shader : AllShaders()) {
    if (shader.name == name) return &shader;
  }
  return nullptr;
}

const Shader& Shader::Default() { return AllShaders().front(); }

}  // namespace tt
