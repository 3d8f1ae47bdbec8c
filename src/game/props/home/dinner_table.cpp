/*
 * Runs a meal: opening the fridge brings the table up, lays the saved stock on the plates and
 * seats the characters; a touch out of reach, the fridge closing or a save puts it all away. Each
 * plate raises events as its portion is picked up, eaten and let go, and the table answers by
 * opening mouths, lowering the stock and closing mouths. The plates hold no stock of their own:
 * EntryOn maps a plate and the current page to a saved entry. isUp guards both directions, so
 * repeated calls to BringUp or PutAway do nothing.
 */
#include "game/props/home/dinner_table.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/touches.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/text_renderer.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/config/food_config.h"
#include "game/core/config/place_configs.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/props/home/tastes.h"
#include "game/props/open_close.h"
#include "game/shell/platform.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/mouth_slot.h"

namespace tt {

DEFINE_TYPE(TableItem);
DEFINE_TYPE(DinnerTable);

namespace {

constexpr float kHiddenY = -12, kShownY = -6.346f, kSlideSeconds = 0.2f;
constexpr float kFridgeCloseSeconds = 0.5f;
constexpr float kSeatSpacing = 2.3f;
constexpr float kReminderSeconds = 5;

constexpr std::string_view kFridgeShelves[] = {"content/layer2", "content/layer3"};
constexpr float kShelfSpots[] = {-1.1f, 0, 1.1f};
constexpr Vec2 kShelfRoom{0.8f, 1.2f};
constexpr float kLargestPortion = 1.7f;
/// The least that a finger has to hit, however small the food.
constexpr Vec2 kSmallestPlateTarget{1.5f, 1.2f};
constexpr float kReturnSeconds = 0.3f, kPopInSeconds = 0.2f, kCrumbSeconds = 1;
/// Over the table's own pictures, and a carried portion over the others.
constexpr int kPortionOrder = 2200, kCarriedPortionOrder = 2400;

std::vector<MarketGoodsInfo>& SavedStock() {
  return SaveManager::DataInfo().iceBoxGoodsDic[static_cast<int>(MyGlobal::activeRoomType())];
}

/// The entries that have not run out. Good until the stock is next added to.
std::vector<MarketGoodsInfo*> Stock() {
  // These point into the saved list, so changing num through one changes the save data. Entries at
  // 0 stay in that list and are only left out here.
  std::vector<MarketGoodsInfo*> stock;
  for (MarketGoodsInfo& entry : SavedStock()) {
    if (entry.num > 0) stock.push_back(&entry);
  }
  return stock;
}

/// A food to look at, whose `size` is that of its picture.
Goods& LoadItem(GoodsPrefabName food, Node& parent) {
  const std::string name = EnumName(food);
  const char* folder = name.starts_with("com") ? "compose" : name.starts_with("ele") ? "element" : "cut";
  Node& item = Instantiate(fmt::format("general/food/foodObjs/{}/{}.prefab", folder, name), parent);
  item.SetName(name);
  item.SetLocalPosition(Vec3(0));
  Goods& goods = item.Require<Goods>();
  if (const Ref<BoxCollider> box = item.Get<BoxCollider>()) goods.size = box->size;
  for (const Ref<Collider>& collider : item.GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
  return goods;
}

// The tighter side decides: food of 2 by 1 in a room of 0.8 by 1.2 gets min(0.4, 1.2) = 0.4. Small
// food is enlarged, which PortionScale prevents by its cap of 1.
float ScaleToFit(const Goods& food, Vec2 room) { return std::min(room.x / food.size.x, room.y / food.size.y); }
float PortionScale(const Goods& food) { return std::min(ScaleToFit(food, Vec2(kLargestPortion)), 1.f); }

Color CrumbColor(std::string_view foodName) {
  for (const FoodConfigModel& row : ConfigManager::GetConfigModels<FoodConfigModel>()) {
    if (row.name == foodName) return row.color;
  }
  return {};
}

}  // namespace

// A plate

void TableItem::Start() {
  Base::Start();
  onTouchDown.Add(this, &TableItem::OnPickUp);
  onTouchUp.Add(this, &TableItem::OnRelease);
}

void TableItem::UpdateItem(const MarketGoodsInfo* info) {
  // The node's name, set by LoadItem, tells which food lies here. While it stays the same only the
  // number changes, so a portion being carried or popping in is left alone.
  const bool isSameFood = info && food && food->node().Name() == EnumName(info->theName);
  // A second finger may be carrying what this plate is about to lose.
  if (!isSameFood && HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, false);
  node().SetActive(info != nullptr);
  if (info) txt->SetText(std::to_string(info->num));
  if (isSameFood) return;

  if (food) food->node().Destroy();
  food = nullptr;
  if (!info) return;
  food = LoadItem(info->theName, node());
  food->SetThisSortingOrder(kPortionOrder);
  food->node().SetLocalScale(Vec3(PortionScale(*food)));
  BoxCollider& target = node().Require<BoxCollider>();
  // Food of 1 by 1 keeps scale 1 and gets a target of 1.5 by 1.2. The offset of half the height,
  // 0.6, puts the target's lower edge at the plate's origin.
  target.size = glm::max(food->size * PortionScale(*food), kSmallestPlateTarget);
  target.offset = {0, target.size.y / 2};
}

void TableItem::OnPickUp() {
  // The portion may still be sliding back or popping in; finishing that first gives it its full
  // size and keeps the tween from pulling against the finger.
  Tweens::Complete(food->node());
  food->SetThisSortingOrder(kCarriedPortionOrder);
  DoPrepare();
}

void TableItem::OnTouchDragMoving() {
  food->node().SetPosition(touchPos_W + Vec3(offset * std::abs(localScale().x), 0));
}

void TableItem::OnRelease() {
  food->SetThisSortingOrder(kPortionOrder);
  // A tap is not a mouthful, however near somebody's mouth the plate is.
  const Ref<CharaInsideVessel> mouth = Travel_W() > canClickDis ? HitSth::_HitMouth_OnDrag(*food) : nullptr;
  if (mouth) {
    Feed(*mouth);
    // The same node serves as the next portion: it jumps back to the plate and grows from nothing.
    food->node().SetLocalPosition(Vec3(0));
    Tweens::Scale(food->node(), PortionScale(*food), kPopInSeconds).From(0.f);
    // This comes last for the food, because the table's answer may destroy it or replace it with
    // another when the entry has run out.
    onEaten();
  } else {
    Tweens::LocalMove(food->node(), Vec3(0), kReturnSeconds);
  }
  DoStop();
}

void TableItem::Feed(CharaInsideVessel& mouth) {
  if (const Ref<DinnerTable> table = node().GetAbove<DinnerTable>()) table->LogMouthful();
  // A reference into the food's node, which holds because Feed runs before onEaten.
  const std::string& foodName = food->node().Name();
  const Taste taste = Taste::Of(foodName);
  if (!taste.analyticsEvent.empty()) Platform::LogEvent(taste.analyticsEvent);
  if (taste.effect != EatEffectType::none) EatEffectTool::Instance().ShowEatEffectFun(taste.effect);

  PlaySound(SoundType::eatFood1);
  if (const auto crumbs =
          SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, mouth.node(), mouth.pos()).Get<Qob_Effect>()) {
    crumbs->PlayEffectFun(CrumbColor(foodName), kCrumbSeconds);
  }
  // Anybody may have a bite, but only the player's own characters get hungry.
  if (const Ref<Orc> orc = mouth.OwnerAs<Orc>()) orc->MeetRequest(CharacterRequestType::Eat);
  if (const Ref<Humanoid> eater = mouth.OwnerAs<Humanoid>()) {
    // OpenMouths may have made the open mouth this eater's default; it is reset before the bite so
    // that it does not remain the default afterwards.
    if (eater->stateDefAnim == CharaAnimType::prepare4Eat) eater->stateDefAnim = CharaAnimType::moren;
    eater->PlayAnim_Back({CharaAnimType::eat, taste.reaction});
  }
}

// The table

void DinnerTable::Start() {
  // Local, because a place is built high above where it will stand.
  SetLocalPosY(node(), kHiddenY);
  plates = node().Child("foods").GetAllBelow<TableItem>(Search::All);
  for (int i = 0; i < std::ssize(plates); ++i) {
    // The index ties a plate to its entry through EntryOn, so the order of plates decides which
    // food lies where.
    plates[i]->onEaten.Add(this, [this, i] { OnPortionEaten(i); });
    plates[i]->DoPrepare.Add(this, &DinnerTable::OpenMouths);
    plates[i]->DoStop.Add(this, &DinnerTable::CloseMouths);
  }
  buySign = node().Child("yi");
  charaContainer = node().Child("charas").Require<Vessel>();
  charaContainer->SetVesselCanUse(false);
  charaContainer->onChildAdded.Add(this, [this](Goods&) { ResortCharas(); });
  charaContainer->onChildRemoved.Add(this, [this](Goods&) { ResortCharas(); });

  fridge->onOpenCloseShelf.Add(this, &DinnerTable::OnFridgeStateChanged);
  TouchFrame::Instance().onTouchDown.Add(this, &DinnerTable::CheckTouch);
  EventManager::Register(EventID::OpenFridge, this, &DinnerTable::HandleOpenFridgeEvent);
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &DinnerTable::ClearAwayForSave);
  // Out of sight is not enough: an open drawer lowers the view.
  node().SetActive(false);
}

