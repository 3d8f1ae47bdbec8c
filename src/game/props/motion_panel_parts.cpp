// The tabs, the page, the buttons and the dots of the motion panel.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "game/characters/baby.h"
#include "game/core/audio/sound.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/menus/ui_handler.h"
#include "game/props/motion_panel.h"
#include "game/shell/platform.h"

namespace tt {
namespace {

constexpr std::string_view kUsedMotions = "使用动作的次数";

constexpr float kQuickSeconds = 0.1f, kPopSeconds = 0.2f, kSlideInSeconds = 0.3f;
constexpr float kChosenScale = 1.2f, kJumpPixels = 30, kJumpDownSeconds = 0.6f;
/// From the middle of the last button to the end of the page.
constexpr float kPageMargin = 84;
constexpr float kSwipePixels = 100, kSwipeSeconds = 0.7f;

// Works only for parts that sit below the panel in the tree.
InterAnimBan& PanelOf(const Component& part) { return *part.node().GetAbove<InterAnimBan>(); }

}  // namespace

// A tab

void IA_TitleItem::OnLoaded() {
  preImg = node().Child("Image").Require<Image>();
  // Read at load, before `Appear` flattens the tab to height 0; this is the size it grows back to.
  defSize = node().Require<UiRect>().Size();
}

void IA_TitleItem::SetInterData(InterType kind, Ref<IInteractionTrigger> trigger) {
  interType = kind;
  interTrigger = trigger;
  // A view into the configuration's row, not a copy. The kind must have a row, which `GiveTab`
  // checks before it calls this.
  motionDatas = FindInteraction(kind)->motionData;
  // The likeness of a held thing is measured in the world, so the tab must have a size when that is made.
  node().SetLocalScale(Vec3(1));
  PanelOf(*this).SetTitlePreImg(*this, *preImg);
  Appear();
}

void IA_TitleItem::CleanInterData() {
  interType = InterType::none;
  interTrigger = nullptr;
  motionDatas = {};
  // Comes after the kind is reset, because a free tab is what makes `SetTitlePreImg` clear the
  // picture. The empty motions also give the tab no pages and so no dots.
  PanelOf(*this).SetTitlePreImg(*this, *preImg);
  node().SetActive(false);
}

void IA_TitleItem::Appear() {
  // A tab already showing does not play its entrance again when another one is chosen.
  if (node().ActiveSelf()) return;
  node().SetActive(true);
  UiRect& rect = node().Require<UiRect>();
  rect.SetHeight(0);
  sizeTween.Kill();
  sizeTween = Tweens::Resize(rect, defSize, kQuickSeconds);
  // The tab opens its room in the column for 0.1 seconds while its scale is 0; `OnShowHideBan`
  // waits that long and then grows it over another 0.1.
  node().SetLocalScale(Vec3(0));
  OnShowHideBan(true);
}

void IA_TitleItem::OnClick() {
  Platform::LogEvent(fmt::format("点击{}的次数", EnumName(interType)));
  Platform::LogEvent(kUsedMotions);
  PanelOf(*this).OnSwitchTitle(*this);
  PlaySound(SoundType::switchInterAnimTitle);
}

void IA_TitleItem::OnSwitchTitle(IA_TitleItem& chosen) {
  // Each tab hears of the choice: the chosen one hides, the one chosen before comes back, and free
  // ones stay hidden.
  if (&chosen == this) return node().SetActive(false);
  if (!IsFree()) Appear();
}

void IA_TitleItem::OnShowHideBan(bool shown) {
  scaleTween.Kill();
  scaleTween = Tweens::Scale(node(), shown ? 1 : 0, kQuickSeconds).SetDelay(shown ? kQuickSeconds : 0);
}

// A motion's button

void IA_MotionItem::OnLoaded() {
  img = node().Child("Image").Require<Image>();
  UIHandler& uiHandler = img->node().Require<UIHandler>();
  uiHandler.onMouseClick.Add(this, &IA_MotionItem::OnClick);
  // A swipe can start on a button, so the press is passed on to the page as well as being a
  // possible click.
  uiHandler.onMouseDown.Add(node().GetAbove<IA_ContentPar>().get(), &IA_ContentPar::OnPointerDown);
}

void IA_MotionItem::Init(const IAMotionData* motion) {
  motionData = motion;
  node().SetActive(motion != nullptr);
  if (!motion) return;
  img->sprite = InterAnimBan::FindPicture(motion->sprName);
  img->SetNativeSize();
  scaleTween.Kill();
  // Completed rather than killed, so that a picture caught in mid-jump is back at height 0 for its
  // new motion. It then stays at scale 0 until `ScalePicture` grows it.
  moveYTween.Complete();
  img->node().SetLocalScale(Vec3(0));
}

Tween IA_MotionItem::ScalePicture(float scale, float seconds) {
  scaleTween.Kill();
  return scaleTween = Tweens::Scale(img->node(), scale, seconds);
}

void IA_MotionItem::OnClick() {
  const IA_ContentPar& page = *node().GetAbove<IA_ContentPar>();
  // The page is about to be replaced: this motion may belong to the tab before.
  if (FindMotion(page.interType, motionData->animName) != motionData) return;
  if (!motionData->sprName.empty()) {
    Platform::LogEvent(fmt::format("点击{}的{}的次数", EnumName(page.interType), motionData->sprName));
    Platform::LogEvent(kUsedMotions);
  }
  const std::optional<InterEventArgs>& chosenFor = PanelOf(*this).interEventArgs;
  if (chosenFor && chosenFor->interTar.Is<Ho_Baby>()) {
    DontDestory::CollectFurniturePiece("BabyRoomPiece8", img->node().Position());
  }
  PlaySound(SoundType::switchMotionItem);
  if (motionData->soundType != SoundType::none) PlaySound(motionData->soundType);

  // Setting the others to 1 also shrinks the motion chosen before.
  for (const Ref<IA_MotionItem>& item : page.motionItems)
    item->ScalePicture(item.get() == this ? kChosenScale : 1, kPopSeconds);
  moveYTween.Kill();
  moveYTween = Sequence(*this)
                   .Append(Tweens::LocalMoveY(img->node(), kJumpPixels, kPopSeconds))
                   .Append(Tweens::LocalMoveY(img->node(), 0, kJumpDownSeconds).SetEase(Ease::OutBounce));
  // Sent last, since a handler may change the selection and with it what this button holds.
  PanelOf(*this).Choose(motionData->animName);
}

// The dots

void IA_FootDotPar::UpdateDots(int pageCount, int nowIndex) {
  while (node().ChildCount() < pageCount) Node::Create("dot", node()).Add<Image>().raycastTarget = false;
  // A page alone needs no dot to say which it is.
  const int shown = pageCount > 1 ? pageCount : 0;
  // Dots are reused and never removed: going from five pages to three just switches the last two
  // off.
  for (int i = 0; i < node().ChildCount(); ++i) {
    Image& dot = node().Child(i).Require<Image>();
    dot.node().SetActive(i < shown);
    dot.sprite = i == nowIndex ? seleSpr : unSeleSpr;
    dot.SetNativeSize();
  }
}

// The page

void IA_ContentPar::OnLoaded() {
  motionItems = node().GetAllBelow<IA_MotionItem>(Search::All);
  footDotPar = node().GetBelow<IA_FootDotPar>(Search::All);
}

int IA_ContentPar::PagesOf(const IA_TitleItem& tab) const {
  // Rounds up, and needs at least one button. With 4 buttons, 9 motions give (9 + 3) / 4 = 3
  // pages, 8 give 2 and none give 0.
  return static_cast<int>((tab.motionDatas.size() + motionItems.size() - 1) / motionItems.size());
}

void IA_ContentPar::UpdateMotionItem(InterType kind, float hideDuration) {
  // The kind changes at once, while the buttons keep their old motions until the refill;
  // `IA_MotionItem::OnClick` uses the difference to ignore a late tap.
  interType = kind;
  pageIndex = 0;
  Rebuild(hideDuration);
}

void IA_ContentPar::Rebuild(float hideDuration) {
  // Only the latest request may fill the page; an earlier one still waiting is dropped.
  refill.Kill();
  if (hideDuration <= 0) return FillPage();
  for (const Ref<IA_MotionItem>& item : motionItems) item->ScalePicture(0, hideDuration).SetEase(Ease::InQuad);
  refill = Tweens::After(*this, hideDuration, [this] { FillPage(); });
}

void IA_ContentPar::FillPage() {
  const InterAnimBan& panel = PanelOf(*this);
  int pageCount = 0, firstPage = 0;
  for (const Ref<IA_TitleItem>& tab : panel.titleList) {
    // The dots count through all tabs. With tabs of 1, 2 and 1 pages, the second page of the
    // middle tab is 1 + 1 = 2, the third of four dots.
    if (tab == panel.nowTitle) firstPage = pageCount;
    pageCount += PagesOf(*tab);
  }
  footDotPar->UpdateDots(pageCount, firstPage + pageIndex);

  const std::span<const IAMotionData> motions = panel.nowTitle->motionDatas;
  // With 4 buttons, page 1 starts at motion 4. Buttons past the last motion get null and hide.
  size_t index = pageIndex * motionItems.size();
  for (const Ref<IA_MotionItem>& item : motionItems) {
    item->Init(index < motions.size() ? &motions[index++] : nullptr);
    // While the panel is shut the pictures stay at scale 0; opening it fills the page again and
    // grows them.
    if (panel.isOpenedBan) item->ScalePicture(1, kPopSeconds);
    // The page ends after its last button, so as to hide no more of the floor than it must.
    if (item->node().ActiveSelf()) node().Require<UiRect>().SetWidth(item->node().LocalPosition().x + kPageMargin);
  }
}

void IA_ContentPar::OnShowHideBan(bool shown) {
  UiRect& rect = node().Require<UiRect>();
  moveXTween.Kill();
  if (shown) {
    node().SetActive(true);
    rect.SetAnchoredX(-rect.Size().x);
    moveXTween = Tweens::AnchorMoveX(rect, 0, kSlideInSeconds).SetEase(Ease::OutBack);
    // Fills without delay, replacing a refill that may still be waiting.
    return Rebuild(0);
  }
  for (const Ref<IA_MotionItem>& item : motionItems) item->ScalePicture(0, kQuickSeconds);
  moveXTween = Tweens::AnchorMoveX(rect, -rect.Size().x, kPopSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
    node().SetActive(false);
  });
}

