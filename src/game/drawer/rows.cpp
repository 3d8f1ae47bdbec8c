/*
 * Keeps the list of things in each row of the drawer and sends each to its spot. Things enter
 * through AddChildStuffs and leave through RemoveChildStuffs, and both end in FitContent, which
 * prunes childStuffs and calls the row's own LayOut. The order of childStuffs is the order from
 * left to right, so a LayOut that needs another order rearranges the list before it hands out
 * spots.
 */
#include "game/drawer/rows.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/touch_relays.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(BagBanContentVesselSaveData);
DEFINE_TYPE(DrawerRow);
DEFINE_TYPE(BagBanContentVessel);
DEFINE_TYPE(BagBanContentVessel_Chara);
DEFINE_TYPE(BagBanContentVessel_Make);
DEFINE_TYPE(Bag_ContentGoods_VesselSaveData);
DEFINE_TYPE(Bag_ContentGoods_Vessel);

namespace {

constexpr float kResizeSeconds = 0.3f;
constexpr float kCharacterY = 0.51f, kMakerEntryY = 0.2f;
/// How far beyond the screen's edge a character is still kept awake.
constexpr float kAwakeMargin = 4;

}  // namespace

// Any row

void DrawerRow::SaveTo(BagBanContentVesselSaveData& data) const { data.anchorPos = rectTf().AnchoredPosition(); }

UiRect& DrawerRow::rectTf() const { return node().GetOrAdd<UiRect>(); }
Ref<ScrollView> DrawerRow::List() const { return node().GetAbove<ScrollView>(); }
InBagBanStuffData& DrawerRow::DataOf(Goods& item) { return dynamic_cast<IInBagBanStuff&>(item).stuffData(); }

void DrawerRow::Init() {
  onChildRemoved_B.Add(this, [this](Goods& goods) { RemoveChildStuffs({goods}); });
}

void DrawerRow::Init_DoneData() {
  if (anchorPos) return rectTf().SetAnchoredPosition(*anchorPos);
  // A new game shows the beginning of a long row.
  const float hidden = List() ? rectTf().Size().x * localScale().x - List()->Viewport().Size().x : 0;
  // Half of what does not fit brings the left end into view, the row being laid out round its
  // middle: a width of 30 at scale 100 in a viewport of 2000 leaves 1000 hidden and gives x = 500.
  if (hidden > 0) rectTf().SetAnchoredX(hidden / 2);
}

bool DrawerRow::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  HowDoInVessel(goods, goods.pos());
  return true;
}

void DrawerRow::HowDoInVessel(Goods& goods, Vec3) {
  goods.node().SetActive(true);
  AddChildStuffs({goods});
}

void DrawerRow::TakeUnder(Goods& item) {
  item.KillTweens();
  item.node().SetParent(node());
  item.scaleTween = Tweens::Scale(item.node(), DataOf(item).inBagScale, kResizeSeconds);
  item.rotateTween = Tweens::LocalRotate(item.node(), Vec3(0), kSettleSeconds);
}

// Things listed already are taken under the row again, but are not inserted twice, and OnInBanShi
// is not repeated for them. Pass a list other than childStuffs, since InsertChild grows that one
// during the loop.
void DrawerRow::AddChildStuffs(const Stuffs& items) {
  for (const Ref<Goods>& item : items) {
    // What has been destroyed or parked since it was listed must not be fetched back.
    if (!item || (ContainStuff(*item) && !item->node().IsInside(node()))) continue;
    const Ref<IInBagBanStuff> stuff = item.As<IInBagBanStuff>();
    if (!stuff) {
      Log::Error("这个没实现 IInBagBan：{}", item->node().Name());
      continue;
    }
    // Comes before InsertChild, which compares positions local to the row.
    TakeUnder(*item);
    if (ContainStuff(*item)) continue;
    InsertChild(*item);
    stuff->OnInBanShi();
  }
  FitContent();
}

void DrawerRow::RemoveChildStuffs(const Stuffs& items) {
  for (const Ref<Goods>& item : items) {
    // What this row does not list is left alone, so BagBanVessel::PutOutBagBan can ask the rows in
    // turn without knowing the holder.
    if (!item || std::erase(childStuffs, item) == 0) continue;
    item->node().SetParent(MyGlobal::activeRoom_Tf());
    OnUnlisted(*item);
    item.As<IInBagBanStuff>()->OnOutBanShi();
  }
  FitContent();
}

void DrawerRow::InsertChild(Goods& item) {
  // The things that a new game starts with stand in the order in which they are written.
  const auto isFurtherRight = [&](const Ref<Goods>& other) {
    return !SaveManager::isSaveInitData && other && other->localPos().x > item.localPos().x;
  };
  // Goes in front of the first thing further right: dropped at 1 among -2, 0 and 3, it stands
  // before 3. With none further right, or while isSaveInitData is set, it goes to the end.
  childStuffs.emplace(std::ranges::find_if(childStuffs, isFurtherRight), item);
}

bool DrawerRow::ContainStuff(Goods& item) const { return std::ranges::count(childStuffs, Ref(item)) > 0; }

std::vector<Ref<IInBagBanStuff>> DrawerRow::GetChildStuff() {
  std::vector<Ref<IInBagBanStuff>> stuffs;
  for (const Ref<Goods>& item : childStuffs) stuffs.push_back(item.As<IInBagBanStuff>());
  return stuffs;
}

void DrawerRow::FitContent() {
  std::erase_if(childStuffs, [this](const Ref<Goods>& item) { return !item || !item->node().IsInside(node()); });
  if (childStuffs.empty()) return;
  if (const Ref<IDrawer> drawer = node().GetAbove<IDrawer>()) drawer->CloseBanshi_Coro();
  LayOut();
}

