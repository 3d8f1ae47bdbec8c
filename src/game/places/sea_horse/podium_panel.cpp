/*
 * Lets the player pick a model and a colour on a preview and hands the pair to the podium. OnShow
 * slides the parts in and Design then fills in the podium's present choice. Taps and drops both go
 * through ResetItem, which changes either ItemIndex or ItemColor and repaints the preview, while
 * the selection marks are moved separately. Confirm passes the choice on, slides everything back,
 * and calls the podium's OpenItem only once the frame has left. During a drag, scrollCanMove and
 * dragging decide whether the list or the floating picture follows the finger.
 */
#include "game/places/sea_horse/podium_panel.h"

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/places/sea_horse/podium.h"
#include "game/props/sea_horse.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(SeaHorse_DragItem);
DEFINE_TYPE(UI_BanJiangTaiPanel);

namespace {

/// The picture that follows the finger stands a little above and left of it, so that the finger hides none of it.
constexpr Vec2 kDragOffset{-50, 80};
// The drag picture is parked here between drags instead of being switched off.
constexpr Vec3 kOutOfSight{3000, 0, 0};
constexpr float kFallTo = -1000, kFallSpeed = 500, kShrinkSeconds = 1;
/// Two colours closer than this, summing the squared differences of their four parts, are the same swatch.
constexpr float kSameColour = 1e-10f;

// Forgives rounding only: a difference of 0.001 in one part gives 1e-6, already far over the
// limit, while one of 1e-7 gives 1e-14 and passes.
bool SameColour(Color a, Color b) {
  const auto d = [](float x, float y) { return (x - y) * (x - y); };
  return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b) + d(a.a, b.a) < kSameColour;
}

}  // namespace

UiRect& UI_BanJiangTaiPanel::Rect(const char* name) const { return FindChild(node(), name)->Require<UiRect>(); }

void UI_BanJiangTaiPanel::InitAll() {
  Base::InitAll();
  preview = FindChild(node(), "snowSprite");
  bigSmokeUI = FindChild(node(), "bigSmokeUI");
  // Looked up through "colorItems" because the models' own marks are also called "seleitem".
  colorSelection = FindChild(node(), "colorItems") ? FindChild(node(), "colorItems")->Find("seleitem") : nullptr;
  scrollRect = FindChild<ScrollView>(node(), "scrollRect");
  DragObj = FindChild<Image>(node(), "DragObj");
  // Each item passes itself along with the event, so the same four handlers serve models and
  // swatches.
  for (const Ref<SeaHorse_DragItem>& item : node().GetAllBelow<SeaHorse_DragItem>(Search::All)) {
    item->OnPointerClickCb.Add(this, &UI_BanJiangTaiPanel::OnItemClick);
    item->OnBeginDragCb.Add(this, &UI_BanJiangTaiPanel::OnBeginDrag);
    item->OnDragedCb.Add(this, &UI_BanJiangTaiPanel::OnDrag);
    item->OnEndDragCb.Add(this, &UI_BanJiangTaiPanel::OnEndDrag);
  }
  ResetItem(ItemIndex, ItemColor);
  if (const Ref<Button> confirm = FindChild<Button>(node(), "ConfirmBtn"))
    confirm->onClick.Add(this, [this] {
      PlayClickSound();
      Confirm();
    });
}

void UI_BanJiangTaiPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  node().SetLocalScale(Vec3(1));
  camInitY = args.GetOr<float>(0, 0.f);
  UiRect &move = Rect("MoveObj"), &set = Rect("snowSprite"), &confirm = Rect("ConfirmBtn"),
         &colors = Rect("colorItems");
  // The resting places are read on the first show only; a later show might catch a part away from
  // its place, and Confirm would then send it back to the wrong spot.
  if (!measured) {
    measured = true;
    MoveObjInitY = move.AnchoredPosition().y;
    setObjInitY = set.AnchoredPosition().y;
    ConfirmInitX = confirm.AnchoredPosition().x;
    colorInitX = colors.AnchoredPosition().x;
  }
  Tweens::AnchorMoveX(confirm, ConfirmInitX - kSlide, btnMoveTime);
  Tweens::AnchorMoveX(colors, colorInitX + kSlide, moveTwoSeconds);
  // The rows wait for the frame to arrive before they pop up.
  Tweens::AnchorMoveY(move, 0, moveTwoSeconds).OnComplete(this, [this] { ShowScaleFunc(1); });
  Tweens::AnchorMoveY(set, kPreviewY, moveTwoSeconds);
  if (const Ref<Image> backdrop = FindChild<Image>(node(), "bgRect")) Tweens::Fade(*backdrop, 1, moveTwoSeconds);
  // Clears whatever a drag cut short by closing may have left behind.
  dragging = false;
  scrollCanMove = true;
  if (DragObj) DragObj->node().SetLocalPosition(kOutOfSight);
}

