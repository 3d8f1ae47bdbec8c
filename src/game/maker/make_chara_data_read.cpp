/*
 * Loads the maker's colour palettes from JSON and keeps them for the life of the program. The
 * first call of Instance reads every table, and later calls return the same ones. ParseTable turns
 * the text into rows looked up by key.
 */
#include "game/maker/make_chara_data_read.h"

#include "engine/assets/assets.h"
#include "game/core/util/parse_util.h"

namespace tt {
namespace {

ColorTable ReadTable(std::string_view name) {
  // "Hair" reads MakeChara/MakeCharaData/HairColorData.json. A missing file gives an empty table,
  // so a lookup by key must allow for no match.
  const auto file = Assets::Load<TextAsset>(fmt::format("MakeChara/MakeCharaData/{}ColorData.json", name));
  return file ? MakeCharaDataRead::ParseTable(file->text) : ColorTable();
}

}  // namespace

const MakeCharaDataRead& MakeCharaDataRead::Instance() {
  static const MakeCharaDataRead tables{.FigureColorData = ReadTable("Figure"),
                                        .HairColorData = ReadTable("Hair"),
                                        .BrowColorData = ReadTable("Brow"),
                                        .EyeColorData = ReadTable("Eye"),
                                        .MouthColorData = ReadTable("Mouth"),
                                        .MustacheColorData = ReadTable("Mustache"),
                                        .EyeShadowColorData = ReadTable("EyeShadow"),
                                        .BlushColorData = ReadTable("Blush"),
                                        .EyelashColorData = ReadTable("EyeLash")};
  return tables;
}

ColorTable MakeCharaDataRead::ParseTable(std::string_view json) {
  ColorTable table;
  for (ColorDataInfo& row : FromValue<std::vector<ColorDataInfo>>(ParseJson(json))) {
    // Only these two texts are parsed to colours. The others stay as text for their users to read.
    row.fixColor = ParseUtil::ParseColor(row.FixColor);
    row.fixGradient = ParseUtil::ParseColor(row.FixGradient);
    // Rows are keyed by Name, so a repeated name keeps the data of the later row.
    table[row.Name] = row;
  }
  return table;
}

}  // namespace tt
