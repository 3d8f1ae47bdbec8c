#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tt {

/// The field that "field" or "Class.field" names among a node's components. Any further ".key" or ".index" parts are
/// left in `path`.
Field FindField(Node& node, std::string_view& path);
/// The value at such a path. On a list, ".count" is its length.
Value ReadField(Node& node, std::string_view path);
/// By "Method" or "Class.Method".
Method FindMethod(Node& node, std::string_view name);
/// The node and all below it, with world positions and every field.
Value Dump(Node& node);

}  // namespace tt
