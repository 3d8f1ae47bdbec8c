#include "game/styling/pack_panel.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/sound.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/anim_names.h"
#include "game/goods/decorating.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/styling/hair_strands.h"
#include "game/styling/styling_lists.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UIPackPanel);
DEFINE_TYPE(SeasonalPackButton);

namespace {

using enum CharacterPartType;

constexpr CharacterPartType kDressParts[] = {Top, Bottom, Dress, Socks, Shoes, HeadIcon, Glasses, Necklace, Bag};
constexpr CharacterPartType kBeautyParts[] = {Eyes, Mouth, Nose, Beard, Ears, Paw, Tail, Skin};
// What sits on the head: a head mask takes these off, and any of them the head mask.
constexpr CharacterPartType kHeadWear[] = {HeadIcon, Glasses, CharacterPartType::Mask};
// The preview closes in on her face for these, and stands whole for the rest.
constexpr CharacterPartType kWholeFigure[] = {Top, Bottom,   Dress, Socks, Shoes, HeadIcon,
                                              Bag, Necklace, Skin,  Ears,  Paw,   Tail};
// Where the face is, in the preview's own units above her feet.
constexpr float kFaceHeight = 2.45f;
/// What follows a delayed reaction: one shift of her weight, then her rest.
constexpr std::string_view kShiftWeight = "daiji/moren3", kRest = "daiji/moren1";

bool Belongs(CharacterPartType cate, CharacterPartType tab) {
  return cate == tab || (tab == Glasses && cate == CharacterPartType::Mask) || (tab == HeadIcon && cate == HeadMask);
}

template <class Row>
void Gather(std::vector<PackRow>& rows, CharacterPartType tab, CharacterPartType Row::*cate) {
  for (const Row& row : ConfigManager::GetConfigModels<Row>()) {
    if (row.Pid == UIPackData::CurrentPack && Belongs(row.*cate, tab)) rows.emplace_back(&row);
  }
}

Color BeardColor(int index) {
  return Color::FromHex(UIPackPanel::kBeardColors.at(static_cast<size_t>(index))).value_or(Color::White());
}

/// A beauty row names its whole picture, as the beauty panel reads it; the others name a folder that the row's name
/// completes.
std::string IconOf(const PackRow& row) {
  return std::visit(
      [](const auto* each) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*each)>, BeautyPanelConfigModel>)
          return each->Path;
        else
          return each->Path + each->Name + ".png";
      },
      row);
}

}  // namespace

// The pack's rows

UIPackData& UIPackData::Instance() {
  static UIPackData data;
  return data;
}

std::vector<PackRow> UIPackData::RowsOf(CharacterPartType cate) {
  std::vector<PackRow> rows;
  if (Contains(kDressParts, cate)) {
    Gather(rows, cate, &DressupPanelConfigModel::CateType);
  } else if (Contains(kBeautyParts, cate)) {
    Gather(rows, cate, &BeautyPanelConfigModel::Cate);
  } else {
    Gather(rows, cate, &MakeupPanelConfigModel::Cate);
  }
  return rows;
}

bool UIPackData::HasRows() {
  // The tables never change while the game runs.
  static const bool has = [] {
    const auto anyIn = [](auto rows) {
      for (const auto& row : rows) {
        if (row.Pid == CurrentPack) return true;
      }
      return false;
    };
    return anyIn(ConfigManager::GetConfigModels<DressupPanelConfigModel>()) ||
           anyIn(ConfigManager::GetConfigModels<BeautyPanelConfigModel>()) ||
           anyIn(ConfigManager::GetConfigModels<MakeupPanelConfigModel>());
  }();
  return has;
}

CharacterPartType UIPackData::CateOf(const PackRow& row) {
  if (const auto* dress = std::get_if<const DressupPanelConfigModel*>(&row)) return (*dress)->CateType;
  return std::visit(
      [](const auto* each) -> CharacterPartType {
        if constexpr (requires { each->Cate; }) {
          return each->Cate;
        } else {
          return each->CateType;
        }
      },
      row);
}

const std::string& UIPackData::KeyOf(const PackRow& row) {
  return std::visit(
      [](const auto* each) -> const std::string& {
        if constexpr (requires { each->Attach; }) {
          return each->Skin.empty() ? each->Attach : each->Skin;
        } else {
          return each->Skin;
        }
      },
      row);
}

