/*
 * Runs the sea-horse maker from entry to confirmation. InitAll finds the children by name and ties
 * each tab and piece to its slot; OnShow puts the default look on the preview and slides the
 * frames in. A tap on a piece, or a drop near the stage, ends in Choose, which changes the
 * preview, so the preview itself holds the look that Confirm hands over. Two flags share out a
 * drag: scrollCanMove while the list has it, dragging while the picture under the finger has it.
 */
#include "game/design/sea_horse_panel.h"

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/util/my_extension.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(UI_MakeSeaHorsePanel);

namespace {

/// Where on the preview the smoke puffs for a piece of each part, in the preview's pixels.
constexpr std::array<Vec2, kSeaHorseParts> kPuffAt{
    {{-224, -33}, {118, 104}, {136, 338}, {50, -224}, {-116, 94}, {166, 413}, {-44, 392}}};
/// The picture that follows the finger stands a little above and left of it, so that the finger hides none of it.
constexpr Vec2 kDragOffset{-50, 80};
// DragObj is parked here between drags instead of being switched off.
constexpr Vec3 kOutOfSight{3000, 0, 0};
// In the parent's units, units per second, and seconds.
constexpr float kFallTo = -1000, kFallSpeed = 500, kShrinkSeconds = 1;

void SetAlpha(Node& node, float alpha) {
  if (const Ref<Graphic> picture = node.Get<Graphic>()) picture->color.a = alpha;
}

}  // namespace

// The child must exist, as the result is dereferenced at once.
UiRect& UI_MakeSeaHorsePanel::Rect(const char* name) const { return FindChild(node(), name)->Require<UiRect>(); }

// Needs a list that InitAll found for the slot; the null check there does not cover callers of
// this.
ScrollView& UI_MakeSeaHorsePanel::List(SeaHorseType slot) const { return *AllScrollRect[static_cast<int>(slot)]; }

// Refers to the preview's live data, so a caller that needs the look to stay as it is takes a
// copy. Without a preview it refers to a static empty look, which keeps the reference valid.
const HorseLook& UI_MakeSeaHorsePanel::Look() const {
  static const HorseLook none{};
  return preview ? preview->HorseData : none;
}

void UI_MakeSeaHorsePanel::InitAll() {
  Base::InitAll();
  preview = node().GetBelow<MakeHorseSet>(Search::All);
  DragObj = FindChild<Image>(node(), "DragObj");
  bigSmokeUI = FindChild(node(), "bigSmokeUI");
  for (int part = 0; part < kSeaHorseParts; ++part) {
    const auto slot = static_cast<SeaHorseType>(part);
    // The enum's own names are part of the node names: each part needs children called "tab" and
    // "list" followed by its name.
    const std::string name(DescribeEnum(slot).NameOf(part));
    AllButton[part] = FindChild(node(), "tab" + name);
    AllScrollRect[part] = FindChild<ScrollView>(node(), "list" + name);
    if (const Ref<Button> tab = AllButton[part] ? AllButton[part]->Get<Button>() : Ref<Button>())
      tab->onClick.Add(this, [this, slot] { BtnClickFunc(slot); });
    if (!AllScrollRect[part]) continue;
    for (const Ref<MakeHorseCloneItem>& item :
         AllScrollRect[part]->node().GetAllBelow<MakeHorseCloneItem>(Search::All)) {
      // The handlers learn a piece's part from btnType alone, so it is set before they can run.
      item->btnType = slot;
      item->OnPointerClickCb.Add(this, &UI_MakeSeaHorsePanel::OnItemClick);
      item->OnBeginDragCb.Add(this, &UI_MakeSeaHorsePanel::OnItemBeginDrag);
      item->OnDragedCb.Add(this, &UI_MakeSeaHorsePanel::OnItemDrag);
      item->OnEndDragCb.Add(this, &UI_MakeSeaHorsePanel::OnItemEndDrag);
    }
  }
  LastButtn = AllButton[static_cast<int>(current)];
  LastScrollRect = AllScrollRect[static_cast<int>(current)];
  if (const Ref<Button> confirm = FindChild<Button>(node(), "ConfirmBtn"))
    confirm->onClick.Add(this, [this] {
      PlayClickSound();
      Confirm();
    });
}

