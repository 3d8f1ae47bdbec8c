#include <algorithm>

#include "bake/skeleton/rig.h"

namespace tt {
namespace {

/// Cells across the stretch in which one bone hands over to the next: fewer would show corners in a bend. Each
/// triangle costs software GL's drawing thread a little, and at 5 cells a bend and up to 20 along a side a mermaid's
/// tail took 324 triangles, most of a character's; at these it takes 144, its bends look the same on the screen (where
/// the hub's characters bend, under 0.05% of the pixels differ by more than 1%), and the hub's frame is 1% quicker.
constexpr float kCellsPerBend = 3.5f;
constexpr int kMostCellsAlongSide = 12;

/// Where one bone hands over to the next: a line through their joint that halves the angle between them.
struct Handover {
  Vec2 joint, forward;
  float reach;

  float ShareBeyond(Vec2 point) const { return glm::smoothstep(-reach, reach, glm::dot(point - joint, forward)); }
};

std::vector<Handover> HandoversOf(const std::vector<ChainLink>& chain, std::optional<float> blend) {
  std::vector<Handover> handovers;
  for (size_t i = 1; i < chain.size(); ++i) {
    const Vec2 before = chain[i].joint - chain[i - 1].joint;
    const Vec2 after = i + 1 < chain.size() ? chain[i + 1].joint - chain[i].joint : before;
    handovers.push_back({chain[i].joint, Normalized(Normalized(before) + Normalized(after)),
                         blend.value_or(std::min(glm::length(before), glm::length(after)) / 2)});
  }
  return handovers;
}

void Weigh(WeightedMesh::Point& point, const std::vector<ChainLink>& chain, const std::vector<Handover>& handovers) {
  std::vector<std::pair<float, int>> shares;
  float left = 1;
  for (size_t i = 0; i < chain.size(); ++i) {
    const float passedOn = i < handovers.size() ? left * handovers[i].ShareBeyond(point.position) : 0;
    shares.emplace_back(left - passedOn, chain[i].bone);
    left = passedOn;
  }
  std::ranges::sort(shares, std::greater());
  shares.resize(WeightedMesh::kBonesPerVertex);
  float total = 0;
  for (const auto& share : shares) total += share.first;
  for (size_t rank = 0; rank < shares.size(); ++rank) {
    point.weights[rank] = shares[rank].first / total;
    point.bones[rank] = shares[rank].second;
  }
}

/// As fine along each axis as the bends that run along it need; an upright limb is only a few cells wide.
glm::ivec2 GridFor(const Rect& area, const std::vector<Handover>& handovers) {
  constexpr float kCrosswiseShare = 0.4f;
  Vec2 density(0);
  for (const Handover& handover : handovers) {
    const Vec2 along = glm::max(glm::abs(handover.forward), kCrosswiseShare);
    density = glm::max(density, along * kCellsPerBend / (2 * handover.reach));
  }
  return glm::clamp(glm::ivec2(glm::ceil(area.Size() * density)), 1, kMostCellsAlongSide);
}

}  // namespace

WeightedMesh WeighMesh(const Rect& area, const std::vector<ChainLink>& chain, std::optional<float> blend) {
  const std::vector<Handover> handovers = HandoversOf(chain, blend);
  const glm::ivec2 cells = GridFor(area, handovers);
  WeightedMesh mesh;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      WeightedMesh::Point& point = mesh.points.emplace_back();
      point.uv = Vec2(column, row) / Vec2(cells);
      point.position = area.min + area.Size() * Vec2(point.uv.x, 1 - point.uv.y);
      Weigh(point, chain, handovers);
      if (row == cells.y || column == cells.x) continue;
      const int here = row * (cells.x + 1) + column, below = here + cells.x + 1;
      for (const int corner : {here, here + 1, below + 1, here, below + 1, below}) mesh.triangles.push_back(corner);
    }
  }
  return mesh;
}

}  // namespace tt
