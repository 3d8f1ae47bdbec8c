/*
 * Runs the furniture designer from its opening to the highlight of the new design on the board,
 * and serves its table, stored designs and icons to other code. OpenPaint starts a design in
 * paintFurnSaveData, the painting page edits it and fires updateFurnView, and the first change
 * after that brings up the confirm button. ConfirmBtnClick then has the piece photographed, the
 * design stored and the panel hidden, behind an overlay or a scene load. The icon, the record and
 * justDesign_DFKey each ask NextDesignKey for the key, so nothing may add a design in between.
 */
#include "game/design/design_furn.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "game/core/audio/sound.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/saved_picture.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/decoration/board/board.h"
#include "game/design/design_furn_pages.h"
#include "game/menus/alert_panel.h"
#include "game/menus/avatar_pictures.h"
#include "game/menus/profile.h"
#include "game/menus/shell_phone.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(UI_DesignFurn);
DEFINE_TYPE(UI_DF_CreateIcon);

namespace {

constexpr int kIconPixels = 256;
/// Where the designer's icon maker takes its pictures: far below the town, away from the hub checker's studio.
constexpr Vec3 kDesignerStudio{-70, -800, 0};
constexpr const char* kDesignTimer = "设计家具的时长";
/// The margin around a piece, as a share of its longer side.
constexpr float kIconMargin = 1.1f;

/// What the piece's pictures cover; empty when it shows none.
std::optional<Rect> DrawnArea(const Node& piece) {
  // Stays empty until the first renderer, whose bounds then grow by both corners of each further
  // one. Starting from a zero rectangle would pull the origin into the area, which would ruin the
  // framing in a studio 800 units down.
  std::optional<Rect> area;
  for (const Ref<Renderer>& renderer : piece.GetAllBelow<Renderer>()) {
    const Rect bounds = renderer->Bounds();
    area = area ? area->Including(bounds.min).Including(bounds.max) : bounds;
  }
  return area;
}

/// The designer's table as last read, and what it was read from: a table loaded anew has other rows.
struct ReadTables {
  // These start values equal what an empty table gives, null and 0 rows, so ReadConfig answers for
  // such a table with empty lists.
  const void* source = nullptr;
  size_t rows = 0;
  OrderedMap<DesignFurnType, DesignFurnConfigModel> byKind;
  std::vector<DF_TintageCM> tintages;
};

// The result is one static copy, overwritten in place when the address or the number of the rows
// changes. RowOf and TintageOf hand out pointers into it, so use them at once and do not keep them
// past a reload of the table.
const ReadTables& ReadConfig() {
  static ReadTables read;
  const ConfigRows<DesignFurnConfigModel> rows = ConfigManager::GetConfigModels<DesignFurnConfigModel>();
  const void* source = rows.empty() ? nullptr : &rows[0];
  if (source == read.source && rows.size() == read.rows) return read;
  read = {source, rows.size(), {}, {}};
  for (const DesignFurnConfigModel& row : rows) {
    if (!read.byKind.contains(row.furnType)) read.byKind[row.furnType] = row;
  }
  if (!rows.empty()) read.tintages = rows[0].tintageCM;
  return read;
}

}  // namespace

const OrderedMap<DesignFurnType, DesignFurnConfigModel>& UI_DesignFurn::designFurnCMDic() {
  return ReadConfig().byKind;
}

const std::vector<DF_TintageCM>& UI_DesignFurn::tintageCMs() { return ReadConfig().tintages; }

const DesignFurnConfigModel* UI_DesignFurn::RowOf(DesignFurnType kind) { return designFurnCMDic().Find(kind); }

const DF_TintageCM* UI_DesignFurn::TintageOf(int tintageId) {
  for (const DF_TintageCM& tintage : tintageCMs()) {
    if (tintage.tintageId == tintageId) return &tintage;
  }
  return nullptr;
}

// UI_PaintFurn::StartPaint tests for the 0 and then opens its page without a piece.
int UI_DesignFurn::UiTemplateOf(DesignFurnType kind) {
  const DesignFurnConfigModel* row = RowOf(kind);
  return row ? row->baseId_ui : 0;
}

std::string UI_DesignFurn::IconFileOf(int key) { return fmt::format("design_furn/icon/{}.mpng", key); }

