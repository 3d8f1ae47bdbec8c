#include "game/design/furn_in_rooms/designs_tab.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/board/board.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture.h"
#include "game/design/design_furn.h"
#include "game/design/furn_in_rooms/df_furniture.h"
#include "game/menus/alert_panel.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/panel_helpers.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(BanFurnContent_designFurn);
DEFINE_TYPE(BanFurnItem_designFurn);
DEFINE_TYPE(AddDesignFurnBtn);

namespace {

constexpr std::string_view kOpenDesignerEvent = "家具板式设计家具按钮的点击次数";
constexpr std::string_view kDeleteDesignEvent = "设计家具删除按钮的点击次数";
constexpr EffectBaseIdType kJustMadeSparkle = EffectBaseIdType(2011);
// The camera's size at which the sparkle is drawn at its own scale.
constexpr float kSparkleCameraSize = 5.4f;
// The board has no grey material: a full design button and a greyed entry are drawn in this tint instead.
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};
// Where the pressed entry's piece waits, out of sight, until the finger leaves the board.
const Vec3 kWaitingPos{-500, 0, 0};
constexpr int kWaitingOrder = -500;
// The icon is fitted within the entry's card, whatever size it was taken at.
constexpr float kIconPixels = 112;
// The room pieces the board brings for the kinds whose row names none, from wardrobe to chair.
constexpr int kFirstRoomPiece = 29822;

// Out of the list's layout at once, though the node itself goes only at the end of the frame.
void Discard(Node& cell) {
  cell.SetActive(false);
  cell.Destroy();
}

const OrderedMap<int, PaintFurnSaveData>& Designs() {
  return UploadDataModule::Instance().playSaveData().designFurnSaveData;
}

}  // namespace

int PlaceholdersFor(size_t designs) {
  if (designs >= kMaxFurnDesigns) return 0;
  const int rest = BanFurnContent_designFurn::kFullPlaceholders - static_cast<int>(designs);
  return std::max(rest, 1);
}

int RoomPieceOf(DesignFurnType kind) {
  if (kind == DesignFurnType::none) return 0;
  if (const DesignFurnConfigModel* row = UI_DesignFurn::RowOf(kind); row && row->baseId != 0) return row->baseId;
  return kFirstRoomPiece + static_cast<int>(kind) - static_cast<int>(DesignFurnType::wardrobe);
}

// ---- the tab

void BanFurnContent_designFurn::OnCreate() {
  if (!scrollRect) {
    if (const Ref<Node> list = node().Find("fursv")) scrollRect = list->Get<ScrollView>();
  }
  if (!designBtn) {
    if (const Ref<Node> button = node().Find("designBtn")) designBtn = button->Get<Button>();
  }
  if (designBtn) designBtn->onClick.Add(this, &BanFurnContent_designFurn::DesignBtnClick);
  EventManager::Register(EventID::updateDesignedFurnView, this, &BanFurnContent_designFurn::RefreshDesignFurn);
  EventManager::Register(EventID::showEffect_justDesignFurn, this, &BanFurnContent_designFurn::ShowEffect_juseDesign);
}

void BanFurnContent_designFurn::OnDestroy() {
  designBtnScaleTween.Kill();
  scrollTween.Kill();
}

void BanFurnContent_designFurn::OnEnable() { RefreshDesignFurn(); }

Ref<UiRect> BanFurnContent_designFurn::ListContent() const { return scrollRect ? scrollRect->content : nullptr; }

