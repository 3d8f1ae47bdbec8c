#include "game/styling/styling_lists.h"

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/core/audio/audio_manager.h"
#include "game/shell/loading.h"

namespace tt {

DEFINE_TYPE(CategoryColumn);
DEFINE_TYPE(ItemList);

namespace {

/// How far beyond the visible strip a button may go before it wraps round, in pixels.
constexpr float kZoneMargin = 85;
/// The share of the finger's movement that moves the buttons.
constexpr float kColumnSpeed = 0.2f;
/// Of a view that no finger has come down on since its last tap.
constexpr int kNoPress = -1;

void ShowMarkers(Node& button, bool on) {
  for (const std::string_view marker : {"selected", "selected2"}) {
    if (const Ref<Node> found = button.Find(marker)) found->SetActive(on);
  }
}

}  // namespace

void DrawOnlyInView(const std::vector<Ref<Node>>& views, UiRect& window, std::vector<bool>& drawn) {
  const Rect view = window.WorldArea();
  drawn.resize(views.size(), true);
  for (size_t index = 0; index < views.size(); ++index) {
    if (!views[index]) continue;
    const bool inView = view.Overlaps(views[index]->Require<UiRect>().WorldArea());
    if (inView == drawn[index]) continue;
    drawn[index] = inView;
    for (const Ref<Graphic>& graphic : views[index]->GetAllBelow<Graphic>(Search::All)) graphic->SetEnabled(inView);
  }
}

// The column

void CategoryColumn::Start() {
  sr = node().Child("Scroll View").Require<ScrollView>();
  simulateContent = sr->content;
  content = node().Child("Scroll View/Viewport/Content").Require<UiRect>();
  for (int index = 0; index < content->node().ChildCount(); ++index) {
    Node& button = content->node().Child(index);
    buttons.emplace_back(button);
    children.emplace_back(button.Require<UiRect>());
    ShowMarkers(button, false);
    button.Require<Button>().onClick.Add(this, [this, index] {
      if (TakesTaps()) Select(index);
    });
  }
  contentPos = simulateContent->AnchoredPosition();
  const Rect view = sr->Viewport().Area();
  zone = {view.min.y - kZoneMargin, view.max.y + kZoneMargin};
  sr->onValueChanged.Add(this, &CategoryColumn::OnScrolled);
  StartRoutine(SelectFirst());
}

Task CategoryColumn::SelectFirst() {
  if (firstDelay > 0) {
    // A pause is for the child to see what comes after it, so it starts once the cover that brought the panel is gone.
    co_await While(Loading::IsBusy);
    co_await Seconds(firstDelay);
  } else {
    co_await EndOfFrame();
  }
  // Nothing is chosen for her once she has chosen herself.
  if (first < 0 || first >= Count() || selected >= 0) co_return;
  Select(first);
  if (first == 0) co_return;
  const float at = buttons[first]->Require<UiRect>().AnchoredPosition().y + content->node().LocalPosition().y;
  MoveButtons((zone.x + zone.y) / 2 - at);
}

void CategoryColumn::LateUpdate() {
  if (sr) DrawOnlyInView(buttons, sr->Viewport(), drawn);
}

bool CategoryColumn::TakesTaps() const {
  const float speed = std::abs(sr->velocity.y);
  return tapAtLimit ? speed <= tapSpeed : speed < tapSpeed;
}

void CategoryColumn::Select(int index) {
  if (index == selected || index < 0 || index >= Count()) return;
  PlaySound(sound);
  selected = index;
  for (int each = 0; each < Count(); ++each) ShowMarkers(*buttons[each], each == index);
  onSelect(index);
}

// Each change of the scroll view puts the measuring content back at rest and moves the buttons by a fifth of how far
// it had gone, so that a finger held away from where it took hold keeps the column running, and a fling glides on.
void CategoryColumn::OnScrolled() {
  const float d = simulateContent->AnchoredPosition().y - contentPos.y;
  if (d == 0) return;
  simulateContent->SetAnchoredPosition(contentPos);
  MoveButtons(Clamp(kColumnSpeed * d, -stepLimit, stepLimit));
}

void CategoryColumn::MoveButtons(float step) {
  for (const Ref<UiRect>& button : children) button->SetAnchoredY(button->AnchoredPosition().y + step);
  Wrap(step);
}

void CategoryColumn::Wrap(float step) {
  if (children.empty()) return;
  const float b = content->node().LocalPosition().y;
  const auto y = [](const Ref<UiRect>& button) { return button->AnchoredPosition().y; };
  if (step > 0) {
    for (size_t turns = 0; turns < children.size() && y(children.front()) + b > zone.y; ++turns) {
      const Ref<UiRect> first = children.front();
      first->SetAnchoredY(y(children.back()) - spacing);
      children.erase(children.begin());
      children.push_back(first);
    }
  } else {
    for (size_t turns = 0; turns < children.size() && y(children.back()) + b < zone.x; ++turns) {
      const Ref<UiRect> last = children.back();
      last->SetAnchoredY(y(children.front()) + spacing);
      children.pop_back();
      children.insert(children.begin(), last);
    }
  }
}

// The list

void ItemList::OnLoaded() {
  sr = node().Child("Scroll View").Require<ScrollView>();
  tpl = node().Child(0);
  tpl->SetActive(false);
  sr->onValueChanged.Add(this, [this](Vec2 position) { onScrolled(position.y); });
}

Node& ItemList::MakeView() {
  Node& view = Duplicate(*tpl, sr->content->node());
  const int index = static_cast<int>(items.size());
  view.GetOrAdd<PointerTrigger>().onDown.Add(this,
                                             [this, index](const PointerEvent&) { pressedAtFill[index] = fills; });
  view.Require<Button>().onClick.Add(this, [this, index] {
    const bool sameRow = ShowsPressedRow(index);
    pressedAtFill[index] = kNoPress;
    if (TakesTaps() && sameRow) onTap(index);
  });
  items.emplace_back(view);
  pressedAtFill.push_back(kNoPress);
  return view;
}

void ItemList::Fill(int count, const std::function<void(Node&, int)>& fill, float scroll) {
  ++fills;
  sr->StopMovement();
  for (int index = 0; index < count; ++index) {
    Node& view = index < std::ssize(items) ? *items[index] : MakeView();
    view.SetActive(true);
    Tweens::Kill(view);
    view.SetLocalScale(Vec3(0, 0, 1));
    Tweens::Scale(view, Vec3(1), popSeconds);
    fill(view, index);
  }
  for (int index = count; index < std::ssize(items); ++index) items[index]->SetActive(false);
  shown = count;
  sr->SetNormalizedY(scroll);
}

std::vector<Ref<Node>> ItemList::Shown() const { return {items.begin(), items.begin() + shown}; }

void ItemList::LateUpdate() { DrawOnlyInView(items, sr->Viewport(), drawn); }

ScrollView& ItemList::Scroll() const { return *sr; }

bool ItemList::TakesTaps() const { return std::abs(sr->velocity.y) < tapSpeed; }

// A click with no finger behind it, as a test or a tool gives, has no row to have lost.
bool ItemList::ShowsPressedRow(int index) const {
  const int pressed = pressedAtFill.at(index);
  return pressed == kNoPress || pressed == fills;
}

float ItemList::ScrollPosition() const { return sr->NormalizedPosition().y; }

}  // namespace tt
