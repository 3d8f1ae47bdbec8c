#include "game/maker/edit/part_rules.h"

#include <array>
#include <cmath>

#include "engine/core/text.h"
#include "game/core/config/look_configs.h"
#include "game/maker/make_chara_data.h"
#include "game/maker/make_chara_dont_destroy.h"

namespace tt::PartRules {
namespace {

using enum ClothesPartType;
using Parts = std::initializer_list<ClothesPartType>;

bool IsAmong(Parts parts, ClothesPartType part) { return std::ranges::find(parts, part) != parts.end(); }

/// Parts that a baby wears in versions of its own.
constexpr Parts kBabyOwn = {suit, jacket, pants, hair_front, shoe, mouth};
/// Parts of which a baby's versions suit everybody.
constexpr Parts kBabyShared = {eyebrow, eye, facewear};
/// A baby sees only its own versions of these.
constexpr Parts kExclusive = {suit, jacket, pants, hair_front, eyebrow, eye, facewear, shoe, mouth, tail};
/// A baby sees its own versions of these beside everybody's.
constexpr Parts kShared = {hat, hdj, wg};
constexpr Parts kColored = {hair_front, hair_middle, hair_back, mustache, eyebrow, eye, mouth, figure, eyelash};
/// Head wear drawn for a baby's head.
constexpr std::string_view kBabyHeadWear = "toushi";

constexpr std::array<std::pair<ClothesPartType, std::string_view>, 13> kFigureParts{{
    {limb, "12"},
    {hair_back, "123"},
    {nose, "123"},
    {mustache, "12"},
    {extra, "123"},
    {socks, "123"},
    {bbznk, "4"},
    {mouthMask, "123"},
    {bag, "123"},
    {necklace, "123"},
    {glasses, "123"},
    {paws, "123"},
    // A baby is offered no ears: her rig has none, so any she chose would not show.
    {ears, "123"},
}};

}  // namespace

Sets JoinedBy(MakeType category, ClothesPartType part, const ClothesSkinData& row) {
  switch (category) {
    case MakeType::Hair:
    case MakeType::Five:
    case MakeType::Clothes:
      if (!row.isBaby) return {.normal = true};
      if (IsAmong(kBabyOwn, part)) return {.baby = true};
      return {.baby = true, .normal = IsAmong(kBabyShared, part)};
    case MakeType::Body:
      return {.baby = row.isBaby && part == tail, .normal = true};
    case MakeType::Head: {
      const bool isBabys = row.imgName.find(kBabyHeadWear) != std::string::npos;
      return {.baby = isBabys, .normal = !isBabys};
    }
    default:
      return {.normal = true};
  }
}

Sets ShownTo(ClothesPartType part, bool isBaby) {
  if (IsAmong(kExclusive, part)) return {.baby = isBaby, .normal = !isBaby};
  if (IsAmong(kShared, part)) return {.baby = isBaby, .normal = true};
  return {.normal = true};
}

bool HasResetButton(MakeType category, ClothesPartType part) {
  switch (category) {
    case MakeType::Body:
      return part != figure;
    case MakeType::Hair:
      return part != hair_front;
    case MakeType::Five:
      return IsAmong({facewear, mustache}, part);
    case MakeType::Clothes:
      return IsAmong({extra, shoe, socks}, part);
    case MakeType::Head:
    case MakeType::Accessory:
      return true;
    default:
      return false;
  }
}

bool HasColorList(ClothesPartType part) { return IsAmong(kColored, part); }

std::span<const std::pair<ClothesPartType, std::string_view>> FigureParts() { return kFigureParts; }

bool ShowsFor(ClothesPartType part, std::string_view figureCode) {
  for (const auto& [each, figures] : kFigureParts) {
    if (each == part) return !figureCode.empty() && figures.find(figureCode) != std::string_view::npos;
  }
  return true;
}

std::string WornKey(const MakeCharaData& look, ClothesPartType part) {
  const std::string& skin = look.SkinOf(part);
  if (IsAmong({hat, glasses, hdj, wg}, part)) return skin;
  if (skin.empty()) return {};
  const std::span<const ClothesSkinData> rows = MakeCharaDontDestroy::ItemsOf(part);
  if (part == eye) {
    // Each eye shape comes in five colours; the list shows a shape by its last one.
    const int shapeEnd = static_cast<int>(std::ceil(look.GetEyeInfo().id / 5.0)) * 5;
    const std::string key = EyeInfo(shapeEnd).SkinName(look.IsBaby());
    const auto row = std::ranges::find_if(
        rows, [&](const ClothesSkinData& each) { return (look.IsBaby() ? each.babySkinName : each.skinName) == key; });
    return row != rows.end() ? row->imgName : std::string();
  }
  const auto row = std::ranges::find_if(
      rows, [&](const ClothesSkinData& each) { return (look.IsBaby() ? each.babySkinName : each.skinName) == skin; });
  return row != rows.end() ? row->imgName : std::string();
}

std::string NameOf(ClothesPartType part) { return EnumName(part); }

}  // namespace tt::PartRules