TexturePtr UI_DesignFurn::GetFurnIcon(int key) { return UI_DF_CreateIcon::GetFurnIcon(key); }

// Nothing has to be loaded, so the progress jumps from 0 to 1 when the start handler runs. The
// shared pointer keeps the number alive for both handlers after this function has returned.
void UI_DesignFurn::Loading2OpenDesignFurnPanel() {
  const auto progress = std::make_shared<float>(0);
  Loading::Load_ByProgress({
      .updateProgressHandle = [progress] { return *progress; },
      .startHandle = [progress] { *progress = 1; },
      .finishedHandle = [] { GameUI::ShowUI(UIPanelEnum::UI_DesignFurn); },
  });
}

// A yes deletes a design but does not open the designer: the player has to ask again. The answer
// looks the designs up afresh, because they may have changed while the question stood.
bool UI_DesignFurn::OpenOrOfferRoom(const Object* asker) {
  if (UploadDataModule::Instance().playSaveData().designFurnSaveData.size() < kMaxFurnDesigns) {
    Loading2OpenDesignFurnPanel();
    return true;
  }
  UI_AlertPanel::Confirm(LocalizationKey::h_deleteMaxDiyFurn, asker, [] {
    const auto& designs = UploadDataModule::Instance().playSaveData().designFurnSaveData;
    // The newest is the last in the map's order, which is the order the designs were made in.
    if (!designs.empty()) DelFurnData(std::prev(designs.end())->first);
  });
  return false;
}

// The event comes last, so that listeners who rebuild their lists find neither the record nor its
// icon.
void UI_DesignFurn::DelFurnData(int key) {
  UI_DF_CreateIcon::DelFurnIcon(key);
  UploadDataModule& data = UploadDataModule::Instance();
  data.playSaveData().designFurnSaveData.erase(key);
  data.SavePlayData();
  EventManager::Send(EventID::updateDesignedFurnView);
}

bool Tex2DExists(int key) { return UI_DF_CreateIcon::Tex2DExists(key); }

bool UI_DF_CreateIcon::Tex2DExists(int key) { return DataFolder::Get().Exists(UI_DesignFurn::IconFileOf(key)); }

TexturePtr UI_DF_CreateIcon::GetFurnIcon(int key) {
  if (!Tex2DExists(key)) return nullptr;
  // An empty or spoilt icon is kept aside and its second copy taken; without one, the file is gone, so that the hub
  // draws the icon again rather than the board showing a bare card for good.
  std::optional<Pixels> pixels = ReadSavedPicture(UI_DesignFurn::IconFileOf(key));
  return pixels ? Texture::Create(std::move(*pixels)) : nullptr;
}

void UI_DF_CreateIcon::DelFurnIcon(int key) {
  if (Tex2DExists(key)) DataFolder::Get().Remove(UI_DesignFurn::IconFileOf(key));
}

// SaveFurnDataAndHideUI relies on this key being the one it works out again when it stores the
// record.
Task UI_DF_CreateIcon::SaveFurnIcon(Ref<UI_DF_FurnItem> item) {
  co_await SaveFurnIcon(item, NextDesignKey(UploadDataModule::Instance().playSaveData()));
}