void DrawerRow::MoveInRow(Goods& item, Vec2 spot) {
  item.move_Tween = Tweens::LocalMove(item.node(), Vec3(spot, 0), kLayoutSeconds);
}

// The plain row

void BagBanContentVessel::Init() {
  Base::Init();
  if (defPosLY == 0 && !childGoodss.empty()) defPosLY = childGoodss.front()->localPos().y;
}

void BagBanContentVessel::ShowSmoke() {
  for (const Ref<Goods>& item : childStuffs) {
    if (item && item->node().ActiveSelf())
      SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, node(), item->pos());
  }
}

float BagBanContentVessel::SizeFor(const Stuffs& items) {
  // Starts one gap short, since n things have n - 1 gaps between them. Two things 1 wide with a
  // gap of 0.5 give 2.5, so the first begins at -1.25.
  float total = -xSpacing;
  for (const Ref<Goods>& item : items) total += DataOf(*item).width * DataOf(*item).inBagScale + xSpacing;
  rectTf().SetWidth(total + 2 * leftSpacing);
  return -total / 2;
}

void BagBanContentVessel::StandSideBySide(const Stuffs& items) {
  float x = SizeFor(items);
  for (const Ref<Goods>& item : items) {
    const float width = DataOf(*item).width;
    MoveInRow(*item, {x + width / 2, defPosLY - (isAlignCenter ? item->size.y / 2 : 0)});
    x += width + xSpacing;
  }
}

// Characters

BagBanContentVessel_Chara::BagBanContentVessel_Chara() {
  leftSpacing = 2.377f;
  xSpacing = 0.5f;
}

void BagBanContentVessel_Chara::Init() {
  Base::Init();
  EventManager::Register(EventID::DoneLoading, this, [this] { FitContent(); });
  if (!List()) return;
  List()->onValueChanged.Add(this, [this](Vec2) {
    // The list is shared with the rows of other tabs, so a row that is not its content ignores the
    // scroll.
    if (List()->content.get() == &rectTf()) HideFarOnes();
  });
}

void BagBanContentVessel_Chara::LayOut() {
  // The way to the character maker keeps to the end.
  std::ranges::stable_partition(childStuffs, [](const Ref<Goods>& item) { return !item.Is<MakeMermaidEnterBtn>(); });
  float x = SizeFor(childStuffs);
  for (const Ref<Goods>& item : childStuffs) {
    const float width = DataOf(*item).width * DataOf(*item).inBagScale;
    MoveInRow(*item, {x + width / 2, item.Is<MakeMermaidEnterBtn>() ? kMakerEntryY : kCharacterY});
    x += width + xSpacing;
  }
  // A row switched off skips this; SwitchTitleItem switches it on and lays it out again, and the
  // far ones are hidden then.
  if (node().ActiveSelf()) HideFarOnes();
}

void BagBanContentVessel_Chara::HideFarOnes() {
  if (!List()) return;
  // Turns the scroll into the row's own units: at scale 100 an anchored x of -500 puts the middle
  // of the view at 5. A viewport of 2000 then reaches 10 + 4 = 14 to each side, so characters
  // between -9 and 19 stay on.
  const float middle = -rectTf().AnchoredPosition().x / localScale().x;
  const float reach = List()->Viewport().Size().x / 2 / localScale().x + kAwakeMargin;
  for (const Ref<Goods>& item : childStuffs) {
    if (item) item->node().SetActive(std::abs(item->endlocalPos.x - middle) < reach);
  }
}

// HideFarOnes may have switched it off, and no longer reaches it once it is off the list.
void BagBanContentVessel_Chara::OnUnlisted(Goods& item) { item.node().SetActive(true); }

Ref<Goods> BagBanContentVessel_Make::GetTarMakeChara(std::string_view charaName) const {
  const auto found = std::ranges::find_if(
      childStuffs, [&](const Ref<Goods>& item) { return item && item->node().Name() == charaName; });
  return found != childStuffs.end() ? *found : nullptr;
}

// Crystal balls

bool Bag_ContentGoods_Vessel::CanInVesselTitle(Goods& goods) { return Ref(goods).Is<ICrystalBall>(); }

Ref<Goods> Bag_ContentGoods_Vessel::FindNearCrystalBall(const Goods& goods) const {
  const auto distance = [&](const Ref<Goods>& ball) { return glm::distance(Vec2(ball->pos()), Vec2(goods.pos())); };
  Ref<Goods> nearest;
  for (const Ref<Goods>& item : childGoodss) {
    const Ref<ICrystalBall> ball = item.As<ICrystalBall>();
    if (!ball || !item->node().ActiveSelf() || !ball->IsEmptyBall()) continue;
    // Distance ignores depth, and of two equally near balls the earlier in childGoodss wins.
    if (!nearest || distance(item) < distance(nearest)) nearest = item;
  }
  return nearest;
}

void Bag_ContentGoods_Vessel::LayOut() {
  constexpr size_t kFewestSorted = 3;
  // Up to two balls stay in the order in which they are listed; from three on, BallIndex decides.
  if (childStuffs.size() >= kFewestSorted) {
    std::ranges::stable_sort(childStuffs, {},
                             [](const Ref<Goods>& item) { return item.As<ICrystalBall>()->BallIndex(); });
  }
  Stuffs shown = childStuffs;
  std::erase_if(shown, [](const Ref<Goods>& item) { return !item->node().ActiveSelf(); });
  StandSideBySide(shown);
}

}  // namespace tt
