/*
 * Keeps shader properties as a flat list of named slots and turns template values into materials.
 * Setters reach the list through `Slot`, which adds what is missing, while getters go through
 * `Find` and never add. Reading a material settles its shader first, then gives each remaining key
 * to `ReadProperty`.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"
#include "engine/render/shaders.h"

namespace tt {
namespace {

constexpr std::string_view kShaderKey = "shader";

// The form of the value alone picks the kind: 0.5 sets a float, a string that begins with '#' a
// colour, another string a texture, and the rest a vector. The shader is not asked.
void ReadProperty(const std::string& name, const Value& value, Material& material, ReadContext& context) {
  if (value.IsNumber()) {
    material.SetFloat(name, value.AsFloat());
  } else if (!value.IsString()) {
    material.SetVector(name, FromValue<Vec4>(value));
  } else if (value.AsString().starts_with('#')) {
    material.SetColor(name, FromValue<Color>(value));
  } else {
    TexturePtr texture;
    FromValue(value, texture, context);
    material.SetTexture(name, texture);
  }
}

}  // namespace

Color MaterialProperties::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->value : Vec4(0);
}

TexturePtr MaterialProperties::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

// The pointer leads into the list itself, so it holds only until a new name is added or the list
// is cleared.
const MaterialProperties::Property* MaterialProperties::Find(std::string_view name) const {
  for (const Property& property : properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

MaterialProperties::Property& MaterialProperties::Slot(std::string_view name) {
  // The distance from the list's start turns the const pointer into a writable reference.
  if (const Property* existing = Find(name)) return properties[existing - properties.data()];
  Property& added = properties.emplace_back();
  added.name = name;
  return added;
}

Material::Material(std::string_view shaderName) : shader(Shader::Find(shaderName)) {
  if (!shader) throw Error("there is no shader \"{}\"", shaderName);
}

std::string_view Material::ShaderName() const { return shader->name; }

Value Codec<MaterialPtr>::Write(const MaterialPtr& data) { return data ? Value(data->ShaderName()) : Value(); }

void Codec<MaterialPtr>::Read(const Value& value, MaterialPtr& data, ReadContext& context) {
  data = nullptr;
  if (value.IsNull()) return;
  const std::string& shaderName = (value.IsMap() ? value[kShaderKey] : value).AsString();
  // Checked ahead of `Create`, so that an unknown name fails through the value that holds it and
  // not in the constructor.
  if (!Shader::Find(shaderName)) value.Fail("there is no shader \"" + shaderName + "\"");
  data = Material::Create(shaderName);
  if (!value.IsMap()) return;
  for (const auto& [name, property] : value.AsMap()) {
    if (name != kShaderKey) ReadProperty(name, property, *data, context);
  }
}

void WaterLook::Apply(MaterialProperties& properties) const {
  properties.SetInt("_IfMask", 1);
  properties.SetColor("_MaskColor", color);
  properties.SetFloat("_AlphaFactor", blend);
  properties.SetFloat("_MaskThreshold", surfaceY);
  properties.SetInt("_IsUnderCut", cutBelow);
  properties.SetFloat("_Magnitude", magnitude);
  properties.SetFloat("_Frequency", frequency);
  properties.SetFloat("_InvWaveLength", invWaveLength);
}

// Only the switch goes to 0; the other water values stay. Properties that never had the look gain
// no entry.
void WaterLook::Remove(MaterialProperties& properties) {
  if (properties.Find("_IfMask")) properties.SetInt("_IfMask", 0);
}

// The last part of "_YConfig" is a length, not an end: 0.25 to 0.75 is stored as 0.25 and 0.5.
void SetHairGradient(MaterialProperties& properties, Color bottom, Color top, float start, float end) {
  properties.SetInt("_BlendEnabled", 1);
  properties.SetColor("_BlendedColor", bottom);
  properties.SetColor("_GradientColor", top);
  // Equal first and second parts stand for the edges of whatever is drawn.
  properties.SetVector("_YConfig", {0, 0, start, end - start});
}

}  // namespace tt
