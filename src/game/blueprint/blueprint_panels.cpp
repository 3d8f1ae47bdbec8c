#include "game/blueprint/blueprint_panels.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/blueprint/blueprint_road.h"
#include "game/core/audio/sound.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/delay.h"
#include "game/decoration/board/board.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/roller/roller_patterns.h"
#include "game/floors/floor_panel.h"
#include "game/menus/alert_panel.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/services/native_utils.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UI_BlueprintListPanel);
DEFINE_TYPE(UI_BPPreview_FurnItem);
DEFINE_TYPE(UI_BluePrintPreviewPanel);
DEFINE_TYPE(UI_ConfirmApplyBlueprint);

namespace {

// Where the rollers' pattern swatches are, as the board's roller list loads them.
constexpr std::string_view kRollerPatternFolder = "general/rollers/patterns/";

BlueprintModule& Module() { return ModuleManager::Get<BlueprintModule>(); }

template <class T>
Ref<T> Find(Node& under, std::string_view name) {
  const Ref<Node> child = under.FindDeep(name);
  return child ? child->Get<T>() : Ref<T>();
}

constexpr std::string_view kVisitingToast = "在拜访好友，不允许应用蓝图";

/// What `upper` laid over `lower` looks like as one colour: the pixels under both are then blended once.
Color OneOver(Color upper, Color lower) {
  const float alpha = 1 - (1 - upper.a) * (1 - lower.a);
  if (alpha <= 0) return {upper.r, upper.g, upper.b, 0};
  const float fromLower = lower.a * (1 - upper.a) / alpha, fromUpper = upper.a / alpha;
  return {upper.r * fromUpper + lower.r * fromLower, upper.g * fromUpper + lower.g * fromLower,
          upper.b * fromUpper + lower.b * fromLower, alpha};
}

// A dimming laid in pieces: plain rectangles of colour in its own turn, named by their order under it, each taking
// taps as the whole of it did. The dimming covers the screen, and the pieces hang from its middle.
constexpr std::string_view kDimPiece = "dimPiece";

Node& DimPiece(Node& dim, int index) {
  const std::string name = std::string(kDimPiece) + std::to_string(index);
  if (const Ref<Node> found = dim.Find(name)) return *found;
  Node& made = Node::Create(name, &dim);
  UiRect& rect = made.Add<UiRect>();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  made.Add<Image>();
  return made;
}

void LayDimPiece(Node& dim, int index, const Rect& area, Color color) {
  Node& piece = DimPiece(dim, index);
  const bool shows = area.Width() > 0 && area.Height() > 0;
  piece.SetActive(shows);
  if (!shows) return;
  UiRect& rect = *piece.Get<UiRect>();
  rect.SetSize(area.Size());
  rect.SetAnchoredPosition(area.Center() - dim.GetOrAdd<UiRect>().Area().Center());
  piece.Get<Image>()->color = color;
}

/// The four pieces of `area` round `hole`, from `first` on: left of it, right of it, below and above it.
void LayRound(Node& dim, int first, const Rect& area, const Rect& hole, Color color) {
  LayDimPiece(dim, first, {area.min, {hole.min.x, area.max.y}}, color);
  LayDimPiece(dim, first + 1, {{hole.max.x, area.min.y}, area.max}, color);
  LayDimPiece(dim, first + 2, {{hole.min.x, area.min.y}, {hole.max.x, hole.min.y}}, color);
  LayDimPiece(dim, first + 3, {{hole.min.x, hole.max.y}, {hole.max.x, area.max.y}}, color);
}

void PutDimPiecesAway(Node& dim) {
  for (Node* child : dim.Children()) {
    if (child->Name().starts_with(kDimPiece)) child->SetActive(false);
  }
}

/// A rectangle of the world in the units of `holder`, kept within `within`.
Rect LocalOf(UiRect& holder, const Rect& world, const Rect& within) {
  const Vec2 low = holder.ToLocal(world.min), high = holder.ToLocal(world.max);
  return {glm::clamp(glm::min(low, high), within.min, within.max),
          glm::clamp(glm::max(low, high), within.min, within.max)};
}

/// The world that a node and all below it that is shown take, as its crest and bubbles stand out of its board.
Rect ShownBounds(Node& node) {
  Rect bounds = node.GetOrAdd<UiRect>().WorldArea();
  for (Node* child : node.Children()) {
    if (!child->ActiveInHierarchy() || !child->Get<UiRect>()) continue;
    const Rect own = ShownBounds(*child);
    bounds = {glm::min(bounds.min, own.min), glm::max(bounds.max, own.max)};
  }
  return bounds;
}

Ref<UI_BlueprintListPanel> ListUp() {
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (const Ref<UI_BlueprintListPanel> list = Cast<UI_BlueprintListPanel>(panel.get())) return list;
  }
  return {};
}

}  // namespace

