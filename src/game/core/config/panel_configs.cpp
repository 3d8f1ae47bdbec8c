/*
 * Turns the text in panel rows into colours, image paths and sprites. Makeup and beauty colours go
 * through ParseHtmlColor, which knows names as well as hex, while nail colours are read as hex
 * alone. Nail pictures are loaded from paths built out of the row's category and `data`. The
 * getters work from the row on each call and store nothing in it.
 */
#include "game/core/config/panel_configs.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace tt {

DEFINE_TYPE(DressupPanelConfigModel);
DEFINE_TYPE(MakeupPanelConfigModel);
DEFINE_TYPE(BeautyPanelConfigModel);
DEFINE_TYPE(HairPanelConfigModel);
DEFINE_TYPE(NailPanelConfigModel);
DEFINE_TYPE(DiyClothesConfigModel);

namespace {

constexpr std::string_view kNailImages = "room/nailstore/images/";

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "F00"},       {"cyan", "0FF"},      {"aqua", "0FF"},         {"blue", "00F"},      {"darkblue", "0000A0"},
    {"purple", "800080"}, {"yellow", "FF0"},    {"lightblue", "ADD8E6"}, {"lime", "0F0"},      {"fuchsia", "F0F"},
    {"magenta", "F0F"},   {"white", "FFF"},     {"silver", "C0C0C0"},    {"grey", "808080"},   {"gray", "808080"},
    {"black", "000"},     {"orange", "FFA500"}, {"brown", "A52A2A"},     {"maroon", "800000"}, {"green", "008000"},
    {"olive", "808000"},  {"navy", "000080"},   {"teal", "008080"}};

// Names are tried first and must match exactly: "navy" gives 000080, while "Navy" matches no name
// and is read as hex. Empty when the hex reading fails too.
std::optional<Color> ParseHtmlColor(std::string_view text) {
  for (const auto& [name, hex] : kColorNames) {
    if (name == text) return Color::FromHex(hex);
  }
  return Color::FromHex(text);
}

std::string_view NailFolder(NailPaintType cate) {
  switch (cate) {
    case NailPaintType::GradientColor:
      return "ui/gcolors/";
    case NailPaintType::Pattern:
      return "ui/patterns/";
    case NailPaintType::Sticker:
      return "stickers/";
    case NailPaintType::Glitter:
      return "glitters/";
    case NailPaintType::Color:
      break;
  }
  // Reached for Color and for values outside the enum; SpritePath then points straight into
  // kNailImages.
  return "";
}

}  // namespace

// Logs a failure before falling back to white, which the GetColor methods do not. The member
// `Color` hides the type in here, hence `tt::Color`.
Color MakeupPanelColorConfig::GetRealColor() const {
  const std::optional<tt::Color> color = ParseHtmlColor(Color);
  if (!color) Log::Error("Can't parse color {}", Color);
  return color.value_or(tt::Color::White());
}

Color MakeupPanelConfigModel::GetColor() const { return ParseHtmlColor(Color).value_or(tt::Color::White()); }

std::shared_ptr<Sprite> MakeupPanelConfigModel::LoadIcon() const { return Assets::Load<Sprite>(GetIconPath()); }

Color BeautyPanelConfigModel::GetColor() const { return ParseHtmlColor(Color).value_or(tt::Color::White()); }

Color NailPanelConfigModel::GetColor() const { return Color::FromHex(data).value_or(Color::White()); }

std::string NailPanelConfigModel::SpritePath() const {
  return fmt::format("{}{}{}.png", kNailImages, NailFolder(cate), data);
}

// GradientColor has its own folder and the other categories share "patterns": a Sticker with data
// "a1" gives "room/nailstore/images/brush/patterns/a1.png".
std::string NailPanelConfigModel::BrushPath() const {
  return fmt::format("{}brush/{}/{}.png", kNailImages, cate == NailPaintType::GradientColor ? "gcolors" : "patterns",
                     data);
}

std::shared_ptr<Sprite> NailPanelConfigModel::GetSprite() const { return Assets::Load<Sprite>(SpritePath()); }

std::shared_ptr<Sprite> NailPanelConfigModel::GetBrush() const { return Assets::Load<Sprite>(BrushPath()); }

}  // namespace tt
