/*
 * Runs the bag's tabs, its sliding panel and the body that goods are dropped on, which find each
 * other through the panel's static instance. A drop goes from HowDoInVessel to PutInRightBagBan,
 * which may fly the goods to its tab first, and on to PutInBagBan, which gives it to the row, to a
 * ball or back to the room. Use of the tabs or the list restarts one idle countdown that ends in
 * CloseBanShi. Start must have gathered the tabs and rows before goods can be placed in them.
 */
#include "game/bag/bag_panel.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/bag/crystal_ball.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_const.h"
#include "game/goods/decorating.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(Bag_TitleItem);
DEFINE_TYPE(BagBanShi);
DEFINE_TYPE(Bag_Vessel);

namespace {

constexpr std::string_view kIdleAnimation = "mroen2", kCloseAnimation = "dian1";

UiRect& RectOf(const Component& component) { return component.node().GetOrAdd<UiRect>(); }

}  // namespace

// ---- a tab

void Bag_TitleItem::Init(ScrollView& list) {
  const std::string row = "content_" + std::string(EnumName(titleType));
  // The type goods looks for "content_goods". Without such a node the tab still works as a button,
  // and tarContent stays empty, which is why its users test it.
  if (const Ref<Node> found = list.node().FindDeep(row)) tarContent = found->Get<DrawerRow>();
  if (tarContent) tarContent->Init();
  img = node().Get<Image>();
  // The sprite set in the template counts as the unselected one. A second Init on a selected tab
  // would record the wrong picture and add the click handler twice.
  if (img) unSeleSpr = img->sprite;
  onTouchClick.Add(this, [this] {
    if (const Ref<BagBanShi> bag = BagBanShi::Instance()) bag->SwitchTitleItem(*this);
  });
}

void Bag_TitleItem::SwitchSele(bool isSelected) {
  isSelect = isSelected;
  if (img && (isSelected ? seleSpr : unSeleSpr)) img->sprite = isSelected ? seleSpr : unSeleSpr;
  if (tarContent) tarContent->node().SetActive(isSelected);
}

// ---- the panel

void BagBanShi::OnCreate() {
  instance = *this;
  const float viewBottom = SceneProperty::camPos().y - SceneProperty::HalfScreenHeight_World();
  // The distance from the marker node up to the lower edge of the view: with the camera at y = 0,
  // a half height of 5 and the marker at -7, it is 2, and closing passes -2 to MoveY.
  if (const Ref<Node> down = node().FindDeep("camViewDownPoint")) camMoveY = viewBottom - down->Position().y;
}

void BagBanShi::Start() {
  isInit = true;
  if (const Ref<Node> button = node().FindDeep("Open_Btn")) open_Btn = button->Get<Button>();
  if (open_Btn) openBtnSkGra = open_Btn->node().GetBelow<Skeleton>(Search::All);
  if (const Ref<Node> body = node().FindDeep("Ban")) {
    bagBanVessel = body->Get<Bag_Vessel>();
    bagBanRTf = body->GetOrAdd<UiRect>();
  }
  holdPar = node().FindDeep("Hold");
  if (const Ref<Node> list = node().FindDeep("ScrollView")) banScrollRect = list->Get<ScrollView>();
  if (bagBanVessel) bagBanVessel->Init();

  if (seleTitlePar) {
    // Tabs are gathered from seleTitlePar alone. SwitchTitleItem later spreads them over two
    // parents, so from here on titleItems is the list to go by.
    for (Node* child : seleTitlePar->Children()) {
      if (const Ref<Bag_TitleItem> tab = child->Get<Bag_TitleItem>()) titleItems.push_back(tab);
    }
  }
  for (const Ref<Bag_TitleItem>& tab : titleItems) {
    if (banScrollRect) tab->Init(*banScrollRect);
  }
  if (bagBanRTf) {
    // The shown position has to be read before the body is parked, since later parking is measured
    // from it: shown at y = 0, it waits at -2000.
    showAnchorY = bagBanRTf->AnchoredPosition();
    bagBanRTf->SetAnchoredPosition(showAnchorY - Vec2(0, kParkedDepth));
  }
  if (open_Btn) {
    StartPosX = RectOf(*open_Btn).AnchoredPosition().x;
    open_Btn->onClick.Add(this, &BagBanShi::PressOpenButton);
  }
  EventManager::Register(EventID::DoneLoading, this, &BagBanShi::OnDoneLoading);
  // Loading a place shuts the bag with no slide time of its own, though kSlideLag still applies to
  // the tweens.
  EventManager::Register(EventID::StartLoading, this, [this] { CloseBanShi(0, 0); });
  // Scrolling counts as use, so each movement of the list starts the idle countdown afresh.
  if (banScrollRect) banScrollRect->onValueChanged.Add(this, [this](Vec2) { CloseBanshi_Coro(); });

  // Plays the button's idle motion after every five seconds of waiting, without end.
  // SetOpenBtnCanUse and the closing slide steer this same sequence.
  openBtnRotateSeq = Sequence(*this)
                         .AppendInterval(kWiggleGap)
                         .AppendCallback([this] {
                           if (openBtnSkGra) openBtnSkGra->Play(kIdleAnimation);
                         })
                         .SetLoops(-1);
}