void UI_MakeSeaHorsePanel::OnShow(const Args& args) {
  Base::OnShow(args);
  camInitY = args.GetOr<float>(0, 0.f);
  // Without a maker button, Confirm still closes the panel but hands the look to nobody.
  opener = args.GetOr<Ref<EnterUIMakeSearHorse>>(1, {});
  UIPanelAnim();
  if (preview) {
    // Goes to the preview directly and not through Choose, which would play the sound and the
    // smoke for each part. The chosen tab is not reset and stays as it was last time.
    for (int part = 0; part < kSeaHorseParts; ++part)
      preview->OnMyMouseDown(static_cast<SeaHorseType>(part), DefaultHorseLook()[part]);
  }
  dragging = false;
  scrollCanMove = true;
  if (DragObj) DragObj->node().SetLocalPosition(kOutOfSight);
}

void UI_MakeSeaHorsePanel::UIPanelAnim() {
  UiRect &move = Rect("MoveObj"), &set = Rect("SetObjRect"), &left = Rect("LeftPanel"), &right = Rect("RightPanel");
  // The resting places are read once only: the tweens below move these same rects, so a later
  // reading would take a moved position for the initial one.
  if (!measured) {
    measured = true;
    MoveObjInitY = move.AnchoredPosition().y;
    setObjInitY = set.AnchoredPosition().y;
    LeftPanelInitX = left.AnchoredPosition().x;
    RightPanelInitX = right.AnchoredPosition().x;
  }
  // In from below, and the side frames from beyond the edges; input waits until the pieces are in.
  move.SetAnchoredY(MoveObjInitY);
  set.SetAnchoredY(setObjInitY);
  left.SetAnchoredX(LeftPanelInitX - kSideSlide);
  right.SetAnchoredX(RightPanelInitX + kSideSlide);
  const Ref<Node> mask = FindChild(node(), "EventMask");
  if (mask) mask->SetActive(true);
  // The mask goes when this tween ends, after moveTwoSeconds (2 by default); the side frames take
  // kSideSeconds, 3, and glide on for another second.
  Tweens::AnchorMoveY(move, 0, moveTwoSeconds).OnComplete(this, [this, mask] {
    if (mask) mask->SetActive(false);
    if (const Ref<SeaHorseScrollContentWidget> pieces = List(current).node().GetBelow<SeaHorseScrollContentWidget>())
      pieces->ShowScale(1);
  });
  Tweens::AnchorMoveY(set, 0, moveTwoSeconds);
  Tweens::AnchorMoveX(left, LeftPanelInitX, kSideSeconds);
  Tweens::AnchorMoveX(right, RightPanelInitX, kSideSeconds);
}

void UI_MakeSeaHorsePanel::Hide() {
  Base::Hide();
  // Stays up until the next entry has run, so a panel shown again starts masked.
  if (const Ref<Node> mask = FindChild(node(), "EventMask")) mask->SetActive(true);
  if (preview) preview->ResumeDictDefault();
}

// Tabs

