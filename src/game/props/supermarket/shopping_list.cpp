/*
 * Draws five goods to fetch, shows them on a sliding note, and marks each line that a cart's
 * contents satisfy. When the loading closes in the supermarket, CloseLoading draws a new list and
 * plays the entry; until that ends, overFirstEnterShow holds back the tab, the hint and the
 * sliding. JudgeTaskFun compares the lines with the carts and switches the done marks. Those marks
 * are also the record that IsCompleteAllTask reads, so completion is only as fresh as the last
 * judging.
 */
#include "game/props/supermarket/shopping_list.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/event_manager.h"
#include "game/props/supermarket/market_cart.h"
#include "game/props/supermarket/shelf_goods.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UITaskItem);
DEFINE_TYPE(UITaskContent);
DEFINE_TYPE(MarketTaskPanel);

// One cart is enough for a line, and different lines may be met by different carts. With {3, 30,
// 50, 90, 101} listed and carts {3, 90} and {50}, lines one, three and four are marked.
std::array<bool, 5> ListMarks(const std::array<int, 5>& listed, const std::vector<std::set<int>>& carts) {
  std::array<bool, 5> marks{};
  for (size_t line = 0; line < listed.size(); ++line) {
    marks[line] = std::ranges::any_of(carts, [&](const std::set<int>& cart) { return cart.contains(listed[line]); });
  }
  return marks;
}

// Works in two passes, so that a line without stock cannot take the only good of a later range.
// With 5, 6 and 30 stocked, line one picks 5 or 6 and line two picks 30; then line three gets what
// is left of the first two, and lines four and five draw unstocked goods from their own ranges.
std::array<int, 5> DrawShoppingList(const std::function<bool(int)>& isStocked) {
  std::array<int, 5> listed{};
  std::vector<int> spare;
  // Scans from the first range's start to the last one's end, so kListRanges must stay in
  // ascending order.
  for (int goods = kListRanges.front().first; goods <= kListRanges.back().last; ++goods) {
    if (isStocked(goods)) spare.push_back(goods);
  }
  std::vector<size_t> unfilled;
  for (size_t line = 0; line < listed.size(); ++line) {
    const auto [first, last] = kListRanges[line];
    std::vector<int> stocked;
    std::ranges::copy_if(spare, std::back_inserter(stocked),
                         [&](int goods) { return goods >= first && goods <= last; });
    if (stocked.empty() && spare.empty()) {
      listed[line] = Random::Range(first, last + 1);
    } else if (stocked.empty()) {
      unfilled.push_back(line);
    } else {
      listed[line] = Random::Pick(stocked);
      // Taking the good out of the spares keeps it from being listed twice.
      std::erase(spare, listed[line]);
    }
  }
  for (const size_t line : unfilled) {
    if (spare.empty()) {
      listed[line] = Random::Range(kListRanges[line].first, kListRanges[line].last + 1);
      continue;
    }
    listed[line] = Random::Pick(spare);
    std::erase(spare, listed[line]);
  }
  return listed;
}

// Only ever shrinks, and keeps the proportions. With a side of 130, a picture of 260 by 200 gets
// 0.5 and becomes 130 by 100, while one of 100 by 80 keeps scale 1.
float FitScale(Vec2 size, float side) {
  if (size.x > side && size.y > side) return side / std::max(size.x, size.y);
  if (size.x > side) return side / size.x;
  if (size.y > side) return side / size.y;
  return 1;
}

// A line

Node& UITaskItem::Over() const { return *over; }
Image& UITaskItem::FoodPic() const { return *foodPic; }

void UITaskItem::InitFun(int theName) {
  curTask = theName;
  foodPic->sprite = GoodsPicture(static_cast<GoodsPrefabName>(theName));
  // Must follow the new sprite and precede FitScale, which works from the size set here.
  foodPic->SetNativeSize();
  over->SetActive(false);
  foodPic->node().SetLocalScale(Vec3(FitScale(foodPic->rect().Size(), kPictureSide)));
}

void UITaskItem::ShowHintFun() {
  // A second jump begun in mid-air would take the raised position as its resting place, so hints
  // are dropped until this one has landed.
  if (!canHint) return;
  canHint = false;
  Node& picture = foodPic->node();
  Tweens::Kill(picture);
  Tweens::LocalJump(picture, picture.LocalPosition(), 20, 2, 1).OnComplete(this, [this] { canHint = true; });
}

// The list

void MarketTaskPanel::Start() {
  Base::Start();
  isShowing = false;
  if (taskContent) taskContent->node().SetActive(false);
  // It only ever dims; the lines and the tab take the touches.
  if (mask) mask->raycastTarget = false;
  if (SwitchBtn) {
    SwitchBtn->onClick.Add(this, [this] {
      // SwitchTaskShow refuses to move during the entry, so flipping isShowing then would put it
      // out of step with the note.
      if (!overFirstEnterShow) return;
      isShowing = !isShowing;
      SwitchTaskShow(isShowing);
    });
  }
  EventManager::Register(EventID::CloseLoading, this, &MarketTaskPanel::CloseLoading);
}

bool MarketTaskPanel::HasLines() const {
  return taskContent && std::ranges::all_of(Lines(), [](const Ref<UITaskItem>& line) { return bool(line); });
}