void BagBanShi::OnDestroy() {
  // A newer panel may have put itself here in OnCreate already, and must not be wiped out by the
  // old one going.
  if (instance.get() == this) instance = {};
}

void BagBanShi::PressOpenButton() {
  MyFlurry::LogEvent("背包按钮的点击次数");
  PlaySound(SoundType::openRenBanshi);
  // The count is static and so outlives a panel. With a threshold of 5, four presses toggle at
  // once and the fifth toggles from the callback of ShowAds, which sets the count back to 0.
  if (++clickOpenBtnCount < MyConst::banshiBtnTimesShowAd) return Toggle();
  // The advertisement never holds the toggle back: it runs whether or not one was shown.
  Platform::ShowAds([bag = Ref(this)](bool) {
    // The panel may be gone by the time this runs, so it is held as a Ref and tested. The count is
    // reset either way.
    if (bag) bag->Toggle();
    clickOpenBtnCount = 0;
  });
}

void BagBanShi::Toggle() { isBanShiOpen ? CloseBanShi(kCloseSeconds, kCloseDelay) : OpenBanshi(kCloseSeconds); }

void BagBanShi::OpenBanshi(float /*duration*/) {
  if (!IsAllowedOpenBanShi(MyGlobal::activeRoomType())) return;
}

// Starts the slides and marks the bag shut at once, without waiting for them. A second call during
// the slide therefore returns at the first line and does not restart it.
void BagBanShi::CloseBanShi(float duration, float delay) {
  if (!isBanShiOpen) return;
  // The idle countdown has nothing left to do once a close has begun by another way.
  pendingClose.Kill();
  MyGlobal::MoveY(false, -camMoveY, duration);
  // Takes no presses while the body slides; the completion below gives them back.
  if (open_Btn) open_Btn->interactable = false;
  banMoveTween.Kill();
  if (bagBanRTf) {
    // With the usual 0.7 and 0.1 seconds, the body sets off after 0.3 and arrives after 1.0.
    banMoveTween = Tweens::AnchorMoveY(*bagBanRTf, hideAnchor.y, duration)
                       .SetEase(Ease::OutQuad)
                       .SetDelay(delay + kSlideLag)
                       .OnComplete(this, [this] {
                         bagBanRTf->node().SetActive(false);
                         if (open_Btn) open_Btn->interactable = true;
                         // The slide ends at hideAnchor, just out of the way. Once inactive, the
                         // body goes to the same deep parking place that Start gave it.
                         bagBanRTf->SetAnchoredPosition(showAnchorY - Vec2(0, kParkedDepth));
                       });
  }
  if (openBtnSkGra) openBtnSkGra->Play(kCloseAnimation);
  openBtnMoveYTween.Kill();
  if (open_Btn) {
    // Both members of openBtnMoveRange are heights, in spite of their being x and y. Closing uses
    // x, so the button comes to rest at -150.4.
    openBtnMoveYTween = Tweens::AnchorMoveY(RectOf(*open_Btn), openBtnMoveRange.x, duration)
                            .SetEase(Ease::OutQuad)
                            .SetDelay(delay + kSlideLag)
                            .OnComplete(this, [this] { openBtnRotateSeq.Play(); });
  }
  // Set before the two notices go out, so that a listener asking IsBanShiOpen already hears that
  // it is shut.
  isBanShiOpen = false;
  onOpenCloseBanshi(false);
  EventManager::Send(EventID::onOpenCloseBagBan, false);
}

