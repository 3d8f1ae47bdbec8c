/*
 * Works with the suit table in two ways. To dress the look, it hands itself to SuitCharaConfig as
 * the wearer, and its overrides pass parts and hair colours on to the maker. To picture a
 * character, LayersOf reads the rows itself and changes no look.
 */
#include "game/maker/edit/suit_wearer.h"

#include "game/maker/edit/maker_ui.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/services/analytics.h"

namespace tt {
namespace {

using enum ClothesPartType;

/// The cell of the suit table under that character; null when there is no such character.
const SkinData* CellOf(const SuitCharaConfigModel& row, std::string_view suitName) {
  const std::optional<Field> field = row.FindField(suitName);
  // The field is found by name alone, so its codec is compared before the cast; a column of
  // another type gives null.
  return field && field->codec == &detail::kCodec<SkinData> ? static_cast<const SkinData*>(field->address) : nullptr;
}

}  // namespace

void SuitWearer::Wear(std::string_view suitName) { SuitCharaConfig::SetMakeCharaData(suitName, *this); }

void SuitWearer::Wear(ClothesPartType part, const std::string& skinName) {
  MakeCharaDontDestroy::MakeChara(look, part, skinName);
}

void SuitWearer::WearHair(ClothesPartType part, const std::string& skinName, const std::string& colorName) {
  // An empty colour name leaves the current hair colour as it is. Otherwise the controller's key
  // for the front or back hair is updated along with the look.
  if (!colorName.empty()) {
    MakeCharaCtrl& ctrl = MakeCharaCtrl::Instance();
    (part == hair_front ? ctrl.CurBangsColorKeyName : ctrl.CurBackwardnessColorKeyName) = colorName;
    MakeCharaDontDestroy::MakeCharaSetColor(look, part, colorName);
  }
  MakeCharaDontDestroy::MakeChara(look, part, skinName);
}

void SuitWearer::LogEvent(const std::string& eventName) { MyFlurry::LogEvent(eventName); }

std::vector<SkinIcon::Layer> SuitWearer::LayersOf(std::string_view suitName) {
  const Color tone = MakerUi::PaletteColor(MakeCharaDataRead::Instance().FigureColorData, "Color_0");
  std::vector<SkinIcon::Layer> layers{{"fuse3", tone}, {"yanzhu/yanzhu1"}, {"mei/mei1"}, {"zui/zui1"}};
  bool isDressed = false;
  for (const SuitCharaConfigModel& row : ConfigManager::GetConfigModels<SuitCharaConfigModel>()) {
    const SkinData* cell = CellOf(row, suitName);
    if (!cell || cell->skinName.empty() ||
        !Contains(std::initializer_list<ClothesPartType>{suit, jacket, pants, hair_front, hair_back}, row.partType)) {
      continue;
    }
    const bool isHair = row.partType == hair_front || row.partType == hair_back;
    layers.push_back({cell->skinName, isHair ? MakerUi::HairColors(cell->colorName).first : Color::White()});
    isDressed |= !isHair;
  }
  // Hair alone does not count as dressed, while a suit, jacket or pants does. A name that the
  // table lacks therefore gives the four base layers and these two.
  if (!isDressed) layers.insert(layers.end(), {{"neiyi1"}, {"neiyi2"}});
  return layers;
}

}  // namespace tt
