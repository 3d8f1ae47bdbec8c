/*
 * Runs the nail game's bottom panels and turns taps and drags on them into calls of NailData's
 * hooks. Control goes round in a loop: a tap on the bar lowers it, and once it is down
 * OnCateChanged stores the kind in NailData::CurrentType and raises the list; closing the list
 * raises OnListHidden, which brings the bar back. The list reads CurrentType instead of taking an
 * argument, so the kind has to be set before Show. NailUI owns both panels and subscribes the
 * handlers that join them.
 */
#include "game/minigames/nail/nail_ui.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/nail/nail_data.h"
#include "game/services/analytics.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(NailDragRelay);
DEFINE_TYPE(NailListItem);
DEFINE_TYPE(NailUI);

namespace {

constexpr float kMoveTime = NailUI::kMoveTime;
// A pattern's and a gradient's icon take these sizes in the list; stickers and glitter keep the template's.
constexpr Vec2 kPatternIcon{138, 126}, kPatternIconAt{0.6f, -42.6f}, kGradientIcon{138, 107};

// What each kind is called in the counts of taps.
constexpr std::string_view kEvts[] = {"纯色", "渐变", "花纹", "贴纸", "钻石"};

// With no main camera the screen coordinates come back unchanged; either way z is 0, so the point
// lies on one plane.
Vec3 WorldAt(Vec2 screen) {
  const Ref<Camera> cam = SceneProperty::MainCam();
  const Vec3 w = cam ? cam->ScreenToWorld(screen) : Vec3(screen, 0);
  return {w.x, w.y, 0};
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// Items

void NailListItem::SetData(const NailPanelConfigModel& row) {
  // Only the address is kept, so the row must outlive the item: a tap or a drag reads it much
  // later.
  data = &row;
  node().SetActive(true);
  const Ref<Node> icon = node().Find("icon"), colour = node().Find("color");
  if (row.cate == NailPaintType::Color) {
    if (colour) {
      colour->SetActive(true);
      if (const Ref<Image> swatch = colour->Get<Image>()) swatch->color = row.GetColor();
    }
    SetShown(icon, false);
    return;
  }
  SetShown(colour, false);
  if (!icon) return;
  icon->SetActive(true);
  const Ref<Image> picture = icon->Get<Image>();
  if (!picture) return;
  picture->sprite = row.GetSprite();
  picture->keepAspect = true;
  UiRect& rect = icon->GetOrAdd<UiRect>();
  if (row.cate == NailPaintType::Pattern) {
    rect.SetSize(kPatternIcon);
    rect.SetAnchoredPosition(kPatternIconAt);
  } else if (row.cate == NailPaintType::GradientColor) {
    rect.SetSize(kGradientIcon);
  }
}

void NailListItem::Deactive() { node().SetActive(false); }

void NailListItem::SetSelected(int id) {
  const bool chosen = data && data->Id == id;
  SetShown(node().Find("cover"), !chosen);
  SetShown(node().Find("nocover"), chosen);
  SetShown(node().Find("selected"), chosen);
}

void NailListItem::OnPointerClick(const PointerEvent&) {
  if (!data || !list) return;
  // The sign is dropped because the list glides both ways: a velocity of -12 blocks the tap, -6
  // lets it through. Without a scroll view nothing is blocked.
  if (sr && std::abs(sr->velocity.x) >= kStillSpeed) return;
  PlayClickSound();
  list->SelectedItem(*data);
  NailData::OnOilSelected()(*data);
}

Vec3 NailListItem::WorldOf(const PointerEvent& event) const { return WorldAt(event.position); }

void NailListItem::OnBeginDrag(const PointerEvent& event) {
  isDrag = Drag::Undecided;
  startPos = event.position;
  if (sr) sr->OnBeginDrag(event);
}

// Out and Scroll are both final until the next OnBeginDrag, so a list that already scrolls gives
// no item away, however high the finger then goes. While undecided, the moves still reach the
// scroll view.
void NailListItem::OnDrag(const PointerEvent& event) {
  if (isDrag == Drag::Out) return;
  if (isDrag == Drag::Scroll) {
    if (sr) sr->OnDrag(event);
    return;
  }
  // The smaller ratio rules. At 1280 x 720 the scale is about 0.667, so 70 pixels up count as 105
  // and pull the item out; at 1920 x 1080 the same 70 stay 70 and do not.
  const float screenScale = std::min(Screen::Width() / 1920.0f, Screen::Height() / 1080.0f);
  if ((event.position.y - startPos.y) / screenScale > kPullUp && data && list) {
    isDrag = Drag::Out;
    // The list lets go of the finger, so that it neither scrolls nor springs on under the decoration.
    if (sr) sr->OnEndDrag(event);
    // Marks the item as a tap would, but OnOilSelected is not raised: the row goes out with
    // OnBeginDrag, together with the pointer's id.
    list->SelectedItem(*data);
    NailData::OnBeginDrag()(*data, WorldOf(event), event.pointerId);
    return;
  }
  // Tested after the upward pull, so a single move past both limits takes the item out instead of
  // scrolling.
  if (std::abs(event.position.x - startPos.x) > kSideways) isDrag = Drag::Scroll;
  if (sr) sr->OnDrag(event);
}

void NailListItem::OnEndDrag(const PointerEvent& event) {
  // For an item pulled out, OnDrag has already ended the scroll view's drag, so it is not ended a
  // second time here.
  if (isDrag != Drag::Out && sr) sr->OnEndDrag(event);
  if (isDrag == Drag::Out) NailData::OnEndDrag()(WorldOf(event));
}

// The category bar

NailMainUI::NailMainUI(Node& bar) : bar(&bar) {
  Rect().SetAnchoredY(HIDE_Y);
  for (int i = 0; i < bar.ChildCount(); ++i) {
    if (const Ref<Button> button = bar.Child(i).Get<Button>()) {
      // The child's place in the bar is the kind's number, so the order of the children must match
      // NailPaintType. A child without a button still uses up its number.
      const auto type = static_cast<NailPaintType>(i);
      button->onClick.Add(button.get(), [this, type] { OnItemClicked(type); });
    }
  }
}

UiRect& NailMainUI::Rect() const { return bar->GetOrAdd<UiRect>(); }

void NailMainUI::Show() {
  Tweens::Kill(Rect());
  // Taps count only once the bar is fully up, and OnItemClicked shuts them off at the first, so
  // two quick taps cannot choose two kinds.
  Tweens::AnchorMoveY(Rect(), SHOW_Y, kMoveTime).OnComplete(bar.get(), [this] { touchabled = true; });
}

void NailMainUI::OnItemClicked(NailPaintType type) {
  if (!touchabled) return;
  touchabled = false;
  Hide(type);
}

void NailMainUI::Hide(NailPaintType type) {
  // The kind's value is the index into kEvts, so a new kind needs its name there at the same
  // place.
  MyFlurry::LogEvent(fmt::format("美甲{}版式按钮的点击次数", kEvts[static_cast<int>(type)]));
  Tweens::Kill(Rect());
  Tweens::AnchorMoveY(Rect(), HIDE_Y, kMoveTime).OnComplete(bar.get(), [type] { NailData::OnCateChanged()(type); });
}

// The item list

NailElementsList::NailElementsList(Node& root) : root(&root) {
  instance = this;
  Rect().SetAnchoredY(HIDE_Y);
  if (const Ref<Node> close = root.Find("btnClose")) {
    btnClose = close->Get<Button>();
    close->SetActive(false);
  }
  if (btnClose) {
    btnClose->onClick.Add(btnClose.get(), [this] {
      PlaySound(SoundType::nail_close_btn);
      // Hidden at the first tap, so that the closing is not started twice; Show brings the button
      // back when the list is up.
      btnClose->node().SetActive(false);
      Tweens::Kill(Rect());
      Tweens::AnchorMoveY(Rect(), HIDE_Y, kMoveTime).OnComplete(this->root.get(), [] { NailData::OnListHidden()(); });
    });
  }
  for (auto [view, name] : {std::pair{&oils, "Oils"}, std::pair{&stickers, "stickers"}}) {
    const Ref<Node> found = root.Find(name);
    if (!found) continue;
    view->sr = found->Get<ScrollView>();
    view->tpl = found->Find("content/bottle");
    SetShown(view->tpl, false);
  }
}

NailElementsList::~NailElementsList() { Destroy(); }

UiRect& NailElementsList::Rect() const { return root->GetOrAdd<UiRect>(); }

NailElementsList::View& NailElementsList::ViewOf(NailPaintType cate) {
  return NailData::IsBrushKind(cate) ? oils : stickers;
}

void NailElementsList::Show() {
  const NailPaintType cate = NailData::CurrentType;
  View& view = ViewOf(cate);
  if (oils.sr) oils.sr->node().SetActive(&view == &oils);
  if (stickers.sr) stickers.sr->node().SetActive(&view == &stickers);
  const std::vector<const NailPanelConfigModel*> rows = NailData::RowsOf(cate);
  // The items are a pool that grows but never shrinks. With 8 items, 5 rows refill the first 5 and
  // the loop below hides the other 3; 10 rows would add 2 copies of the template.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == view.items.size()) {
      if (!view.tpl || !view.tpl->Parent()) break;
      Node& copy = Duplicate(*view.tpl, view.tpl->Parent());
      NailListItem& item = copy.GetOrAdd<NailListItem>();
      item.list = this;
      item.sr = view.sr;
      view.items.push_back(&item);
    }
    view.items[i]->SetData(*rows[i]);
  }
  for (size_t i = rows.size(); i < view.items.size(); ++i) view.items[i]->Deactive();
  if (!rows.empty()) {
    const auto remembered = selectedInfos.find(cate);
    // A kind with no choice remembered starts at its first row; front() may be read only because
    // the rows are not empty here.
    const int sid = remembered != selectedInfos.end() ? remembered->second : rows.front()->Id;
    for (const Ref<NailListItem>& item : view.items) item->SetSelected(sid);
    // Opening a brush list takes up its remembered, or first, colour at once.
    if (NailData::IsBrushKind(cate)) {
      for (const NailPanelConfigModel* row : rows) {
        if (row->Id != sid) continue;
        NailData::OnOilSelected()(*row);
        break;
      }
    }
  }
  Tweens::Kill(Rect());
  Tweens::AnchorMoveY(Rect(), SHOW_Y, kMoveTime).OnComplete(root.get(), [this] {
    SetShown(btnClose ? Ref<Node>(&btnClose->node()) : nullptr, true);
  });
}

