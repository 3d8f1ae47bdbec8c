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

/// A wall or floor painted with a repeating fill, and, within `_DisThreshold` of `_EffectPos`, with the one that is
/// on its way. `_Rect` is the picture's box in the world (left, bottom, width, height): the fill is laid out across it,
/// `_Xs` by `_Ys` times, from `_TexOffset`, dropped by `_ReflectionY` (at the left and right edges, in the picture's
/// heights) along a slanted wall, and narrowed towards the top by `_FocusRatio` as a floor narrows away from the view.
/// Where no fill is applied the picture shows as it is drawn. The picture's own alpha keeps its shape.
const Program& PaintedSurface() {
  static const Program program{
      R"(vec4 own = texture(_MainTex, uv);
         vec2 local = clamp((world - _Rect.xy) / max(_Rect.zw, vec2(1e-4)), 0.0, 1.0);
         float across = 0.5 + (local.x - 0.5) / mix(1.0, max(_FocusRatio.x, 0.05), local.y);
         vec2 at = vec2(across * _Xs.x + _TexOffset.x,
                        (1.0 - local.y - mix(_ReflectionY.x, _ReflectionY.y, local.x)) * _Ys.x);
         if (_RepeatY.x < 0.5) at.y = clamp(at.y, 0.0, 1.0);
         vec4 fill = _MaskEnable.x > 0.5 ? texture(_MaskTex, at) * _MaskColor * own.a : own;
         pixel = fill * color;
         if (_SubMaskEnable.x > 0.5) {
           vec2 next = vec2(across * _SubXs.x + _SubTexOffset.x,
                            (1.0 - local.y - mix(_SubReflectionY.x, _SubReflectionY.y, local.x)) * _SubYs.x);
           if (_SubRepeatY.x < 0.5) next.y = clamp(next.y, 0.0, 1.0);
           vec4 coming = texture(_SubMaskTex, next) * _SubMaskColor * own.a * color;
           float reach = 1.0 - smoothstep(_DisThreshold.x - 0.12, _DisThreshold.x, distance(world, _EffectPos.xy));
           pixel = mix(pixel, coming, reach);
         })",
      {{"_Rect", Vec4(0, 0, 1, 1)},
       {"_FocusRatio", Vec4(1)},
       {"_MaskEnable"},
       {"_MaskColor", Vec4(1)},
       {"_RepeatY", Vec4(1)},
       {"_TexOffset"},
       {"_ReflectionY"},
       {"_Xs", Vec4(1)},
       {"_Ys", Vec4(1)},
       {"_SubMaskEnable"},
       {"_SubMaskColor", Vec4(1)},
       {"_SubRepeatY", Vec4(1)},
       {"_SubTexOffset"},
       {"_SubReflectionY"},
       {"_SubXs", Vec4(1)},
       {"_SubYs", Vec4(1)},
       {"_DisThreshold", Vec4(0.8f)},
       {"_EffectPos"}},
      {"_MaskTex", "_SubMaskTex"}};
  return program;
}

/// A mirror's glass: what a camera sees (`_RenderTex`), turned left for right, in the shape of `_MaskTex`. `_Offset` is
/// the part of the camera's picture that the glass shows: left, bottom, width and height, in shares of it.
const Program& MirrorGlass() {
  static const Program program{
      R"(vec2 at = _Offset.xy + vec2(1.0 - uv.x, uv.y) * _Offset.zw;
         pixel = texture(_RenderTex, at) * texture(_MaskTex, uv).a * color;)",
      {{"_Offset", Vec4(0, 0, 1, 1)}},
      {"_MaskTex", "_RenderTex"}};
  return program;
}

/// The picture in inverted colours, as an X-ray film shows what is in front of it: dark turns light and light dark.
/// The colour still tints what comes out, so a blue tint gives the film's blue.
const Program& ColorReverse() {
  static const Program program{
      R"(vec4 own = texture(_MainTex, uv);
         pixel = vec4(own.a - own.rgb, own.a) * color;)"};
  return program;
}

/// One flat colour wherever the picture is drawn, keeping its own shape and see-through edges: a silhouette. The
/// colour's alpha and the vertex colour's fade it as a whole.
const Program& PureColor() {
  static const Program program{
      R"(float shape = texture(_MainTex, uv).a * color.a * _PureColor.a;
         pixel = vec4(_PureColor.rgb * shape, shape);)",
      {{"_PureColor", Vec4(1)}}};
  return program;
}

const std::vector<Shader>& AllShaders() {
  static const std::vector<Shader> shaders{
      {.name = kSpriteShader,
       .lit = true,
       .effects = {{"_IfMask", &Water()},
                   {"_EnableLimited", &Limited()},
                   {"_MaskEnable", &PaintedSurface()},
                   {"_SubMaskEnable", &PaintedSurface()},
                   {"_PureColorOn", &PureColor()}}},
      {.name = kSkeletonShader,
       .lit = true,
       .gradient = Shader::Gradient::Hair,
       .effects = {{"_IfMask", &Water()}, {"_PureColorOn", &PureColor()}}},
      {.name = kPanelGradientShader, .gradient = Shader::Gradient::Panel},
      {.name = kUnlitShader},
      {.name = kMirrorShader, .lit = true, .effects = {{nullptr, &MirrorGlass()}}},
      {.name = kColorReverseShader, .effects = {{nullptr, &ColorReverse()}}},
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

const Program& Program::Untinted() {
  static const Program program{"pixel = texture(_MainTex, uv);"};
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
