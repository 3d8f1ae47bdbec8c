/*
 * Slides the drawer in and out at the bottom of the screen, switches its tabs and passes things
 * between its body and the rows. A thing let go over the body goes through BagBanVessel to the row
 * of the selected tab. Opening and closing share isBanShiOpen, camMoveY and banMoveTween: opening
 * records how far the view moved, closing undoes it, and PutAway parks the body once the slide has
 * ended. Scrolling, switching tabs and laying out a row restart the idle countdown that shuts an
 * open drawer.
 */
#include "game/drawer/character_drawer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/core/config/place_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/touch_relays.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(BagBanTitleItem);
DEFINE_TYPE(BagBanVessel);
DEFINE_TYPE(BanShi);

namespace {

using Title = BagBanTitleType;

constexpr Title kAnyKind = Title::chara | Title::child | Title::baby | Title::make | Title::goods;

constexpr float kSlideSeconds = 0.7f, kQuickSlideSeconds = 0.2f;
constexpr float kOpenDelay = 0.2f, kCloseDelay = 0.1f;
constexpr float kIdleSeconds = 10;
// Anchored heights of the body: just out of sight, and far enough for nothing to reach it.
constexpr float kHiddenY = -180, kParkedDepth = 2000;

std::string_view ClickEventOf(Title tab) {
  switch (tab) {
    case Title::chara:
      return "人物板式成人类按钮的点击次数";
    case Title::child:
      return "人物板式儿童类按钮的点击次数";
    case Title::baby:
      return "人物板式宝宝类按钮的点击次数";
    case Title::make:
      return "人物板式捏人分类按钮的点击次数";
    default:
      return {};
  }
}

UiRect& RectOf(const Component& element) { return element.node().Require<UiRect>(); }

}  // namespace

// A tab

void BagBanTitleItem::Init(ScrollView& list) {
  tarContent = list.node().Child("content_" + EnumName(titleType)).Require<DrawerRow>();
  tarContent->Init();
  SwitchSele(false);
  onTouchClick.Add(this, &BagBanTitleItem::OnClick);
}

void BagBanTitleItem::SwitchSele(bool isSelected) {
  isSelect = isSelected;
  node().Child("selected").SetActive(isSelected);
  tarContent->node().SetActive(isSelected);
}

void BagBanTitleItem::OnClick() {
  if (const std::string_view name = ClickEventOf(titleType); !name.empty()) Platform::LogEvent(name);
  // audioId is shared by the tabs, so a tap cuts off the voice of whichever tab spoke last.
  StopSound(audioId);
  if (const auto voice = ParseEnum<SoundType>("c_bagBanTitle_" + EnumName(titleType))) audioId = PlaySound(*voice);
  BanShi::Instance()->SwitchTitleItem(*this);
  if (const auto row = tarContent.As<BagBanContentVessel>()) row->ShowSmoke();
}

// The body

BagBanVessel::BagBanVessel() {
  Mytitle = _MyTitleEnum::bagBan;
  onlyInclude = true;
}

void BagBanVessel::Init() { onChildRemoved_B.Add(this, &BagBanVessel::PutOutBagBan); }

void BagBanVessel::OnEnable() {
  // Measured at each opening, since the window may have been resized.
  constexpr float kOverhang = 10;
  const Ref<BoxCollider> zone = node().Get<BoxCollider>();
  if (zone) zone->size.x = node().Require<UiRect>().Size().x + kOverhang * kPixelsPerUnit;
}

bool BagBanVessel::CanInVessel(Goods& goods) { return Ref(goods).Is<IInBagBanStuff>() && Base::CanInVessel(goods); }

void BagBanVessel::HowDoInVessel(Goods& goods, Vec3) {
  const Ref<IInBagBanStuff> stuff = Ref(goods).As<IInBagBanStuff>();
  // One bit shared with kAnyKind is enough, and the row is then chosen by the selected tab rather
  // than by belongTitle.
  if (stuff && SharesTitle(stuff->stuffData().belongTitle, kAnyKind)) return PutInRightBagBan(goods);
  Log::Error("{} 这个东西没配置板式标签", goods.node().Name());
  // Left in the body, it would vanish with it.
  goods.DropInGroundLine(goods.pos());
}

void BagBanVessel::PutInRightBagBan(Goods& goods) {
  PlaySound(SoundType::enterBanshi);
  PutInBagBan(goods, BanShi::Instance()->selectTitle->titleType);
}