// Unlike the close button, this does not raise OnListHidden, so the bar is not called back up when
// ShowUI puts everything away.
void NailElementsList::Hide() {
  if (btnClose) btnClose->node().SetActive(false);
  Tweens::Kill(Rect());
  Tweens::AnchorMoveY(Rect(), HIDE_Y, kMoveTime);
}

void NailElementsList::SelectedItem(const NailPanelConfigModel& row) {
  selectedInfos[row.cate] = row.Id;
  for (const Ref<NailListItem>& item : ViewOf(NailData::CurrentType).items) item->SetSelected(row.Id);
}

void NailElementsList::Destroy() {
  // Cleared only while it still points here, so an older list that is destroyed late does not wipe
  // out a newer one.
  if (instance == this) instance = nullptr;
}

// The panel

NailUI::NailUI() = default;
NailUI::~NailUI() = default;

void NailUI::OnCreate() { setUp = Routines::Start(*this, SetUp()); }

// The hooks belong to NailData and not to this panel, so each handler that SetUp adds to them is
// taken off here; one left behind would be called on a destroyed panel.
void NailUI::OnDestroy() {
  NailData::OnCateChanged().RemoveAll(this);
  NailData::OnListHidden().RemoveAll(this);
  NailData::ShowUI().RemoveAll(this);
  NailData::OnOilSelected().RemoveAll(this);
}