void MarketTaskPanel::CloseLoading() {
  if (!taskContent) return;
  Node& content = taskContent->node();
  Tweens::Kill(content);
  if (MyGlobal::activeRoomType() != RoomNameType::Supermarket) {
    content.SetActive(false);
    return;
  }
  // Closed again on each visit, as an earlier one may have left it true; the end of the sequence
  // below opens it.
  overFirstEnterShow = false;
  content.SetActive(true);
  RandomGetTaskFun();
  isFirstOverShow = false;
  content.SetLocalScale(Vec3(0));
  const Ref<Canvas> canvas = content.GetAbove<Canvas>();
  const Ref<UiRect> root = canvas ? canvas->node().Get<UiRect>() : Ref<UiRect>();
  // The note starts half the canvas's width along: on a canvas 1920 wide it grows at 960, then
  // slides to showX. With no canvas above it, it starts at 0.
  taskContent->SetAnchoredX(root ? root->Size().x / 2 : 0);
  // The entry takes 0.36 + 1 + 0.5 = 1.86 seconds, and only then does the tab respond.
  Sequence(content)
      .Append(Tweens::Scale(content, 1, kGrowSeconds))
      .AppendInterval(kWaitBeforeSlide)
      .Append(Tweens::AnchorMoveX(*taskContent, showX, kEntrySlideSeconds))
      .AppendCallback([this] {
        overFirstEnterShow = true;
        isShowing = true;
        if (mask) mask->raycastTarget = false;
      });
}

void MarketTaskPanel::RandomGetTaskFun() {
  if (!HasLines()) return;
  // Goods whose food has no picture yet are not on the shelves, and so are never asked for.
  const std::array<int, 5> listed =
      DrawShoppingList([](int goods) { return GoodsPicture(static_cast<GoodsPrefabName>(goods)) != nullptr; });
  const auto lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->InitFun(listed[i]);
}

void MarketTaskPanel::SwitchTaskShow(bool isShow) {
  if (!overFirstEnterShow || !taskContent) return;
  Node& content = taskContent->node();
  content.SetLocalScale(Vec3(1));
  isShowing = isShow;
  Tweens::Kill(content);
  Tweens::AnchorMoveX(*taskContent, isShow ? showX : hideX, kSlideSeconds);
}

std::array<int, 5> MarketTaskPanel::Listed() const {
  std::array<int, 5> listed{};
  const auto lines = Lines();
  // A missing line reads as -1, which lies outside every list range.
  for (size_t i = 0; i < lines.size(); ++i) listed[i] = lines[i] ? lines[i]->curTask : -1;
  return listed;
}

void MarketTaskPanel::JudgeTaskFun() {
  if (!HasLines()) return;
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return;
  std::vector<std::set<int>> carts;
  for (const Ref<SupermarketCarVessel>& cart : place->GetAllBelow<SupermarketCarVessel>()) {
    // An empty cart still adds its empty set, so emptying the last cart clears the marks, unlike
    // having no cart at all. Goods that are not BuyGoodsItem are passed over, and duplicates count
    // once.
    std::set<int>& held = carts.emplace_back();
    for (const Ref<Goods>& goods : cart->childGoodss) {
      if (const Ref<BuyGoodsItem> copy = goods ? goods->node().Get<BuyGoodsItem>() : Ref<BuyGoodsItem>()) {
        held.insert(static_cast<int>(copy->goodsName));
      }
    }
  }
  // With no cart about, as when she has put every character away, the marks stay as they were.
  if (carts.empty()) return;
  const std::array<bool, 5> marks = ListMarks(Listed(), carts);
  const auto lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->Over().SetActive(marks[i]);
  if (!IsCompleteAllTask()) {
    // Taking a listed good out again rearms the slide, so finishing the list anew can bring the
    // note back.
    isFirstOverShow = false;
  } else if (!isShowing && !isFirstOverShow && overFirstEnterShow) {
    isShowing = true;
    isFirstOverShow = true;
    SwitchTaskShow(true);
  }
}

bool MarketTaskPanel::IsCompleteAllTask() const {
  return HasLines() &&
         std::ranges::all_of(Lines(), [](const Ref<UITaskItem>& line) { return line->Over().ActiveSelf(); });
}

bool MarketTaskPanel::IsRightFood(int theName) const {
  // Asks only whether the good is on the list; a line already marked still counts.
  return HasLines() &&
         std::ranges::any_of(Lines(), [&](const Ref<UITaskItem>& line) { return line->curTask == theName; });
}

void MarketTaskPanel::ShowHintFun() {
  if (!overFirstEnterShow || !taskContent) return;
  Node& content = taskContent->node();
  Tweens::Kill(content);
  content.SetLocalScale(Vec3(1));
  isShowing = true;
  // The slide was cut short above, so the note is put straight at its shown place before it
  // shakes.
  taskContent->SetAnchoredX(showX);
  Tweens::PunchRotation(content, {0, 0, 10}, 1, 10).OnComplete(this, [this] {
    if (taskContent) taskContent->node().SetLocalAngles(Vec3(0));
  });
}

}  // namespace tt
