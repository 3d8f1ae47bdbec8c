#pragma once

#include <string>

#include "bake/svg.h"
#include "engine/render/pixels.h"

namespace tt {

/// Some shapes of a drawing with all that they refer to, ready to be drawn apart from the rest.
struct Artwork {
  std::string shapes;  ///< SVG text. Colours may be replaced in it.
  Box viewBox;
  float density = 1;  ///< Baked pixels to a pixel of the drawing.
  SourceLine where;

  Fingerprint Key() const;
};

/// Artwork as pixels, trimmed to what is drawn. No pixels when nothing is.
struct Raster {
  Pixels pixels;
  Box box;  ///< Where the pixels lie in the drawing.
};

/// An element's own shapes, as they look in the drawing: without the marks and named groups inside it.
Artwork Isolate(Bake& bake, const SvgElement& element);
/// The same, with the named groups inside it.
Artwork IsolateWhole(Bake& bake, const SvgElement& element);

/// Without its transparent margins.
Raster Trimmed(Raster raster);

/// Cached from bake to bake.
Raster Rasterize(Bake& bake, const Artwork& artwork);
/// `Rasterize(...).box`, without reading the pixels.
Box Measure(Bake& bake, const Artwork& artwork);

}  // namespace tt
