/*
 * Runs the designer's two pages: the row of furniture kinds, and the painting page with its lists
 * of parts, paint types and colourings. Each list drives the next: a part fires onSwitch_1Fu, on
 * which a paint type is chosen and fires onSwitch_2Pa, on which the colourings are rebuilt, one
 * may be chosen, and updateFurnView redraws the piece. The lists share the page's
 * nowSele_partIndex, nowSele_paintType and needChooseDefCol and write into the designer's
 * paintFurnSaveData, so a selection has to be set before its event fires. Opening a design runs
 * the same chain, with isInit marking choices that the player did not make.
 */
#include "game/design/design_furn_pages.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/core/audio/sound.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/services/analytics.h"
#include "game/shell/panel_helpers.h"

namespace tt {

DEFINE_TYPE(UI_CF_FurnItem);
DEFINE_TYPE(UI_ChooseFurn);
DEFINE_TYPE(UI_PF_List);
DEFINE_TYPE(UI_PF_1FuPanel);
DEFINE_TYPE(UI_PF_PaBtnItem);
DEFINE_TYPE(UI_PF_2PaPanel);
DEFINE_TYPE(UI_PF_3ColPanel);
DEFINE_TYPE(UI_PaintFurn);

namespace {

/// Where the paint-type marker sits on its button: its corner, as a tick.
constexpr Vec3 kPaintTypeMark{37.4f, -34.7f, 0};
constexpr float kMarkPopSeconds = 0.2f, kColoursOutSeconds = 0.15f, kColoursInDelay = 0.2f;

SpritePtr PictureIn(const std::string& atlas, const std::string& name) {
  // A row without a picture name gives null, which ShowPicture takes as "leave the button as it
  // is".
  if (name.empty()) return nullptr;
  return Sprite::Load(atlas + "/" + name);
}

void ShowPicture(Node& button, SpritePtr picture) {
  const Ref<Image> icon = FindChild<Image>(button, "iconImg");
  if (!icon || !picture) return;
  icon->sprite = std::move(picture);
}

/// Pops in at half size and then pulses for as long as it shows.
Tween Pulse(Node& button, float big, float small, float popSeconds, float pulseSeconds) {
  // With 1.05 and 0.95, for example, the button starts at 0.5, grows to 1.05 and then swings
  // between the two. It has to be active and at its start size before the tween begins.
  button.SetActive(true);
  button.SetLocalScale(Vec3(0.5f));
  Ref<Node> target(&button);
  return Tweens::Scale(button, big, popSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete(&button, [target, small, pulseSeconds] {
        if (target) Tweens::Scale(*target, small, pulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      });
}

}  // namespace

// ---- choosing the kind

void UI_CF_FurnItem::Init(UI_ChooseFurn& page, DesignFurnType kind) {
  // An entry has two buttons: its own marks the kind as chosen, and paintBtn, hidden until then,
  // goes on to the painting page.
  chooseFurn = page;
  furnType = kind;
  previewImg = FindChild<Image>(node(), "previewImg");
  paintBtn = FindChild(node(), "paintBtn");
  if (const Ref<Button> own = node().Get<Button>()) own->onClick.Add(this, &UI_CF_FurnItem::ChooseBtnClick);
  if (const Ref<Button> paint = paintBtn ? paintBtn->Get<Button>() : Ref<Button>())
    paint->onClick.Add(this, &UI_CF_FurnItem::PaintBtnClick);
  const DesignFurnConfigModel* row = UI_DesignFurn::RowOf(kind);
  if (previewImg && row && page.designFurn)
    previewImg->sprite = PictureIn(page.designFurn->designFurnUI_spriteAtlas, row->choosePreSprName);
  if (paintBtn) paintBtn->SetActive(false);
}

void UI_CF_FurnItem::ChooseBtnClick() {
  PlayClickSound();
  if (chooseFurn) chooseFurn->ChooseFurn(*this);
}

void UI_CF_FurnItem::PaintBtnClick() {
  static const std::map<DesignFurnType, const char*> kEvents{
      {DesignFurnType::wardrobe, "衣橱图纸的点击次数"},      {DesignFurnType::bed, "床图纸的点击次数"},
      {DesignFurnType::vanityTable, "化妆台图纸的点击次数"}, {DesignFurnType::sofa, "沙发图纸的点击次数"},
      {DesignFurnType::foodTable, "桌子图纸的点击次数"},     {DesignFurnType::chair, "椅子图纸的点击次数"}};
  // A kind that the table above lacks is opened without a report.
  if (const auto found = kEvents.find(furnType); found != kEvents.end()) MyFlurry::LogEvent(found->second);
  PlayClickSound();
  if (chooseFurn) chooseFurn->GoPaintFurn(*this);
}

// A chosen entry's button pops in, and choosing it again restarts the pop. A button that is
// already hidden is left alone, so OnShowPanel can call this for all entries without starting
// needless tweens. The shrinking button is switched off at the end of its tween, not at once.
void UI_CF_FurnItem::SetChoosed(bool isChoosed) {
  if (!paintBtn) return;
  paintBtnScaleTween.Kill();
  if (isChoosed) {
    paintBtnScaleTween = Pulse(*paintBtn, 1.05f, 0.95f, kPopSeconds, kPulseSeconds);
    return;
  }
  if (!paintBtn->ActiveSelf()) return;
  Ref<Node> button = paintBtn;
  paintBtnScaleTween = Tweens::Scale(*paintBtn, 0, kShrinkSeconds).OnComplete(this, [button] {
    if (button) button->SetActive(false);
  });
}

void UI_ChooseFurn::Init(UI_DesignFurn& designer) {
  // Set before the entries are made, because each entry's Init reads the picture folder from it.
  designFurn = designer;
  furnItemObj = FindChild(node(), "furnItem");
  scrollRect = FindChild<ScrollView>(node(), "Scroll View");
  chooseBgTf = FindChild(node(), "chooseBg");
  if (furnItemObj && scrollRect && scrollRect->content) {
    // The template stays hidden and serves for copying; each copy is switched on by itself.
    // Entries follow the table's order.
    furnItemObj->SetActive(false);
    for (const auto& [kind, row] : UI_DesignFurn::designFurnCMDic()) {
      if (kind == DesignFurnType::none) continue;
      Node& entry = Duplicate(*furnItemObj, Ref<Node>(&scrollRect->content->node()));
      entry.SetName(EnumName(kind));
      entry.SetActive(true);
      UI_CF_FurnItem& item = entry.Require<UI_CF_FurnItem>();
      item.Init(*this, kind);
      furnItems.push_back(item);
    }
  }
  designer.onShowPanel.Add(this, &UI_ChooseFurn::OnShowPanel);
  if (chooseBgTf) chooseBgTf->SetActive(false);
}

void UI_ChooseFurn::OnShowPanel() {
  if (chooseBgTf) {
    // The highlight may still sit under the entry chosen last time, so it is brought home and
    // hidden.
    chooseBgTf->SetActive(false);
    chooseBgTf->SetParent(node(), Keep::Local);
  }
  for (const Ref<UI_CF_FurnItem>& item : furnItems) {
    if (item) item->SetChoosed(false);
  }
  if (!scrollRect) return;
  // From the right end back to the left: the row shows that there is more of it.
  roll.Kill();
  scrollRect->SetNormalizedX(1);
  Ref<ScrollView> list = scrollRect;
  roll = Tweens::Between(*this, 1.f, 0.f, kRollSeconds, [list](float x) {
           if (list) list->SetNormalizedX(x);
         }).SetDelay(kRollDelaySeconds);
}

// One highlight serves the whole row and moves under the chosen entry, first among its children so
// that it lies behind them. Telling every entry, not just two, leaves exactly one chosen whatever
// was chosen before.
void UI_ChooseFurn::ChooseFurn(UI_CF_FurnItem& chosen) {
  if (chooseBgTf) {
    chooseBgTf->SetActive(true);
    chooseBgTf->SetParent(chosen.node(), Keep::Local);
    chooseBgTf->SetAsFirstSibling();
    chooseBgTf->SetLocalPosition(Vec3(0));
  }
  for (const Ref<UI_CF_FurnItem>& item : furnItems) {
    if (item) item->SetChoosed(item.get() == &chosen);
  }
}

// OpenPaint already hides this page through the designer; the last line hides it when there is no
// designer too.
void UI_ChooseFurn::GoPaintFurn(UI_CF_FurnItem& furnItem) {
  const DesignFurnType kind = furnItem.furnType;
  if (designFurn) designFurn->OpenPaint(kind);
  node().SetActive(false);
}

// ---- the lists

void UI_PF_List::InitList(UI_PaintFurn& page) {
  paintFurn = page;
  rTf = node().Get<UiRect>();
  if (rTf) {
    // The place set in the scene is remembered as the shown one before the list moves out. A
    // second call would remember the hidden place instead, so this runs once per list.
    showAnchX = rTf->AnchoredPosition().x;
    rTf->SetAnchoredX(hideAnchX);
  }
  chooseTf = FindChild(node(), "choose");
  scrollRect = FindChild<ScrollView>(node(), "Scroll View");
  itemObj = FindChild(node(), "item");
  if (itemObj) itemObj->SetActive(false);
  if (chooseTf) chooseTf->SetActive(false);
}

// Starts from the opposite end whatever the present place: showing a list that is already shown
// makes it jump out and slide in again. With a delay it waits at that end, and with neither time
// nor delay it goes straight to its goal.
void UI_PF_List::Slide(bool isShow, float seconds, float delay) {
  if (!rTf) return;
  moveXTween.Kill();
  rTf->SetAnchoredX(isShow ? hideAnchX : showAnchX);
  const float to = isShow ? showAnchX : hideAnchX;
  if (seconds <= 0 && delay <= 0) return rTf->SetAnchoredX(to);
  moveXTween = Tweens::AnchorMoveX(*rTf, to, seconds).SetDelay(delay).SetEase(Ease::OutCubic);
}

// Each list has a single marker, which moves under the chosen button. An empty reference brings it
// back under the list and hides it, which has to happen before the button that holds it is
// destroyed.
void UI_PF_List::Mark(Ref<Node> button) {
  if (!chooseTf) return;
  if (!button) {
    chooseTf->SetParent(node(), Keep::Local);
    chooseTf->SetActive(false);
    return;
  }
  chooseTf->SetActive(true);
  chooseTf->SetParent(button, Keep::Local);
  chooseTf->SetAsFirstSibling();
  chooseTf->SetLocalPosition(Vec3(0));
  chooseTf->SetLocalScale(Vec3(1));
}

// A list without a scroll view holds its buttons directly.
Ref<Node> UI_PF_List::Content() const {
  return scrollRect && scrollRect->content ? Ref<Node>(&scrollRect->content->node()) : Ref<Node>(&node());
}

// Buttons are kept between fillings: asking for index 4 with three at hand makes two more. The
// caller has to check itemObj first, as it is used here untested.
Node& UI_PF_List::CloneAt(size_t i) {
  while (clones.size() <= i) {
    Node& clone = Duplicate(*itemObj, Content());
    clone.SetActive(true);
    clones.push_back(clone);
  }
  return *clones[i];
}

void UI_PF_List::TrimTo(size_t count) {
  // The marker may sit on a button about to go.
  if (chooseTf && chooseTf->Parent() != &node()) Mark({});
  // Taken from the end, so that the buttons at the lower indices stay where btnItems expects them.
  while (clones.size() > count) {
    if (clones.back()) clones.back()->Destroy();
    clones.pop_back();
  }
}

// ---- parts

void UI_PF_1FuPanel::Init(UI_PaintFurn& page) { InitList(page); }

void UI_PF_1FuPanel::ShowPanel(DesignFurnType kind) {
  furnType = kind;
  Slide(true, UI_PaintFurn::kSlideSeconds);
  // Sorting works on a copy, as the table's row must keep its order. Parts 2, 0, 1 become buttons
  // 0, 1, 2, and parts with equal indices keep the table's order.
  std::vector<DF_PartCM> rows;
  if (const DesignFurnConfigModel* row = UI_DesignFurn::RowOf(kind)) rows = row->partCM;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const DF_PartCM& a, const DF_PartCM& b) { return a.partIndex < b.partIndex; });
  if (!itemObj) return;
  btnItems.clear();
  // Without this, ChooseBtnItem would take the first part for the one chosen already and the chain
  // would not start.
  choosedBtnItem = -1;
  Mark({});
  for (size_t i = 0; i < rows.size(); ++i) {
    Node& button = CloneAt(i);
    button.SetName("part" + std::to_string(rows[i].partIndex));
    btnItems.push_back({button, rows[i]});
    if (paintFurn && paintFurn->designFurn)
      ShowPicture(button, PictureIn(paintFurn->designFurn->designFurnUI_spriteAtlas, rows[i].banSprName));
    if (const Ref<Button> tap = button.Get<Button>()) {
      // A reused button still has the listener from its last filling, and a tap would run both.
      tap->onClick.Clear();
      tap->onClick.Add(this, [this, i] {
        PlayClickSound();
        ChooseBtnItem(i, false);
      });
    }
  }
  TrimTo(rows.size());
  // Starts the chain through paint types and colourings for a design just opened. A kind without
  // parts starts nothing.
  if (!btnItems.empty()) ChooseBtnItem(0, true);
}

void UI_PF_1FuPanel::ChooseBtnItem(size_t index, bool isInit) {
  if (index >= btnItems.size() || !paintFurn) return;
  if (choosedBtnItem == static_cast<int>(index)) return;
  // From the player's first tap on, a part whose colouring is not on offer takes the first one
  // offered. While a design opens the flag is still down, and the piece's own look is kept.
  if (!isInit) paintFurn->needChooseDefCol = true;
  choosedBtnItem = static_cast<int>(index);
  Mark(btnItems[index].itemTf);
  // Stored before the event, because the lists that answer it look up the part's record through
  // this field.
  paintFurn->nowSele_partIndex = btnItems[index].partCM.partIndex;
  paintFurn->onSwitch_1Fu(paintFurn->nowSele_partIndex);
}

// ---- paint types

void UI_PF_PaBtnItem::OnClick() {
  static const std::map<PaintType, const char*> kEvents{{PaintType::color, "设计家具纯色按钮的点击次数"},
                                                        {PaintType::gradient, "设计家具渐变按钮的点击次数"},
                                                        {PaintType::shine, "设计家具亮片按钮的点击次数"},
                                                        {PaintType::pattern1, "设计家具花纹按钮的点击次数"},
                                                        {PaintType::pattern2, "设计家具图案按钮的点击次数"}};
  if (const auto found = kEvents.find(paintType); found != kEvents.end()) MyFlurry::LogEvent(found->second);
  PlayClickSound();
  // False marks this as the player's own choice, which raises needChooseDefCol.
  if (paPanel) paPanel->ChooseBtnItem(Ref<UI_PF_PaBtnItem>(this), false);
}

void UI_PF_2PaPanel::Init(UI_PaintFurn& page) {
  InitList(page);
  btnItems.clear();
  const Ref<Node> content = Content();
  // These buttons stand in the scene ready made and are not copied from a template; children
  // without the component are passed over.
  for (Node* child : content->Children()) {
    const Ref<UI_PF_PaBtnItem> item = child->Get<UI_PF_PaBtnItem>();
    if (!item) continue;
    item->paPanel = Ref<UI_PF_2PaPanel>(this);
    if (const Ref<Button> tap = FindChild<Button>(*child, "btn"))
      tap->onClick.Add(item.get(), &UI_PF_PaBtnItem::OnClick);
    btnItems.push_back(item);
  }
  page.onSwitch_1Fu.Add(this, &UI_PF_2PaPanel::SwitchFurnPart);
  ShowHidePanel(false, 0);
}

void UI_PF_2PaPanel::ShowHidePanel(bool isShow, float duration) {
  isPanelShow = isShow;
  Slide(isShow, duration);
}

void UI_PF_2PaPanel::SwitchFurnPart(int8_t partIndex) {
  if (!paintFurn || !paintFurn->designFurn) return;
  ShowHidePanel(true, UI_PaintFurn::kSlideSeconds);
  // Cleared because ChooseBtnItem ignores the type already selected. Going from one gradient part
  // to another would otherwise leave the colourings of the first.
  paintFurn->nowSele_paintType = PaintType::none;
  // Gradient is the fallback for a part with no record, no paint yet, or a colouring that is
  // unknown or not active. Otherwise the type comes from the colouring's row, not from the record:
  // if the record says color but its tintageId names a shine row, shine is chosen.
  PaintType wanted = PaintType::gradient;
  if (const FurnPartSaveData* entry = FindPart(paintFurn->designFurn->paintFurnSaveData, partIndex)) {
    const DF_TintageCM* tintage = UI_DesignFurn::TintageOf(entry->tintageId);
    if (entry->paintType != PaintType::none && tintage && tintage->activeInBan) wanted = tintage->paintType;
  }
  for (const Ref<UI_PF_PaBtnItem>& item : btnItems) {
    if (item && item->paintType == wanted) return ChooseBtnItem(item, true);
  }
  // No button has the wanted type, so the marker goes and the colourings slide out.
  ChooseBtnItem({}, true);
}

void UI_PF_2PaPanel::ChooseBtnItem(Ref<UI_PF_PaBtnItem> tarBtnItem, bool isInit) {
  if (!paintFurn || !paintFurn->designFurn) return;
  if (tarBtnItem && tarBtnItem->paintType == paintFurn->nowSele_paintType) return;
  if (!isInit) paintFurn->needChooseDefCol = true;
  if (!tarBtnItem) {
    Mark({});
    if (paintFurn->_3colPanel) paintFurn->_3colPanel->ShowHidePanel(false, kColoursOutSeconds, 0);
    return;
  }
  // Mark puts the marker behind the button at full size; the lines below then change its place,
  // order and scale, so they have to follow it.
  Mark(tarBtnItem->node());
  if (chooseTf) {
    // A tick on the button's corner, over the button rather than behind it.
    chooseTf->SetAsLastSibling();
    chooseTf->SetLocalPosition(kPaintTypeMark);
    chooseTf->SetLocalScale(Vec3(0));
    chooseScaleTween.Kill();
    chooseScaleTween = Tweens::Scale(*chooseTf, 1, kMarkPopSeconds).SetEase(Ease::OutBack);
  }
  PaintFurnSaveData& design = paintFurn->designFurn->paintFurnSaveData;
  FurnPartSaveData* entry = FindPart(design, paintFurn->nowSele_partIndex);
  // A part painted for the first time gets its record here. The pointer is taken after push_back,
  // which may move the records, and must not be kept past the next one.
  if (!entry) {
    design.partDatas.push_back(MakeFurnPart(paintFurn->nowSele_partIndex, PaintType::none, 0));
    entry = &design.partDatas.back();
  }
  // The type is written at once, while tintageId keeps its old value until the colourings choose;
  // SwitchPaintType relies on that to find the part's present colouring again.
  entry->paintType = tarBtnItem->paintType;
  // Has to precede the event: SwitchPaintType filters by this field, not by its argument.
  paintFurn->nowSele_paintType = tarBtnItem->paintType;
  paintFurn->onSwitch_2Pa(tarBtnItem->paintType);
}

// ---- colourings

void UI_PF_3ColPanel::Init(UI_PaintFurn& page) {
  InitList(page);
  // The page sets up the paint types first, so their listener for onSwitch_1Fu is added ahead of
  // this one.
  page.onSwitch_1Fu.Add(this, &UI_PF_3ColPanel::SwitchFurnPart);
  page.onSwitch_2Pa.Add(this, &UI_PF_3ColPanel::SwitchPaintType);
}

void UI_PF_3ColPanel::ShowHidePanel(bool isShow, float duration, float delay) { Slide(isShow, duration, delay); }

void UI_PF_3ColPanel::SwitchFurnPart(int8_t) {
  // Once the paint types have picked theirs, the colours slide in again.
  ShowHidePanel(true, UI_PaintFurn::kSlideSeconds, kColoursInDelay);
}

void UI_PF_3ColPanel::SwitchPaintType(PaintType paintType) {
  if (!paintFurn || !paintFurn->designFurn || !itemObj) return;
  choosedBtnItem = -1;
  Mark({});
  // Out of sight at once, so that the buttons are not seen changing while the list is refilled.
  ShowHidePanel(false, 0, 0);
  std::vector<DF_TintageCM> offered;
  for (const DF_TintageCM& tintage : UI_DesignFurn::tintageCMs()) {
    if (tintage.paintType == paintFurn->nowSele_paintType && tintage.activeInBan) offered.push_back(tintage);
  }
  // Ordered by id: offered ids 12, 3, 7 are shown as 3, 7, 12.
  std::stable_sort(offered.begin(), offered.end(),
                   [](const DF_TintageCM& a, const DF_TintageCM& b) { return a.tintageId < b.tintageId; });
  btnItems.clear();
  const UI_DesignFurn& designer = *paintFurn->designFurn;
  for (size_t i = 0; i < offered.size(); ++i) {
    Node& button = CloneAt(i);
    button.SetName("colour" + std::to_string(offered[i].tintageId));
    btnItems.push_back({button, offered[i], paintType});
    const std::string& atlas =
        paintType == PaintType::shine ? designer.diyClothesUI_spriteAtlas : designer.designFurnUI_spriteAtlas;
    ShowPicture(button, PictureIn(atlas, offered[i].banSprName));
    if (const Ref<Button> tap = button.Get<Button>()) {
      tap->onClick.Clear();
      tap->onClick.Add(this, [this, i] {
        PlayClickSound();
        ChooseBtnItem(static_cast<int>(i), false);
      });
    }
  }
  TrimTo(offered.size());

  // Chooses the button to start on. With 3, 7, 12 on offer and 7 in the record, the target is 1.
  // With 20 and 21 on offer it is 0 once the player has tapped a part or a paint type, and -1
  // before that, which leaves the record as it is. A negative tintageId also gives -1.
  int target = -1;
  if (const FurnPartSaveData* entry = FindPart(designer.paintFurnSaveData, paintFurn->nowSele_partIndex);
      entry && entry->tintageId >= 0) {
    for (size_t i = 0; i < btnItems.size(); ++i) {
      if (btnItems[i].tintageCM.tintageId == entry->tintageId) target = static_cast<int>(i);
    }
    if (target < 0 && paintFurn->needChooseDefCol && !btnItems.empty()) target = 0;
  }
  ChooseBtnItem(target, false);
  // choosedBtnItem was set to -1 above, so a value from 0 up means that a button was chosen in
  // this filling, and the list scrolls to it.
  if (choosedBtnItem >= 0 && scrollRect) {
    if (const Ref<UiRect> rect = btnItems[choosedBtnItem].itemTf->Get<UiRect>())
      scrollRect->SetNormalizedY(ScrollRectNevigate(*scrollRect, *rect).y);
  }
  ShowHidePanel(true, UI_PaintFurn::kSlideSeconds, 0);
}

// An index out of range takes the marker away and leaves the design undrawn and unchanged. A valid
// one writes the colouring into the part's record and fires updateFurnView, even when the same
// colour is tapped again; that event also brings up the confirm button once the designer listens
// for it.
void UI_PF_3ColPanel::ChooseBtnItem(int index, bool) {
  if (index < 0 || index >= static_cast<int>(btnItems.size()) || !paintFurn || !paintFurn->designFurn) {
    Mark({});
    return;
  }
  choosedBtnItem = index;
  Mark(btnItems[index].itemTf);
  UI_DesignFurn& designer = *paintFurn->designFurn;
  if (FurnPartSaveData* entry = FindPart(designer.paintFurnSaveData, paintFurn->nowSele_partIndex))
    entry->tintageId = btnItems[index].tintageCM.tintageId;
  designer.updateFurnView();
}

// ---- the page

void UI_PaintFurn::Init(UI_DesignFurn& designer) {
  // Set before the lists are, as they reach the design and the pictures through this page.
  designFurn = designer;
  furnPar = FindChild<UiRect>(node(), "furnPar");
  if (_1fuPanel) _1fuPanel->Init(*this);
  if (_2paPanel) _2paPanel->Init(*this);
  if (_3colPanel) _3colPanel->Init(*this);
  designer.onBackToChoosePanel.Add(this, &UI_PaintFurn::OnBackToChoosePanel);
}

// Besides the event, UI_DesignFurn::OnShow calls this directly, so each design starts with the
// flag down and nothing selected.
void UI_PaintFurn::OnBackToChoosePanel() {
  needChooseDefCol = false;
  nowSele_partIndex = -1;
  nowSele_paintType = PaintType::none;
}

void UI_PaintFurn::DestroyPiece() {
  // Doing nothing without a piece lets callers clear up without asking first.
  if (!furnItem_ui) return;
  // The piece's listener goes before the piece does, or the event would keep an entry for a piece
  // that is gone.
  if (designFurn) designFurn->updateFurnView.RemoveAll(furnItem_ui.get());
  // Destroyed rather than pooled: a piece that went back would carry this design's paint to the next one.
  SpawnManager::MyDestory(furnItem_ui->node(), true);
  furnItem_ui = {};
}

void UI_PaintFurn::StartPaint() {
  if (!designFurn) return;
  node().SetActive(true);
  // Kept aside because the record is replaced below by the piece's own default design, after which
  // the kind is put back.
  const DesignFurnType kind = designFurn->paintFurnSaveData.furnType;
  DestroyPiece();
  const int templateId = UI_DesignFurn::UiTemplateOf(kind);
  const Ref<Node> piece =
      templateId && furnPar ? SpawnManager::CreateObject_Temp(templateId, furnPar->node()).obj : Ref<Node>();
  if (piece) {
    piece->SetLocalPosition(Vec3(0));
    furnItem_ui = piece->Get<UI_DF_FurnItem>();
    // A template without the component is given one, so the code below can rely on it.
    if (!furnItem_ui) furnItem_ui = piece->Add<UI_DF_FurnItem>();
    // The piece is drawn at the canvas's scale: as large as its frame allows, whatever its shape.
    piece->SetLocalScale(Vec3(1));
    const Rect area = furnItem_ui->LocalArea();
    const Vec2 size = area.Size();
    const Vec2 room = furnPar->Size();
    // A piece with no width or no height would divide by zero; it stays at scale 1.
    if (size.x > 0 && size.y > 0) {
      // The piece stands on its foot; its middle goes to the frame's middle.
      const float scale = std::min(room.x / size.x, room.y / size.y);
      // In a frame of 600 by 400, a piece 2 wide and 4 high gets min(300, 100) = 100. With its
      // middle at (0, 2) it moves to y = -200, so it reaches from -200 to 200 and fills the
      // height.
      piece->SetLocalScale(Vec3(scale));
      piece->SetLocalPosition(Vec3(-area.Center() * scale, 0));
    }
    // Added under the piece as owner, which is how DestroyPiece finds it again.
    designFurn->updateFurnView.Add(furnItem_ui.get(), [item = furnItem_ui] {
      if (item) item->UpdateFurn();
    });
    // Copied deeply, so that painting does not alter the piece's defaults.
    designFurn->paintFurnSaveData = DeepCopy(furnItem_ui->defPaintFurnSaveData());
  }
  designFurn->paintFurnSaveData.furnType = kind;
  // Comes after the record is filled, because the lists choose their first paint type and
  // colouring from it.
  if (_1fuPanel) _1fuPanel->ShowPanel(kind);
  // Draws the piece even when the lists chose no colouring and so did not fire the event
  // themselves.
  designFurn->updateFurnView();
}

}  // namespace tt
