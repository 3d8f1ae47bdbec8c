/*
 * Draws one offered part on a button and, when tapped, puts that part on the look being edited. A
 * list first calls the setter that fits its category; the setter stores the part and its names and
 * draws the icon. A tap later reads those fields back in DressUp, which picks the name to hand to
 * Dress. The mark of the chosen button and the countdown to the next motion live in MakeCharaCtrl,
 * so the buttons share them. The tints read the maker's current colour keys from there too.
 */
#include "game/maker/edit/item_btn.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/my_addressables.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/edit/make_type_btn_panel.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/edit/part_rules.h"
#include "game/maker/edit/skin_icon.h"
#include "game/maker/edit/suit_wearer.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/maker/make_character.h"

namespace tt {

DEFINE_TYPE(ItemBtn);
DEFINE_TYPE(CharaSuitItemBtn);

namespace {

using enum ClothesPartType;
using Layer = SkinIcon::Layer;

constexpr float kGrowSeconds = 0.4f, kSettleSeconds = 0.1f;
constexpr float kChildMargin = 34;
/// The layer of a face's part, drawn over a bare head.
constexpr size_t kPartLayer = 1;
constexpr std::string_view kLipSlots[] = {"zui01_2"};
constexpr std::string_view kIdle = "daiji/moren1", kBabyIdle = "moren", kBabyDelight = "biaoqing/weixiao";
constexpr std::string_view kBodyDressUps[] = {"huanzhuang/shenti", "huanzhuang/shenti1", "xinzeng/shenti2"};

const MakeCharaDataRead& Palettes() { return MakeCharaDataRead::Instance(); }
MakeCharaCtrl& Ctrl() { return MakeCharaCtrl::Instance(); }

// The first call loads both rigs, whichever is asked for, and the statics keep them loaded, so the
// reference handed back stays valid after the call.
const SkeletonData& Rig(bool isBaby) {
  static const SkeletonDataPtr grown = SkeletonData::Load(std::string(MakerUi::kGrownRig));
  static const SkeletonDataPtr baby = SkeletonData::Load(std::string(MakerUi::kBabyRig));
  return isBaby ? *baby : *grown;
}

/// What the figure buttons show: a body of each figure, in its starting skin tone and hair.
std::vector<Layer> FigureLayers(std::string_view figureCode) {
  const Color tone = MakerUi::PaletteColor(Palettes().FigureColorData, "Color_0");
  if (figureCode == Figure::kBaby) {
    const Color hair = MakerUi::HairColors("Color_12").first;
    return {{"fuse1", tone}, {"SY/SY4"}, {"XY/XY4"}, {"toufa/toufa4", hair}, {"yan/yanzhu19"}, {"zui/zui8"}};
  }
  const FigureHair start = FigureHair::Of(figureCode);
  const Color hair = MakerUi::HairColors(start.color).first;
  // Back hair comes before the body and front hair after it, since a later layer is drawn over an
  // earlier one.
  std::vector<Layer> layers{{start.back, hair},  {"fuse3", tone},    {"neiyi1"},  {"neiyi2"},
                            {start.front, hair}, {"yanzhu/yanzhu1"}, {"zui/zui1"}};
  if (figureCode == Figure::kElder) layers.push_back({std::string(kElderFacewear)});
  return layers;
}

/// The dress-up motion that a part calls for.
std::string_view DelightFor(ClothesPartType part) {
  switch (part) {
    case suit:
    case jacket:
    case pants:
    case extra:
    case bag:
    case faceMask:
    case necklace:
      return Random::Pick(kBodyDressUps);
    case shoe:
    case socks:
      return "huanzhuang/jiao";
    default:
      return "huanzhuang/tou";
  }
}

// What the name is depends on the part: DressUp passes a picture's name for paws or a hat, and a
// skin's name for a jacket or a bag. Without a look under edit nothing happens.
void Dress(ClothesPartType part, std::string skinName) {
  if (MakeCharaData* look = MakerUi::EditedLook()) MakeCharaDontDestroy::MakeChara(*look, part, std::move(skinName));
}

/// Once a new item has been put on, its mark goes out, and the part's and its tab's once nothing new is left in them.
void CountSeen(ClothesPartType part, const std::string& imgName) {
  // With two new hats and the hat's flag at 1, tapping one turns it from New to Get, but the other
  // keeps anyNew true and both saved flags stay. Tapping the second clears the hat's flag, and the
  // tab's too if no other part of the category is still at 1.
  MyDataInfo& player = SaveManager::DataInfo();
  auto& states = player.MakeCharaItemState[part];
  if (ItemState* state = states.Find(imgName); state && *state == ItemState::New) *state = ItemState::Get;
  const bool anyNew = std::ranges::any_of(states, [](const auto& entry) { return entry.second == ItemState::New; });
  if (!anyNew) player.TypeItemBtnState[part] = 0;
  const MakeType category = MakeCharaDontDestroy::GetMakeType(part);
  const bool categoryNew = std::ranges::any_of(EnumValues<ClothesPartType>(), [&](ClothesPartType each) {
    return MakeCharaDontDestroy::GetMakeType(each) == category && player.TypeItemBtnState.GetOr(each) == 1;
  });
  if (!categoryNew) player.MakeTypeBtnState[category] = 0;
  // Sent after the saved states are written, because the tabs answer by reading them again.
  EventManager::Send(EventID::HintItemStatusChanged);
}

}  // namespace

void ItemBtn::OnCreate() {
  FindParts();
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &ItemBtn::Click);
  MakerUi::SetSize(node(), 0);
}