// ---- the list's frame

void UI_BlueprintListPanel::InitAll() {
  Base::InitAll();
  closeBtn = Find<Button>(node(), "closeBtn");
  undoBtn = Find<Button>(node(), "undoBtn");
  dim = node().FindDeep("dim");
  if (closeBtn) {
    closeBtn->onClick.Add(this, [this] {
      PlayClickSound();
      Close();
    });
  }
  if (undoBtn) undoBtn->onClick.Add(this, &UI_BlueprintListPanel::UndoClick);
}

void UI_BlueprintListPanel::OnShow(const Args&) {
  // It slides in from the right instead of popping up as other panels do.
  if (panelTf) {
    slideTween.Kill();
    UiRect& rect = panelTf->GetOrAdd<UiRect>();
    rect.SetAnchoredPosition({startX, 0});
    slideTween = Tweens::Between(*this, startX, showX, kShowSeconds, [frame = Ref(&rect)](float x) {
      if (frame) frame->SetAnchoredX(x);
    });
  }
  ShowBlueprintListPanelHideSomething();
  CheckUndo();
}

void UI_BlueprintListPanel::OnHide() {
  HideBlueprintListPanelShowSomething();
  if (!panelTf) return Hide();
  slideTween.Kill();
  node().GetOrAdd<CanvasGroup>().interactable = false;
  UiRect& rect = panelTf->GetOrAdd<UiRect>();
  slideTween = Tweens::Between(*this, rect.AnchoredPosition().x, startX, kHideSeconds, [frame = Ref(&rect)](float x) {
    if (frame) frame->SetAnchoredX(x);
  });
  slideTween.OnComplete(this, [this] {
    if (panelTf) panelTf->GetOrAdd<UiRect>().SetAnchoredPosition({startX, 0});
    Hide();
  });
}

void UI_BlueprintListPanel::ShowBlueprintListPanelHideSomething() {
  isHidingSomething = true;
  if (const Ref<UI_SelectFloorBtn> floors = GameUI::SelectRoomBtn()) floors->node().SetActive(false);
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Instance()) board->HideSceneChara();
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(false);
  EventManager::Send(EventID::OnToggleBlueprintUI, true);
}

void UI_BlueprintListPanel::HideBlueprintListPanelShowSomething() {
  if (!std::exchange(isHidingSomething, false)) return;
  if (const Ref<UI_SelectFloorBtn> floors = GameUI::SelectRoomBtn()) floors->node().SetActive(true);
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(true);
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Instance()) board->ShowSceneChara();
  EventManager::Send(EventID::OnToggleBlueprintUI, false);
}

void UI_BlueprintListPanel::CheckUndo() {
  SaveManager::CheckDirectory(BlueprintModule::blueprintHistoryFolderName);
  // The button's greyed look is its disabled tint.
  if (undoBtn) undoBtn->interactable = Module().CanUndo(MyGlobal::activeRoomType());
}

void UI_BlueprintListPanel::UndoClick() {
  UI_AlertPanel::Confirm(LocalizationKey::blueprint_undo_confirm, this, [this] { UndoBp(); });
}

void UI_BlueprintListPanel::UndoBp() {
  MyFlurry::LogEvent("蓝图撤销次数");
  Close();
  BlueprintRoad::Undo();
}

