#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "bake/atlas_writer.h"
#include "engine/core/value.h"

namespace tt {

/// A sprite as templates know it. Lengths are pixels of its drawing.
struct Picture {
  std::string loadPath;
  const Drawing* drawing = nullptr;  ///< Null for a stock picture.
  glm::vec2 pivot{};
  Box box;
  bool isBlank = false;  ///< It has no shapes of its own, only groups; `box` is then round those.
};

/// The sprites of one bake: `bake.Shared<Pictures>()`.
class Pictures {
 public:
  explicit Pictures(Bake& bake) : bake(bake) {}

  /// A named group's sprite, or for the root, the drawing's own. It is baked only if `Use` is told of it or nothing
  /// else has claimed its drawing.
  Picture Describe(const SvgElement& element);
  const Picture& Use(const Picture& picture);
  /// The picture that a path, or "stock:NAME [PIXELS] [PIVOT]", means where it was written.
  std::optional<Picture> Find(const Value& name);
  /// Another step bakes this drawing: make no sprites of it unless a template shows one.
  void Claim(const Drawing& drawing);

  /// Writes every atlas. Called once, after the templates have asked for their stock pictures.
  void Write();

 private:
  /// A sprite, but for its pixels and what depends on them.
  struct Plan {
    std::string name;
    Artwork artwork;
    std::string anchor = "center";  ///< Where the pivot is on the picture, unless `pivot` gives it.
    std::optional<glm::vec2> pivot;
    std::optional<Box> frame;
    std::array<float, 4> border{};
    bool mayBeTiled = false;
    int group = 0;  ///< Pictures of one group lie together in the strips of their page.

    glm::vec2 Pivot(const Box& drawn) const;
  };
  struct SheetPlan {
    std::string path;
    std::vector<Plan> plans;
  };

  Plan PlanOf(const SvgElement& element);
  SheetPlan PlanOf(const Drawing& drawing);
  Picture FindStock(const Value& name);
  bool IsBaked(const std::string& path) const;
  SheetPlan StockSheet() const;
  void WriteSheets(const std::string& pageStem, const std::vector<SheetPlan>& sheets,
                   glm::ivec2 pageSize = glm::ivec2(kPageSide));

  Bake& bake;
  std::mutex mutex;
  std::map<const SvgElement*, Picture> described;
  std::map<std::string, Plan> stockPlans;
  /// The folders whose files name each stock picture.
  std::map<std::string, std::set<std::string>> stockUsers;
  std::set<std::string> claimed, used;
};

}  // namespace tt