void DinnerTable::Update() {
  if (!isUp) return;
  if (Touches::Count() > 0) lastActive = Time::Now();
  if (Time::Now() - lastActive <= kReminderSeconds) return;
  // Restarting the count makes the reminder repeat every five seconds for as long as nobody
  // touches the screen.
  lastActive = Time::Now();
  for (const Ref<Humanoid>& diner : Diners()) diner->PlayAnim_Back({CharaAnimType::prepare4Eat});
}

void DinnerTable::OnFridgeStateChanged(bool isOpen) {
  isOpen ? BringUp() : PutAway();
  if (!fridgeEvent.empty()) Platform::LogEvent(fridgeEvent);
}

void DinnerTable::LogMouthful() const {
  if (!eatEvent.empty()) Platform::LogEvent(eatEvent);
}

void DinnerTable::HandleOpenFridgeEvent() {
  // It is still open for a moment after the table has gone.
  fridge->isOpened ? BringUp() : fridge->ChangeState(true, false);
}

void DinnerTable::BringUp() {
  if (std::exchange(isUp, true)) return;
  // The table may return within the half second before the fridge closes; the pending call would
  // shut and unlock the fridge during the new meal.
  fridgeClosing.Stop();
  fridge->SetCanUse(false);
  node().SetActive(true);
  // A slide down may still be running, and its completion would switch the node off under the
  // table that is coming up.
  Tweens::Kill(node());
  Tweens::MoveY(node(), kShownY, kSlideSeconds);
  UpdateFoods();
  MoveCam::Instance().SetCanUse(false);
  MoveCam::Instance().Move2X(MoveCam::GetClampXFun(node().Position().x), kSlideSeconds);
  // isUp is already true here, which ResortCharas needs in order to place the characters as they
  // are added.
  Prepare();
}

