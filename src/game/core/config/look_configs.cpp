/*
 * Reads what characters wear from tables whose columns are named after characters or outfits.
 * Column picks a row's cell by that name, and each row stands for one part: GetMakeCharaData
 * gathers the cells into a CharaLook, while SetMakeCharaData puts them on a Wearer. AttachDetails
 * turns semicolon-separated text into a node's position, angle and scale.
 */
#include "game/core/config/look_configs.h"

#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"

namespace tt {

DEFINE_TYPE(SpineClothesConfigModel);
DEFINE_TYPE(DefCharaConfigModel);
DEFINE_TYPE(SuitCharaConfigModel);
DEFINE_TYPE(HangUpClothesConfigModel);
DEFINE_TYPE(CharaAttachConfigModel);

namespace {

/// The piece of that index, counting from 0; empty when there are too few.
std::string_view Piece(std::string_view text, char separator, size_t index) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  return index < pieces.size() ? pieces[index] : std::string_view();
}

float NumberAt(std::string_view text, size_t index, float fallback = 0) {
  return ParseNumber<float>(Piece(text, ';', index)).value_or(fallback);
}

Vec2 PointOf(std::string_view text) { return {NumberAt(text, 0), NumberAt(text, 1)}; }

/// The cell of a row whose columns are characters or outfits; null when it has no such column.
const SkinData* Column(const IConfigModel& row, std::string_view name) {
  const std::optional<Field> field = row.FindField(name);
  // Comparing codecs proves that the field is a SkinData before the cast; a column of another type
  // gives null.
  return field && field->codec == &detail::kCodec<SkinData> ? static_cast<const SkinData*>(field->address) : nullptr;
}

void WearOutfitPart(SuitCharaConfig::Wearer& wearer, ClothesPartType part, const SkinData& skin) {
  using enum ClothesPartType;
  if (skin.skinName.empty()) {
    // An empty cell is passed on only for back and middle hair. For other parts the wearer is not
    // touched and keeps what it has.
    if (part == hair_back || part == hair_middle) wearer.Wear(part, "");
  } else if (part == hair_front || part == hair_back) {
    wearer.WearHair(part, skin.skinName, skin.colorName);
  } else if (part == hat || part == suit || part == jacket || part == pants || part == earrings) {
    wearer.Wear(part, skin.skinName);
  }
}

}  // namespace

Value Codec<SkinData>::Write(const SkinData& data) {
  return Value::Map{{"skinName", data.skinName}, {"colorName", data.colorName}, {"bdf", data.bdf}};
}

void Codec<SkinData>::Read(const Value& value, SkinData& data, ReadContext& context) {
  // Clears what an earlier read left, since the object form may lack some fields.
  data = {};
  if (value.IsString() || value.IsNumber()) {
    // A figure's code is a number to whoever writes the table.
    const std::string text = value.IsString() ? value.AsString() : ToJson(value);
    // "12,red" gives skin 12, colour red and an empty bdf; the bare number 12 gives the skin
    // alone.
    data = {std::string(Piece(text, ',', 0)), std::string(Piece(text, ',', 1)), std::string(Piece(text, ',', 2))};
  } else {
    FieldList fields;
    detail::AddFields(fields, "skinName, colorName, bdf", data.skinName, data.colorName, data.bdf);
    ReadFields(value, fields, context);
  }
}

std::optional<CharaLook> DefCharaConfig::GetMakeCharaData(std::string_view charaName) {
  // A blank row is enough to tell whether the column exists. As all rows share one class, the
  // dereference in the loop cannot then meet null.
  if (!Column(DefCharaConfigModel(), charaName)) return std::nullopt;
  CharaLook look;
  look.isDefault = true;
  for (const DefCharaConfigModel& row : ConfigManager::GetConfigModels<DefCharaConfigModel>()) {
    const SkinData& skin = *Column(row, charaName);
    look.SkinDict[row.partType] = skin.skinName;
    std::string* colorKey = look.curMakeCharaColorData.KeyOf(row.partType);
    // Parts without a colour have no key, and an empty colour keeps the look's initial one.
    if (colorKey && !skin.colorName.empty()) *colorKey = skin.colorName;
  }
  return look;
}

void SuitCharaConfig::SetMakeCharaData(std::string_view charaName, Wearer& wearer) {
  constexpr int kReportedChanges = 5;
  // Counted before the test, so the first five changes are reported as 1 to 5 and the sixth is
  // not.
  const int count = ++SaveManager::DataInfo().SuitCharaCount;
  if (count <= kReportedChanges) wearer.LogEvent(fmt::format("换{}次套装的人数", count));
  for (const SuitCharaConfigModel& row : ConfigManager::GetConfigModels<SuitCharaConfigModel>()) {
    if (const SkinData* skin = Column(row, charaName)) WearOutfitPart(wearer, row.partType, *skin);
  }
}

Vec2 AttachDetails::GetPos() const { return PointOf(Pos); }
Vec2 AttachDetails::GetBabyPos() const { return PointOf(BabyPos); }
Vec2 AttachDetails::GetPos2() const { return PointOf(Pos2.empty() ? Pos : Pos2); }
// Pos2 holds x, y, scale and rotation: "3;4;0.5;90" halves the size and turns by 90, while "3;4"
// falls back to scale 1 and to Rotation.
float AttachDetails::scale() const { return NumberAt(Pos2, 2, 1); }
float AttachDetails::rotation2() const { return NumberAt(Pos2, 3, Rotation); }

void AttachDetails::SetPos(Node& node, bool bald) const {
  node.SetLocalPosition(Vec3(bald ? GetPos2() : GetPos(), 0));
  node.SetLocalAngles({0, 0, bald ? rotation2() : Rotation});
  // Multiplies the scale the node already has, whereas position and angles are replaced.
  if (bald) node.SetLocalScale(node.LocalScale() * scale());
}

}  // namespace tt