void BagBanVessel::PutInBagBan(Goods& goods, Title titleType) {
  if (!Ref(goods).Is<IInBagBanStuff>()) return Log::Error("这个没实现 IInBagBan：{}", goods.node().Name());
  if (titleType == Title::baby) titleType = Title::child;
  std::erase(childGoodss, Ref(goods));
  if (goods.parentVessel.get() == this) goods.parentVessel = nullptr;

  BanShi& drawer = *BanShi::Instance();
  const Ref<DrawerRow> row = drawer.ContentFor(titleType).As<DrawerRow>();
  goods.node().SetActive(true);
  goods.SetCanTouch(true);
  (row ? row : drawer.titleItems.front()->tarContent)->InVessel(goods);
}

void BagBanVessel::PutOutBagBan(Goods& goods) {
  goods.scaleTween = Tweens::Scale(goods.node(), goods.defScale, DrawerRow::kLayoutSeconds);
  for (const Ref<BagBanTitleItem>& tab : BanShi::Instance()->titleItems) tab->tarContent->RemoveChildStuffs({goods});
}

// The drawer

bool BanShi::IsAllowedOpenBanShi(RoomNameType place) {
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(place);
  return row && row->isShowBagBan;
}

// The order matters: showAnchorY is read while the body still stands as laid out, the tabs find
// their rows before one is selected, and the buttons are found before PutAway, which moves the
// body away and uses open_Btn.
void BanShi::InitAll() {
  Base::InitAll();
  ActivePlace::Get().drawer = node();
  bagBanVessel = node().Child("Ban").Require<BagBanVessel>();
  bagBanVessel->Init();
  bagBanRTf = RectOf(*bagBanVessel);
  showAnchorY = bagBanRTf->AnchoredPosition().y;
  banScrollRect = node().FindDeep("ScrollView")->Require<ScrollView>();
  banScrollRect->onValueChanged.Add(this, [this](Vec2) { CloseBanshi_Coro(); });
  titleItems = seleTitlePar->GetAllBelow<BagBanTitleItem>(Search::All);
  for (const Ref<BagBanTitleItem>& tab : titleItems) tab->Init(*banScrollRect);
  SwitchTitleItem(*selectTitle);
  SetUpButtons();
  PutAway();

  EventManager::Register(EventID::StartLoading, this, [this] { CloseBanShi(0, 0); });
  EventManager::Register(EventID::DoneLoading, this, &BanShi::OnDoneLoading);
  EventManager::Register(EventID::ToggleFurnPanel, this, &BanShi::OnToggleFurnPanel);
}

void BanShi::Init_DoneData() {
  Base::Init_DoneData();
  AddMissingMakerEntry();
}

void BanShi::AddMissingMakerEntry() {
  // A makerEntry of 0 means that there is nothing to add, and an entry already in use keeps a
  // second one from being made.
  if (makerEntry == 0 || !SpawnManager::GetAllUsingEntity<MakeMermaidEnterBtn>().empty()) return;
  const Ref<Goods> entry = SpawnManager::CreateObject(makerEntry, bagBanVessel->node()).Get<Goods>();
  if (entry) PutInBagBan(*entry, Title::chara);
}

void BanShi::OnDele() {
  Base::OnDele();
  CloseBanShi(0, 0);
  // Another drawer may have registered itself since, and its entry must stay.
  if (ActivePlace::Get().drawer.get() == &node()) ActivePlace::Get().drawer = nullptr;
}

void BanShi::SetUpButtons() {
  open_Btn = node().Child("Open_Btn").Require<Button>();
  openBtnPicture = open_Btn->node().Child("image").Require<UiRect>();
  renBanOpenBtnDefY = openBtnPicture->AnchoredPosition().y;
  StartPosX = RectOf(*open_Btn).AnchoredPosition().x;
  open_Btn->onClick.Add(this, [this] {
    OnButton("人物按钮的点击次数");
    // Holds a Ref and tests it, so that a callback that runs after the drawer is gone does
    // nothing.
    Platform::PressOpenButton([drawer = Ref(this)] {
      if (drawer) drawer->Toggle();
    });
  });
  node().FindDeep("Close_Btn")->Require<Button>().onClick.Add(this, [this] {
    OnButton("人物板式关闭按钮的点击次数");
    CloseBanShi(kSlideSeconds, kCloseDelay);
  });

  constexpr float kWiggleGap = 5, kWiggleSeconds = 2, kWiggleDegrees = 20;
  openBtnRotateSeq = Sequence(*this)
                         .AppendInterval(kWiggleGap)
                         .Append(Tweens::ShakeRotation(open_Btn->node(), {0, 0, kWiggleDegrees}, kWiggleSeconds))
                         .SetLoops(-1);
}