// Stages the piece, waits a frame and photographs it. The reference is taken by value because the
// coroutine runs on after its caller's argument may be gone. An early return leaves the design
// without an icon, and the caller is not told.
Task UI_DF_CreateIcon::SaveFurnIcon(Ref<UI_DF_FurnItem> item, int key) {
  if (!item) co_return;
  // Without a designer the piece is photographed where its owner has put it.
  if (designFurn) {
    // The designer's piece stands in its canvas; the camera takes it at its own size, far from the place and from the
    // hub's checker, which may be at work at the same time.
    node().SetActive(true);
    node().SetParent({}, Keep::World);
    node().SetPosition(kDesignerStudio);
    // The studio gets scale 1 before the piece joins it, and the piece gets its own scale of 1
    // afterwards. That undoes the fit which StartPaint gave it, so the painting frame's size does
    // not affect the icon.
    node().SetLocalScale(Vec3(1));
    item->node().SetParent(node(), Keep::World);
    item->node().SetLocalPosition(Vec3(0));
    item->node().SetLocalScale(Vec3(1));
  }
  // It poses far from any place; no finger should find it even so.
  for (const Ref<Collider>& collider : item->node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
  co_await NextFrame();
  // The piece may have been destroyed during the wait.
  if (!item) co_return;
  const std::optional<Rect> area = DrawnArea(item->node());
  if (!area) {
    Log::Warning("no icon for design {}: its piece shows nothing", key);
    co_return;
  }
  // Any piece, tall or wide, fills its icon's square, in the middle.
  const float halfFrame = std::max(area->Width(), area->Height()) / 2 * kIconMargin;
  // A piece 3 wide and 2 high gives a half frame of 3 / 2 * 1.1 = 1.65, so its width takes 3 of
  // 3.3 units, about 232 of the 256 pixels.
  const Pixels icon = Photograph(Vec3(area->Center(), item->node().Position().z), halfFrame, kIconPixels);
  // A failed write is logged and goes no further; the design is stored all the same.
  if (!DataFolder::Get().Write(UI_DesignFurn::IconFileOf(key), EncodePng(icon))) {
    Log::Warning("the icon of design {} could not be written", key);
  }
}

// ---- the panel

void UI_DesignFurn::InitAll() {
  // The pages add their listeners to this panel's events in their Init, so this has to run once
  // per panel, before the first OnShow fires onShowPanel.
  UIBase::InitAll();
  instance = Ref<UI_DesignFurn>(this);
  const Ref<Node> body = panelTf ? panelTf : Ref<Node>(node());
  chooseFurn = FindChild<UI_ChooseFurn>(*body, "chooseFurnPanel");
  paintFurn = FindChild<UI_PaintFurn>(*body, "paintFurnPanel");
  createIcon = FindChild<UI_DF_CreateIcon>(node(), "createIcon");
  backBtn = FindChild(*body, "backBtn");
  confirmBtn = FindChild(*body, "confirmBtn");
  if (chooseFurn) chooseFurn->Init(*this);
  if (paintFurn) paintFurn->Init(*this);
  // Being given the designer is what makes the icon maker move pieces to its studio.
  if (createIcon) createIcon->Init(Ref<UI_DesignFurn>(this));
  if (const Ref<Button> back = backBtn ? backBtn->Get<Button>() : Ref<Button>())
    back->onClick.Add(this, &UI_DesignFurn::BackBtnClick);
  if (const Ref<Button> confirm = confirmBtn ? confirmBtn->Get<Button>() : Ref<Button>())
    confirm->onClick.Add(this, &UI_DesignFurn::ConfirmBtnClick);
  if (confirmBtn) confirmBtn->SetActive(false);
}

void UI_DesignFurn::OnShow(const Args& args) {
  UIBase::OnShow(args);
  // The panel is pooled, not made anew: it is set as the first time.
  instance = Ref<UI_DesignFurn>(this);
  // Still set from the last confirm: a save ends by hiding the panel and does not clear it.
  isSaving = false;
  MyFlurry::StartTime(kDesignTimer);
  TouchFrame::SetAllTouchCanUse(false);
  if (chooseFurn) chooseFurn->node().SetActive(true);
  if (paintFurn) {
    // OnHide leaves the piece standing, so one that remains from the last time goes here.
    paintFurn->DestroyPiece();
    paintFurn->OnBackToChoosePanel();
    paintFurn->node().SetActive(false);
  }
  if (confirmBtn) confirmBtn->SetActive(false);
  // BackBtnClick and ConfirmBtnClick read a furnType of none as "no design is being painted".
  paintFurnSaveData = PaintFurnSaveData{};
  onShowPanel();
}

void UI_DesignFurn::OnHide() {
  MyFlurry::EndTime(kDesignTimer);
  TouchFrame::SetAllTouchCanUse(true);
  // The pulse loops without end, so it has to be stopped by hand.
  confirmBtnScaleTween.Kill();
  if (confirmBtn) confirmBtn->SetActive(false);
  if (isConfirmWatching) updateFurnView.Remove(this, &UI_DesignFurn::DesideShowConfirmBtn);
  isConfirmWatching = false;
  onHidePanel();
  UIBase::OnHide();
  // Another panel may have become the instance meanwhile, and its entry must stay.
  if (instance.get() == this) instance = {};
}

void UI_DesignFurn::OnDestroy() {
  if (paintFurn) paintFurn->DestroyPiece();
  if (instance.get() == this) instance = {};
}

void UI_DesignFurn::OpenPaint(DesignFurnType paintFurnType) {
  // The kind has to be in the record first, because StartPaint reads it from there.
  paintFurnSaveData = NewDesignOf(paintFurnType);
  if (chooseFurn) chooseFurn->node().SetActive(false);
  if (paintFurn) paintFurn->StartPaint();
  // Only now: the page's own first choice does not count as her painting.
  if (!isConfirmWatching) updateFurnView.Add(this, &UI_DesignFurn::DesideShowConfirmBtn);
  isConfirmWatching = true;
}

// Runs once per design: it stops listening at the first change, so that further painting does not
// restart the pop. The flag keeps each Add matched by one Remove, whether the button came up or
// the player left first.
void UI_DesignFurn::DesideShowConfirmBtn() {
  if (isConfirmWatching) updateFurnView.Remove(this, &UI_DesignFurn::DesideShowConfirmBtn);
  isConfirmWatching = false;
  if (!confirmBtn) return;
  confirmBtnScaleTween.Kill();
  confirmBtn->SetActive(true);
  confirmBtn->SetLocalScale(Vec3(0));
  Ref<Node> button = confirmBtn;
  // The button grows from 0 to 1.1 in 0.3 s, then swings between 1.1 and 0.9, one second each way.
  // Both tweens are kept in confirmBtnScaleTween, so that a Kill reaches whichever is running.
  confirmBtnScaleTween =
      Tweens::Scale(*confirmBtn, 1.1f, kConfirmPopSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this, button] {
        if (!button) return;
        confirmBtnScaleTween =
            Tweens::Scale(*button, 0.9f, kConfirmPulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      });
}

bool UI_DesignFurn::IsConfirmShown() const { return confirmBtn && confirmBtn->ActiveSelf(); }

// Drops the painted design without storing it. It fires onBackToChoosePanel and not onShowPanel,
// so the row of kinds keeps its scroll place and its chosen entry.
void UI_DesignFurn::LeavePaintPage() {
  if (isConfirmWatching) updateFurnView.Remove(this, &UI_DesignFurn::DesideShowConfirmBtn);
  isConfirmWatching = false;
  confirmBtnScaleTween.Kill();
  if (paintFurn) {
    paintFurn->DestroyPiece();
    paintFurn->node().SetActive(false);
  }
  if (chooseFurn) chooseFurn->node().SetActive(true);
  if (confirmBtn) confirmBtn->SetActive(false);
  paintFurnSaveData = PaintFurnSaveData{};
  onBackToChoosePanel();
}

void UI_DesignFurn::BackBtnClick() {
  // Leaving now would destroy the piece while it is being photographed.
  if (isSaving) return;
  PlayClickSound();
  if (paintFurnSaveData.furnType == DesignFurnType::none) return GameUI::HideUI(Ref<UIBase>(this));
  UI_AlertPanel::Confirm(LocalizationKey::notsave_leave_confirm, this, [this] { LeavePaintPage(); });
}

void UI_DesignFurn::ConfirmBtnClick() {
  if (isSaving || paintFurnSaveData.furnType == DesignFurnType::none) return;
  // Raised before any other work, so that a second tap cannot store the design twice.
  isSaving = true;
  PlayClickSound();
  MyDataInfo& player = SaveManager::DataInfo();
  ++player.designFurnCount;
  SaveManager::SaveMyDataInfo();
  // Counts 1 to 5 and 10 are reported; a seventh design, for example, sends nothing.
  if (player.designFurnCount < 6 || player.designFurnCount == 10)
    MyFlurry::LogEvent(fmt::format("设计{}个家具的人数", player.designFurnCount));
  // Taken before the save moves the next key on. It outlives the panel, so that the board can tell
  // which design to highlight.
  justDesign_DFKey = NextDesignKey(UploadDataModule::Instance().playSaveData());
  if (const Ref<ShellPhone> phone = ShellPhone::instance(); phone && phone->node().ActiveInHierarchy())
    phone->ShowHidePhonePanel(false, 0);
  if (player.lastEnterFurnRoom == RoomNameType{}) player.lastEnterFurnRoom = RoomNameType::Furn_Home;
  const Ref<UI_DesignFurn> self(this);

  if (IsFurnRoom(MyGlobal::activeRoomType())) {
    // The progress is full as soon as the save has been started, not when it has ended. The board
    // waits a further kEffectDelaySeconds after the overlay.
    const auto progress = std::make_shared<float>(0);
    Loading::Load_ByProgress({
        .updateProgressHandle = [progress] { return *progress; },
        .startHandle =
            [progress, self] {
              if (self) self->StartRoutine(self->SaveFurnDataAndHideUI());
              *progress = 1;
            },
        .finishedHandle =
            [] {
              // It runs on DontDestory because the panel is closing. Keep this lambda free of
              // captures: the closure is destroyed at once while its coroutine still waits, and
              // captured values would go with it.
              DontDestory::Instance().StartRoutine([]() -> Task {
                co_await Seconds(kEffectDelaySeconds);
                co_await ShowEffect_juseDesign();
              }());
            },
        .isFadeIn = false,
    });
    return;
  }
  // Elsewhere, she is taken to her furnished home, and leaving it leads to the hub and then the title.
  if (!DontDestory::LoadScene(player.lastEnterFurnRoom, true)) {
    // The load was refused, so the buttons have to answer again.
    isSaving = false;
    return;
  }
  auto& layer = DontDestory::Instance().roomNameLayer;
  layer.clear();
  layer.push_back(RoomNameType::StartRoom);
  layer.push_back(RoomNameType::SelectRoom);
  StartRoutine(SaveFurnDataAndHideUI());
  // The board opens once the home's overlay has gone, however she came there: she may never have been in a home, and
  // nothing else is sure to come after the arrival.
  EventManager::Register(EventID::CloseLoading, &DontDestory::Instance(), [] {
    // Unregistering makes this a single run; otherwise each later overlay would open the board
    // again.
    EventManager::UnRegister(EventID::CloseLoading, &DontDestory::Instance());
    DontDestory::Instance().StartRoutine(ShowEffect_juseDesign());
  });
}

// The order matters: the photograph needs the living piece, the record needs the key before DFKey
// moves, and hiding comes last. Without a piece or an icon maker the design is stored with no
// icon.
Task UI_DesignFurn::SaveFurnDataAndHideUI() {
  const Ref<UI_DesignFurn> self(this);
  const Ref<UI_DF_FurnItem> piece = paintFurn ? paintFurn->furnItem_ui : Ref<UI_DF_FurnItem>();
  if (createIcon && piece) co_await createIcon->SaveFurnIcon(piece);
  // The panel may be gone after the wait, and its record with it; nothing is stored then.
  if (!self) co_return;
  if (createIcon) {
    // SaveFurnIcon took the icon maker out of the panel. It comes back here, with the piece still
    // below it, ready for the next design.
    createIcon->node().SetParent(node(), Keep::Local);
    createIcon->node().SetActive(false);
  }
  PlaySaveData& play = UploadDataModule::Instance().playSaveData();
  const int key = NextDesignKey(play);
  // A deep copy, so that the panel's next design does not write into the stored one.
  play.designFurnSaveData[key] = DeepCopy(paintFurnSaveData);
  // A design stored under 7 sets DFKey to 8.
  play.DFKey = key + 1;
  UploadDataModule::Instance().SavePlayData();
  EventManager::Send(EventID::updateDesignedFurnView);
  if (paintFurn) paintFurn->DestroyPiece();
  GameUI::HideUI(Ref<UIBase>(this));
}

Task UI_DesignFurn::ShowEffect_juseDesign() {
  // Both input switches stay off until the highlight has had its second. A missing board skips
  // only the opening, so input comes back in that case too.
  TouchFrame::SetAllTouchCanUse(false);
  GameUI::eventSystem().SetEnabled(false);
  co_await Frames(3);
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Instance()) {
    board->OpenFuniture();
    board->onSwitchTitle(FurnTitleType::designFurn);
  }
  co_await Frames(3);
  EventManager::Send(EventID::showEffect_justDesignFurn);
  co_await Seconds(kEffectDelaySeconds);
  TouchFrame::SetAllTouchCanUse(true);
  GameUI::eventSystem().SetEnabled(true);
  // Cleared last, so that the key can still be read while the highlight plays.
  justDesign_DFKey = -1;
}

}  // namespace tt