// ---- an item of the preview's row

void UI_BPPreview_FurnItem::Init(UI_BluePrintPreviewPanel& panel) {
  bpPreviewPanel = panel;
  preImg = Find<Image>(node(), "preImg");
  if (panel.scrollRect) panel.scrollRect->onValueChanged.Add(this, &UI_BPPreview_FurnItem::OnScroll);
}

void UI_BPPreview_FurnItem::SetData(const FurnDetail& detail) {
  furnDetail = detail;
  if (preImg) {
    preImg->sprite = nullptr;
    preImg->color = Color(1, 1, 1, 1);
  }
  if (patternImg) patternImg->node().SetActive(false);
}

bool UI_BPPreview_FurnItem::HasPicture() const { return preImg && preImg->sprite; }

void UI_BPPreview_FurnItem::OnScroll(Vec2) { LoadIfInView(); }

void UI_BPPreview_FurnItem::LoadIfInView() {
  if (!preImg || HasPicture() || !bpPreviewPanel || !bpPreviewPanel->scrollRect) return;
  // Measured against the row's own window rather than the camera, since the row lives on the canvas: an item loads
  // while it is within one item's width of it.
  const Rect view = bpPreviewPanel->scrollRect->node().GetOrAdd<UiRect>().WorldArea();
  const Rect item = node().GetOrAdd<UiRect>().WorldArea();
  const float margin = item.Size().x;
  if (item.max.x < view.min.x - margin || item.min.x > view.max.x + margin) return;
  LoadPicture();
}

void UI_BPPreview_FurnItem::LoadPicture() {
  // Wallpapers and floors are the rollers' patterns, which have no row of the catalogue and no picture of the board.
  const RollerPattern* pattern = FindRollerPattern(furnDetail.furnType);
  if (!pattern) {
    preImg->sprite = FurnitureGlobal::Instance().LoadBanFurnSprite(furnDetail.furnType);
    return;
  }
  preImg->sprite = pattern->surface == RollerType::wallpaper ? wallpaperSpr : floorTileSpr;
  if (pattern->plain) {
    preImg->color = furnDetail.color.value_or(Color(1, 1, 1, 1));
    return;
  }
  // A pattern shows as its own swatch laid over the wall or floor shape, where a mask would cut it to the shape.
  if (patternImg) {
    patternImg->sprite = Sprite::Load(std::string(kRollerPatternFolder) + pattern->sprite);
    patternImg->node().SetActive(patternImg->sprite != nullptr);
  }
}

// ---- the preview

void UI_BluePrintPreviewPanel::InitAll() {
  Base::InitAll();
  Node& inner = panelTf ? *panelTf : node();
  blueprintNameText = Find<Label>(inner, "blueprintNameText");
  leftBtn = Find<Button>(inner, "leftBtn");
  rightBtn = Find<Button>(inner, "rightBtn");
  confirmBtn = Find<Button>(inner, "confirmBtn");
  closeBtn = Find<Button>(node(), "closeBtn");
  if (const Ref<Node> pictures = inner.FindDeep("preScrollView")) preImg = Find<Image>(*pictures, "preImg");
  scrollRect = Find<ScrollView>(inner, "Scroll View");
  dim = Find<Image>(node(), "dim");
  if (closeBtn) closeBtn->onClick.Add(this, &UI_BluePrintPreviewPanel::HideUI);
  if (confirmBtn) {
    confirmBtn->onClick.Add(this, &UI_BluePrintPreviewPanel::ConfirmBtnClick);
    confirmBtn->node().SetLocalScale(Vec3(kPulseFrom));
    pulse = Tweens::Scale(confirmBtn->node(), kPulseTo, kPulseSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
  }
  constexpr std::string_view kStepEvent = "蓝图详情页左右按钮切换的点击次数";
  if (leftBtn) {
    leftBtn->onClick.Add(this, [this, kStepEvent] {
      MyFlurry::LogEvent(kStepEvent);
      SwitchIndex(-1);
    });
  }
  if (rightBtn) {
    rightBtn->onClick.Add(this, [this, kStepEvent] {
      MyFlurry::LogEvent(kStepEvent);
      SwitchIndex(1);
    });
  }
}

void UI_BluePrintPreviewPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  if (args.size() > 0 && args.Is<std::shared_ptr<BlueprintDetail>>(0)) {
    if (const auto detail = args.Get<std::shared_ptr<BlueprintDetail>>(0)) SetData(*detail);
  }
}