void BanShi::OnButton(std::string_view eventName) {
  Platform::LogEvent(eventName);
  PlaySound(SoundType::openRenBanshi);
}

void BanShi::Toggle() { isBanShiOpen ? CloseBanShi(kSlideSeconds, kCloseDelay) : OpenBanshi(kSlideSeconds); }

// Opening and closing

void BanShi::OpenBanshi(float duration) {
  if (isBanShiOpen) return;
  selectTitle->tarContent->FitContent();
  ShowTabsInUse();
  // A slide shut that is still under way would go on to PutAway and take the open drawer off the
  // screen.
  banMoveTween.Kill();
  // With showAnchorY at 0, a parked body at -2000 is lifted to -180, so the slide starts just out
  // of sight. One caught at -90 while closing stays there and turns back without a jump.
  bagBanRTf->SetAnchoredY(std::max(bagBanRTf->AnchoredPosition().y, kHiddenY));
  bagBanRTf->node().SetActive(true);
  banMoveTween = Tweens::AnchorMoveY(*bagBanRTf, showAnchorY, duration).SetDelay(kOpenDelay);

  // Measured now, since places differ in how much of them the view holds.
  node().Require<Canvas>().FitToCamera();
  const float viewBottom = SceneProperty::camPos().y - SceneProperty::HalfScreenHeight_World();
  // The canvas is fitted first because camViewDownPoint hangs under it. With the bottom of the
  // view at -5 and that point at -3, camMoveY comes to -2.
  camMoveY = viewBottom - node().Child("camViewDownPoint").Position().y;
  // When the view does not move, 0 is kept, so that CloseBanShi does not undo a move that never
  // took place.
  if (!MyGlobal::MoveY(true, camMoveY, duration, kOpenDelay)) camMoveY = 0;

  open_Btn->node().SetActive(false);
  Announce(true);
}

void BanShi::CloseBanShi(float duration, float delay) {
  if (!isBanShiOpen) return;
  if (camMoveY != 0) MyGlobal::MoveY(false, -camMoveY, duration);
  open_Btn->interactable = false;
  banMoveTween.Kill();
  // A delay of 0 starts at once; any other gets kOpenDelay on top, so kCloseDelay gives 0.1 + 0.2
  // = 0.3 seconds.
  banMoveTween = Tweens::AnchorMoveY(*bagBanRTf, kHiddenY, duration)
                     .SetEase(Ease::OutQuad)
                     .SetDelay(delay == 0 ? 0 : delay + kOpenDelay)
                     .OnComplete(this, [this] { PutAway(); });
  Announce(false);
}

void BanShi::PutAway() {
  bagBanRTf->node().SetActive(false);
  bagBanRTf->SetAnchoredY(showAnchorY - kParkedDepth);
  open_Btn->interactable = true;
  ShowOpenButtonIfAllowed();
}

void BanShi::Announce(bool isOpen) {
  // Set first, because CloseBanshi_Coro reads it: true starts the countdown, false cancels it.
  isBanShiOpen = isOpen;
  CloseBanshi_Coro();
  onOpenCloseBanshi(isOpen);
  EventManager::Send(EventID::onOpenCloseRenBan, isOpen);
}

// Shuts nothing itself: it restarts the countdown of kIdleSeconds. A drawer opened at second 0 and
// last scrolled at second 8 shuts at 18. When the drawer is shut or isCDCloseBanShi is false, the
// pending countdown is dropped and none begins.
void BanShi::CloseBanshi_Coro() {
  pendingClose.Kill();
  if (!isBanShiOpen || !isCDCloseBanShi) return;
  pendingClose = Tweens::After(*this, kIdleSeconds, [this] { CloseBanShi(kSlideSeconds, kCloseDelay); });
}

void BanShi::SetCanCDCloseBanShi(bool enabled) {
  isCDCloseBanShi = enabled;
  // Applies the change at once: false drops a countdown under way, true gives an open drawer a
  // full new one.
  CloseBanshi_Coro();
}

// The open button

void BanShi::ShowOpenButtonIfAllowed() {
  // Whoever was pulled out in a place without a floor would hang in the air.
  const bool isAllowed = IsAllowedOpenBanShi(MyGlobal::activeRoomType()) && MyGlobal::Instance().HasGround();
  open_Btn->node().SetActive(isAllowed && !isBanShiOpen && !isHeldAway);
}