// Restarts the countdown rather than adding a second one: a call at second 8 puts the close off to
// second 18. With isCDCloseBanShi off, it just cancels.
void BagBanShi::CloseBanshi_Coro() {
  pendingClose.Kill();
  if (isCDCloseBanShi)
    pendingClose = Tweens::After(*this, kIdleSeconds, [this] { CloseBanShi(kCloseSeconds, kCloseDelay); });
}

void BagBanShi::SetCanCDCloseBanShi(bool enabled) {
  isCDCloseBanShi = enabled;
  // Turning it off has to stop a countdown already under way, which would otherwise still close
  // the bag.
  enabled ? CloseBanshi_Coro() : pendingClose.Kill();
}

void BagBanShi::SetOpenBtnCanUse(bool canUse) {
  if (open_Btn) open_Btn->interactable = canUse;
  if (canUse) {
    openBtnRotateSeq.Play();
    return;
  }
  // The repeating sequence stops first, or its next round would play the idle motion over the pose
  // that Rewind is about to hold.
  openBtnRotateSeq.Rewind();
  Rewind();
}

/// Rewound while shut, the button rests on the last frame of its idle motion.
void BagBanShi::Rewind() {
  if (isBanShiOpen || !openBtnSkGra || !openBtnSkGra->HasAnimation(kIdleAnimation)) return;
  TrackEntry& idle = openBtnSkGra->Play(kIdleAnimation);
  // The full duration is the last frame, and a time scale of 0 keeps the track from running on
  // past it.
  idle.SetTime(openBtnSkGra->DurationOf(kIdleAnimation));
  idle.SetTimeScale(0);
}

void BagBanShi::SwitchTitleItem(Bag_TitleItem& tab) {
  selectTitle = tab;
  // The scroll view moves one row at a time, so it is handed the new one before that row's
  // SwitchToThis is called.
  if (banScrollRect && tab.tarContent) banScrollRect->content = tab.tarContent->rectTf();
  for (const Ref<Bag_TitleItem>& each : titleItems) {
    const bool isChosen = each == selectTitle;
    // Keep::Local leaves the tab's offset as it was, now counted from the other parent, so it
    // moves with whichever group it joins.
    each->node().SetParent(isChosen ? seleTitlePar : unSeleTitlePar, Keep::Local);
    each->SwitchSele(isChosen);
  }
  if (tab.tarContent) tab.tarContent->SwitchToThis();
  CloseBanshi_Coro();
}

// The first tab of that type, or empty. The SwitchTitleItem that takes a type uses the result
// unchecked, so call that one only for types that have a tab.
Ref<Bag_TitleItem> BagBanShi::GetTitleItem(BagBanTitleType type) const {
  for (const Ref<Bag_TitleItem>& tab : titleItems) {
    if (tab->titleType == type) return tab;
  }
  return {};
}

void BagBanShi::SetTitleCanUse(bool canUse) {
  // Written down as information, not as an error: the tabs are shut on purpose while a thing flies to one.
  Log::Info("BanTitle:{}", canUse ? "True" : "False");
  for (const Ref<Bag_TitleItem>& tab : titleItems) tab->canClick = canUse;
}

void BagBanShi::SetScrollRectCanUse(bool canUse) {
  if (banScrollRect) banScrollRect->SetEnabled(canUse);
}

void BagBanShi::OnDoneLoading() {
  CloseBanShi(0, 0);
  // CloseBanShi returns early for a bag that is already shut, so the body is switched off here in
  // any case.
  if (bagBanRTf) bagBanRTf->node().SetActive(false);
  if (!open_Btn) return;
  const bool isHome = MyGlobal::activeRoomType() == RoomNameType::Furn_Home;
  // Counted from the position Start recorded and not from the present one, so that loads do not
  // add up: from 100, the furniture home gives 323 and any other place 100 again.
  RectOf(*open_Btn).SetAnchoredX(StartPosX + (isHome ? kFurnHomeShift : 0));
}

// ---- the body

void Bag_Vessel::Init() {
  onChildRemoved_B.Add(this, [this](Goods& goods) { PutOutBagBan(goods); });
}

void Bag_Vessel::Start() {
  Base::Start();
  // As wide as the screen, and then some, so that whatever is let go along the bottom lands in it.
  constexpr float kMargin = 10;
  if (const Ref<BoxCollider> box = node().Get<BoxCollider>()) {
    // With a half width of 9 the box is 28 units wide, turned into pixels.
    box->size.x = (2 * SceneProperty::HalfScreenWidth_World() + kMargin) * kPixelsPerUnit;
  }
  EventManager::Register(EventID::StartLoading, this, &Bag_Vessel::OnStartLoading);
}