void UIPackData::CopyDressData(const CharacterMakeData& look) {
  dressData.clear();
  for (const auto& [part, name] : look.skinDict) dressData[part] = name;
  for (const auto& [part, name] : look.attDict) dressData[part] = name;
}

std::string UIPackData::GetCurrentData(CharacterPartType cate) const {
  const auto found = dressData.find(cate);
  return found == dressData.end() ? std::string() : found->second;
}

// The panel

void UIPackPanel::InitAll() {
  Base::InitAll();
  cates = node().FindDeep("cates")->Require<CategoryColumn>();
  list = node().FindDeep("list")->Require<ItemList>();
  colors = node().Child("colors");
  eyeShapes = node().Child("eyeShapes");
  for (int index = 0; index < colors->ChildCount(); ++index) {
    colors->Child(index).Child("fill").Require<Image>().color = BeardColor(index);
  }
  Node& buttons = cates->node().Child("Scroll View/Viewport/Content");
  for (int index = 0; index < buttons.ChildCount(); ++index) {
    Node& button = buttons.Child(index);
    const std::optional<CharacterPartType> cate = ParseEnum<CharacterPartType>(button.Name());
    buttonCates.push_back(cate.value_or(MakeupSuit));
    // A category that the pack has nothing for is not offered.
    button.SetActive(cate && !UIPackData::RowsOf(*cate).empty());
  }
  cates->onSelect.Add(this, &UIPackPanel::OnCateChosen);
  UIPackData::Instance().OnCateChanged.Add(this, &UIPackPanel::FillList);
  list->onTap.Add(this, [this](int index) { SelectItem(shownRows.at(index)); });
  list->onScrolled.Add(this, [](float position) {
    UIPackData& data = UIPackData::Instance();
    data.srPositions[data.CurrentCate] = position;
  });
}

void UIPackPanel::OnEditCopy() {
  UIPackData::Instance().CopyDressData(EditCopy());
  isBig = false;
  // A beard chosen afresh takes the first colour, unless she has one already.
  beardColor = EditCopy().Wears(Beard) ? EditCopy().beardColor : BeardColor(0);
  colors->SetActive(false);
}

void UIPackPanel::PlacePreview() {
  Base::PlacePreview();
  Node& preview = Preview().node();
  preview.SetLocalScale(Vec3(SmallScale, SmallScale, 1));
  normalPos = preview.LocalPosition();
  // Closer in, her face stands where her middle stood.
  bigPos = normalPos - Vec3(0, kFaceHeight * BigScale - kFaceHeight * SmallScale * 0.6f, 0);
}

namespace {

/// What the count of taps on a category's button is known by; the beard's taps are not counted.
std::string_view AnalyticsName(CharacterPartType cate) {
  static const std::map<CharacterPartType, std::string_view> kNames = {
      {Top, "上衣"},      {Bottom, "下衣"},        {Dress, "连衣"},    {Socks, "袜子"}, {Shoes, "鞋"},
      {HeadIcon, "头饰"}, {Glasses, "眼镜"},       {Necklace, "颈饰"}, {Bag, "包"},     {Eyes, "眼睛"},
      {Mouth, "嘴巴"},    {Nose, "鼻子"},          {Ears, "耳朵"},     {Paw, "爪子"},   {Tail, "尾巴"},
      {Skin, "肤色"},     {MakeupSuit, "妆容套装"}};
  const auto found = kNames.find(cate);
  return found == kNames.end() ? std::string_view() : found->second;
}

}  // namespace

void UIPackPanel::TapCate(CharacterPartType cate) {
  const auto at = std::ranges::find(buttonCates, cate);
  if (at != buttonCates.end()) cates->Select(static_cast<int>(at - buttonCates.begin()));
}

void UIPackPanel::OnCateChosen(int index) {
  const CharacterPartType cate = buttonCates.at(index);
  PlaySound(SoundType::dressup_cate);
  if (const std::string_view name = AnalyticsName(cate); !name.empty()) {
    MyFlurry::LogEvent(fmt::format("礼包页面{}的点击次数", name));
  }
  UIPackData::Instance().ChangeCate(cate);
  Zoom(cate);
  ShowColors(cate);
}

