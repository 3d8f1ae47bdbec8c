#pragma once

// Small conveniences on nodes, colours and boxes.

#include <functional>
#include <string>

#include "game/core/entity/transform.h"

namespace tt {

inline Vec3 WithX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }

// One coordinate is set and the others stay.
inline void SetPosX(Node& node, float v) { node.SetPosition(WithX(node.Position(), v)); }
inline void SetPosY(Node& node, float v) { node.SetPosition(WithY(node.Position(), v)); }
inline void SetPosZ(Node& node, float v) { node.SetPosition(WithZ(node.Position(), v)); }
inline void SetLocalPosX(Node& node, float v) { node.SetLocalPosition(WithX(node.LocalPosition(), v)); }
inline void SetLocalPosY(Node& node, float v) { node.SetLocalPosition(WithY(node.LocalPosition(), v)); }
inline void SetLocalPosZ(Node& node, float v) { node.SetLocalPosition(WithZ(node.LocalPosition(), v)); }
inline void SetLocalScaleX(Node& node, float v) { node.SetLocalScale(WithX(node.LocalScale(), v)); }
inline void SetLocalScaleY(Node& node, float v) { node.SetLocalScale(WithY(node.LocalScale(), v)); }
inline void SetLocalScaleZ(Node& node, float v) { node.SetLocalScale(WithZ(node.LocalScale(), v)); }
inline void SetLocalEulerAngleZ(Node& node, float v) { node.SetLocalAngles(WithZ(node.LocalAngles(), v)); }

// The same for a thing that keeps its end values.
inline void SetPosX(ITransform& it, float v) { it.SetPos(WithX(it.pos(), v)); }
inline void SetPosY(ITransform& it, float v) { it.SetPos(WithY(it.pos(), v)); }
inline void SetPosZ(ITransform& it, float v) { it.SetPos(WithZ(it.pos(), v)); }
inline void SetLocalPosX(ITransform& it, float v) { it.SetLocalPos(WithX(it.localPos(), v)); }
inline void SetLocalPosY(ITransform& it, float v) { it.SetLocalPos(WithY(it.localPos(), v)); }
inline void SetLocalPosZ(ITransform& it, float v) { it.SetLocalPos(WithZ(it.localPos(), v)); }
inline void SetLocalScaleX(ITransform& it, float v) { it.SetLocalScale(WithX(it.localScale(), v)); }
inline void SetLocalScaleY(ITransform& it, float v) { it.SetLocalScale(WithY(it.localScale(), v)); }
inline void SetLocalScaleZ(ITransform& it, float v) { it.SetLocalScale(WithZ(it.localScale(), v)); }
inline void SetLocalEulerAngleZ(ITransform& it, float v) { it.SetLocalAngle(WithZ(it.localAngle(), v)); }

/// Recolours anything with a `color` and leaves its alpha.
template <class T>
void SetColorRGB(T& target, Color color) {
  target.color = color.WithAlpha(target.color.a);
}
/// Six or eight hexadecimal digits, with or without "#"; clear when the text is not that.
inline Color TryParseHtmlString(std::string_view text) { return Color::FromHex(text).value_or(Color::Clear()); }

inline Vec2 TopCenter(const Rect& box) { return {box.Center().x, box.max.y}; }
inline Vec2 BottomCenter(const Rect& box) { return {box.Center().x, box.min.y}; }

/// A descendant by name or path. Direct children come first, then each child's branch in the same way.
Ref<Node> FindChild(const Node& parent, std::string_view goName);
Ref<Node> FindChild(const Node& parent, const std::function<bool(const Node&)>& test);

/// That descendant's T. Content that lacks the T is an error, and gets one so that play goes on.
template <class T>
Ref<T> FindChild(const Node& parent, std::string_view goName) {
  const Ref<Node> child = FindChild(parent, goName);
  if (!child) return {};
  if (const Ref<T> found = child->Get<T>()) return found;
  Log::Error("{} 没有 {} 这个组件，加了个", child->Name(), TypeName<T>());
  if constexpr (requires { new T(); }) return child->Add<T>();
  return {};
}

void HideAllChildren(Node& parent);
/// The ancestors' names from the root down, each followed by "/".
std::string GetParentPath(const Node& node);

std::string ToStr(Vec2 vector);
std::string ToStr(Vec3 vector);
/// Whether a table's cell says nothing: blank, "None" or "null".
bool IsNull(std::string_view text);

}  // namespace tt
