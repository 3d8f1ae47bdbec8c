#include "game/decoration/furniture_outline.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/goods/goods.h"

namespace tt {
namespace {

// One texture takes the rings of a room or two of pieces; a piece too large for it gets one of its own.
constexpr int kSheetSide = 1024;
// Between two rings on the sheet, so that neither samples the other's edge.
constexpr int kPadding = 2;
constexpr float kDiagonal = 1.41421356f;
// The ring is drawn in square cells of this many pixels, those that it does not pass through left out.
constexpr int kCell = 6;
// The name of the child that shows the ring; the piece's own pictures never include it.
constexpr std::string_view kBorderName = "border";

/// Every picture of the piece, in its own space, but for what stands on it and its ring.
std::vector<OutlinePart> PartsOf(const Node& piece) {
  std::vector<OutlinePart> parts;
  for (const Ref<SpriteRenderer>& renderer : piece.GetAllBelow<SpriteRenderer>()) {
    const Node& node = renderer->node();
    if (!renderer->sprite || node.Name() == kBorderName) continue;
    bool own = true;
    for (Ref<Node> above = node.Parent(); own && above && above.get() != &piece; above = above->Parent()) {
      own = above->Name() != kBorderName && !above->Get<Goods>();
    }
    if (!own || (&node != &piece && node.Get<Goods>())) continue;
    const Rect local = renderer->LocalBounds();
    Rect area{Vec2(piece.ToLocal(node.ToWorld(Vec3(local.min, 0)))),
              Vec2(piece.ToLocal(node.ToWorld(Vec3(local.max, 0))))};
    const bool mirrored = area.min.x > area.max.x;
    area = {glm::min(area.min, area.max), glm::max(area.min, area.max)};
    parts.push_back({renderer->sprite.get(), area, mirrored != renderer->flipX});
  }
  return parts;
}

}  // namespace

std::vector<float> CoverageOf(const std::vector<OutlinePart>& parts, float pixelsPerUnit, float margin, Rect& frame,
                              int& width, int& height) {
  Rect whole{Vec2(1e9f), Vec2(-1e9f)};
  for (const OutlinePart& part : parts)
    whole = {glm::min(whole.min, part.area.min), glm::max(whole.max, part.area.max)};
  width = static_cast<int>(std::ceil(whole.Width() * pixelsPerUnit + 2 * margin));
  height = static_cast<int>(std::ceil(whole.Height() * pixelsPerUnit + 2 * margin));
  frame = {whole.min - margin / pixelsPerUnit,
           whole.min - margin / pixelsPerUnit + Vec2(width, height) / pixelsPerUnit};
  std::vector<float> coverage(static_cast<size_t>(width) * height, 0.f);
  for (const OutlinePart& part : parts) {
    const Pixels picture = part.sprite->Read();
    if (picture.width == 0 || picture.height == 0 || part.area.Width() <= 0 || part.area.Height() <= 0) continue;
    const int left = std::max(0, static_cast<int>((part.area.min.x - frame.min.x) * pixelsPerUnit));
    const int right = std::min(width, static_cast<int>(std::ceil((part.area.max.x - frame.min.x) * pixelsPerUnit)));
    const int top = std::max(0, static_cast<int>((frame.max.y - part.area.max.y) * pixelsPerUnit));
    const int bottom = std::min(height, static_cast<int>(std::ceil((frame.max.y - part.area.min.y) * pixelsPerUnit)));
    for (int y = top; y < bottom; ++y) {
      const float v = (frame.max.y - (y + 0.5f) / pixelsPerUnit - part.area.min.y) / part.area.Height();
      if (v < 0 || v >= 1) continue;
      const int row = std::min(picture.height - 1, static_cast<int>((1 - v) * picture.height));
      for (int x = left; x < right; ++x) {
        float u = (frame.min.x + (x + 0.5f) / pixelsPerUnit - part.area.min.x) / part.area.Width();
        if (u < 0 || u >= 1) continue;
        if (part.flipX) u = 1 - u;
        const int column = std::min(picture.width - 1, static_cast<int>(u * picture.width));
        float& here = coverage[static_cast<size_t>(y) * width + x];
        here = std::max(here, picture.At(column, row).a / 255.f);
      }
    }
  }
  return coverage;
}

Pixels RingAround(const std::vector<float>& coverage, int width, int height, float radius) {
  // How far each pixel lies from the nearest that the pictures mostly cover, by two sweeps over the picture.
  const float far = static_cast<float>(width + height);
  std::vector<float> distance(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) distance[i] = coverage[i] >= 0.5f ? 0 : far;
  auto at = [&](int x, int y) -> float& { return distance[static_cast<size_t>(y) * width + x]; };
  auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx, ny = y + dy;
    if (nx >= 0 && ny >= 0 && nx < width && ny < height) at(x, y) = std::min(at(x, y), at(nx, ny) + step);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, kDiagonal), relax(x, y, 1, -1, kDiagonal);
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, kDiagonal), relax(x, y, -1, 1, kDiagonal);
    }
  }
  Pixels ring(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float covered = coverage[static_cast<size_t>(y) * width + x];
      // Inside, only what the pictures leave showing, so that their soft edges meet the ring without a seam.
      const float alpha = at(x, y) == 0 ? 1 - covered : std::clamp(radius + 0.5f - at(x, y), 0.f, 1.f);
      const auto byte = static_cast<uint8_t>(std::lround(alpha * 255));
      ring.At(x, y) = {byte, byte, byte, byte};
    }
  }
  return ring;
}