void DinnerTable::PutAway() {
  // Clearing isUp before anyone leaves also keeps ResortCharas from shifting the remaining diners
  // each time one is taken out.
  if (!std::exchange(isUp, false)) return;
  // The diners get up from where the table stands, even if it has not quite got there.
  Tweens::Complete(node());
  charaContainer->SetVesselCanUse(false);
  for (const Ref<Goods>& seated : charaContainer->GoodsInside()) {
    // Read before the diner leaves the container and set again afterwards, so that HitVessel
    // starts from where they were sitting.
    const Vec3 spot = seated->pos();
    seated->OutVessel(true);
    seated->SetPos(spot);
    seated->HitVessel();
    if (const Ref<Orc> orc = seated.As<Orc>()) orc->requestData().SetLocked(false);
    if (const Ref<Humanoid> diner = seated.As<Humanoid>()) diner->PlayAndSetDefault(CharaAnimType::moren);
  }
  Tweens::MoveY(node(), kHiddenY, kSlideSeconds).OnComplete(this, [this] { node().SetActive(false); });
  MoveCam::Instance().SetCanUse(true);
}

void DinnerTable::CheckTouch(Vec2 screenPosition) {
  // A table that was given no reach stays up until its fridge closes.
  if (!isUp || reachLeft >= reachRight) return;
  const Vec3 point = Camera::Main()->ScreenToWorld(screenPosition);
  // There is no lower limit. With a reach of -4 to 4 and a top of 2, touches at (5, 0) and (0, 3)
  // end the meal, while (0, -9) does not.
  if (point.x >= reachLeft && point.x <= reachRight && point.y <= reachTop) return;
  PutAway();
  // The delay outlasts the table's slide of 0.2 seconds, so the table is gone before the fridge
  // shuts.
  fridgeClosing = DelayCall(this, kFridgeCloseSeconds, [this] { CloseFridge(); });
}

// The table is not saved, so nobody may be saved sitting at it, nor the fridge open and locked.
void DinnerTable::ClearAwayForSave() {
  PutAway();
  CloseFridge();
}

void DinnerTable::CloseFridge() {
  fridge->SetCanUse(true);
  // Both callers have put the table away by now, so a PutAway set off by this closing returns at
  // once.
  if (fridge->isOpened) fridge->ChangeState(false, false);
}

// The diners

void DinnerTable::Prepare() {
  // The container is open to characters only during a meal; PutAway shuts it again and releases
  // the request locks taken below.
  charaContainer->SetVesselCanUse(true);
  for (const Ref<Orc>& orc : OrcRoster::InPlace()) {
    if (!orc->dataSource().IsHere() || orc->allowMove) continue;
    orc->OutVessel(true);
    charaContainer->InVessel(*orc, Vec3(0));
    orc->requestData().SetLocked(true);
    orc->StandUp();
    orc->PlayAndSetDefault(CharaAnimType::moren);
  }
  // Without this the time since the last meal would count as idle and bring the reminder at once.
  lastActive = Time::Now();
}

