// The template keys of panel elements. docs/panels.md describes them.

#include "bake/panel_keys.h"

#include <algorithm>

#include "bake/template_key.h"
#include "bake/yaml.h"
#include "engine/ui/widget.h"

namespace tt {
namespace {

/// A place in a rectangle, or a stretch of it, as fractions: left, bottom, right, top.
Vec4 ReadSpan(const Value& value) {
  // The vertical axis runs upwards, so the top is 1. Places are spans whose two corners coincide;
  // stretches differ along one axis or both.
  static const std::map<std::string, Vec4> kNamed = {
      {"topLeft", {0, 1, 0, 1}},    {"top", {.5, 1, .5, 1}},      {"topRight", {1, 1, 1, 1}},
      {"left", {0, .5, 0, .5}},     {"center", {.5, .5, .5, .5}}, {"right", {1, .5, 1, .5}},
      {"bottomLeft", {0, 0, 0, 0}}, {"bottom", {.5, 0, .5, 0}},   {"bottomRight", {1, 0, 1, 0}},
      {"alongTop", {0, 1, 1, 1}},   {"across", {0, .5, 1, .5}},   {"alongBottom", {0, 0, 1, 0}},
      {"alongLeft", {0, 0, 0, 1}},  {"down", {.5, 0, .5, 1}},     {"alongRight", {1, 0, 1, 1}},
      {"fill", {0, 0, 1, 1}}};
  if (value.IsList() && value.AsList().size() == 4) return FromValue<Vec4>(value);
  // A point becomes a span without extent: [0.2, 0.7] gives 0.2, 0.7, 0.2, 0.7.
  if (value.IsList()) return {FromValue<Vec2>(value), FromValue<Vec2>(value)};
  const auto found = kNamed.find(value.AsString());
  if (found == kNamed.end()) value.Fail(fmt::format("'{}' is no place in a rectangle", value.AsString()));
  return found->second;
}

void SetAnchor(TemplateNode& node, const Value& value) {
  const Vec4 span = ReadSpan(value);
  Value& rect = node.Component("UiRect", value);
  // "alongTop", for instance, gives anchorMin (0, 1) and anchorMax (1, 1).
  rect.Set("anchorMin", ToValue(Vec2(span[0], span[1])));
  rect.Set("anchorMax", ToValue(Vec2(span[2], span[3])));
}
TEMPLATE_KEY("anchor", SetAnchor);

void SetPivot(TemplateNode& node, const Value& value) {
  // Keeps only the first two numbers, so a stretch counts by its bottom left corner: "fill" puts
  // the pivot at (0, 0).
  node.Component("UiRect", value).Set("pivot", ToValue(Vec2(ReadSpan(value))));
}
TEMPLATE_KEY("pivot", SetPivot);

void SetSize(TemplateNode& node, const Value& value) { node.Component("UiRect", value).Set("size", value); }
TEMPLATE_KEY("size", SetSize);

void AddImage(TemplateNode& node, const Value& value) {
  Value& image = node.Component("Image", value);
  // A value such as "#ffcc00" goes to color, while "none" still adds the Image but sets neither
  // field.
  if (NamesPicture(value)) {
    image.Set("sprite", At(value, node.FindPicture(value).loadPath));
  } else if (value.AsString() != "none") {
    image.Set("color", value);
  }
}
TEMPLATE_KEY("image", AddImage);

void AddButton(TemplateNode& node, const Value& value) {
  Value& button = node.Component("Button", value);
  // A boolean only asks for the component; anything else becomes its onClick.
  if (!value.IsBool()) button.Set("onClick", value);
}
TEMPLATE_KEY("button", AddButton);

void AddLabel(TemplateNode& node, const Value& value) {
  node.Component("Label", value).Set("text", At(value, ScalarText(value)));
}
TEMPLATE_KEY("label", AddLabel);

void AddWords(TemplateNode& node, const Value& value) {
  // The Label gets no text here, as the key goes to LocalizedText.
  node.Component("Label", value);
  node.Component("LocalizedText", value).Set("key", value);
}
TEMPLATE_KEY("words", AddWords);

}  // namespace

bool IsPanelElement(const Value& keys) {
  static const std::set<std::string> kKeys = {"anchor", "pivot", "size", "image", "button", "label", "words", "UiRect"};
  return std::ranges::any_of(keys.AsMap(), [](const auto& key) {
    // ClassOfKey yields null for a key that names no class, hence the test before IsA. One
    // matching key is enough, and a node without keys is no panel element.
    const TypeInfo* type = ClassOfKey(key.first);
    return kKeys.contains(key.first) || (type && type->IsA(Widget::StaticType()));
  });
}

// Whatever is neither "none" nor begins with '#' counts as a picture, even a colour word such as
// "red".
bool NamesPicture(const Value& image) { return !image.AsString().starts_with('#') && image.AsString() != "none"; }

}  // namespace tt
