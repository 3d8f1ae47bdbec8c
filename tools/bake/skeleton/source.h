#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/svg.h"
#include "bake/yaml.h"

namespace tt {

inline constexpr std::string_view kSkeletonFileEnding = ".skeleton.yaml";
inline constexpr std::string_view kSkeletonFolderEnding = ".skeleton/";

/// What an author wrote for one skeleton. See docs/skeletons.md.
struct SkeletonSource {
  std::string path;  ///< Load path, without the extension.
  Value keys;
  const Drawing* drawing = nullptr;
  /// The one group of the drawing that it is made of, if not all of it.
  const SvgElement* group = nullptr;
  /// The point of the drawing that is the skeleton's origin, if not the one that the drawing gives.
  std::optional<glm::vec2> origin;
  /// The drawings under "skins/", each with its path from there.
  std::vector<std::pair<std::string, const Drawing*>> skinDrawings;
};

/// Writes the skeleton's file and its pictures.
void BakeSkeleton(Bake& bake, const SkeletonSource& source);

template <class... Args>
[[noreturn]] void Refuse(const Value& value, fmt::format_string<Args...> reason, Args&&... args) {
  throw ContentError(Where(value), reason, std::forward<Args>(args)...);
}

/// The drawing that a name means where it was written.
const Drawing& FindDrawing(Bake& bake, const Value& name);
/// The names in "a, b", or in a list of such texts.
std::vector<std::string> NamesIn(const std::string& text);
std::vector<std::string> NamesIn(const Value& value);
float NumberOr(const Value& value, float otherwise);
/// Refuses a number that is not above 0.
float PositiveOr(const Value& value, float otherwise);

}  // namespace tt
