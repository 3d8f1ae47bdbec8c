#include "game/props/lens.h"

#include <charconv>

#include "engine/render/sprite_renderer.h"
#include "game/core/my_addressables.h"
#include "game/maker/make_chara_data_read.h"

namespace tt {

DEFINE_TYPE(Tev_MeiTongSaveData);
DEFINE_TYPE(MeiTongNew);
DEFINE_TYPE(MeitongVessel);

namespace {

/// A skin name shorter than this names no eyes.
constexpr size_t kShortestSkin = 7;
constexpr std::string_view kMadeUpStyle = "yan_huazhuang";
/// Our eyes are numbered by shape and colour: five colours to a shape, the first of each drawn and the other four
/// recoloured from it. A lens draws the shape's own pupil over an eyeball tinted in the colour.
constexpr std::string_view kEyeFamily = "yanzhu";
constexpr int kShapes = 8, kColorsPerShape = 5;
constexpr std::string_view kPlainEyeball = "yan1_qiu";

/// The text after the first "/" up to the next one.
std::string StyleOf(std::string_view skinName) {
  const size_t slash = skinName.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view rest = skinName.substr(slash + 1);
  return std::string(rest.substr(0, rest.find('/')));
}

/// The number of eyes of our family, or 0 for any other style.
int NumberOf(std::string_view style) {
  if (!style.starts_with(kEyeFamily)) return 0;
  int number = 0;
  const std::string_view digits = style.substr(kEyeFamily.size());
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number >= 1 && number <= kShapes * kColorsPerShape ? number : 0;
}

std::string PicturePath(std::string_view picture) { return fmt::format("{}/{}.png", MeiTongNew::path, picture); }

void SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.color = renderer.color.WithAlpha(alpha); }

}  // namespace

MeiTongNew::MeiTongNew() { interType = InterType::makeup_eye; }

void MeiTongNew::SaveTo(Tev_MeiTongSaveData& data) const {
  data.colorName = colorName;
  data.skinName = skinName;
}

void MeiTongNew::LoadFrom(const Tev_MeiTongSaveData& data) {
  colorName = data.colorName;
  skinName = data.skinName;
}

void MeiTongNew::Init_DoneData() {
  Base::Init_DoneData();
  SetDate();
}

bool MeiTongNew::UseOnFace(CharaTouVessel& head, ITownsperson& wearer) {
  if (vessel && !vessel->childGoodss.empty()) return false;
  return IContactLens::UseOnFace(head, wearer);
}

void MeiTongNew::SetDate() {
  if (skinName.size() < kShortestSkin) return;
  const std::string style = StyleOf(skinName);
  if (style == kMadeUpStyle) return DrawWholeEye(style);
  // Our eyes are all of a shape and a colour, so none is drawn whole but the made-up ones. Eyes of no shape that we
  // have leave it as it was.
  if (const int number = NumberOf(style); number > 0) DrawOrdinaryLens(number);
}

void MeiTongNew::DrawWholeEye(const std::string& style) {
  yanqiu->color = Color(1, 1, 1, 1);
  LoadPicture(yanqiu, style + "_qiu");
  SetAlpha(*yanzhu, 0);
  SetAlpha(*gaoguang, 0);
}

void MeiTongNew::DrawOrdinaryLens(int number) {
  SetAlpha(*yanzhu, 1);
  SetAlpha(*gaoguang, 1);
  const int shape = (number - 1) / kColorsPerShape, color = (number - 1) % kColorsPerShape;
  // The pupils are drawn once for each shape, in place over the eyeball, so they need no offsets of their own.
  const std::string shapeStyle = fmt::format("{}{}", kEyeFamily, shape * kColorsPerShape + 1);
  LoadPicture(yanqiu, kPlainEyeball);
  LoadPicture(yanzhu, shapeStyle + "_zhu");
  LoadPicture(gaoguang, shapeStyle + "_guang");
  // The colour is the eyes' own, which their number carries; the key beside it may be left from other eyes.
  const ColorTable& colors = MakeCharaDataRead::Instance().EyeColorData;
  if (const ColorDataInfo* row = colors.Find(fmt::format("Color_{}", color)))
    yanqiu->color = row->fixColor.WithAlpha(1);
}

void MeiTongNew::LoadPicture(const Ref<SpriteRenderer>& renderer, std::string_view picture) {
  MyAddressables::LoadAsync<Sprite>(*this, PicturePath(picture), [renderer](SpritePtr sprite) {
    if (!renderer) return;
    renderer->node().SetActive(true);
    // The renderer holds the picture, which stays loaded as long as it is shown.
    renderer->sprite = std::move(sprite);
    renderer->SetEnabled(true);
  });
}

bool MeitongVessel::CanInVessel(Goods& goods) { return goods.node().Get<MeiTongNew>() && Base::CanInVessel(goods); }

}  // namespace tt
