#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <exception>
#include <glm/glm.hpp>

#include "engine/render/atlas_file.h"

namespace tt {
namespace {

constexpr int kLongestSide = 16384;
// Room round the shapes' computed extent for smoothed edges, and for a blur, which that extent leaves out.
constexpr float kEdgeMargin = 12;
constexpr float kFilterMargin = 100;
constexpr int kBandWidth = 1024;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Check(GError* error, const Artwork& artwork) {
  if (!error) return;
  const std::string reason = error->message;
  g_error_free(error);
  throw ContentError(artwork.where, "cannot be drawn: {}", reason);
}

// The outer element shows `window`; the inner one keeps lengths in percent relative to the whole drawing.
SvgHandle Open(const Artwork& artwork, const Box& window) {
  const Box& all = artwork.viewBox;
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}" preserveAspectRatio="none">)"
                  R"(<svg x="{4}" y="{5}" width="{6}" height="{7}" viewBox="{4} {5} {6} {7}">{8}</svg></svg>)",
                  window.min.x, window.min.y, window.Size().x, window.Size().y, all.min.x, all.min.y, all.Size().x,
                  all.Size().y, artwork.shapes);
  GError* error = nullptr;
  SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                   g_object_unref);
  Check(error, artwork);
  return handle;
}

// A box of whole baked pixels that holds everything drawn.
Box Extent(const Artwork& artwork) {
  const Box& all = artwork.viewBox;
  // Measured at full size: outlines are followed only to within a pixel, so a smaller canvas loses thin curved strokes.
  const RsvgRectangle viewport{0, 0, all.Size().x, all.Size().y};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Open(artwork, all).get(), nullptr, &viewport, &ink, nullptr, &error);
  Check(error, artwork);
  if (ink.width <= 0 && ink.height <= 0) return {};
  const float margin = artwork.shapes.find("<filter") == std::string::npos ? kEdgeMargin : kFilterMargin;
  const glm::vec2 min = all.min + glm::vec2(ink.x, ink.y);
  const glm::vec2 max = min + glm::vec2(ink.width, ink.height);
  return {glm::floor(glm::max(min - margin, all.min) * artwork.density) / artwork.density,
          glm::ceil(glm::min(max + margin, all.max) * artwork.density) / artwork.density};
}

// Paints `window` into the columns of `pixels` from `left` on, whose rows are `stride` pixels apart.
void PaintBand(const Artwork& artwork, const Box& window, Rgba* left, glm::ivec2 size, int stride) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(&left->r, CAIRO_FORMAT_ARGB32, size.x, size.y,
                                          stride * static_cast<int>(sizeof(Rgba))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  GError* error = nullptr;
  rsvg_handle_render_document(Open(artwork, window).get(), canvas.get(), &viewport, &error);
  Check(error, artwork);
  cairo_surface_flush(surface.get());
}

// A wide backdrop is painted in bands on several cores at once, so that changing it costs little more than a prop.
// Bands start on whole pixels and so meet without a seam; a blur could reach across their edges, so a drawing with a
// filter is painted in one piece.
Pixels Paint(Bake& bake, const Artwork& artwork, const Box& window) {
  const glm::ivec2 size(glm::round(window.Size() * artwork.density));
  if (size.x > kLongestSide || size.y > kLongestSide) {
    throw ContentError(artwork.where, "a picture may be at most {} pixels long", kLongestSide);
  }
  Pixels pixels(size.x, size.y);
  const bool mayBeBanded = artwork.shapes.find("<filter") == std::string::npos;
  const int bandWidth = mayBeBanded ? kBandWidth : std::max(size.x, 1);
  const int bands = (size.x + bandWidth - 1) / bandWidth;
  std::vector<std::exception_ptr> failures(bands);
  bake.ForEachIndex(bands, [&](size_t band) {
    const int left = static_cast<int>(band) * bandWidth, width = std::min(bandWidth, size.x - left);
    const float from = window.min.x + static_cast<float>(left) / artwork.density;
    const Box part{{from, window.min.y}, {from + static_cast<float>(width) / artwork.density, window.max.y}};
    try {
      PaintBand(artwork, part, &pixels.At(left, 0), {width, size.y}, size.x);
    } catch (...) {
      failures[band] = std::current_exception();
    }
  });
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  for (Rgba& pixel : pixels.data) std::swap(pixel.r, pixel.b);
  return pixels;
}

Raster Draw(Bake& bake, const Artwork& artwork) {
  const Box window = Extent(artwork);
  return window.IsEmpty() ? Raster{} : Trimmed({Paint(bake, artwork, window), window});
}

std::string BytesOf(const Box& box) { return {reinterpret_cast<const char*>(&box), sizeof box}; }

Box BoxIn(std::string_view bytes) {
  Box box;
  std::memcpy(&box, bytes.data(), std::min(sizeof box, bytes.size()));
  return box;
}

}  // namespace

Fingerprint Artwork::Key() const {
  return Fingerprint("raster in bands, full-size extent").Add(shapes).Add(BytesOf(viewBox)).Add(density);
}

Raster Trimmed(Raster raster) {
  const Pixels& pixels = raster.pixels;
  const glm::ivec2 whole(pixels.width, pixels.height);
  glm::ivec2 min = whole, max(0);
  for (int y = 0; y < pixels.height; ++y) {
    int left = 0, right = pixels.width;
    while (left < right && pixels.At(left, y).a == 0) ++left;
    while (left < right && pixels.At(right - 1, y).a == 0) --right;
    if (left == right) continue;
    min = glm::min(min, {left, y});
    max = glm::max(max, {right, y + 1});
  }
  if (max.x == 0) return {};
  if (max - min == whole) return raster;
  const glm::vec2 pixelSize = raster.box.Size() / glm::vec2(whole);
  Raster trimmed{Pixels(max.x - min.x, max.y - min.y),
                 {raster.box.min + glm::vec2(min) * pixelSize, raster.box.min + glm::vec2(max) * pixelSize}};
  for (int y = min.y; y < max.y; ++y) {
    std::copy_n(&pixels.At(min.x, y), trimmed.pixels.width, &trimmed.pixels.At(0, y - min.y));
  }
  return trimmed;
}

Raster Rasterize(Bake& bake, const Artwork& artwork) {
  std::optional<Raster> fresh;
  const std::string bytes = bake.Cached(artwork.Key(), [&] {
    fresh = Draw(bake, artwork);
    return BytesOf(fresh->box) + (fresh->box.IsEmpty() ? "" : EncodePage(fresh->pixels));
  });
  if (fresh) return std::move(*fresh);
  const Box box = BoxIn(bytes);
  if (box.IsEmpty()) return {};
  std::optional<Pixels> pixels = DecodePage(std::string_view(bytes).substr(sizeof box));
  return pixels ? Raster{std::move(*pixels), box} : Draw(bake, artwork);
}

Box Measure(Bake& bake, const Artwork& artwork) {
  return BoxIn(bake.Cached(artwork.Key().Add("box"), [&] { return BytesOf(Rasterize(bake, artwork).box); }));
}

}  // namespace tt