Vec3 NailUI::WorldOf(const PointerEvent& event) const { return WorldAt(event.position); }

Task NailUI::SetUp() {
  if (const Ref<Node> bar = node().Find("bottom/main")) main = std::make_unique<NailMainUI>(*bar);
  if (const Ref<Node> items = node().Find("bottom/list")) list = std::make_unique<NailElementsList>(*items);
  if (const Ref<Node> clean = node().Find("bottom/clean")) {
    btnRemover = clean->Get<Button>();
    removerBrush = clean->Find("brush");
  }
  if (btnRemover) {
    btnRemover->onClick.Add(this, [this] {
      PlayClickSound();
      MyFlurry::LogEvent("美甲卸甲水点击次数");
      SetShown(removerBrush, false);
      NailData::OnOilSelected()(NailData::RemoverRow());
    });
    btnRemover->node().GetOrAdd<UiRect>().SetAnchoredX(kRemoverHiddenX);
  }
  if (btnComplete) {
    btnComplete->onClick.Add(this, [] {
      PlaySound(SoundType::nail_complete_btn);
      NailData::CompleteBtnClicked()();
    });
    btnComplete->node().GetOrAdd<UiRect>().SetAnchoredY(OK_BTN_HIDE_Y);
  }
  NailData::OnCateChanged().Add(this, &NailUI::OnCateChanged);
  NailData::OnListHidden().Add(this, &NailUI::OnListHidden);
  NailData::ShowUI().Add(this, &NailUI::ShowUI);
  NailData::OnOilSelected().Add(this, &NailUI::OnOilSelected);
  // The panels are found, placed and wired while the bottom is still active; it is hidden at the
  // end of the frame, and the remover's drags are wired a second after that.
  co_await EndOfFrame();
  if (const Ref<Node> bottom = node().Find("bottom")) bottom->SetActive(false);
  co_await Seconds(1);
  if (btnRemover) {
    NailDragRelay& relay = btnRemover->node().GetOrAdd<NailDragRelay>();
    relay.onBeginDrag.Add(this, [this](const PointerEvent& event) {
      NailData::OnBeginDrag()(NailData::RemoverRow(), WorldOf(event), event.pointerId);
    });
    relay.onDrag.Add(this, [this](const PointerEvent& event) { NailData::OnDrag()(WorldOf(event)); });
  }
}