void ItemBtn::FindParts() {
  // A list may configure a button placed in the canvas before the button itself has started.
  if (Show) return;
  Show = node().Find("Show");
  Selected = node().Find("Selected");
  New = node().Find("New");
  if (Show) icon = Show->GetBelow<SkinIcon>(Search::All);
  // The early return above matters here as well: once Show is found, a later call cannot take a
  // ground that GroundFor has already recoloured for the template's own.
  if (const Ref<Graphic> card = node().Get<Graphic>()) ownGround = card->color;
}

void ItemBtn::OnEnable() {
  // Grows by itself only while the maker's random button is on screen; otherwise the button stays
  // at size 0 until ShowFunc is called on it.
  const Ref<Button> random = MakeCharaCtrl::Instance().RandomMakeCharBtn;
  if (random && random->node().ActiveInHierarchy()) ShowFunc(1);
}

void ItemBtn::OnDisable() {
  // The tween goes first, or it could go on growing the button after the size is put back to 0.
  CurTween.Kill();
  MakerUi::SetSize(node(), 0);
}

// Configuring

void ItemBtn::Draw(std::initializer_list<std::string> skins, bool isBaby) {
  std::vector<Layer> layers;
  for (const std::string& skin : skins) layers.push_back({skin});
  if (icon) icon->Show(Rig(isBaby), layers);
}

void ItemBtn::DrawOnHead(const std::string& skin, bool isBaby) {
  if (!icon) return;
  const Color tone = MakerUi::PaletteColor(Palettes().FigureColorData, "Color_0");
  // The face's parts are shown where they sit on a bare head, and the head is what the picture is fitted to.
  const Layer head{isBaby ? "fuse1" : "fuse3", tone, {"tou_2", "rener_2"}};
  icon->Show(Rig(isBaby), std::vector<Layer>{head, {skin}}, kPartLayer);
}

void ItemBtn::DrawPicture(std::string_view pictureName) {
  const CharaAttachConfigModel* row =
      ConfigManager::GetConfigModels<CharaAttachConfigModel>().Find(&CharaAttachConfigModel::Name, pictureName);
  if (icon && row && !row->parts.empty()) icon->ShowPicture(MyAddressables::Load<Sprite>(row->parts.front().Path));
}

/// What every kind of button is told first: what it offers, by its picture's name and its skin's.
void ItemBtn::Take(Kind offered, ClothesPartType typeItem, std::string abb, std::string skin) {
  FindParts();
  kind = offered;
  curTypeItem = typeItem;
  abbName = std::move(abb);
  skinName = std::move(skin);
}

void ItemBtn::SetBody(ClothesPartType typeItem, std::string abb, std::string skin) {
  Take(Kind::Body, typeItem, std::move(abb), std::move(skin));
  if (typeItem == figure) {
    const std::vector<Layer> layers = FigureLayers(abbName);
    if (!icon) return;
    // A child stands smaller than the grown-ups beside her.
    if (abbName == Figure::kChild) icon->margin = kChildMargin;
    icon->Show(Rig(abbName == Figure::kBaby), layers);
  } else if (typeItem == paws) {
    DrawPicture(abbName);
  } else {
    Draw({skinName}, false);
  }
}

void ItemBtn::SetHair(ClothesPartType typeItem, const ClothesSkinData& row) {
  // The row's flag picks the skin's name here and the rig below, and the two must agree, since a
  // skin belongs to one rig.
  Take(Kind::Hair, typeItem, row.imgName, row.isBaby ? row.babySkinName : row.skinName);
  Draw({skinName}, row.isBaby);
}

void ItemBtn::SetFive(ClothesPartType typeItem, const ClothesSkinData& row) {
  Take(Kind::Five, typeItem, row.imgName, row.isBaby ? row.babySkinName : row.skinName);
  DrawOnHead(skinName, row.isBaby);
}

