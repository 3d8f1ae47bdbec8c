/*
 * Offers a selected character's motions on a panel of tabs and sends out the one that is tapped. A
 * selection event is stored in `interEventArgs`, its interactions are dealt to a fixed set of
 * tabs, and the chosen tab decides what the page shows. Tabs and page follow through
 * `onSwitchTitle` and `onShowHideBan`; a tap comes back through `Choose`, which sends the stored
 * selection with the motion's name. While `interEventArgs` is empty the panel can neither open,
 * switch tabs nor send a motion. `OnLoaded` must run before `OnCreate`, which hands the page to
 * the touch frame.
 */
#include "game/props/motion_panel.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_const.h"
#include "game/goods/goods.h"
#include "game/goods/worn_item.h"
#include "game/shell/platform.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_frame.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(IA_TitleItem);
DEFINE_TYPE(IA_MotionItem);
DEFINE_TYPE(IA_FootDotPar);
DEFINE_TYPE(IA_ContentPar);
DEFINE_TYPE(InterAnimBan);

namespace {

constexpr std::string_view kTemplate = "general/motions/InterAnimBan.prefab";
constexpr std::string_view kIcons = "general/motions/icons";

constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;
constexpr float kRockDegrees = 14, kRockSeconds = 0.45f;
constexpr float kTitlePopFrom = 0.3f, kTitlePopSeconds = 0.3f;
/// The longer side of a held thing's likeness on its tab, in world units.
constexpr float kPreviewSize = 0.9f;

Ref<InterAnimBan> instance;

void LogMissingKind(Ref<IInteractionTrigger> trigger) {
  Log::Error("这个东西没设置交互动画类型：{}", trigger.GetObject()->Describe());
}

std::string_view GarmentPicture(ClothesPartType part) {
  switch (part) {
    case ClothesPartType::jacket:
      return "sy";
    case ClothesPartType::pants:
      return "xy";
    case ClothesPartType::shoe:
      return "xz";
    default:
      return "ly";
  }
}

// Puts a small copy of the goods on the stage. The id comes from the goods, or from the entity on
// the same node when its own is not positive; with neither, no copy is made.
void ShowPreview(Goods& goods, Node& stage) {
  const int ownId = goods.saveEntity().id().baseId;
  const int baseId = ownId > 0 ? ownId : goods.node().Get<IEntityBase>()->saveEntity().id().baseId;
  const Ref<Goods> copy = baseId > 0 ? SpawnManager::CreateObject_Temp(baseId, stage).Get<Goods>() : nullptr;
  if (!copy) return;
  if (auto* original = dynamic_cast<IInterBanPreview*>(&goods)) {
    // The original sees the copy first, and only then is the copy told that it is a preview.
    original->OnInterBanPreviewTar(*copy);
    copy.As<IInterBanPreview>()->OnInterBanPreview();
  }
  // The longer side is brought to `kPreviewSize`. Goods of 3 by 1.5 get the scale 0.3, and are
  // then lowered by 1.5 * 0.3 / 2 = 0.225, half their scaled height.
  const float scale = kPreviewSize / std::max(goods.size.x, goods.size.y);
  copy->node().SetName("preview");
  copy->SetLocalAngle(Vec3(0));
  copy->SetLocalScale(goods.defScale * scale);
  copy->SetLocalPos({0, -goods.size.y * scale / 2, 0});
  // It is only a picture: no finger may lift it, and nothing may land in it.
  copy->SetCanTouch(false);
  copy->canMove = copy->canClick = false;
  for (const auto& collider : copy->node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
}

}  // namespace

InterAnimBan& InterAnimBan::Instance() {
  // `OnCreate` sets `instance`, so it must have run by the time `Instantiate` returns.
  if (!instance) Instantiate(kTemplate, Camera::Main()->node());
  return *instance;
}

SpritePtr InterAnimBan::FindPicture(std::string_view name) {
  const SpritePtr own = Assets::Load<SpriteAtlas>(std::string(kIcons))->Find(name);
  return own ? own : Assets::Load<Sprite>(std::string(name));
}

void InterAnimBan::OnLoaded() {
  openBtn = node().Child("openBtn");
  motionTitleImg = openBtn->Child("image").Require<Image>();
  titleGroup = node().Child("ban/titleGroup").Require<UiRect>();
  contentPar = node().Child("contentPar").Require<IA_ContentPar>();
  // The tabs are listed from the top of the column down; they count from the button up.
  titleList = titleGroup->node().GetAllBelow<IA_TitleItem>(Search::All);
  // `GiveTab` and `TabToSelect` take the first tab that fits, so this order fills and selects the
  // tabs nearest the button first. Swipes go through the tabs in the same order.
  std::ranges::reverse(titleList);
  for (const Ref<IA_TitleItem>& tab : titleList) {
    onSwitchTitle.Add(tab.get(), &IA_TitleItem::OnSwitchTitle);
    onShowHideBan.Add(tab.get(), &IA_TitleItem::OnShowHideBan);
  }
  onShowHideBan.Add(contentPar.get(), &IA_ContentPar::OnShowHideBan);
  onShowHideBan.Add(this, &InterAnimBan::RockButton);
  titleGroup->node().SetActive(false);
}

void InterAnimBan::OnCreate() {
  instance = this;
  EventManager::Register(EventID::onSeleInterTar, this, &InterAnimBan::OnSeleInterTar);
  EventManager::Register(EventID::onOpenCloseRenBan, this, &InterAnimBan::OnOpenCloseRenBanshi);
  // Unlike the other drawer, this one only keeps the panel from opening; it neither closes it nor
  // touches the button.
  EventManager::Register(EventID::onOpenCloseBagBan, this,
                         [this](const Args& args) { isBagDrawerOpen = args.Get<bool>(0); });
  EventManager::Register(EventID::DoneLoading, this, [this] {
    // A flag left set from before the loading would keep `OpenBan` from doing anything.
    isDrawerOpen = isBagDrawerOpen = false;
    HideBan();
  });
  TouchFrame::Instance().onTouchDown.Add(this, &InterAnimBan::OnTOuchDown);
  TouchFrame::Instance().onTouchUp.Add(contentPar.get(), &IA_ContentPar::OnTouchUp);
}

// Selection

void InterAnimBan::OnSeleInterTar(const Args& args) {
  constexpr int kRepeatedNotice = -2;
  const InterEventArgs notice = args.GetOr(0, InterEventArgs{});
  if (!notice.interTar) return HideBan();
  const int change = notice.triggerCountModified;
  // A repeated notice for the character already selected is dropped, which leaves the chosen tab
  // and page as they are. For another character it is handled like any other notice.
  if (change == kRepeatedNotice && interEventArgs && interEventArgs->interTar == notice.interTar) return;

  // Stored before the tabs are dealt, because `TitlePictureOf` reads the character from here while
  // a tab is being filled.
  interEventArgs = notice;
  if (notice.interTrigger && notice.interTrigger->interType == InterType::none) {
    // The stored trigger is emptied so that `TabToSelect` falls back to the first filled tab;
    // `notice` still holds it for the removal.
    LogMissingKind(std::exchange(interEventArgs->interTrigger, nullptr));
    notice.interTar->RemoveTrigger(notice.interTrigger);
  }
  DealTabs(*notice.interTar);
  const Ref<IA_TitleItem> tab = TabToSelect();
  if (!tab) return HideBan();
  // The tab is chosen before the panel may open, since opening fills the page from `nowTitle` at
  // once.
  OnSwitchTitle(*tab);

  UpdateButton();
  // Only a count change of -1 closes and only 1 opens; after other changes the panel stays open or
  // shut, with its tabs renewed.
  if (change == -1 && isOpenedBan) CloseBan();
  if (change == 1 && !isOpenedBan) OpenBan();
}

void InterAnimBan::DealTabs(IInteractionTar& actor) {
  for (const Ref<IA_TitleItem>& tab : titleList) tab->CleanInterData();
  bool isInBed = false;
  // The loop walks a copy, so `RemoveTrigger` may change the character's own list meanwhile.
  for (const Ref<IInteractionTrigger>& trigger : std::vector(actor.interTriggerList)) {
    if (!trigger) continue;
    // Noted before the kind is checked, so a bed without a kind still counts for
    // `OwnInteractions`.
    isInBed |= trigger.Is<IBedVessel>();
    if (trigger->interType != InterType::none) {
      GiveTab(trigger->interType, trigger);
    } else {
      LogMissingKind(trigger);
      actor.RemoveTrigger(trigger);
    }
  }
  // These come last, so things held or sat on get the tabs first.
  for (const InterType kind : actor.OwnInteractions(isInBed)) GiveTab(kind, nullptr);
}

// Fills the first free tab whose title type matches the kind's row. When none is left the
// interaction is not shown: with two tabs of a type, a third interaction of that type gets no tab.
void InterAnimBan::GiveTab(InterType kind, Ref<IInteractionTrigger> trigger) {
  const InterAnimConfigModel* row = FindInteraction(kind);
  if (!row) return Log::Error("InterAnimConfig has no row for {}", EnumName(kind));
  const auto tab =
      std::ranges::find_if(titleList, [&](auto& it) { return it->IsFree() && it->titleType == row->banTitleType; });
  if (tab != titleList.end()) (*tab)->SetInterData(kind, trigger);
}

Ref<IA_TitleItem> InterAnimBan::TabToSelect() const {
  const Ref<IInteractionTrigger> named = interEventArgs->interTrigger;
  // The test for `named` matters: a null trigger would otherwise match a free tab, whose trigger
  // is null too.
  auto tab = std::ranges::find_if(titleList, [&](auto& it) { return named && it->interTrigger == named; });
  if (tab == titleList.end()) tab = std::ranges::find_if(titleList, [](auto& it) { return !it->IsFree(); });
  return tab != titleList.end() ? *tab : nullptr;
}

void InterAnimBan::OnSwitchTitle(IA_TitleItem& tab) {
  if (!interEventArgs) return;
  nowTitle = tab;
  // `Choose` sends these stored values, so they must follow the tab.
  interEventArgs->interType = tab.interType;
  interEventArgs->interTrigger = tab.interTrigger;
  contentPar->UpdateMotionItem(tab.interType, kSettleSeconds);

  Node& picture = motionTitleImg->node();
  // A pop cut short may have left the picture as small as 0.3. It is set back to full scale before
  // a preview is made inside it.
  titleImgTween.Kill();
  picture.SetLocalScale(Vec3(1));
  SetTitlePreImg(tab, *motionTitleImg);
  Node& sparkle = picture.Child("sparkle");
  // One sparkle at a time, and none while the button is hidden. `OnSeleInterTar` shows the button
  // only after this call, so a selection that brings the button up adds no sparkle.
  if (openBtn->ActiveSelf() && sparkle.ChildCount() == 0) {
    SpawnManager::CreatEffect(EffectBaseIdType::buLing, sparkle, sparkle.Position());
  }
  titleImgTween = Tweens::Scale(picture, 1, kTitlePopSeconds).From(kTitlePopFrom).SetEase(Ease::OutBack);
  onSwitchTitle(tab);
}

void InterAnimBan::Choose(std::string animName) {
  if (!interEventArgs) return;
  interEventArgs->animName = std::move(animName);
  // A copy is sent, so a handler that replaces or clears the selection does not change what is
  // being sent.
  EventManager::Send(EventID::onClickInterBanAnim, InterEventArgs(*interEventArgs));
}

// The tabs' pictures

std::string InterAnimBan::TitlePictureOf(const IA_TitleItem& tab) const {
  if (const auto garment = tab.interTrigger.As<IWearable>(); garment && tab.interType == InterType::clothes) {
    return std::string(GarmentPicture(garment->partType));
  }
  // The emoji tab of a pet shows the character itself; other tabs show their trigger if that is a
  // character. An empty name falls back to the row's picture, and if that is empty too, the caller
  // shows a preview of the goods.
  const Ref<IInteractionTar> pet =
      tab.interType == InterType::pet_emoji ? interEventArgs->interTar : tab.interTrigger.As<IInteractionTar>();
  const std::string portrait = pet ? pet->EmojiSprName() : "";
  return portrait.empty() ? FindInteraction(tab.interType)->banTitleSprName : portrait;
}

void InterAnimBan::SetTitlePreImg(const IA_TitleItem& tab, Image& image) const {
  Node& stage = image.node().Child("stage");
  // The children are copied first because the loop destroys them. A free tab ends up with no
  // preview and its image switched off.
  for (const Ref<Node>& preview : stage.CopyOfChildren()) {
    preview->SetActive(false);
    SpawnManager::MyDestory(preview, true);
  }
  const std::string picture = tab.IsFree() ? "" : TitlePictureOf(tab);
  image.SetEnabled(!picture.empty());
  if (!picture.empty()) {
    image.sprite = FindPicture(picture);
    image.SetNativeSize();
  } else if (const Ref<Goods> goods = tab.interTrigger ? tab.interTrigger->triggerGoods() : nullptr) {
    ShowPreview(*goods, stage);
  }
}

// Opening and closing

void InterAnimBan::OnOpenButton() {
  // The callback holds a `Ref` and tests it, in case it runs when the panel is gone.
  Platform::PressOpenButton([panel = Ref(this)] {
    if (panel) panel->Toggle();
  });
}

void InterAnimBan::Toggle() {
  Platform::LogEvent("使用动作的次数");
  PlaySound(SoundType::openRenBanshi);
  isOpenedBan ? CloseBan() : OpenBan();
}

void InterAnimBan::OpenBan() {
  if (SaveManager::isSaveInitData || isDrawerOpen || isBagDrawerOpen || !interEventArgs) return;
  // Set before the event goes out: `FillPage` grows the buttons only while this is true, and they
  // would otherwise stay at scale 0.
  isOpenedBan = true;
  onShowHideBan(true);
  titleGroup->node().SetActive(true);
  titleGroup->SetAnchoredY(-titleGroup->Size().y);
  // A closing slide still under way would hide the group when it ends, so it is stopped here.
  titleGroupTween.Kill();
  titleGroupTween = Tweens::AnchorMoveY(*titleGroup, 0, kOpenSeconds).SetEase(Ease::OutCubic);
}

void InterAnimBan::CloseBan() {
  isOpenedBan = false;
  onShowHideBan(false);
  titleGroupTween.Kill();
  titleGroupTween = Tweens::AnchorMoveY(*titleGroup, -titleGroup->Size().y, kCloseSeconds)
                        .SetEase(Ease::InBack)
                        .OnComplete(this, [this] {
                          titleGroup->node().SetActive(false);
                          // The button is brought up to date only after the slide. After
                          // `HideBan`, or with the drawer open, it therefore vanishes 0.2 seconds
                          // later than the closing began.
                          UpdateButton();
                        });
}

void InterAnimBan::RockButton(bool isOpening) {
  // The earlier rock is finished first, so that the next does not start from a tilted button.
  openBtnAnim.Complete();
  openBtnAnim = Tweens::PunchRotation(*openBtn, {0, 0, isOpening ? -kRockDegrees : kRockDegrees}, kRockSeconds);
}

void InterAnimBan::UpdateButton() { openBtn->SetActive(interEventArgs && !isDrawerOpen); }

void InterAnimBan::HideBan() {
  // Cleared before closing, so that the `UpdateButton` at the end of the slide finds nobody and
  // hides the button.
  interEventArgs.reset();
  CloseBan();
}

void InterAnimBan::OnOpenCloseRenBanshi(const Args& args) {
  isDrawerOpen = args.Get<bool>(0);
  // When the drawer shuts, only the button returns; the panel stays closed until it is opened
  // again.
  isDrawerOpen ? CloseBan() : UpdateButton();
}

void InterAnimBan::OnTOuchDown(Vec2 screenPos) {
  if (!isOpenedBan) return;
  // Judged at the end of the frame, when the touch's pressed items can be looked at, and
  // `isOpenedBan` is tested again because the panel may have closed by then. A movable item, a
  // clickable `MyCollButton` or a hit on the UI keeps it open.
  DelayEndFrameCall(this, [this, screenPos] {
    const auto isInUse = [](const Ref<ITouchItem>& item) {
      return item && (item->canMove || (item.Is<MyCollButton>() && item->canClick));
    };
    const bool isPlaying = std::ranges::any_of(TouchFrame::Instance().pressedTouchItems, isInUse);
    if (isOpenedBan && !isPlaying && !IsPointerHitUI(screenPos)) CloseBan();
  });
}

}  // namespace tt