// The models and the colours pop up one by one once the frame is in, and shrink away as it leaves.
void UI_BanJiangTaiPanel::ShowScaleFunc(float val) {
  for (const Ref<SeaHorseScrollContentWidget>& row : node().GetAllBelow<SeaHorseScrollContentWidget>(Search::All))
    row->ShowScale(val);
}

// Sets both fields directly, since one ResetItem call takes either an index or a colour, not both.
// Call it after the panel is shown.
void UI_BanJiangTaiPanel::Design(EnterBanJiangTai& podium, int index, Color colour) {
  SceneItem = &podium;
  ItemIndex = index;
  ItemColor = colour;
  MarkSelection();
}

// Showing a choice

void UI_BanJiangTaiPanel::ResetItem(int index, Color colour) {
  if (!preview) return;
  // A tapped swatch keeps the model and a tapped model keeps the colour; the item's other value is
  // ignored.
  if (index < 0) {
    ItemColor = colour;
  } else {
    ItemIndex = index;
  }
  // The preview's children must stand in the same order as the podium's models, as one index picks
  // from both.
  for (int i = 0; i < preview->ChildCount(); ++i) {
    Node& model = preview->Child(i);
    model.SetActive(i == ItemIndex);
    ColourModel(model, ItemColor);
  }
}

void UI_BanJiangTaiPanel::MarkSelection() {
  ResetItem(ItemIndex, ItemColor);
  // Each model has a mark of its own to switch, while the swatches share one that moves. If no
  // swatch matches the colour, the shared mark stays where it was.
  for (const Ref<SeaHorse_DragItem>& item : node().GetAllBelow<SeaHorse_DragItem>(Search::All)) {
    if (!item->IsSwatch()) {
      if (const Ref<Node> mark = item->node().Find("seleitem")) mark->SetActive(item->ItemIndex == ItemIndex);
    } else if (SameColour(item->Item_Color, ItemColor) && colorSelection) {
      colorSelection->Require<UiRect>().SetAnchoredPosition(item->node().Require<UiRect>().AnchoredPosition());
    }
  }
}

// Moves the marks only; ItemIndex and ItemColor change in ResetItem.
void UI_BanJiangTaiPanel::ResetSelectItem(SeaHorse_DragItem& item) {
  if (item.IsSwatch()) {
    if (colorSelection)
      colorSelection->Require<UiRect>().SetAnchoredPosition(item.node().Require<UiRect>().AnchoredPosition());
    return;
  }
  for (const Ref<SeaHorse_DragItem>& other : node().GetAllBelow<SeaHorse_DragItem>(Search::All)) {
    if (other->IsSwatch()) continue;
    if (const Ref<Node> mark = other->node().Find("seleitem")) mark->SetActive(other.get() == &item);
  }
}

void UI_BanJiangTaiPanel::Puff() {
  PlaySound(SoundType::changeClothes);
  if (const Ref<ParticleSystem> smoke = bigSmokeUI ? bigSmokeUI->Get<ParticleSystem>() : nullptr) smoke->Play();
}

void UI_BanJiangTaiPanel::OnItemClick(const PointerEvent& /*event*/, SeaHorse_DragItem& item) {
  Puff();
  ResetItem(item.ItemIndex, item.Item_Color);
  ResetSelectItem(item);
}

// Dragging

void UI_BanJiangTaiPanel::OnBeginDrag(const PointerEvent& event, SeaHorse_DragItem& item) {
  const bool inList = !item.IsSwatch();
  // The list is given the drag first, and loses it again below if the item is pulled out.
  if (scrollCanMove && inList && scrollRect) scrollRect->OnBeginDrag(event);
  ResetSelectItem(item);
  const Vec2 moved = event.position - event.pressPosition;
  // A model comes out of its list only upwards, as sideways the list scrolls; a swatch, which scrolls nothing, any way.
  const bool pulled = inList ? moved.y > kPullPixels : std::max(std::abs(moved.x), std::abs(moved.y)) > kPullPixels;
  // Decided once, as the drag begins: a model moved by (20, 3) scrolls the list to the end of the
  // drag, one moved by (2, 9) comes out, and so does a swatch moved by (-6, 0).
  if (!pulled || !DragObj) return;
  dragging = true;
  const Ref<Image> picture = item.node().GetBelow<Image>(Search::All);
  DragObj->sprite = picture ? picture->sprite : SpritePtr();
  DragObj->color = picture ? picture->color : Color{1, 1, 1, 1};
  DragObj->SetNativeSize();
  DragObj->node().SetName(item.node().Name());
  FollowFinger(event);
  // The list must hear the end of its drag now, because with scrollCanMove false OnDrag and
  // OnEndDrag no longer reach it.
  if (inList && scrollRect) scrollRect->OnEndDrag(event);
  scrollCanMove = false;
}

