/*
 * Shows a wrapping book of hair styles, turned by the arrows or by dragging a corner, and
 * announces the style chosen through OnHairSampleChosed. Each page's content exists once and is
 * moved between the resting pages and the turning leaf. PrepareTurn lays out the leaf, SetAngle
 * folds it, and Slide finishes the fold and lays out the spread of pageIndex again. canTouch and
 * isFlipping keep a second turn from starting before Slide has ended.
 */
#include "game/styling/hair_book.h"

#include "engine/render/camera.h"
#include "engine/render/pixels.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/shell/game_ui.h"
#include "game/styling/free_cut_tools.h"
#include "game/styling/hair_strands.h"

namespace tt {

DEFINE_TYPE(HairBook);
DEFINE_TYPE(HairStyleThumb);
DEFINE_TYPE(HairSample);

HairBook* HairBook::instance = nullptr;

namespace {

constexpr int kPages = 2 * HairBook::Total;
/// Where the pages are bound, in the book's own space. Our book is drawn with its spine at its middle, at the foot of
/// the pages.
constexpr Vec2 kHinge{0, -400};
constexpr float kSlideBack = 0.3f, kButtonTurn = 1;

/// Degrees, in [0, 360), that turn `from` onto `to`.
float TurnBetween(Vec2 from, Vec2 to) {
  // The difference may be negative: from (-1, 0) to (0, 1) it is 90 - 180 = -90, which Repeat
  // makes 270.
  const float degrees = Degrees(std::atan2(to.y, to.x) - std::atan2(from.y, from.x));
  return Repeat(degrees, 360);
}

}  // namespace

void HairBook::SetUp() {
  if (isSetUp) return;
  isSetUp = true;
  instance = this;
  canTouch = true;
  if (btnPrev) btnPrev->Require<Button>().onClick.Add(this, [this] { TurnByButton(-1); });
  if (btnNext) btnNext->Require<Button>().onClick.Add(this, [this] { TurnByButton(1); });
  if (const Ref<Node> back = node().Find("btnBack")) back->Require<Button>().onClick.Add(this, &HairBook::Back);
  for (int spread = 0; spread < Total; ++spread) {
    for (int side = 0; side < 2; ++side) {
      Node& page = node().Child(fmt::format("contents/{}{}", side == 0 ? "left" : "right", spread + 1));
      (side == 0 ? leftParts : rightParts).push_back(page);
      for (int slot = 0; slot < 2; ++slot) {
        // Styles run from 1 to 12: spread 1, right page, upper button gives 4 + 2 + 0 + 1 = 7.
        const int style = StyleAt(spread, side, slot);
        Node& button = page.Child(slot);
        button.Require<Button>().onClick.Add(this, [this, style] { Choose(style); });
        if (const Ref<HairStyleThumb> thumb = button.GetBelow<HairStyleThumb>(Search::All)) thumb->Show(style);
        if (const Ref<HairSample> sample = button.Get<HairSample>()) sample->id = style;
      }
    }
  }
  pageIndex = 0;
  ShowSpread(pageIndex, *leftBase, *rightBase);
}

void HairBook::OnDestroy() {
  // A newer book may already have taken instance, and must keep it.
  if (instance == this) instance = nullptr;
  for (const Ref<HairSample>& sample : node().GetAllBelow<HairSample>(Search::All)) sample->rt = nullptr;
}

void HairBook::Show(bool allowBack_) {
  SetUp();
  node().SetActive(true);
  allowBack = allowBack_;
}

void HairBook::Choose(int styleId) {
  PlayClickSound();
  UIHairFreeCutData::OnHairSampleChosed()(std::to_string(styleId));
  node().SetActive(false);
}

void HairBook::Back() {
  node().SetActive(false);
  // Opened by itself for a head that has never been cut, the book is the way in: backing out leaves the panel too,
  // and saves nothing.
  if (!allowBack) DontDestory::ShowPopupLoading([] { GameUI::HideUI(UIPanelEnum::UI_HairFreeCut); }, {}, false, false);
}

// Spreads

void HairBook::SetPageIndex(int index) { pageIndex = (index % Total + Total) % Total; }

void HairBook::PutOn(Node& content, Node& page, int pageNumber) {
  // A copy, because moving a child away changes the list being walked. Page contents go back to
  // contentBase; other children, such as the pager, stay on the page.
  for (const Ref<Node>& shown : page.CopyOfChildren()) {
    const bool isContent = std::ranges::find(leftParts, shown) != leftParts.end() ||
                           std::ranges::find(rightParts, shown) != rightParts.end();
    if (isContent && shown != Ref<Node>(content)) shown->SetParent(contentBase, Keep::Local);
  }
  content.SetParent(page, Keep::Local);
  content.SetLocalPosition(Vec3(0));
  content.SetLocalScale(Vec3(1));
  content.SetLocalAngles(Vec3(0));
  // Over the page's paper, under its page number.
  content.SetSiblingIndex(1);
  if (const Ref<Node> pager = page.Find("pager"))
    pager->Require<Label>().SetText(fmt::format("{}/{}", pageNumber, kPages));
}

void HairBook::ShowSpread(int spread, Node& left, Node& right) {
  PutOn(*leftParts[spread], left, 2 * spread + 1);
  PutOn(*rightParts[spread], right, 2 * spread + 2);
}

// A turn to the next spread lifts the right page, which shows the next left page on its back and uncovers the next
// right page; a turn back does the same from the left.
void HairBook::PrepareTurn(bool leftToRight) {
  l2r = leftToRight;
  if (leftToRight) {
    // Adding Total keeps the remainder from going negative: back from spread 0 gives (0 + 3 - 1) %
    // 3 = 2, so page 1 lifts with page 6 on its back and page 5 under it.
    const int previous = (pageIndex + Total - 1) % Total;
    PutOn(*leftParts[pageIndex], *l2rFront, 2 * pageIndex + 1);
    PutOn(*rightParts[previous], *l2rBack, 2 * previous + 2);
    PutOn(*leftParts[previous], *leftBase, 2 * previous + 1);
    l2r_->SetActive(true);
  } else {
    const int next = (pageIndex + 1) % Total;
    PutOn(*rightParts[pageIndex], *r2lFront, 2 * pageIndex + 2);
    PutOn(*leftParts[next], *r2lBack, 2 * next + 1);
    PutOn(*rightParts[next], *rightBase, 2 * next + 2);
    r2l->SetActive(true);
  }
  // Comes after l2r is set, since SetAngle picks the leaf by it.
  SetAngle(0);
}

// Our pages fold about the spine, as a card turns, rather than sweeping under rotating masks: the angle and its
// limits are the same.
void HairBook::SetAngle(float v) {
  // Beyond the half turn the leaf sticks to the nearer end: forward, 200 gives 180 and 300 gives
  // 0; back, -200 gives -180 and -300 gives 0.
  if (l2r && v < -180) v = v < -270 ? 0 : -180;
  if (!l2r && v > 180) v = v > 270 ? 0 : 180;
  // The cosine is the leaf's width: 1 when flat, 0 upright, -0.5 at 120 degrees, where it lies on
  // the other side and shows its back.
  const float fold = std::cos(Radians(v));
  Node& turning = l2r ? *l2r_ : *r2l;
  // A scale of 0 has no inverse, so the leaf keeps a sliver of width at 90 degrees.
  turning.SetLocalScale({std::abs(fold) < 1e-3f ? 1e-3f : fold, 1, 1});
  (l2r ? l2rFront : r2lFront)->SetActive(fold >= 0);
  (l2r ? l2rBack : r2lBack)->SetActive(fold < 0);
}

Task HairBook::Slide(float from, float to, float seconds) {
  co_await Tweens::Between(*this, from, to, seconds, [this](float v) { SetAngle(v); }).SetEase(Ease::Linear);
  // By the time the tween is over the caller has set pageIndex. For a page that falls back the
  // index is unchanged, and ShowSpread returns its contents from the leaf to the resting pages.
  for (const Ref<Node>& turning : {r2l, l2r_}) turning->SetActive(false);
  canTouch = true;
  isFlipping = false;
  ShowSpread(pageIndex, *leftBase, *rightBase);
}

void HairBook::TurnByButton(int offset) {
  if (!IsIdle()) return;
  canTouch = false;
  // Works from the old page, so it must come before SetPageIndex.
  PrepareTurn(offset < 0);
  StartRoutine(Slide(0, offset < 0 ? -180 : 180, kButtonTurn), "turn a page");
  SetPageIndex(pageIndex + offset);
}

// The corner drag

Vec2 HairBook::ToBook(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = node().GetAbove<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  const Vec3 world = camera ? camera->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
  return node().ToLocal(world);
}

bool HairBook::InCorner(const Ref<Node>& corner, Vec2 local) const {
  if (!corner) return false;
  UiRect& rect = corner->Require<UiRect>();
  const Vec2 centre = node().ToLocal(corner->Position());
  return Rect::FromCenter(centre, rect.Size()).Contains(local);
}

void HairBook::OnPointerDown(const PointerEvent& event) {
  if (!IsIdle()) return;
  const Vec2 local = ToBook(event.position);
  if (InCorner(leftCorner, local)) {
    PrepareTurn(true);
  } else if (InCorner(rightCorner, local)) {
    PrepareTurn(false);
  } else {
    return;
  }
  isFlipping = true;
  fingerId = event.pointerId;
}

void HairBook::OnDrag(const PointerEvent& event) {
  if (!canTouch || !isFlipping || event.pointerId != fingerId) return;
  Vec2 u = ToBook(event.position) - kHinge;
  // A finger right on the hinge has no direction, and normalising a zero vector would divide by
  // zero.
  u = glm::length(u) > 1e-5f ? glm::normalize(u) : Vec2(0);
  // Measured from the side where the page lies. A finger straight above the hinge gives 90 going
  // forward; going back it gives 270, less 360, so -90, as turns back run from 0 to -180.
  float angle = TurnBetween(l2r ? Vec2(-1, 0) : Vec2(1, 0), u);
  if (l2r) angle -= 360;
  currentAngle = angle;
  SetAngle(angle);
}

void HairBook::OnPointerUp(const PointerEvent& event) {
  if (!canTouch || !isFlipping || event.pointerId != fingerId) return;
  canTouch = false;
  // Let go at 30 degrees, the page returns to 0 and pageIndex stays; at 60 it runs on to 180 and
  // the index moves by one.
  if (std::abs(currentAngle) < TurnOver) {
    StartRoutine(Slide(currentAngle, 0, kSlideBack), "let a page fall back");
    return;
  }
  StartRoutine(Slide(currentAngle, l2r ? -180 : 180, kSlideBack), "turn a page");
  SetPageIndex(pageIndex + (l2r ? -1 : 1));
}

// The pictures of the styles

// The style picture cache

Task HairSample::Save(float delay, std::string path) {
  // The path is taken by value because the caller's string may be gone after the wait. rt is
  // checked after it too, since the book's OnDestroy may have cleared the picture meanwhile.
  co_await Seconds(delay + 1);
  co_await EndOfFrame();
  if (!rt) co_return;
  DataFolder::Get().Write(path, EncodePng(rt->Read()));
}

std::string HairSample::PathOf(int id) { return fmt::format("hair/{}.png", id); }

void HairStyleThumb::Show(int id) {
  styleId = id;
  // shown starts at 0 and the book's styles at 1, so its first call loads. When Start later
  // repeats the call for the same style, it ends here without loading again.
  if (shown == id) return;
  shown = id;
  HairStrandsSaved cut = HairStrandsSaved::Load(id);
  CharacterMakeData look;
  look.isFreecut = true;
  look.frontHairStrands = std::move(cut.frontHairStrands);
  look.backHairStrands = std::move(cut.backHairStrands);
  for (const std::string_view layer : {"back", "front"}) {
    Node& hair = node().Child(layer);
    hair.Require<HairStrands>().SetData(look);
    // Both nodes got the whole cut, so the back one hides its front hair and the front one its
    // back hair.
    hair.Child(0).Child(layer == "back" ? "frontHair" : "backHair").SetActive(false);
  }
}

}  // namespace tt