void UI_BluePrintPreviewPanel::SetData(const BlueprintDetail& detail) {
  bpDetail = detail;
  if (preImg) {
    // Fitted to the board it lies on rather than at its own size: the pictures are drawn smaller than the board.
    preImg->sprite = Module().GetSpr(detail.blueprintId);
  }
  if (blueprintNameText) detail.SetBpName_tmp(*blueprintNameText);
  const size_t count = detail.furnDetailList.size();
  for (size_t i = 0; i < count; ++i) {
    if (i == furnItems.size()) {
      if (!furnItem || !scrollRect || !scrollRect->content) break;
      Node& made = furnItem->Instantiate(scrollRect->content->node());
      made.SetActive(true);
      UI_BPPreview_FurnItem& item = made.GetOrAdd<UI_BPPreview_FurnItem>();
      item.Init(*this);
      furnItems.push_back(item);
    }
    if (furnItems[i]) furnItems[i]->SetData(detail.furnDetailList[i]);
  }
  while (furnItems.size() > count) {
    if (furnItems.back()) furnItems.back()->node().Destroy();
    furnItems.pop_back();
  }
  if (scrollRect) scrollRect->SetNormalizedX(0);
  // The row may already stand at its start, so that no scroll follows to load what is in view: load it now, and
  // again once the row has been laid out.
  UiRect::TouchLayout();
  for (const Ref<UI_BPPreview_FurnItem>& item : furnItems) {
    if (item) item->LoadIfInView();
  }
  ThisDelayFrameCall(this, 1, [this] {
    for (const Ref<UI_BPPreview_FurnItem>& item : furnItems) {
      if (item) item->LoadIfInView();
    }
  });
}

void UI_BluePrintPreviewPanel::SwitchIndex(int addIndex) {
  if (!bpDetail.IsOfficial()) return;
  const std::vector<Se_Bp_official_Config>& rows = BlueprintModule::OfficialRows();
  const auto row =
      std::ranges::find(rows, bpDetail.bp_official_config->blueprintId, &Se_Bp_official_Config::blueprintId);
  if (row == rows.end()) return;
  const int n = static_cast<int>(rows.size());
  int j = static_cast<int>(row - rows.begin()) + addIndex;
  if (j >= n) j -= n;
  if (j < 0) j += n;
  const std::vector<BlueprintDetail>& details = Module().bpDetails;
  const auto next = std::ranges::find(details, rows[j].blueprintId, &BlueprintDetail::blueprintId);
  if (next != details.end()) SetData(*next);
}

void UI_BluePrintPreviewPanel::ConfirmBtnClick() {
  if (ModuleManager::Get<UploadDataModule>().isVisitingFriend)
    return LumoUtils::ShowToast(std::string(kVisitingToast), false);
  const UI_ConfirmApplyBlueprint::Callback answer = [self = Ref(this)](bool isConfirmed) {
    if (isConfirmed && self) self->ApplyBlueprint();
  };
  GameUI::ShowUI(UIPanelEnum::UI_ConfirmApplyBlueprint, Args(answer));
}

void UI_BluePrintPreviewPanel::ApplyBlueprint() {
  MyFlurry::LogEvent("bp_" + bpDetail.blueprintId + "的使用次数");
  ApplyBlueprint(bpDetail);
  HideUI();
}

bool UI_BluePrintPreviewPanel::ApplyBlueprint(const BlueprintDetail& detail) { return BlueprintRoad::Apply(detail); }

void UI_BluePrintPreviewPanel::HideUI() { Close(); }

void UI_BluePrintPreviewPanel::LateUpdate() {
  if (dim) DimOnceOverList();
}