void NailUI::ShowUI(bool show) {
  // Without the remover's button nothing moves at all, the bar and the list included.
  if (!btnRemover) return;
  UiRect& remover = btnRemover->node().GetOrAdd<UiRect>();
  Tweens::Kill(remover);
  if (show) {
    if (main) main->Show();
    Tweens::AnchorMoveX(remover, kRemoverShownX, kMoveTime);
    return;
  }
  // The bar is lowered directly, because NailMainUI::Hide would also log a tap and then open a
  // list.
  if (main) {
    Tweens::Kill(main->Rect());
    Tweens::AnchorMoveY(main->Rect(), NailMainUI::HIDE_Y, kMoveTime);
  }
  if (list) list->Hide();
  Tweens::AnchorMoveX(remover, kRemoverHiddenX, kMoveTime);
}

void NailUI::OnCateChanged(NailPaintType cate) {
  NailData::CurrentType = cate;
  if (list) list->Show();
}

void NailUI::OnListHidden() {
  if (main) main->Show();
}

// Opening a brush list raises this hook too, so the brush that a tap on the remover hid can come
// back without a new tap on a colour, unless IsWhite holds for the row.
void NailUI::OnOilSelected(const NailPanelConfigModel& row) { SetShown(removerBrush, !NailData::IsWhite(row)); }

}  // namespace tt
