/*
 * Builds and keeps up the cards of painted garments in the maker, and carries out the taps on
 * them. The list clones a template node into the scroll view, fills each clone from a garment of
 * the store, and keeps it under the garment's id. Save and delete events then drive the list: a
 * save adds whatever cards are lacking, a delete removes the one whose skin name matches. Cards
 * and list share the saved item states, which decide the "New" mark and the place of a fresh card.
 */
#include "game/design/clothes/diy_clothes_tab.h"

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/my_extension.h"
#include "game/design/clothes/diy_cloth_manager.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/menus/alert_panel.h"

namespace tt {

DEFINE_TYPE(DiyClothBtn);
DEFINE_TYPE(DiyClothesList);

namespace {

/// Whoever was wearing a garment that goes is dressed in the vest again.
void UndressIfWorn(const std::string& floorName) {
  MakeCharaData* look = MakerUi::EditedLook();
  if (look && look->SkinOf(ClothesPartType::suit) == floorName) {
    MakeCharaDontDestroy::MakeChara(*look, ClothesPartType::jacket, std::string(MakeCharaDontDestroy::defaultJacket));
  }
}

constexpr float kRefusalDegrees = 12, kRefusalSeconds = 0.4f;

// An id with no saved state counts as not new, so a state has to be written before a card is
// filled.
bool IsNew(int clothesId) {
  const ItemState* state = SaveManager::DataInfo().DiyClothesItemState.Find(clothesId);
  return state && *state == ItemState::New;
}

}  // namespace

// DiyClothBtn

void DiyClothBtn::Hook() {
  // A card can be filled again without a tap firing twice, because the listeners are added on the
  // first call only.
  if (std::exchange(hooked, true)) return;
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &DiyClothBtn::Click);
  if (const Ref<Button> bin = FindChild<Button>(node(), "DeleteBtn")) bin->onClick.Add(this, &DiyClothBtn::AskToDelete);
}

void DiyClothBtn::SetDiyClothes(const DIYClothData* garment) {
  Hook();
  const bool isAdd = garment == nullptr;
  skinName = isAdd ? "" : garment->floorClothesName();
  // Id 0 marks the add card; Click and AskToDelete both branch on it.
  clothesId = isAdd ? 0 : garment->id;
  if (const Ref<Node> add = FindChild(node(), "AddDiyCloth")) add->SetActive(isAdd);
  if (const Ref<Node> card = FindChild(node(), "DiyCloth")) card->SetActive(!isAdd);
  if (const Ref<Image> picture = FindChild<Image>(node(), "Cloth"); picture && garment) picture->sprite = garment->Icon;
  ShowNew(!isAdd && IsNew(clothesId));
}

void DiyClothBtn::ShowNew(bool isNew) {
  if (const Ref<Node> mark = FindChild(node(), "New")) mark->SetActive(isNew);
}

void DiyClothBtn::Click() {
  if (!MakerUi::IsReady()) return;
  MakerUi::ClickEffect(node());
  if (clothesId == 0) return DontDestory::ShowDIYClothesPanelFun(0, false);
  MakeCharaData* look = MakerUi::EditedLook();
  if (!look) return;
  // The garments are cut for the grown figures: a baby's card only shakes its head.
  if (look->IsBaby()) {
    // A second tap during the shake replaces the running tween, so two never turn the card at
    // once.
    refusal.Kill();
    refusal = Tweens::ShakeRotation(node(), {0, 0, kRefusalDegrees}, kRefusalSeconds);
    return;
  }
  look->isDefault = false;
  // The first wearing uses up the mark for good. A baby's tap has returned before this, so the
  // garment stays new.
  if (IsNew(clothesId)) SaveManager::DataInfo().DiyClothesItemState[clothesId] = ItemState::Get;
  ShowNew(false);
  MakeCharaDontDestroy::MakeChara(*look, ClothesPartType::suit, skinName);
}

void DiyClothBtn::AskToDelete() {
  if (clothesId == 0) return;
  UI_AlertPanel::Confirm(LocalizationKey::delete_confirm_DIYClothes, this, [this] { Delete(); });
}

void DiyClothBtn::Delete() {
  // The store tells every list, hanger and wearer, this card's list among them.
  DIYClothManager::Instance().DeleteOneDiyClothesFun(clothesId);
}

// DiyClothesList

void DiyClothesList::OnCreate() {
  if (const Ref<ScrollView> view = node().Get<ScrollView>()) content = view->content;
  model = FindChild(node(), "model");
  EventManager::Register(EventID::saveDiyClothesCallBack, this, &DiyClothesList::OnSaved);
  EventManager::Register(EventID::deleteDiyClothesCallBack, this, &DiyClothesList::OnDeleted);
}

void DiyClothesList::OnEnable() {
  // The flag has to be up before AddDiyClothes, which does nothing while it is down. Garments
  // saved before the first showing are picked up here.
  if (std::exchange(isBuilt, true)) return;
  if (const Ref<DiyClothBtn> add = MakeCard(std::string(kAddName))) add->SetDiyClothes(nullptr);
  AddDiyClothes();
}

Ref<DiyClothBtn> DiyClothesList::MakeCard(const std::string& name) {
  if (!model || !content) return {};
  Node& made = Duplicate(*model, &content->node());
  made.SetName(name);
  made.SetActive(true);
  return made.Require<DiyClothBtn>();
}

void DiyClothesList::AddDiyClothes() {
  if (!isBuilt) return;  // it makes every card when it is first shown
  MyDataInfo& player = SaveManager::DataInfo();
  for (const DIYClothData& garment : DIYClothManager::Instance().GetDiyClothes()) {
    const std::string key = std::to_string(garment.id);
    // Each run walks the whole store: with garments 3 and 5 kept and a card for 3, only 5 gets
    // one.
    if (childObjs.contains(key)) continue;
    if (!player.DiyClothesItemState.contains(garment.id)) player.DiyClothesItemState[garment.id] = ItemState::New;
    const Ref<DiyClothBtn> card = MakeCard(key);
    if (!card) continue;
    card->SetDiyClothes(&garment);
    // New garments come first, just after the add card.
    if (IsNew(garment.id)) card->node().SetSiblingIndex(1);
    childObjs[key] = card;
  }
  if (const Ref<ScrollView> view = node().Get<ScrollView>()) view->SetNormalizedY(1);
}

void DiyClothesList::OnSaved(const Args&) { AddDiyClothes(); }

// The undressing comes before the search, so it happens even when the list has no card yet.
void DiyClothesList::OnDeleted(const Args& args) {
  if (args.size() == 0 || !args.Is<std::string>(0)) return;
  const std::string floorName = args.Get<std::string>(0);
  // However it went (its bin, or the designer's opener making room), she no longer wears it in the maker.
  UndressIfWorn(floorName);
  for (const auto& [key, card] : childObjs) {
    if (!card || card->skinName != floorName) continue;
    // With its state gone, the id would start as new if a garment came under it again.
    SaveManager::DataInfo().DiyClothesItemState.erase(card->clothesId);
    card->node().Destroy();
    // The key is copied because it belongs to the entry being erased, and the loop is left at once
    // because the erase changes the map it walks.
    childObjs.erase(std::string(key));
    return;
  }
}

}  // namespace tt