void ItemBtn::SetClothes(ClothesPartType typeItem, std::string skin) {
  FindParts();
  kind = Kind::Clothes;
  curTypeItem = typeItem;
  skinName = std::move(skin);
  // The rig depends on dataSource, so the list has to fill it and set hasDataSource before this
  // call; without it the grown rig is used. abbName is left as it was, as the tap needs only the
  // skin's name.
  Draw({skinName}, hasDataSource && dataSource.isBaby);
}

void ItemBtn::SetHead(ClothesPartType typeItem, const ClothesSkinData& row) {
  Take(Kind::Head, typeItem, row.imgName, row.skinName);
  // Bags and necklaces are drawn on the rig from their skin and the other parts from a picture;
  // DressUp splits them the same way when it picks the name to wear.
  if (typeItem == bag || typeItem == necklace) return Draw({skinName}, false);
  DrawPicture(abbName);
}

void ItemBtn::SetAccessory(ClothesPartType typeItem, std::string abb, std::string skin) {
  Take(Kind::Accessory, typeItem, std::move(abb), std::move(skin));
  if (typeItem == glasses) return DrawPicture(abbName);
  if (typeItem == headMask) return Draw({skinName}, false);
  DrawOnHead(skinName, false);
}

void CharaSuitItemBtn::SetCharaSuit(ClothesPartType typeItem, std::string suitName) {
  FindParts();
  // kind stays None: the overriding DressUp goes by CharaSuitName and does not look at it.
  curTypeItem = typeItem;
  CharaSuitName = std::move(suitName);
  if (icon) icon->Show(Rig(false), SuitWearer::LayersOf(CharaSuitName));
}

void CharaSuitItemBtn::DressUp() {
  if (MakeCharaData* look = MakerUi::EditedLook()) SuitWearer(*look).Wear(CharaSuitName);
}

// Tapping

void ItemBtn::Click() {
  if (!MakerUi::IsReady()) return;
  MakerUi::ClickEffect(node());
  PlayAudio();
  MarkSeen();
  // Marked before dressing, because a change of figure ends with the panel marking what is worn,
  // and that mark has to come last.
  SetObjActive(true);
  DressUp();
}

void ItemBtn::MarkSeen() {
  // Choosing a figure leaves isDefault as it is; another part means the look is no longer the
  // default one.
  if (curTypeItem != figure) MakerUi::EditedLook()->isDefault = false;
  if (!ShowsNew()) return;
  ShowNew(false);
  if (hasDataSource) CountSeen(curTypeItem, dataSource.imgName);
}

void ItemBtn::DressUp() {
  const bool isBaby = MakerUi::IsEditingBaby();
  switch (kind) {
    case Kind::Body:
      if (curTypeItem == figure) return ChangeFigure();
      if (curTypeItem == paws) return Dress(paws, abbName);
      if (curTypeItem == limb || curTypeItem == ears || curTypeItem == tail) return Dress(curTypeItem, skinName);
      return;
    case Kind::Hair:
      // The name follows the look being edited now, not the one chosen when the button was
      // configured.
      Dress(curTypeItem, isBaby ? dataSource.babySkinName : dataSource.skinName);
      if (curTypeItem == hair_front) {
        MakeTypeBtnPanel::Instance().SwitchHairColorPanel(
            !Contains(MakeCharaDontDestroy::CloseColorPanelHair, abbName));
      }
      return;
    case Kind::Five:
      Dress(curTypeItem, isBaby ? dataSource.babySkinName : dataSource.skinName);
      // Follows the dressing, because the palette shows the eye shape that is worn.
      if (curTypeItem == eye) MakeTypeBtnPanel::Instance().UpdateEyeColor();
      return;
    case Kind::Clothes:
      return Dress(curTypeItem, skinName);
    case Kind::Head:
      if (curTypeItem == bag || curTypeItem == necklace) return Dress(curTypeItem, skinName);
      if (Contains(std::initializer_list<ClothesPartType>{hat, glasses, hdj, wg, mouthMask}, curTypeItem))
        return Dress(curTypeItem, abbName);
      return;
    case Kind::Accessory:
      return Dress(curTypeItem, curTypeItem == glasses ? abbName : skinName);
    case Kind::None:
      return;
  }
}

void ItemBtn::ChangeFigure() {
  MakeCharaCtrl& ctrl = Ctrl();
  MakeCharaGeneral::SetFigure(abbName, *ctrl.CurMakeCharacter);
  // Read again after SetFigure, so that the controller holds the skeleton the character now has
  // before the panel refreshes.
  ctrl.CurSkeleton = ctrl.CurMakeCharacter->CurAnim;
  MakeTypeBtnPanel::Instance().OnFigureChanged();
}