void IA_ContentPar::OnPointerDown(const PointerEvent& event) { press = Press{Time::RealNow(), event.position.x}; }

void IA_ContentPar::OnTouchUp(Vec2 screenPos) {
  // Taking the press out means it is judged once, and a finger that went down elsewhere finds none
  // and turns nothing.
  const std::optional<Press> began = std::exchange(press, std::nullopt);
  if (!began || Time::RealNow() - began->time > kSwipeSeconds) return;
  // From x 400 to 280 is 120 pixels to the left and shows the next page; 400 to 310 is too short.
  // To the right goes back.
  if (std::abs(screenPos.x - began->x) > kSwipePixels) TurnPage(screenPos.x < began->x ? 1 : -1);
}

void IA_ContentPar::TurnPage(int step) {
  InterAnimBan& panel = PanelOf(*this);
  std::vector<Ref<IA_TitleItem>> tabs = panel.titleList;
  // Tabs without motions have no page to stop at. If the current tab is one of them, the swipe
  // does nothing.
  std::erase_if(tabs, [](const Ref<IA_TitleItem>& tab) { return tab->motionDatas.empty(); });
  const auto current = std::ranges::find(tabs, panel.nowTitle);
  if (current == tabs.end()) return;

  pageIndex += step;
  if (pageIndex < 0 || pageIndex >= PagesOf(**current)) {
    // Adding the size keeps the index from going negative: from the first of 3 tabs, a step of -1
    // gives (0 - 1 + 3) % 3 = 2, the last. A single tab leads back to itself.
    IA_TitleItem& next = *tabs[(current - tabs.begin() + step + std::ssize(tabs)) % std::ssize(tabs)];
    panel.OnSwitchTitle(next);
    // Must follow `OnSwitchTitle`, which sets the page to 0. Going back enters the next tab at its
    // last page, and the `Rebuild` below replaces the refill that the switch began.
    pageIndex = step > 0 ? 0 : PagesOf(next) - 1;
  }
  Rebuild(kPopSeconds);
}

}  // namespace tt