void UI_BluePrintPreviewPanel::Hide() {
  DimAsAlone();
  Base::Hide();
}

void UI_BluePrintPreviewPanel::DimOnceOverList() {
  const Ref<UI_BlueprintListPanel> list = ListUp();
  const Ref<Node> listDim = list ? list->Dim() : nullptr;
  const Ref<Node> board = list ? list->Board() : nullptr;
  const Ref<Image> listDimImage = listDim ? listDim->Get<Image>() : nullptr;
  const Ref<UiRect> boardRect = board ? board->Get<UiRect>() : nullptr;
  if (!listDimImage || !boardRect || !listDim->ActiveInHierarchy()) return DimAsAlone();
  if (listDimImage != undrawnListDim && !listDimImage->Enabled()) return DimAsAlone();

  // Laid again only when the list's board has moved, as it does while it slides, so that a still frame lays nothing.
  // The board's rectangle reaches as far as anything drawn on it does.
  const Rect boardWorld = ShownBounds(*board);
  if (listDimImage == undrawnListDim && boardWorld.min == laidUnder.min && boardWorld.max == laidUnder.max) return;
  const Ref<OpaqueArea> opaque = board->Get<OpaqueArea>();
  const Vec2 inset = opaque ? opaque->inset : Vec2(0);
  const Rect opaqueWorld =
      Rect{boardRect->Area().min + inset, boardRect->Area().max - inset}.Transformed(board->WorldMatrix());

  UiRect& mine = dim->node().GetOrAdd<UiRect>();
  const Rect under = LocalOf(mine, boardWorld, mine.Area());
  LayRound(dim->node(), 0, mine.Area(), under, OneOver(dim->color, listDimImage->color));
  LayDimPiece(dim->node(), 4, under, dim->color);
  // Under the list's board, where its rim, its rounded corners and what stands out of it let the room show, the list's
  // own dimming stays.
  UiRect& theirs = listDim->GetOrAdd<UiRect>();
  const Rect rim = LocalOf(theirs, boardWorld, theirs.Area());
  LayRound(*listDim, 0, rim, LocalOf(theirs, opaqueWorld, rim), listDimImage->color);
  dim->SetEnabled(false);
  listDimImage->SetEnabled(false);
  undrawnListDim = listDimImage;
  laidUnder = boardWorld;
}

void UI_BluePrintPreviewPanel::DimAsAlone() {
  // Each frame that no list is up, so it changes nothing that is already so.
  if (const Ref<Image> listDim = std::exchange(undrawnListDim, nullptr)) {
    listDim->SetEnabled(true);
    PutDimPiecesAway(listDim->node());
  }
  if (dim && !dim->Enabled()) {
    dim->SetEnabled(true);
    PutDimPiecesAway(dim->node());
  }
}

// ---- the question

void UI_ConfirmApplyBlueprint::InitAll() {
  Base::InitAll();
  if (const Ref<Label> title = Find<Label>(node(), "titleText"))
    LocaleUtil::SetTextEx(*title, LocalizationKey::hint_applyBlueprint);
  if (const Ref<Button> confirm = Find<Button>(node(), "confirmBtn"))
    confirm->onClick.Add(this, &UI_ConfirmApplyBlueprint::ConfirmBtnClick);
  if (const Ref<Button> close = Find<Button>(node(), "closeBtn"))
    close->onClick.Add(this, &UI_ConfirmApplyBlueprint::CloseBtnClick);
}

void UI_ConfirmApplyBlueprint::OnShow(const Args& args) {
  Base::OnShow(args);
  if (args.size() == 0) return;
  onClosePanel = args.Is<Callback>(0) ? args.Get<Callback>(0) : nullptr;
}

void UI_ConfirmApplyBlueprint::ConfirmBtnClick() { Answer(true); }
void UI_ConfirmApplyBlueprint::CloseBtnClick() { Answer(false); }

void UI_ConfirmApplyBlueprint::Answer(bool isConfirmed) {
  const Callback told = std::exchange(onClosePanel, nullptr);
  Close();
  if (told) told(isConfirmed);
}

}  // namespace tt