void BanShi::HoldAway(bool away) {
  // Set before closing, so that PutAway, which asks again whether the button may show, keeps it
  // hidden. The call at the end is still needed for a drawer that was shut already, since
  // CloseBanShi then returns early.
  isHeldAway = away;
  if (away) CloseBanShi(0, 0);
  ShowOpenButtonIfAllowed();
}

void BanShi::OnDoneLoading() {
  CloseBanShi(0, 0);
  ShowOpenButtonIfAllowed();
  const bool isFurnHome = MyGlobal::activeRoomType() == RoomNameType::Furn_Home;
  // Counted from StartPosX, not from where the button is now, so that repeated loads do not add
  // up.
  RectOf(*open_Btn).SetAnchoredX(StartPosX + (isFurnHome ? furnHomeShift : 0));
}

void BanShi::OnToggleFurnPanel(const Args& args) {
  constexpr float kSunkDepth = 400, kSinkSeconds = 0.5f;
  const bool isDecorating = args.Get<bool>(0);
  if (isDecorating) CloseBanShi(kQuickSlideSeconds, kCloseDelay);
  ShowOpenButtonIfAllowed();
  open_Btn->interactable = !isDecorating;
  openBtnSlide.Kill();
  openBtnSlide =
      Tweens::AnchorMoveY(*openBtnPicture, renBanOpenBtnDefY - (isDecorating ? kSunkDepth : 0), kSinkSeconds);
}

void BanShi::SetOpenBtnCanUse(bool canUse) {
  open_Btn->interactable = canUse;
  canUse ? openBtnRotateSeq.Play() : openBtnRotateSeq.Pause();
}

// Tabs and the list

void BanShi::SetTitleCanUse(bool canUse) {
  for (const Ref<BagBanTitleItem>& tab : titleItems) tab->canClick = canUse;
}

void BanShi::SetScrollRectCanUse(bool canUse) { banScrollRect->SetEnabled(canUse); }

void BanShi::InterruptScroll() {
  // A list that SetScrollRectCanUse switched off must stay off; without this check the two calls
  // below would turn it on.
  if (!banScrollRect->Enabled()) return;
  SetScrollRectCanUse(false);
  SetScrollRectCanUse(true);
}

void BanShi::SwitchTitleItem(BagBanTitleItem& tab) {
  selectTitle = tab;
  // A finger that was scrolling the old row has no grip on this one.
  InterruptScroll();
  banScrollRect->content = tab.tarContent->rectTf();
  for (const Ref<BagBanTitleItem>& each : titleItems) {
    each->node().SetParent(each == selectTitle ? seleTitlePar : unSeleTitlePar, Keep::Local);
    // Hides the rows of the other tabs, and switches the chosen one on before SwitchToThis,
    // because a row of characters hides its far ones only while it is active.
    each->SwitchSele(each == selectTitle);
  }
  ShowTabsInUse();
  tab.tarContent->SwitchToThis();
  CloseBanshi_Coro();
}

// Runs at opening and at a switch of tabs, so when the row of an unchosen tab with showsEmpty
// false empties in between, the tab goes at the next of these.
void BanShi::ShowTabsInUse() {
  // The chosen one stays, so that what is taken out of it last does not leave the drawer without a tab.
  for (const Ref<BagBanTitleItem>& tab : titleItems) {
    tab->node().SetActive(tab->showsEmpty || tab == selectTitle || !tab->tarContent->childStuffs.empty());
  }
}

Ref<BagBanTitleItem> BanShi::GetTitleItem(Title titleType) const {
  // The match is exact, not by shared bits: Title::child | Title::baby finds nothing unless a tab
  // has just that value. A caller that dereferences the result, as the SwitchTitleItem overload
  // does, must name a title that has a tab.
  const auto found = std::ranges::find(titleItems, titleType, [](auto& tab) { return tab->titleType; });
  return found != titleItems.end() ? *found : nullptr;
}

std::vector<IDrawer::Tab> BanShi::Tabs() {
  std::vector<Tab> tabs;
  for (const Ref<BagBanTitleItem>& tab : titleItems) {
    // Babies are kept with the children, so that is where they must be looked for.
    tabs.push_back({tab->titleType == Title::child ? Title::child | Title::baby : tab->titleType, tab->tarContent});
  }
  return tabs;
}

}  // namespace tt