void DinnerTable::ResortCharas() {
  if (!isUp) return;
  // Centres the row on the container: one diner sits at 0, two at -1.15 and 1.15, three at -2.3, 0
  // and 2.3.
  float x = -kSeatSpacing * static_cast<float>(std::ssize(charaContainer->childGoodss) - 1) / 2;
  for (const Ref<Goods>& seated : charaContainer->childGoodss) {
    // A move still running would carry the diner away from the seat given next.
    seated->KillMoveTweens();
    seated->SetLocalPos({x, 0, 0});
    x += kSeatSpacing;
  }
}

std::vector<Ref<Humanoid>> DinnerTable::Diners() const {
  std::vector<Ref<Humanoid>> diners;
  for (const Ref<Goods>& seated : charaContainer->childGoodss) {
    if (const Ref<Humanoid> diner = seated.As<Humanoid>()) diners.push_back(diner);
  }
  return diners;
}

void DinnerTable::OpenMouths() {
  for (const Ref<Humanoid>& diner : Diners()) {
    // Only an idle face changes at once. Anyone busy with another animation keeps it and just gets
    // a new default.
    if (diner->GetNowFace().starts_with("daiji")) {
      diner->PlayAnim(CharaAnimType::prepare4Eat, true);
    } else {
      diner->stateDefAnim = CharaAnimType::prepare4Eat;
    }
  }
}

void DinnerTable::CloseMouths() {
  for (const Ref<Humanoid>& diner : Diners()) {
    if (diner->stateDefAnim == CharaAnimType::prepare4Eat) diner->stateDefAnim = CharaAnimType::moren;
    // Default and current face are checked apart, so a diner who is chewing keeps chewing when the
    // portion is let go.
    if (diner->GetNowFace() == CharaAnimType::prepare4Eat) diner->PlayAndSetDefault(CharaAnimType::moren);
  }
}

// The food

void DinnerTable::AddStock(GoodsPrefabName food, int count) {
  std::vector<MarketGoodsInfo>& stock = SavedStock();
  // A food that had run out is found again with its 0 and refilled in its old place, so no food
  // gets a second entry.
  const auto known = std::ranges::find(stock, food, &MarketGoodsInfo::theName);
  (known == stock.end() ? stock.emplace_back(MarketGoodsInfo{.theName = food}) : *known).num += count;
}

void DinnerTable::UpdateFoods() {
  if (Stock().empty() && !RoomPropertyConfigModel::Of(RoomNameType::Supermarket)) {
    for (const MarketGoodsInfo& staple : staples) AddStock(staple.theName, staple.num);
  }
  page = 0;
  UpdatePage();
  UpdateFridge();
}

MarketGoodsInfo* DinnerTable::EntryOn(int plate) const {
  const std::vector<MarketGoodsInfo*> stock = Stock();
  const int count = static_cast<int>(stock.size());
  if (count <= std::ssize(plates)) return plate < count ? stock[plate] : nullptr;
  // Wraps in both directions; the added count is for negative pages, where % gives a negative
  // result. With 7 foods, plate 0 on page -1 gives (-1 + 7) % 7 = 6, the last one.
  return stock[((plate + page) % count + count) % count];
}

void DinnerTable::UpdatePage() {
  for (int i = 0; i < std::ssize(plates); ++i) plates[i]->UpdateItem(EntryOn(i));
  const size_t count = Stock().size();
  for (const char* arrow : {"left", "right"}) node().Child(arrow).SetActive(count > plates.size());
  buySign->SetActive(count == 0);
  if (fridgeBuySign) fridgeBuySign->SetActive(count > 0);
}

// Shows the first six foods, three to a shelf. It runs only as the table comes up, so food eaten
// during the meal stays on the shelves until the next time.
void DinnerTable::UpdateFridge() {
  const std::vector<MarketGoodsInfo*> stock = Stock();
  auto next = stock.begin();
  for (const std::string_view path : kFridgeShelves) {
    Node& shelf = fridge->node().Child(path);
    shelf.DestroyChildren();
    for (const float x : kShelfSpots) {
      if (next == stock.end()) break;
      Goods& food = LoadItem((*next++)->theName, shelf);
      food.node().SetLocalPosition({x, 0, 0});
      food.node().SetLocalScale(Vec3(ScaleToFit(food, kShelfRoom)));
    }
  }
}

void DinnerTable::TurnPage(int by) {
  // The page may grow or fall without limit, since EntryOn wraps it.
  page += by;
  UpdatePage();
}

void DinnerTable::OnPortionEaten(int plate) {
  // An entry that reaches 0 drops out of Stock, and the later foods move up: with one apple and
  // three breads, eating the apple puts the bread on plate 0 and hides plate 1.
  --EntryOn(plate)->num;
  UpdatePage();
}

}  // namespace tt
