/*
 * Searches node trees and turns vectors and paths into text. Both searches recurse through
 * FindChild itself and give an empty Ref when nothing matches.
 */
#include "game/core/util/my_extension.h"

#include "engine/core/text.h"

namespace tt {

Ref<Node> FindChild(const Node& parent, std::string_view goName) {
  Ref<Node> found = parent.Find(goName);
  // Once something is found, the remaining children are passed over. A match directly under the
  // parent therefore beats a deeper one in an earlier branch.
  for (const Node* child : parent.Children()) {
    if (!found) found = FindChild(*child, goName);
  }
  return found;
}

Ref<Node> FindChild(const Node& parent, const std::function<bool(const Node&)>& test) {
  for (Node* child : parent.Children()) {
    if (test(*child)) return child;
  }
  for (const Node* child : parent.Children()) {
    if (const Ref<Node> found = FindChild(*child, test)) return found;
  }
  return {};
}

void HideAllChildren(Node& parent) {
  // A copy of the list, since deactivating a child may change the real one.
  for (const Ref<Node>& child : parent.CopyOfChildren()) child->SetActive(false);
}

std::string GetParentPath(const Node& node) {
  if (node.Parent()) return node.Parent()->Path() + "/";
  Log::Info("这个父物体是空：   {}", node.Name());
  return {};
}

std::string ToStr(Vec2 vector) { return fmt::format("x: {}  y: {}", vector.x, vector.y); }

std::string ToStr(Vec3 vector) { return fmt::format("{}  z: {}", ToStr(Vec2(vector)), vector.z); }

bool IsNull(std::string_view text) {
  // Only the blank test trims: "  " is null, but " None " is text.
  return Trimmed(text).empty() || text == "None" || text == "none" || text == "null" || text == "Null";
}

}  // namespace tt