void UI_MakeSeaHorsePanel::BtnClickFunc(SeaHorseType slot) {
  // One tab change per kTabPause: taps within 0.51 seconds of an accepted one are dropped.
  if (!canClick) return;
  canClick = false;
  pause.Kill();
  pause = Sequence(*this).AppendInterval(kTabPause).AppendCallback([this] { canClick = true; });
  PlayClickSound();
  // "light" is switched on and off, while "Selected" stays active and only turns transparent.
  const auto mark = [](const Ref<Node>& tab, bool selected) {
    if (!tab) return;
    if (const Ref<Node> light = tab->Find("light")) light->SetActive(selected);
    if (const Ref<Node> chosen = tab->Find("Selected")) SetAlpha(*chosen, selected ? 1 : 0);
  };
  mark(LastButtn, false);
  LastButtn = AllButton[static_cast<int>(slot)];
  mark(LastButtn, true);
  const auto pop = [this](SeaHorseType list, float val) {
    if (const Ref<SeaHorseScrollContentWidget> pieces = List(list).node().GetBelow<SeaHorseScrollContentWidget>())
      pieces->ShowScale(val);
  };
  // Both halves go through `current`, so the old list is put away before it changes. Tapping the
  // tab already chosen hides and shows the same list, which ends up visible.
  pop(current, 0);
  List(current).node().SetActive(false);
  current = slot;
  LastScrollRect = AllScrollRect[static_cast<int>(slot)];
  List(current).node().SetActive(true);
  pop(current, 1);
}

// Pieces

void UI_MakeSeaHorsePanel::Choose(SeaHorseType slot, const std::string& piece) {
  PressColorBtn(slot);
  if (preview) preview->OnMyMouseDown(slot, piece);
}

void UI_MakeSeaHorsePanel::PressColorBtn(SeaHorseType slot) {
  PlaySound(SoundType::changeClothes);
  if (!bigSmokeUI) return;
  const Vec2 at = kPuffAt[static_cast<int>(slot)];
  // Only x and y come from the table; the smoke keeps its depth.
  bigSmokeUI->SetLocalPosition({at.x, at.y, bigSmokeUI->LocalPosition().z});
  if (const Ref<ParticleSystem> smoke = bigSmokeUI->Get<ParticleSystem>()) smoke->Play();
}

void UI_MakeSeaHorsePanel::SwitchTipLight(MakeHorseCloneItem* item) {
  if (!item) return;
  // The old light goes off before the new one goes on, so choosing the same piece twice leaves it
  // lit.
  if (CurBtnTweenItem) {
    if (const Ref<Node> light = CurBtnTweenItem->node().Find("light")) light->SetActive(false);
  }
  if (const Ref<Node> light = item->node().Find("light")) light->SetActive(true);
  CurBtnTweenItem = item;
}

void UI_MakeSeaHorsePanel::OnItemClick(const PointerEvent& /*event*/, MakeHorseCloneItem& item) {
  SwitchTipLight(&item);
  Choose(item.btnType, item.node().Name());
}

void UI_MakeSeaHorsePanel::OnItemBeginDrag(const PointerEvent& event, MakeHorseCloneItem& item) {
  if (!scrollCanMove) return;
  // The list gets the start of every drag, before it is known whether a piece is being pulled out.
  List(item.btnType).OnBeginDrag(event);
  // Upwards, the piece comes out of the list; any other way the list scrolls. Measured from the press, as the finger
  // has moved a little before a drag begins.
  const Vec2 moved = event.position - event.pressPosition;
  // With kPullPixels at 5, a move of (3, 12) pulls the piece out, while (20, 12) is more sideways
  // than upward and scrolls.
  if (moved.y <= kPullPixels || moved.y < std::abs(moved.x) || !DragObj) return;
  dragging = true;
  const Ref<Image> picture = FindChild<Image>(item.node(), "pic");
  DragObj->sprite = picture ? picture->sprite : SpritePtr();
  DragObj->SetNativeSize();
  // The picture carries the piece's name, which OnItemEndDrag reads back on a drop.
  DragObj->node().SetName(item.node().Name());
  FollowFinger(event);
  SwitchTipLight(&item);
  // Closes the scroll begun above. With scrollCanMove then false, the list gets no further drag or
  // second end, and no other piece can start a drag until this one is dropped.
  List(item.btnType).OnEndDrag(event);
  scrollCanMove = false;
}

void UI_MakeSeaHorsePanel::OnItemDrag(const PointerEvent& event, MakeHorseCloneItem& item) {
  if (scrollCanMove) List(item.btnType).OnDrag(event);
  if (dragging) FollowFinger(event);
}