// Only the beard has colours here: under the eyes no swatch shows, and none can be tapped.
void UIPackPanel::ShowColors(CharacterPartType cate) {
  colors->SetActive(cate == Beard);
  eyeShapes->SetActive(cate == Eyes);
  ShowEyeShape();
  MarkColors();
  if (cate == Beard && EditCopy().Wears(Beard)) Binder()->SetBeardColor(beardColor);
}

void UIPackPanel::ShowEyeShape() {
  // An eye shape that has no mirror shows none.
  const int shown = EditCopy().eyeShapeId - 1;
  for (int index = 0; index < eyeShapes->ChildCount(); ++index) eyeShapes->Child(index).SetActive(index == shown);
}

void UIPackPanel::MarkColors() {
  for (int index = 0; index < colors->ChildCount(); ++index) {
    colors->Child(index).Child("selected").SetActive(BeardColor(index) == beardColor);
  }
}

void UIPackPanel::TapColor(int index) {
  if (!colors->ActiveSelf() || index < 0 || index >= colors->ChildCount()) return;
  PlaySound(SoundType::makeup_color);
  if (UIPackData::Instance().CurrentCate == Eyes) {
    // A swatch's number is no eye colour: keep to those that there are.
    const int color = std::clamp(index + 1, 1, kEyeColors);
    Binder()->ChangeEye(EditCopy().eyeShapeId, color);
  } else {
    beardColor = BeardColor(index);
    Binder()->SetBeardColor(beardColor);
  }
  MarkColors();
}

void UIPackPanel::Zoom(CharacterPartType cate) {
  const bool big = !Contains(kWholeFigure, cate);
  if (big == isBig) return;
  isBig = big;
  Node& preview = Preview().node();
  const float scale = big ? BigScale : SmallScale;
  zoomMove = Tweens::LocalMove(preview, big ? bigPos : normalPos, kZoomSeconds);
  zoomScale = Tweens::Scale(preview, Vec3(scale, scale, 1), kZoomSeconds);
}

void UIPackPanel::FillList(CharacterPartType cate) {
  shownRows = UIPackData::RowsOf(cate);
  const auto dress = [&](Node& view, int index) {
    view.Child("icon").Require<Image>().sprite = Assets::Load<Sprite>(IconOf(shownRows[index]));
  };
  list->Fill(static_cast<int>(shownRows.size()), dress, UIPackData::Instance().ScrollOf(cate));
  MarkItems();
}

void UIPackPanel::MarkItems() {
  const UIPackData& data = UIPackData::Instance();
  const std::vector<Ref<Node>> views = list->Shown();
  for (size_t index = 0; index < views.size() && index < shownRows.size(); ++index) {
    const PackRow& row = shownRows[index];
    views[index]->Child("selected").SetActive(UIPackData::KeyOf(row) == data.GetCurrentData(UIPackData::CateOf(row)));
  }
}

void UIPackPanel::TakeOffHeadMask() {
  UIPackData& data = UIPackData::Instance();
  if (EditCopy().Wears(HeadMask)) {
    Binder()->ChangeSkin(HeadMask, "");
    PreviewHair().SetData(EditCopy());
  }
  data.dressData.erase(HeadMask);
}

void UIPackPanel::SelectItem(const PackRow& row) {
  PlaySound(SoundType::dressup_item);
  UIPackData& data = UIPackData::Instance();
  CharacterMakeDataBinder& binder = *Binder();
  const CharacterPartType cate = UIPackData::CateOf(row);
  const std::string& key = UIPackData::KeyOf(row);
  if (const auto* dress = std::get_if<const DressupPanelConfigModel*>(&row)) {
    // Choosing what she wears takes it off.
    const bool removal = data.GetCurrentData(cate) == key;
    const std::string wanted = removal ? std::string() : key;
    if (removal) {
      data.dressData.erase(cate);
    } else {
      data.dressData[cate] = key;
    }
    if (cate == HeadMask) {
      for (const CharacterPartType covered : kHeadWear) {
        binder.ChangeAtt(covered, "", true);
        data.dressData.erase(covered);
      }
      binder.ChangeSkin(HeadMask, wanted);
      PreviewHair().SetData(EditCopy());
    } else {
      if (Contains(kHeadWear, cate)) TakeOffHeadMask();
      if ((*dress)->Skin.empty()) {
        binder.ChangeAtt(cate, wanted, true);
      } else {
        binder.ChangeSkin(cate, wanted);
      }
    }
    PlayReaction(Contains(kHeadWear, cate) || cate == HeadMask ? "huanzhuang/tou" : "huanzhuang/shenti");
  } else if (const auto* beauty = std::get_if<const BeautyPanelConfigModel*>(&row)) {
    SelectBeauty(**beauty);
  } else {
    // A costume stays on when it is chosen again.
    TakeOffHeadMask();
    binder.ChangeSkin(cate, key);
    data.dressData[cate] = key;
    ReactLater(kReactSeconds, "huanzhuang/shenti");
  }
  MarkItems();
}