void ItemBtn::PlayAudio() {
  MakerUi::Play(SoundType::dressup_item);
  MakeCharaCtrl& ctrl = Ctrl();
  // At 0 a tap plays the motion and leaves the counter at -1; the next tap puts it back to 0
  // without playing, so from then on the motion comes at every other tap. A counter of 2 first
  // goes through 1 and 0, and the third tap plays.
  if (ctrl.RandShowAnim == -1) {
    ctrl.RandShowAnim = 0;
    return;
  }
  const bool isDue = ctrl.RandShowAnim == 0;
  --ctrl.RandShowAnim;
  if (!isDue) return;
  MakeCharacter& chara = *ctrl.CurMakeCharacter;
  if (!chara.CurAnim) return;
  const bool isBaby = MakerUi::IsEditingBaby();
  const std::string_view delight = isBaby ? kBabyDelight : DelightFor(curTypeItem);
  const std::string_view idle = isBaby ? kBabyIdle : kIdle;
  if (!chara.CurAnim->HasAnimation(delight)) return;
  chara.CurAnim->Play(delight);
  if (chara.CurAnim->HasAnimation(idle)) chara.CurAnim->Queue(idle, true);
}

void ItemBtn::SetObjActive(bool isActive) {
  MakeCharaCtrl& ctrl = Ctrl();
  if (isActive) {
    // The old mark goes out before the new one lights, because both may be the same node: tapping
    // the chosen button again must leave it marked.
    if (ctrl.CurSelectedItemBtn) ctrl.CurSelectedItemBtn->SetActive(false);
    if (Selected) Selected->SetActive(true);
    ctrl.CurSelectedItemBtn = Selected;
  } else if (Selected) {
    Selected->SetActive(false);
  }
}

bool ItemBtn::IsSelected() const { return Selected && Selected->ActiveSelf(); }

void ItemBtn::ShowNew(bool isNew) {
  if (New) New->SetActive(isNew);
}

bool ItemBtn::ShowsNew() const { return New && New->ActiveSelf(); }

void ItemBtn::ShowFunc(int val) {
  CurTween.Kill();
  const bool isShrinking = val == 0;
  CurTween = MakerUi::GrowTo(*this, node(), static_cast<float>(val), isShrinking ? 0 : kGrowSeconds,
                             isShrinking ? 0 : kSettleSeconds);
}

// Tints

void ItemBtn::UpdateHairColor(ClothesPartType typeItem) {
  if (!icon || (typeItem != hair_front && typeItem != hair_back)) return;
  const MakeCharaCtrl& ctrl = Ctrl();
  const std::string& key = typeItem == hair_front ? ctrl.CurBangsColorKeyName : ctrl.CurBackwardnessColorKeyName;
  const auto [top, bottom] = MakerUi::HairColors(key);
  // A hair icon is drawn without a head, which makes the hair layer 0 rather than kPartLayer.
  icon->TintLayer(0, top, bottom);
  GroundFor(top, bottom);
}

void ItemBtn::UpdateMustacheColor(ClothesPartType /*typeItem*/) {
  // A beard's blend runs the other way up, as on the character.
  const auto [top, bottom] = MakerUi::HairColors(Ctrl().CurMustacheColorKeyName);
  if (!icon) return;
  icon->TintLayer(kPartLayer, bottom, top);
  GroundFor(top, bottom);
}

void ItemBtn::GroundFor(Color top, Color bottom) {
  const Ref<Graphic> card = node().Get<Graphic>();
  // Worked out from the kept ground, not from the card's present colour, so that repeated changes
  // do not build on one another.
  if (card && ownGround) card->color = MakerUi::CardGroundFor(*ownGround, top, bottom);
}

void ItemBtn::UpdateEyelashColor(ClothesPartType /*typeItem*/) {
  if (icon) {
    icon->TintLayer(kPartLayer, MakerUi::PaletteColor(Palettes().EyelashColorData, Ctrl().CurEyelashColorKeyName));
  }
}

void ItemBtn::UpdateBrowColor(ClothesPartType /*typeItem*/) {
  if (icon) icon->TintLayer(kPartLayer, MakerUi::PaletteColor(Palettes().BrowColorData, Ctrl().CurBrowColorKeyName));
}

void ItemBtn::UpdateMouthColor(ClothesPartType /*typeItem*/) {
  // Tinted by slot, so the rest of the mouth keeps its own colours.
  if (icon) icon->Tint(kLipSlots, MakerUi::PaletteColor(Palettes().MouthColorData, Ctrl().CurMouthColorKeyName));
}

}  // namespace tt