void UI_BanJiangTaiPanel::OnDrag(const PointerEvent& event, SeaHorse_DragItem& item) {
  if (scrollCanMove && !item.IsSwatch() && scrollRect) scrollRect->OnDrag(event);
  if (dragging) FollowFinger(event);
}

void UI_BanJiangTaiPanel::FollowFinger(const PointerEvent& event) {
  Node& drag = DragObj->node();
  // ScreenToLocal measures from the picture itself, so its position is added to get the parent's
  // space. With the picture at x 100 and the finger 30 to its right, the new x is 130 - 50 = 80.
  const Vec2 inParent = DragObj->ScreenToLocal(event.position) + Vec2(drag.LocalPosition());
  drag.SetLocalPosition({inParent.x + kDragOffset.x, inParent.y + kDragOffset.y, drag.LocalPosition().z});
}

void UI_BanJiangTaiPanel::OnEndDrag(const PointerEvent& event, SeaHorse_DragItem& item) {
  if (scrollCanMove && !item.IsSwatch() && scrollRect) scrollRect->OnEndDrag(event);
  if (!dragging) return;
  Node& drag = DragObj->node();
  const Ref<Node> parent = drag.Parent();
  // Brings the preview into the drag picture's space, so that the two positions can be compared.
  const Vec3 stage = parent && preview ? parent->ToLocal(preview->Position()) : Vec3(0);
  // Measured from the picture, not the finger. With dis at 500, an offset of (300, 300) is about
  // 424 away and is chosen; (400, 400) is about 566 and falls.
  if (glm::distance(Vec2(stage), Vec2(drag.LocalPosition())) < dis) {
    Puff();
    ResetItem(item.ItemIndex, item.Item_Color);
  } else {
    RemoveAndCloseImage();
  }
  // Parked only now, as both the distance test and the falling copy read where the picture was let
  // go.
  drag.SetLocalPosition(kOutOfSight);
  scrollCanMove = true;
  dragging = false;
}

// An item let go away from the preview shrinks and falls out of sight.
void UI_BanJiangTaiPanel::RemoveAndCloseImage() {
  // A separate image does the falling, so the drag picture is free for the next drag at once.
  const Ref<Image> falling = FindChild<Image>(node(), "falling");
  if (!falling || !DragObj) return;
  Node& copy = falling->node();
  const Vec3 from = DragObj->node().LocalPosition();
  falling->sprite = DragObj->sprite;
  falling->color = DragObj->color;
  falling->SetNativeSize();
  copy.SetActive(true);
  copy.SetLocalPosition({from.x, from.y, 0});
  // The last fall left the copy shrunk to nothing.
  copy.SetLocalScale(Vec3(1));
  // Let go at y 200, it falls 1200 at 500 a second, 2.4 seconds, and has shrunk away after the
  // first.
  const float seconds = glm::distance(Vec2(from), Vec2(from.x, kFallTo)) / kFallSpeed;
  Tweens::Scale(copy, 0, kShrinkSeconds);
  Tweens::LocalMoveY(copy, kFallTo, seconds).OnComplete(this, [falling] {
    if (falling) falling->node().SetActive(false);
  });
}

// Confirming

void UI_BanJiangTaiPanel::Confirm() {
  MyFlurry::LogEvent("海马谷设计领奖台的次数");
  DontDestory::CollectFurniturePiece("SeaHorsePiece5", node().Position());
  // Must precede OpenItem, which reads the stored choice.
  if (SceneItem) SceneItem->Choose(ItemIndex, ItemColor);
  UiRect &move = Rect("MoveObj"), &set = Rect("snowSprite"), &confirm = Rect("ConfirmBtn"),
         &colors = Rect("colorItems");
  // Undoes the slides of OnShow, back to the places measured there.
  Tweens::AnchorMoveY(set, setObjInitY, moveTwoSeconds);
  Tweens::AnchorMoveX(confirm, ConfirmInitX, btnMoveTime);
  Tweens::AnchorMoveX(colors, colorInitX, moveTwoSeconds);
  if (const Ref<Image> backdrop = FindChild<Image>(node(), "bgRect")) Tweens::Fade(*backdrop, 0, moveTwoSeconds);
  // The podium brings the camera down, for the panel hides itself before the camera is down.
  if (SceneItem) SceneItem->ComeDown(camInitY);
  Tweens::AnchorMoveY(move, MoveObjInitY, moveTwoSeconds).OnComplete(this, [this] {
    ShowScaleFunc(0);
    // Keeps the podium at hand whatever hiding does to the panel; the place changes only after the
    // panel is told to hide.
    const Ref<EnterBanJiangTai> podium = SceneItem;
    GameUI::HideUI(UIPanelEnum::UI_BanJIngTaiPanel);
    if (podium) podium->OpenItem();
  });
}

}  // namespace tt