void UIPackPanel::SelectBeauty(const BeautyPanelConfigModel& row) {
  UIPackData& data = UIPackData::Instance();
  CharacterMakeDataBinder& binder = *Binder();
  const CharacterPartType cate = row.Cate;
  if (cate == Eyes) {
    // The row's colour is its eye shape; the colour of the eyes stays, kept to those that there are.
    const int shape = std::max(1, std::atoi(row.Color.c_str()));
    binder.ChangeEye(shape, std::clamp(EditCopy().eyeColorId, 1, kEyeColors));
    data.dressData[Eyes] = EditCopy().skinDict.GetOr(Eyes);
    ShowEyeShape();
    ReactLater(kReactSeconds, "huanzhuang/tou");
  } else if (cate == Beard) {
    // The beard she wears comes off when chosen again; one put on takes a head mask off first.
    const bool removal = data.GetCurrentData(Beard) == row.Skin;
    if (!removal) TakeOffHeadMask();
    binder.ChangeSkin(Beard, removal ? "" : row.Skin);
    if (removal) {
      data.dressData.erase(Beard);
    } else {
      data.dressData[Beard] = row.Skin;
      binder.SetBeardColor(beardColor);
    }
    ReactLater(kReactSeconds, removal ? "huanzhuang/shenti" : "huanzhuang/tou");
  } else {
    // A tail chosen again gives back her own.
    const bool isOwnAgain = cate == Tail && data.GetCurrentData(Tail) == row.Skin;
    const std::string wanted = isOwnAgain ? CharacterMakeData::GetDefaultTail(BoundId()) : row.Skin;
    binder.ChangeSkin(cate, wanted);
    data.dressData[cate] = wanted;
    ReactLater(cate == Mouth ? kMouthReactSeconds : kReactSeconds,
               cate == Ears ? "huanzhuang/tou" : "huanzhuang/shenti");
  }
}

void UIPackPanel::ReactLater(float seconds, std::string_view animation) {
  StopRoutine("react");
  StartRoutine(React(seconds, std::string(animation)), "react");
}

Task UIPackPanel::React(float seconds, std::string animation) {
  co_await Seconds(seconds);
  // After the reaction she shifts her weight once before she settles: the rest poses are her own, mask or not.
  const bool masked = Binder() && Binder()->HasHeadMask();
  Preview().Play(ReplaceAnim(animation, masked)).SetMix(0);
  Preview().Queue(kShiftWeight);
  Preview().Queue(kRest, true);
}

// The button

void SeasonalPackButton::Start() { LateUpdate(); }

void SeasonalPackButton::LateUpdate() {
  // It stands beside the drawer's button, where there is one: not on the title, in the hub or on the map.
  const RoomNameType place = MyGlobal::activeRoomType();
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(place);
  // Nobody is about in the developers' test places until somebody is called, and the pack dresses somebody.
  // Nor while she decorates, when everybody is away and the decoration board's tabs stand there.
  const Ref<IDecorator> decorator = MyGlobal::Instance().decorator;
  const bool decorating = decorator && decorator->IsEditingFurniture();
  const bool offered = row && row->isShowBagBan && place != RoomNameType::StartRoom &&
                       place != RoomNameType::SelectRoom && CharacterData::currentId != 0 && UIPackData::HasRows() &&
                       !decorating;
  if (node().Child("button").ActiveSelf() != offered) node().Child("button").SetActive(offered);
}

void SeasonalPackButton::Open() {
  MyFlurry::LogEvent("万圣节倒计时按钮的点击次数");
  DontDestory::ShowPopupLoading([] { GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_PackPanel); }, {}, true, true);
}

}  // namespace tt