void BanFurnContent_designFurn::RefreshDesignBtn(bool full) {
  if (!designBtn) return;
  Node& button = designBtn->node();
  if (const Ref<Image> picture = button.Get<Image>()) picture->color = full ? kGrey : Color::White();
  if (full) {
    designBtnScaleTween.Kill();
    button.SetLocalScale(Vec3(1));
    return;
  }
  if (designBtnScaleTween.IsPlaying()) return;
  button.SetLocalScale(Vec3(kPulseFrom));
  designBtnScaleTween =
      Tweens::Scale(button, kPulseTo, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BanFurnContent_designFurn::RefreshDesignFurn() {
  const Ref<UiRect> content = ListContent();
  if (!content) return;
  std::vector<int> keys;
  for (const auto& [key, design] : Designs()) keys.push_back(key);
  const size_t n = keys.size();
  RefreshDesignBtn(n >= kMaxFurnDesigns);

  const Ref<Banshi_Furniture_Content> lists = node().Get<Banshi_Furniture_Content>();
  for (size_t i = 0; i < n; ++i) {
    if (i == items.size()) {
      const Ref<Node> made = SpawnManager::CreateObject_Temp(designFurnItemObj, Ref<Node>(content->node())).obj;
      const Ref<BanFurnItem_designFurn> item = made ? made->Get<BanFurnItem_designFurn>() : nullptr;
      if (!item || !lists) {
        Log::Error("The design tab cannot make its entries from template {}", designFurnItemObj);
        return;
      }
      made->SetActive(true);
      item->Init(*this);
      items.push_back(item);
    }
    items[i]->UpdateView(keys[i]);
  }
  while (items.size() > n) {
    const Ref<BanFurnItem_designFurn> last = items.back();
    items.pop_back();
    if (last) Discard(last->node());
  }

  const size_t wanted = static_cast<size_t>(PlaceholdersFor(n));
  while (placeholders.size() < wanted) {
    const Ref<Node> made = SpawnManager::CreateObject_Temp(add_designFurnObj, Ref<Node>(content->node())).obj;
    if (!made) break;
    made->SetActive(true);
    placeholders.push_back(made);
  }
  while (placeholders.size() > wanted) {
    if (const Ref<Node> last = placeholders.back()) Discard(*last);
    placeholders.pop_back();
  }
  // The cards always follow the designs.
  for (const Ref<Node>& card : placeholders) card->SetAsLastSibling();
}

void BanFurnContent_designFurn::DesignBtnClick() {
  if (Designs().size() < kMaxFurnDesigns) MyFlurry::LogEvent(kOpenDesignerEvent);
  UI_DesignFurn::OpenOrOfferRoom(this);
}

void BanFurnContent_designFurn::DelFurn(BanFurnItem_designFurn& furnItem) {
  if (furnItem.DFKey < 0) return;
  UI_DesignFurn::DelFurnData(furnItem.DFKey);
}

void BanFurnContent_designFurn::ShowEffect_juseDesign() {
  const int key = UI_DesignFurn::justDesign_DFKey;
  const auto found = std::ranges::find_if(items, [key](const auto& item) { return item && item->DFKey == key; });
  if (found == items.end() || !scrollRect) return;
  const Ref<BanFurnItem_designFurn> item = *found;
  const Ref<UiRect> rect = item->node().Get<UiRect>();
  if (!rect) return Sparkle(*item);
  const float to = ScrollRectNevigate(*scrollRect, *rect).y;
  scrollTween.Kill();
  const Ref<ScrollView> list = scrollRect;
  scrollTween = Tweens::Between(*this, list->NormalizedPosition().y, to, kScrollSeconds, [list](float y) {
                  list->SetNormalizedY(y);
                }).OnComplete(this, [this, item] {
    if (item) Sparkle(*item);
  });
}

void BanFurnContent_designFurn::Sparkle(BanFurnItem_designFurn& item) {
  // The tab's "sparkles" has the board draw the effect's particles at their size in the room, over the entry but
  // outside the list's mask, which would cut the star off along the list's edges.
  const Ref<Node> spot = node().Find("sparkles");
  Node& parent = spot ? *spot : item.node();
  const Vec3 at = item.node().Position();
  const GoData made = SpawnManager::CreatEffect(kJustMadeSparkle, parent, at);
  if (!made.obj) return;
  const Ref<Camera> camera = SceneProperty::MainCam();
  const float size = camera ? camera->size : kSparkleCameraSize;
  made.obj->SetLocalScale(Vec3(size / kSparkleCameraSize));
  made.obj->SetPosition(at);
}

// ---- one design

void BanFurnItem_designFurn::Init(BanFurnContent_designFurn& tab) {
  banFurnContent = tab;
  if (const Ref<Node> button = node().Find("delBtn")) delFurnBtn = button->Get<Button>();
  if (const Ref<Node> icon = node().Find("rawImg")) rawImg = icon->Get<RawImage>();
  if (delFurnBtn) delFurnBtn->onClick.Add(this, &BanFurnItem_designFurn::DelFurnBtnClick);
  if (const Ref<Banshi_Furniture_Content> lists = tab.node().Get<Banshi_Furniture_Content>()) {
    InitBase(FurnitureType::designFurn_wardrobe, *lists);
  }
  ignoreUI = true;
  // Every design stands on the floor: a tapped one is dropped below the middle of the view.
  siteType = FurnitureSiteType::OnGround;
}

void BanFurnItem_designFurn::UpdateView(int key) {
  // An entry without its icon looks again each time: the board outlives the places, and the hub makes the icons that
  // designs lack.
  if (key == DFKey && iconTex2D) return;
  DFKey = key;
  iconTex2D = UI_DesignFurn::GetFurnIcon(key);
  if (!rawImg) return;
  rawImg->texture = iconTex2D;
  const Vec2 own = iconTex2D ? iconTex2D->Size() : Vec2(0);
  const float fit = own.x > 0 && own.y > 0 ? std::min(kIconPixels / own.x, kIconPixels / own.y) : 0;
  if (const Ref<UiRect> rect = rawImg->node().Get<UiRect>()) rect->SetSize(own * fit);
}

void BanFurnItem_designFurn::DelFurnBtnClick() {
  UI_AlertPanel::Confirm(LocalizationKey::delete_confirm_designFurn, this, [this] {
    MyFlurry::LogEvent(kDeleteDesignEvent);
    if (banFurnContent) banFurnContent->DelFurn(*this);
  });
}

void BanFurnItem_designFurn::UpdateGrey(bool isGrey) {
  canDrag = !isGrey;
  if (rawImg) rawImg->color = isGrey ? kGrey : Color::White();
}

void BanFurnItem_designFurn::OnDestroy() {
  iconTex2D = nullptr;
  Base::OnDestroy();
}

void BanFurnItem_designFurn::CreateToyTCInstance() {
  // The entry takes touches over the board as its neighbours do, so a press on its delete button is left to the
  // button.
  if (delFurnBtn && IsPointerHitUI(startTouchPos, Ref<Node>(&delFurnBtn->node()))) return;
  const PaintFurnSaveData* design = Designs().Find(DFKey);
  if (!design) return;
  const int id = RoomPieceOf(design->furnType);
  if (id == 0) return;
  const std::vector<GoData> made = SpawnManager::CreateNestObject(
      id, MyGlobal::Instance().node(), kWaitingPos, {}, {.beforeInitCycle = [this, design](IEntityBase& entity) {
        // Given before its first cycle, so that it is painted when it is done.
        const auto* root = dynamic_cast<Component*>(&entity);
        const Ref<DF_Furniture> designed = root ? root->node().GetBelow<DF_Furniture>(Search::All) : nullptr;
        if (!designed) return;
        designed->DFKey = DFKey;
        designed->paintFurnSaveData = *design;
      }});
  if (made.empty() || !made.front()) return;
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->CanNoOpen = true;
  toy_TC = made.front().Get<Goods>();
  if (!toy_TC) return;
  toy_TC->node().SetLocalAngles(Vec3(0));
  toy_TC->SetThisSortingOrder(kWaitingOrder);
  if (const Ref<Furniture> piece = toy_TC.As<Furniture>()) {
    piece->NewFurn = true;
    piece->CloseFurnBanshi = true;
    // Not placed until it has left the board.
    if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->Unlist(*piece);
  }
}

void BanFurnItem_designFurn::ToyTCOutBanShi(Vec3 worldPos) {
  Base::ToyTCOutBanShi(worldPos);
  EventManager::Send(EventID::updateDesignedFurnView);
}

// ---- an "add" card

void AddDesignFurnBtn::OnClick() {
  MyFlurry::LogEvent(kOpenDesignerEvent);
  UI_DesignFurn::OpenOrOfferRoom(this);
}

}  // namespace tt