bool Bag_Vessel::CanInVesselTitle(Goods& goods) {
  // Tested first, so that a ball gets in whatever the two checks below would say of it.
  if (dynamic_cast<Bag_CrystalBall*>(&goods)) return true;
  // Whatever its titles say: only people and furniture stay out.
  return !goods.IsCharacter() && !dynamic_cast<IFurniture*>(&goods);
}

void Bag_Vessel::HowDoInVessel(Goods& goods, Vec3) { PutInRightBagBan(goods, BagBanTitleType::goods); }

bool Bag_Vessel::InitInVessel(Goods& goods) {
  const bool accepted = Base::InitInVessel(goods);
  // An empty list places nothing. The call is made for its side effect of restarting the idle
  // countdown of an open bag.
  if (accepted) PutInBagBan({});
  return accepted;
}

// Goes straight to PutInBagBan when the right tab is already chosen, or when the panel, the tab or
// the holding node is missing. Otherwise the goods flies to the tab for half a second, and the tab
// is switched on arrival.
void Bag_Vessel::PutInRightBagBan(Goods& goods, BagBanTitleType titleType) {
  const Ref<BagBanShi> bag = BagBanShi::Instance();
  if (!bag || (bag->selectTitle && bag->selectTitle->titleType == titleType)) return PutInBagBan({goods});
  const Ref<Bag_TitleItem> target = bag->GetTitleItem(titleType);
  if (!target || !bag->holdPar) return PutInBagBan({goods});
  // List, tabs and goods stay locked during the flight, so that no other choice of tab comes in
  // between. The completion unlocks all three.
  bag->SetScrollRectCanUse(false);
  bag->SetTitleCanUse(false);
  goods.canTouch = false;
  goods.node().SetParent(bag->holdPar);
  goods.scaleTween.Complete();
  // LocalMove counts in the parent's space, so the tab's position is converted to that of holdPar,
  // which has just become the parent.
  const Vec3 there = bag->holdPar->ToLocal(target->node().Position());
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), there, kFlySeconds).OnComplete(this, [this, bag, target, item = Ref(goods)] {
        // The tab is switched before the goods is placed, so its row is active by then. The panel
        // is unlocked before the test of item, and so even if the goods has gone meanwhile.
        if (bag && target) bag->SwitchTitleItem(*target);
        if (bag) {
          bag->SetScrollRectCanUse(true);
          bag->SetTitleCanUse(true);
        }
        if (!item) return;
        item->canTouch = true;
        PutInBagBan({item});
      });
}

void Bag_Vessel::PutInBagBan(const std::vector<Ref<Goods>>& goodss) {
  const Ref<BagBanShi> bag = BagBanShi::Instance();
  if (bag && bag->IsBanShiOpen()) bag->CloseBanshi_Coro();
  if (goodss.empty() || !bag) return;
  const Ref<Bag_TitleItem> tab = bag->GetTitleItem(BagBanTitleType::goods);
  const Ref<Bag_ContentGoods_Vessel> row = tab ? tab->tarContent.As<Bag_ContentGoods_Vessel>() : nullptr;
  for (const Ref<Goods>& goods : goodss) {
    if (!goods) continue;
    // The body keeps nothing for itself. It lets go of the goods here, and a row or ball takes it
    // over; a parentVessel other than this one is left alone.
    std::erase(childGoodss, goods);
    if (goods->parentVessel.get() == this) goods->parentVessel = {};
    goods->node().SetActive(true);
    goods->canTouch = true;
    if (!row) {
      ShakeAndOutBan(*goods);
      continue;
    }
    // A ball becomes a member of the row at its present position. Other goods need a ball to go
    // into, and are shaken out when none is found.
    if (goods.Is<Bag_CrystalBall>()) {
      row->InVessel(*goods, goods->pos());
      continue;
    }
    const Ref<Goods> ball = row->FindNearCrystalBall(*goods);
    if (!ball) {
      ShakeAndOutBan(*goods);
      continue;
    }
    HandToBall(*goods, *ball, *row);
  }
}

