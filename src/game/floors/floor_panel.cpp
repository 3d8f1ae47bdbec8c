/*
 * Lets the player pick a floor of the home, go there, or give it another name. The button opens
 * the panel, which gathers the floor items from its scroll content once and binds each to itself.
 * Showing the panel raises onShow, and the items refresh their marks from that event. A tap on an
 * item either changes the scene and closes the panel or hands the item to the rename dialog, which
 * writes the name to floorNameDic and back to the item's label.
 */
#include "game/floors/floor_panel.h"

#include "engine/core/time.h"
#include "engine/device/locale.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/decoration/furniture_global.h"
#include "game/floors/floor_board.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"
#include "game/shell/panel_helpers.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UI_SelectFloorBtn);
DEFINE_TYPE(UI_SelectFloorItem);
DEFINE_TYPE(UI_SelectFurnFloor);
DEFINE_TYPE(UI_SelectFloorRename);

namespace {

/// A second tap on one floor within this is taken for the same one.
constexpr double kJumpGapSeconds = 1;

bool IsRightToLeft() { return Device::Language() == SystemLanguage::Arabic; }

// True for an empty text as well as for one of white space alone; " a" is not blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos; }

}  // namespace

bool IsFloorBuilt(RoomNameType floor) { return !SaveManager::GetInitData(SaveStore::RoomKey(floor)).empty(); }

// ---- the button

void UI_SelectFloorBtn::OnCreate() {
  EventManager::Register(EventID::DoneLoading, this, &UI_SelectFloorBtn::OnFinishLoading);
  // Called directly once, so that the button's visibility is right without waiting for the next
  // loading event.
  OnFinishLoading();
}

void UI_SelectFloorBtn::OnFinishLoading() { node().SetActive(IsFurnRoom(MyGlobal::activeRoomType())); }

void UI_SelectFloorBtn::ClickFunc() {
  MyFlurry::LogEvent("我的家选择楼层按钮的点击次数");
  GameUI::ShowUI(UIPanelEnum::UI_SelectFurnFloor);
}

// ---- one floor

void UI_SelectFloorItem::Init(UI_SelectFurnFloor& panel) {
  seFloorPanel = panel;
  if (const Ref<Node> number = node().Find("unlock/text_num")) floorText = number->Get<Label>();
  // The sibling index counts from zero, so the first child shows 1. Reordering the items in the
  // scene renumbers them.
  if (floorText) floorText->SetText(std::to_string(node().SiblingIndex() + 1));
  reNameBtn = node().Find("rename");
  const auto& names = SaveManager::DataInfo().floorNameDic;
  // Without a saved name the label keeps the text it already has.
  if (const std::string* name = names.Find(target)) SetName(*name);
  panel.onShow.Add(this, &UI_SelectFloorItem::UpdateView);
}

void UI_SelectFloorItem::UpdateView() {
  if (obj_select) obj_select->SetActive(target == MyGlobal::activeRoomType());
  if (txt_name) txt_name->rightToLeft = IsRightToLeft();
}

std::string UI_SelectFloorItem::Name() const { return txt_name ? txt_name->Text() : std::string(); }

void UI_SelectFloorItem::SetName(const std::string& name) {
  if (txt_name) txt_name->SetText(name);
}

void UI_SelectFloorItem::JumpFunc() {
  // A tap at 5.0 makes one at 5.6 do nothing, while one at 6.0 passes. The test for lstT above
  // zero lets the first tap through even when the clock itself is still under a second. The time
  // is kept per item, so another floor answers at once.
  if (Time::Now() - lstT < kJumpGapSeconds && lstT > 0) return;
  // Set before the checks below, so a tap that leads nowhere starts the gap too.
  lstT = Time::Now();
  if (target == MyGlobal::activeRoomType() || !IsFloorBuilt(target)) return;
  if (target == RoomNameType::Furn_Home) MyFlurry::LogEvent("我的家楼层按钮的点击次数");
  DontDestory::LoadScene(target, true);
  // From any floor, back leads out of the home, never to the floor before.
  std::vector<RoomNameType>& layers = DontDestory::Instance().roomNameLayer;
  // The list [StartRoom, SelectRoom, Furn_Home] becomes [StartRoom, SelectRoom]. If it holds
  // neither of the two stopping places, it ends up empty.
  while (!layers.empty() && layers.back() != RoomNameType::SelectRoom && layers.back() != RoomNameType::StartRoom) {
    layers.pop_back();
  }
  if (FurnitureGlobal::Instance().IsEditing()) FurnitureGlobal::Instance().SetEditing(false);
  if (seFloorPanel) seFloorPanel->Close();
}

void UI_SelectFloorItem::RenameFunc() {
  if (seFloorPanel && seFloorPanel->rename) seFloorPanel->rename->OpenFunc(*this);
}

// ---- the panel

void UI_SelectFurnFloor::InitAll() {
  Base::InitAll();
  if (!scroll) return;
  for (Node* child : scroll->content->node().Children()) {
    // Only direct children of the content are looked at, and those without the component are
    // passed over.
    if (const Ref<UI_SelectFloorItem> item = child->Get<UI_SelectFloorItem>()) floorItem.push_back(item);
  }
  for (const Ref<UI_SelectFloorItem>& item : floorItem) item->Init(*this);
}

void UI_SelectFurnFloor::OnShow(const Args& args) {
  Base::OnShow(args);
  if (rename) rename->node().SetActive(false);
  if (scroll) {
    // The fallback position, kept when no item's target is the active place; otherwise the loop
    // moves on to the first match.
    scroll->SetNormalizedY(0);
    for (const Ref<UI_SelectFloorItem>& item : floorItem) {
      if (item->target != MyGlobal::activeRoomType()) continue;
      if (const Ref<UiRect> rect = item->node().Get<UiRect>())
        scroll->SetNormalizedPosition(ScrollRectNevigate(*scroll, *rect));
      break;
    }
  }
  // Raised last, so listeners find the dialog hidden and the list already scrolled.
  onShow();
}

void UI_SelectFurnFloor::OnHide() {
  Base::OnHide();
  onHide();
}

void UI_SelectFurnFloor::ShareFunc() { Test_ShareFloorPreImg::ShareLog(); }

// ---- renaming

void UI_SelectFloorRename::OpenFunc(UI_SelectFloorItem& item) {
  MyFlurry::LogEvent("我的家楼层改名按钮的点击次数");
  // Kept after the call returns, because FinishClickFunc takes from it both the key to save under
  // and the label to change.
  cacheItem = item;
  // Emptied so that the hint, set next to the floor's current name, can show.
  if (inputField) inputField->SetText("");
  if (placeholder) placeholder->SetText(item.Name());
  node().SetActive(true);
  if (inputField) inputField->Focus();
}

void UI_SelectFloorRename::FinishClickFunc() {
  if (!inputField || !cacheItem) return;
  const std::string text = inputField->Text();
  // A refused name leaves the dialog open and the saved name untouched.
  if (IsBlank(text)) return;
  SaveManager::DataInfo().floorNameDic[cacheItem->target] = text;
  cacheItem->SetName(text);
  node().SetActive(false);
}

}  // namespace tt
