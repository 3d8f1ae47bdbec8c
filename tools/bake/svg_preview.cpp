/*
 * Builds the preview as SVG text around the drawing's own shapes and rasterizes it once. SVG
 * paints in text order, so the ground is put in front of the shapes, and the marks and then the
 * origin are appended.
 */
#include "bake/svg_preview.h"

#include <algorithm>

#include "bake/raster.h"

namespace tt {
namespace {

constexpr float kPreviewSide = 1400;
constexpr float kMostEnlarged = 3;

std::string Outline(const std::vector<glm::vec2>& points, bool closed, float width, std::string_view color) {
  std::string path;
  for (const glm::vec2& point : points) path += fmt::format("{}{} {}", path.empty() ? 'M' : 'L', point.x, point.y);
  // One point gives a closed path of no length, "M5 5z", which the round caps turn into a dot.
  const bool isDot = points.size() == 1;
  return fmt::format(R"(<path d="{}{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round"/>)", path,
                     closed || isDot ? "z" : "", color, isDot ? 4 * width : width);
}

void AddMarks(const SvgElement& element, float width, std::string& shapes) {
  if (element.IsMark() && element.children.empty() && element.tag != "g" && !element.tag.empty()) {
    shapes += Outline(element.Points(), element.tag == "rect" || element.tag == "polygon", width, "#E0F");
  }
  for (const auto& child : element.children) AddMarks(*child, width, shapes);
}

}  // namespace

Pixels PreviewDrawing(Bake& bake, const Drawing& drawing) {
  Artwork artwork = IsolateWhole(bake, drawing.Root());
  const Box& box = drawing.ViewBox();
  // The longer side becomes 1400 pixels, but nothing grows more than threefold: a side of 700 is
  // doubled, one of 100 gets 300.
  artwork.density = std::min(kPreviewSide / std::max(box.Size().x, box.Size().y), kMostEnlarged);
  artwork.shapes.insert(0, fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#DCE6EA"/>)", box.min.x,
                                       box.min.y, box.Size().x, box.Size().y));
  // In the drawing's units, so that lines come out 2 pixels wide at any density.
  const float lineWidth = 2 / artwork.density;
  AddMarks(drawing.Root(), lineWidth, artwork.shapes);
  artwork.shapes += Outline({drawing.Origin()}, true, lineWidth, "#0A0");
  return Rasterize(bake, artwork).pixels;
}

}  // namespace tt