void UI_MakeSeaHorsePanel::FollowFinger(const PointerEvent& event) {
  Node& drag = DragObj->node();
  // ScreenToLocal measures from the picture itself, so its own position is added to get a point in
  // the parent's space. A finger at (200, 100) there puts the picture at (150, 180).
  const Vec2 inParent = DragObj->ScreenToLocal(event.position) + Vec2(drag.LocalPosition());
  drag.SetLocalPosition({inParent.x + kDragOffset.x, inParent.y + kDragOffset.y, drag.LocalPosition().z});
}

void UI_MakeSeaHorsePanel::OnItemEndDrag(const PointerEvent& event, MakeHorseCloneItem& item) {
  if (scrollCanMove) List(item.btnType).OnEndDrag(event);
  if (!dragging) return;
  Node& drag = DragObj->node();
  const Ref<Node> parent = drag.Parent();
  const Vec3 stage = parent ? parent->ToLocal(Rect("SetObjRect").node().Position()) : Vec3(0);
  // Measured from the picture, not the finger, in the space of the picture's parent. With the
  // stage at (0, 0), a picture at (400, 180) is about 439 away and is put on; at exactly `dis` it
  // falls.
  if (glm::distance(Vec2(stage), Vec2(drag.LocalPosition())) < dis) {
    Choose(item.btnType, drag.Name());
  } else {
    LetFall();
  }
  // Comes after LetFall, which starts the fall from where the picture still is.
  drag.SetLocalPosition(kOutOfSight);
  scrollCanMove = true;
  dragging = false;
}

// A piece dropped away from the sea horse falls out of sight, shrinking.
void UI_MakeSeaHorsePanel::LetFall() {
  const Ref<Image> falling = FindChild<Image>(node(), "falling");
  if (!falling) return;
  Node& copy = falling->node();
  const Vec3 from = DragObj->node().LocalPosition();
  falling->sprite = DragObj->sprite;
  falling->SetNativeSize();
  copy.SetActive(true);
  copy.SetLocalPosition({from.x, from.y, 0});
  copy.SetLocalScale(Vec3(1));
  // The sideways distance to x = 0 counts towards the time, though only y moves: from (300, -600)
  // the length is 500, so the fall lasts 1 second.
  const float seconds = glm::distance(Vec2(from), Vec2(0, kFallTo)) / kFallSpeed;
  Tweens::Scale(copy, 0, kShrinkSeconds);
  Tweens::LocalMoveY(copy, kFallTo, seconds).OnComplete(this, [falling] {
    if (falling) falling->node().SetActive(false);
  });
}

// Confirming

void UI_MakeSeaHorsePanel::Confirm() {
  MyFlurry::LogEvent("海马谷设计海马的次数");
  // Copied by value, as Look refers to the preview, which Hide sets back to its defaults.
  const HorseLook copy = Look();
  UiRect &move = Rect("MoveObj"), &set = Rect("SetObjRect"), &left = Rect("LeftPanel"), &right = Rect("RightPanel");
  Tweens::AnchorMoveY(move, MoveObjInitY, moveTwoSeconds);
  Tweens::AnchorMoveX(left, LeftPanelInitX - kSideSlide, moveTwoSeconds);
  Tweens::AnchorMoveX(right, RightPanelInitX + kSideSlide, moveTwoSeconds);
  // Keeps a second press from confirming again while the frames slide out.
  if (const Ref<Node> mask = FindChild(node(), "EventMask")) mask->SetActive(true);
  Tweens::AnchorMoveY(set, setObjInitY, moveTwoSeconds).OnComplete(this, [] {
    GameUI::HideUI(UIPanelEnum::UI_MakeSeaHorsePanel);
  });
  // Called at once, so the maker button answers while the panel is still leaving.
  if (opener) opener->ComeDown(camInitY, copy);
}

}  // namespace tt
