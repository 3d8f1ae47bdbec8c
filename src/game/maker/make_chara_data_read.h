#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/reflect.h"

namespace tt {

/// One swatch of a palette. Each palette fills in the texts that it has a use for.
struct ColorDataInfo {
  FIELDS(Id, Name, FixColor, FixGradient, SecondColor, ShadowColor, ShadowGradient, Highlights, Outline,
         OutlineGradient)

  int Id = 0;
  std::string Name;
  std::string FixColor, FixGradient, SecondColor, ShadowColor, ShadowGradient, Highlights, Outline, OutlineGradient;
  /// The first two as colours.
  Color fixColor, fixGradient;
};

/// By key, such as "Color_12", in the order of the file.
using ColorTable = OrderedMap<std::string, ColorDataInfo>;

/// The palettes of the character maker, read when first asked for.
struct MakeCharaDataRead {
  static const MakeCharaDataRead& Instance();
  static ColorTable ParseTable(std::string_view json);

  ColorTable FigureColorData, HairColorData, BrowColorData, EyeColorData, MouthColorData, MustacheColorData,
      EyeShadowColorData, BlushColorData, EyelashColorData;
};

}  // namespace tt