DEFINE_TYPE(FurnitureRing);

void FurnitureRing::LateUpdate() {
  if (!piece || piece->IsDoomed()) return node().Destroy();
  if (!piece->ActiveInHierarchy()) return node().SetActive(false);
  node().SetPosition(piece->Position());
  const Ref<Node> parent = node().Parent();
  const float mirror = piece->LocalScale().x < 0 ? -1.f : 1.f;
  const Vec3 scale = piece->WorldScale() / (parent ? parent->WorldScale() : Vec3(1));
  node().SetLocalScale({std::abs(scale.x) * mirror, std::abs(scale.y), 1});
}

void FurnitureRing::Raise(bool held) {
  const Ref<SpriteRenderer> renderer = node().Get<SpriteRenderer>();
  if (!renderer) return;
  renderer->sortingLayer = held ? SortingLayer::renBan : SortingLayer::Default;
  // Just behind the piece in hand, which is carried at 200.
  renderer->sortingOrder = held ? 199 : kOrder;
}

FurnitureOutlines& FurnitureOutlines::Instance() {
  static FurnitureOutlines outlines;
  return outlines;
}

void FurnitureOutlines::Clear() {
  rings.clear();
  sheet.reset();
  shelfX = shelfY = shelfHeight = 0;
}

SpritePtr FurnitureOutlines::For(FurnitureType type, const Node& piece) {
  if (const auto found = rings.find(type); found != rings.end()) return found->second;
  const std::vector<OutlinePart> parts = PartsOf(piece);
  if (parts.empty()) return nullptr;
  const float radius = kWidth * kPixelsPerUnit;
  Rect frame;
  int width = 0, height = 0;
  const std::vector<float> coverage = CoverageOf(parts, kPixelsPerUnit, radius + 2, frame, width, height);
  SpritePtr ring = Place(RingAround(coverage, width, height, radius), -frame.min / frame.Size());
  ring->name = "border";
  return rings[type] = ring;
}

SpritePtr FurnitureOutlines::Place(const Pixels& ring, Vec2 pivot) {
  if (ring.width + kPadding > kSheetSide || ring.height + kPadding > kSheetSide) {
    return Sprite::Create(Texture::Create(ring), pivot, kPixelsPerUnit);
  }
  if (sheet && shelfX + ring.width + kPadding > kSheetSide) shelfX = 0, shelfY += shelfHeight, shelfHeight = 0;
  if (!sheet || shelfY + ring.height + kPadding > kSheetSide) {
    sheet = Texture::Create(Pixels(kSheetSide, kSheetSide));
    shelfX = shelfY = shelfHeight = 0;
  }
  sheet->Write(shelfX, shelfY, ring);
  auto sprite = std::make_shared<Sprite>();
  const Vec2 size = Vec2(ring.width, ring.height) / kPixelsPerUnit;
  sprite->frame = {-pivot * size, (1.f - pivot) * size};
  sprite->pixelsPerUnit = kPixelsPerUnit;
  // Only the cells that the ring passes through are drawn: inside a large piece there is nothing to fill. Cells in a
  // row join into runs, and runs that line up in the rows below into one box, so that there are few triangles too.
  const int columns = (ring.width + kCell - 1) / kCell, rows = (ring.height + kCell - 1) / kCell;
  auto used = [&](int column, int row) {
    for (int y = row * kCell; y < std::min((row + 1) * kCell, ring.height); ++y) {
      for (int x = column * kCell; x < std::min((column + 1) * kCell, ring.width); ++x) {
        if (ring.At(x, y).a > 0) return true;
      }
    }
    return false;
  };
  struct Box {
    int left, right, top, bottom;  // in cells, the right and bottom ones past the end
  };
  std::vector<Box> open, boxes;
  for (int row = 0; row <= rows; ++row) {
    std::vector<Box> runs;
    for (int column = 0; row < rows && column < columns;) {
      if (!used(column, row)) {
        ++column;
        continue;
      }
      const int left = column;
      while (column < columns && used(column, row)) ++column;
      runs.push_back({left, column, row, row + 1});
    }
    std::vector<Box> still;
    for (Box& run : runs) {
      const auto same = std::ranges::find_if(
          open, [&](const Box& box) { return box.left == run.left && box.right == run.right && box.bottom == row; });
      if (same != open.end()) {
        run.top = same->top;
        open.erase(same);
      }
      still.push_back(run);
    }
    boxes.insert(boxes.end(), open.begin(), open.end());
    open = std::move(still);
  }
  const Vec2 onSheet(shelfX, shelfY);
  for (const Box& box : boxes) {
    const int left = box.left * kCell, right = std::min(box.right * kCell, ring.width);
    const int top = box.top * kCell, bottom = std::min(box.bottom * kCell, ring.height);
    const Rect area{{sprite->frame.min.x + left / kPixelsPerUnit, sprite->frame.max.y - bottom / kPixelsPerUnit},
                    {sprite->frame.min.x + right / kPixelsPerUnit, sprite->frame.max.y - top / kPixelsPerUnit}};
    sprite->tiles.push_back(
        {sheet, area,
         Rect{(onSheet + Vec2(left, top)) / float(kSheetSide), (onSheet + Vec2(right, bottom)) / float(kSheetSide)}});
  }
  shelfX += ring.width + kPadding;
  shelfHeight = std::max(shelfHeight, ring.height + kPadding);
  return sprite;
}

}  // namespace tt