/// A ball on the screen takes it at once; for one further along, the row scrolls there first, with all input off.
void Bag_Vessel::HandToBall(Goods& goods, Goods& ball, Bag_ContentGoods_Vessel& row) {
  auto& crystal = dynamic_cast<Bag_CrystalBall&>(ball);
  // One unit short of the screen's edge: with a half width of 9, a ball less than 8 units from the
  // camera's middle counts as on the screen.
  const float reach = SceneProperty::HalfScreenWidth_World() - 1;
  if (std::abs(ball.node().Position().x - SceneProperty::camPos().x) < reach) {
    MyFlurry::LogEvent("拖拽物品放到背包的次数");
    crystal.StartRoutine(crystal.PutInGoods(goods));
    return;
  }
  const Ref<BagBanShi> bag = BagBanShi::Instance();
  float scale = 1;
  Vec3 localPos{0};
  crystal.CalculateLocalPosScale(goods, scale, localPos);
  goods.endlocalPos = localPos;
  goods.endlocalScale = Vec3(scale);
  // Touches and the event system both stay off until the completion below, so this tween has to be
  // left to finish.
  TouchFrame::SetAllTouchCanUse(false);
  GameUI::eventSystem().SetEnabled(false);
  if (bag && bag->holdPar) goods.node().SetParent(bag->holdPar);
  goods.SetThisSortingOrder(kFlyingOrder);
  // Claimed at once, so that nothing else goes to the same ball.
  crystal.packGoods = goods;
  const std::vector<Ref<Goods>>& listed = row.childStuffs;
  const auto at = std::ranges::find(listed, Ref<Goods>(ball));
  // The third of five balls, at index 2, scrolls the list to 0.4. A ball that is not in the list
  // gives 1, the far end, and an empty list gives 0 instead of dividing by zero.
  const float share = listed.empty() ? 0 : static_cast<float>(at - listed.begin()) / static_cast<float>(listed.size());
  const Ref<ScrollView> list = bag ? bag->banScrollRect : nullptr;
  const float from = list ? list->NormalizedPosition().x : 0;
  Tweens::Between(*this, from, share, kFlySeconds, [list](float x) {
    if (list) list->SetNormalizedX(x);
  }).OnComplete(this, [item = Ref(goods), taker = Ref(crystal)] {
    TouchFrame::SetAllTouchCanUse(true);
    GameUI::eventSystem().SetEnabled(true);
    MyFlurry::LogEvent("拖拽物品放到背包的次数");
    if (item && taker) taker->StartRoutine(taker->PutInGoods(*item));
  });
}

void Bag_Vessel::ShakeAndOutBan(Goods& goods) {
  // Remembers goods in mid-shake, so that OnStartLoading can drop them at once when the place
  // changes.
  waitOutGoodsList.push_back(goods);
  if (const Ref<BagBanShi> bag = BagBanShi::Instance(); bag && bag->holdPar) goods.node().SetParent(bag->holdPar);
  const float x = goods.node().LocalPosition().x;
  // Six swings of 0.1 seconds, there and back: from x = 2 it goes to 1.7 and returns three times.
  // The even number brings it back to where it began before it falls.
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), x - kShake, kShakeSeconds)
                          .SetLoops(kShakes, LoopType::Yoyo)
                          .OnComplete(this, [this, item = Ref(goods)] {
                            std::erase(waitOutGoodsList, item);
                            if (item) item->HitVessel();
                          });
}

void Bag_Vessel::PutOutBagBan(const std::vector<Ref<Goods>>& goodss) {
  const Ref<BagBanShi> bag = BagBanShi::Instance();
  for (const Ref<Goods>& goods : goodss) {
    if (!goods) continue;
    goods->scaleTween = Tweens::Scale(goods->node(), goods->defScale, kFlySeconds);
    if (!bag) continue;
    // Nothing here tells which row holds the goods, so every tab's row is asked to remove it.
    for (const Ref<Bag_TitleItem>& tab : bag->titleItems) {
      if (tab->tarContent) tab->tarContent->RemoveChildStuffs({goods});
    }
  }
}

void Bag_Vessel::OnStartLoading() {
  // The list is emptied before the loop, so that changes to waitOutGoodsList made along the way
  // cannot disturb it.
  for (const Ref<Goods>& goods : std::exchange(waitOutGoodsList, {})) {
    if (!goods) continue;
    // The shake has to stop first, since its completion would call HitVessel a second time.
    goods->KillTweens();
    goods->OutVessel(false);
    goods->HitVessel();
  }
}

}  // namespace tt
