/*
 * Fills the decoration board's tabs and turns touches on their entries into pieces in the room.
 * The board calls Init on a tab's content, which drops the list buttons without rows and
 * subscribes the rest to onSwitchOption; that event then drives everything, as the button whose
 * option it names opens its list and the others close theirs. A list is built from the tables at
 * its first opening and afterwards only hidden and shown again. Scroll positions and the chosen
 * list are reported to the board, while new-marks live in the saved data. An entry must have gone
 * through InitBase before it answers a touch; it then holds at most one piece in toy_TC, between
 * press and release or during a tap.
 */
#include "game/decoration/board/board_lists.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/board/board.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/furniture_marks.h"
#include "game/decoration/furniture_sites.h"
#include "game/decoration/roller/roller_list.h"
#include "game/floors/floor_panel.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(Banshi_Furniture_Content);
DEFINE_TYPE(Furn_OptionItem);
DEFINE_TYPE(BanshiItem_Furniture);

namespace {

constexpr int kEntryTemplate = 100022;
constexpr float kPopSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.35f;
constexpr float kPressedScale = 0.9f;
// Out of sight, where a pressed entry's piece waits until the finger leaves the board.
const Vec3 kWaitingPos{-500, 0, 0};
constexpr float kTapSettleSeconds = 0.01f;
constexpr int kWaitingOrder = -500;

bool Holds(const std::vector<FurnOptionType>& list, FurnOptionType option) {
  return std::ranges::find(list, option) != list.end();
}

// Goes by the spelling of the enumerator, not by a column of the tables: renaming a kind can make
// its entry greyed and locked, or free it.
bool IsCollectionPiece(FurnitureType kind) { return EnumName(kind).find("shouji") != std::string_view::npos; }

// A staircase leads up to the floor above: on the top floor of her home it would lead nowhere, and is not offered.
bool HasFloorAbove() {
  // Relies on the floors having consecutive numbers. IsFurnRoom comes first, so that a number
  // beyond the furnished rooms is turned away before IsFloorBuilt is asked about it.
  const auto above = static_cast<RoomNameType>(static_cast<int>(MyGlobal::activeRoomType()) + 1);
  return IsFurnRoom(above) && IsFloorBuilt(above);
}

}  // namespace

bool HasRows(FurnOptionType option) {
  // Answered without a look at the tables, so the activity's button stays even when no row is
  // listed under it.
  if (option == FurnOptionType::furnContent_activity) return true;
  // The rollers' lists hold patterns of their own.
  if (RollerListOf(option)) return true;
  return std::ranges::any_of(FurnitureGlobal::Instance().furnData(),
                             [&](const auto& entry) { return entry.second.optionType == option; });
}

// A tab has no rows of its own: each row's tab is worked out by TitleOf, and one row that leads to
// this tab is enough. The rollers' tab is answered first, as its patterns are not looked for in
// these rows.
bool HasRows(FurnTitleType title) {
  if (title == FurnTitleType::roller) return true;
  return std::ranges::any_of(FurnitureGlobal::Instance().furnData(), [&](const auto& entry) {
    return FurnMarks::TitleOf(entry.second) == title && HasRows(entry.second.optionType);
  });
}

int OptionListIdOf(FurnOptionType option) {
  using O = FurnOptionType;
  switch (option) {
    case O::deco_ceiling:
      return 100023;
    case O::kitchen_tableware:
    case O::kitchen_food:
    case O::furn_appliances:
    case O::furn_light:
    case O::furn_clock:
    case O::bath_stuff:
    case O::bath_clean:
    case O::deco_plant:
    case O::deco_toy:
    case O::deco_guahua:
    case O::deco_shiwaizhuangshi:
      return 100024;
    // An option not named above gets this template, so a new one needs a case only if its cells
    // call for another.
    default:
      return 100025;
  }
}

// ---- a tab's content

void Banshi_Furniture_Content::Init(Banshi_Furniture& owner) {
  board = owner;
  // A list or buttons already assigned to the component are kept; the search below the node is
  // only for what was left empty.
  if (!furnScrollRect) {
    if (const Ref<Node> list = node().Find("fursv")) furnScrollRect = list->Get<ScrollView>();
  }
  if (options.empty()) options = node().GetAllBelow<Furn_OptionItem>(Search::All);
  // A list that the tables give nothing to stands nowhere: no button leads to an empty board.
  std::erase_if(options, [](const Ref<Furn_OptionItem>& option) {
    // An option without rows is both hidden and taken out of the vector, so it is never
    // initialised, never hears onSwitchOption and cannot be picked as the tab's first list.
    const bool offers = HasRows(option->optionType);
    option->node().SetActive(offers);
    return !offers;
  });
  // The buttons subscribe here, which has to happen before ResetTitle raises onSwitchOption, or no
  // list would open.
  for (const Ref<Furn_OptionItem>& option : options) option->Init(*this);
  owner.initAA.Add(this, &Banshi_Furniture_Content::ResetTitle);
  isInitALL = true;
}

void Banshi_Furniture_Content::ResetTitle() {
  // Only the tab on show: another would take the remembered list of this tab for one of its own.
  if (options.empty() || !board || !board->initFurnTitleType || !node().ActiveSelf()) return;
  const FurnTitleType title = board->startFurnTitleType;
  // The choice narrows in steps: the first button's list, then the one remembered for this tab,
  // then the first again if the remembered one has no button here.
  FurnOptionType option = options.front()->optionType;
  if (const FurnOptionType* kept = board->FurnTitleList.Find(title)) option = *kept;
  // A remembered roller_floor is reopened as roller_wall. The swap stands before the check below,
  // so a tab without a roller_wall button still falls back to its first list.
  if (option == FurnOptionType::roller_floor) option = FurnOptionType::roller_wall;
  // A remembered list that this tab does not have opens the first.
  if (std::ranges::none_of(options, [&](const Ref<Furn_OptionItem>& each) { return each->optionType == option; }))
    option = options.front()->optionType;
  // Looked up only once the option is settled, so that a fallback gets its own scroll position and
  // not that of the list it replaces. A list with none recorded starts at 0.
  const float* pos = board->PosList.Find(option);
  board->onSwitchOptionTitle(option, title, true, pos ? *pos : 0);
  onSwitchOption(option, pos ? *pos : 0);
}

void Banshi_Furniture_Content::OnEnable() {
  // Enabling can come before Init, when there is neither a board nor a subscribed button; Init
  // itself opens nothing, and leaves that to the board's initAA event.
  if (isInitALL) ResetTitle();
}

void Banshi_Furniture_Content::SetScrollCanUse(bool canUse) {
  if (furnScrollRect) furnScrollRect->SetEnabled(canUse);
}

// ---- a list button

void Furn_OptionItem::Init(Banshi_Furniture_Content& content) {
  furnContent = content;
  selectItem = node().Find("SelectItem");
  hintItem = node().Find("hintItem");
  content.onSwitchOption.Add(this, &Furn_OptionItem::OnSwitchOption);
  // The mark shows what the saved data still holds as new, so it survives a restart until the list
  // is opened.
  if (hintItem) hintItem->SetActive(Holds(SaveManager::DataInfo().funrHintItem.furnOptionType, optionType));
  if (selectItem) selectItem->SetActive(false);
}

void Furn_OptionItem::OnClick() {
  // A tap on the list already open is ignored; otherwise its entries would pop up again and its
  // scroll would be reset to the last recorded value.
  if (!furnContent || isActive) return;
  if (hintItem) hintItem->SetActive(false);
  MyFlurry::LogEvent("我的家板式按钮的点击次数");
  Banshi_Furniture& board = furnContent->Board();
  const float* pos = board.initFurnTitleType ? board.PosList.Find(optionType) : nullptr;
  // Goes to all buttons of the tab, this one included: its own opening runs through OnSwitchOption
  // like the closing of the others.
  furnContent->onSwitchOption(optionType, pos ? *pos : 0);
}

// Before the list is built this gives 0, the same value that stands for a scroll never recorded.
float Furn_OptionItem::ListY() const { return optionContent ? optionContent->AnchoredPosition().y : 0; }

void Furn_OptionItem::OnSwitchOption(FurnOptionType option, float posY) {
  if (!furnContent) return;
  // Every button gets this call, but only the open one has something to record. The list stays
  // visible, since the whole board is being left and not this list.
  if (option == FurnOptionType::guodu) return Close(true);
  if (option != optionType) return Close(false);
  // The activity's button has no list of its own to open: its tab shows the offer's, which is there already.
  if (optionType != FurnOptionType::furnContent_activity) return Open(posY);
  // isActive stays false here, so Close has no scroll to record for this button and merely takes
  // the highlight away.
  if (selectItem) selectItem->SetActive(true);
}

void Furn_OptionItem::Close(bool remember) {
  Banshi_Furniture& board = furnContent->Board();
  if (remember) {
    // Only the list on show records where it was scrolled, under the tab it was opened in.
    if (isActive && furnTitleType != FurnTitleType::guodu)
      board.onSwitchOptionTitle(optionType, furnTitleType, true, ListY());
    // With the flag down, a second guodu records nothing, and the next choice of this same option
    // opens the list afresh.
    isActive = false;
    furnTitleType = FurnTitleType::guodu;
    return;
  }
  // Skipped when a guodu has already recorded the list. The third argument is false here and true
  // in Open, which is how the board tells a list that closes from one that opens.
  if (isActive && optionContent) board.onSwitchOptionTitle(optionType, board.startFurnTitleType, false, ListY());
  isActive = false;
  // Hidden, not destroyed: Open finds optionContent set and shows the same entries again.
  if (optionContent) optionContent->node().SetActive(false);
  // OnClick hides the mark on the node only. The saved data decides whether it comes back, and
  // once ResetTitleHint has erased the option it does not.
  if (hintItem) hintItem->SetActive(Holds(SaveManager::DataInfo().funrHintItem.furnOptionType, optionType));
  furnTitleType = FurnTitleType::guodu;
  if (selectItem) selectItem->SetActive(false);
}

void Furn_OptionItem::Open(float posY) {
  Banshi_Furniture& board = furnContent->Board();
  isActive = true;
  if (!optionContent) {
    // A list built just now keeps the position BuildList gives it; posY serves one that is being
    // reopened.
    BuildList();
  } else {
    optionContent->SetAnchoredY(posY);
  }
  if (!optionContent) return;
  // The board outlives the floors: whether a staircase is offered is for the floor she is on.
  for (Node* entry : optionContent->node().Children()) {
    const Ref<BanshiItem_Furniture> item = entry->Get<BanshiItem_Furniture>();
    if (item && IsStairsKind(item->furnitureType)) entry->SetActive(HasFloorAbove());
  }
  // What is new stands first.
  for (const Ref<Node>& entry : optionContent->node().CopyOfChildren()) {
    // The walk goes over a copy because SetAsFirstSibling reorders the children themselves. Each
    // marked entry goes in front of those moved before it: from A, B, C, D with B and D marked,
    // the order becomes B, A, C, D and then D, B, A, C.
    const Ref<Node> mark = entry->Find("hintItem");
    if (mark && mark->ActiveSelf()) entry->SetAsFirstSibling();
  }
  // Reported after the position is set, so that ListY gives the scroll now in force and not the
  // one before.
  board.onSwitchOptionTitle(optionType, board.startFurnTitleType, true, ListY());
  furnTitleType = board.startFurnTitleType;
  // All lists of a tab share one scroll view, which moves only the list named here; without this
  // line a drag would still scroll the previous one.
  if (furnContent->furnScrollRect) furnContent->furnScrollRect->content = optionContent;
  if (selectItem) {
    selectItem->SetActive(true);
    // A pulse cut short by a quick change of lists may have left the button enlarged. The new one
    // goes from 1 to 1.1 and back, two runs of 0.35 seconds.
    selectItem->SetLocalScale(Vec3(1));
    Tweens::Scale(*selectItem, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  }
  optionContent->node().SetActive(true);
  for (Node* entry : optionContent->node().Children()) {
    entry->SetLocalScale(Vec3(0));
    Tweens::Scale(*entry, 1, kPopSeconds);
  }
  // Must stay after BuildList: InitBase reads the saved names to mark the entries, and this call
  // erases them.
  ResetTitleHint();
}

void Furn_OptionItem::BuildList() {
  const Ref<ScrollView> scroll = furnContent->furnScrollRect;
  // Without a scroll view or its viewport the list hangs under the button itself, so it still
  // appears but does not scroll.
  const Ref<Node> parent = scroll && scroll->viewport ? Ref<Node>(&scroll->viewport->node()) : Ref<Node>(&node());
  const Ref<Node> list = SpawnManager::CreateObject_Temp(OptionListIdOf(optionType), parent).obj;
  if (!list) return;
  list->SetLocalPosition(Vec3(0));
  list->SetName(std::string(EnumName(optionType)));
  optionContent = list->Get<UiRect>();
  // The rollers' patterns are not rows of furnData, so their lists are filled elsewhere and the
  // loop below is left out.
  if (const std::optional<RollerType> surface = RollerListOf(optionType)) return BuildRollerList(*list, *surface);
  // Whatever the tables list under this option, in the tables' order.
  for (const auto& [kind, row] : FurnitureGlobal::Instance().furnData()) {
    if (row.optionType != optionType) continue;
    const Ref<Node> made = SpawnManager::CreateObject_Temp(kEntryTemplate, list).obj;
    if (!made) continue;
    made->SetName(std::string(EnumName(kind)));
    const Ref<BanshiItem_Furniture> entry = made->Get<BanshiItem_Furniture>();
    if (!entry) continue;
    entry->InitBase(kind, *furnContent);
    entry->ignoreUI = true;
    // A dated piece waits for its day; one of the collection book shows always, locked.
    made->SetActive(IsCollectionPiece(kind) || IsOnOfferNow(row.time));
  }
}

void Furn_OptionItem::ResetTitleHint() {
  FunrHintItem& hints = SaveManager::DataInfo().funrHintItem;
  // An option with nothing new ends here, so that opening an ordinary list does not write the
  // save.
  if (!Holds(hints.furnOptionType, optionType)) return;
  if (hintItem) hintItem->SetActive(false);
  bool othersMarked = false;
  for (const Ref<Furn_OptionItem>& other : furnContent->options) {
    // Judged by the marks on show in this tab. With A and B marked, opening A passes true and the
    // tab keeps its mark; opening B afterwards passes false and the tab loses it.
    if (other.get() != this && other->hintItem && other->hintItem->ActiveSelf()) othersMarked = true;
  }
  std::erase(hints.furnOptionType, optionType);
  hints.FurnNames.erase(optionType);
  furnContent->Board().onSwitchTitleHint(furnContent->Board().startFurnTitleType, othersMarked);
  SaveManager::SaveMyDataInfo();
}

// ---- an entry

void BanshiItem_Furniture::InitBase(FurnitureType kind, Banshi_Furniture_Content& content) {
  furnitureType = kind;
  furnContent = content;
  if (const FurnData* row = FurnitureGlobal::Instance().furnData().Find(kind)) siteType = row->furnSitType;
  canMove = false;
  // Each call adds the handlers anew, so an entry goes through here once; IsPrepared turns true
  // with furnContent above.
  onTouchDown.Add(this, &BanshiItem_Furniture::TouchDown);
  onTouchUp.Add(this, &BanshiItem_Furniture::TouchUp);
  onTouchClick.Add(this, &BanshiItem_Furniture::TouchClick);
  hintItem = node().Find("hintItem");
  if (const Ref<Node> icon = node().Find("icon")) {
    Image& image = icon->Require<Image>();
    image.sprite = FurnitureGlobal::Instance().LoadBanFurnSprite(kind);
    // A piece of the collection book shows greyed: it is found elsewhere.
    image.color = IsCollectionPiece(kind) ? Color{0.6f, 0.6f, 0.6f, 1} : Color{1, 1, 1, 1};
  }
  if (hintItem) {
    // The saved names are grouped by option, so the kind's row is needed to find its group; a kind
    // without a row looks under guodu.
    const auto* names = SaveManager::DataInfo().funrHintItem.FurnNames.Find(
        FurnitureGlobal::Instance().furnData().Find(kind)
            ? FurnitureGlobal::Instance().furnData().Find(kind)->optionType
            : FurnOptionType::guodu);
    const std::string name(EnumName(kind));
    // A saved name matches anywhere inside the kind's name, so a short one can mark several
    // variants of a piece at once.
    hintItem->SetActive(names && std::ranges::any_of(*names, [&](const std::string& each) {
                          return name.find(each) != std::string::npos;
                        }));
  }
}

void BanshiItem_Furniture::OnEnable() { Base::OnEnable(); }

void BanshiItem_Furniture::OnDisable() {
  // An entry hidden in mid-press gives up its finger first, so that the touch does not stay with
  // something no longer on show.
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
  // InitBase alone lights this mark, so closing the list ends it: at the next opening the entry is
  // no longer moved to the front.
  if (hintItem) hintItem->SetActive(false);
  Base::OnDisable();
}

void BanshiItem_Furniture::TouchDown() {
  if (hintItem) hintItem->SetActive(false);
  pressTween.Kill();
  pressTween = Tweens::Scale(node(), kPressedScale, 0.1f);
  // A locked piece of the collection book still shrinks under the finger, but makes nothing and
  // leaves the camera alone.
  if (WcanClick || IsCollectionPiece(furnitureType)) return;
  // Otherwise the slide that pulls a piece out would also move the view. TouchUp gives the camera
  // back.
  MoveCam::Instance().SetCanUse(false);
  if (canDrag) CreateToyTCInstance();
}

void BanshiItem_Furniture::CreateToyTCInstance() {
  const int id = FurnitureGlobal::Instance().BaseIdOf(furnitureType);
  if (id == 0) return;
  const std::vector<GoData> made = SpawnManager::CreateNestObject(id, MyGlobal::Instance().node(), kWaitingPos);
  if (made.empty() || !made.front()) return;
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->CanNoOpen = true;
  toy_TC = made.front().Get<Goods>();
  if (!toy_TC) return;
  toy_TC->node().SetLocalAngles(Vec3(0));
  toy_TC->node().SetLocalScale(Vec3(1));
  toy_TC->SetThisSortingOrder(kWaitingOrder);
  if (const Ref<Furniture> piece = toy_TC.As<Furniture>()) {
    piece->NewFurn = true;
    piece->CloseFurnBanshi = true;
    piece->furnitureType = furnitureType;
    piece->siteType = siteType;
    // Not placed until it has left the board.
    if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->Unlist(*piece);
  } else {
    // Goods other than furniture pass their own release to OnTouchUP, which works the board's open
    // and close button. While isNoToysUP is false TouchUp unhooks this again, as the piece never
    // left; a slide out sets it true and the hook stays.
    isNoToysUP = false;
    toy_TC->onTouchUp.Add(this, &BanshiItem_Furniture::OnTouchUP);
  }
  // It stays active, out of sight, so that it has started and answers the finger the moment it is handed over.
}

void BanshiItem_Furniture::OnTouchDrag() {
  if (WcanClick || !canDrag || isDragOut || !toy_TC) return;
  // In the board's pixels, whatever the screen's size.
  const float scale = 1080.f / std::max(1.f, static_cast<float>(Screen::Height()));
  // Only movement to the left counts. On a screen 2160 pixels high the scale is 0.5, so the finger
  // must travel more than 200 screen pixels; at 540 high, more than 50.
  if ((startTouchPos.x - touchPos.x) * scale > kSlideOutPixels) ToyTCOutBanShi(touchPos_W);
}

void BanshiItem_Furniture::ToyTCOutBanShi(Vec3 worldPos) {
  // Set before all else, so that further drags of the same press do not hand the piece over again,
  // and so that TouchUp lets go of it instead of collecting it.
  isDragOut = true;
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (!room || !toy_TC) return;
  toy_TC->node().SetParent(room);
  toy_TC->node().SetActive(true);
  toy_TC->SetPos({worldPos.x, worldPos.y, MyGlobal::ondragZPos});
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) {
    board->CanNoOpen = false;
    // Both scrolls would otherwise follow the finger that now carries the piece; TouchUp frees
    // them.
    board->SetScrollCanUse(false);
  }
  if (furnContent) furnContent->SetScrollCanUse(false);
  // Carried from the first frame, as if the finger had come down on it.
  toy_TC->allowMove = true;
  toy_TC->offset = Vec2(0);
  isNoToysUP = true;
  // The piece takes the finger first; the entry's release then forgets the piece.
  const Ref<Goods> piece = toy_TC;
  TouchFrame::AddTouchItem_Down(*piece, fingerId);
  TouchFrame::RemoveTouchItem_Up(*this, true);
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->UpdateFullPanel();
}

void BanshiItem_Furniture::TouchUp() {
  // While a tap is being handled toy_TC belongs to DropTapped, and a release must not collect it.
  if (WcanClick) return;
  pressTween.Kill();
  pressTween = Tweens::Scale(node(), 1, 0.2f);
  if (toy_TC && !isNoToysUP) toy_TC->onTouchUp.Remove(this, &BanshiItem_Furniture::OnTouchUP);
  MoveCam::Instance().SetCanUse(true);
  // The finger never left the board, so the waiting piece is of no use and goes back to the
  // spawner.
  if (!isDragOut) return ToyTCCollect();
  isDragOut = false;
  // Only the reference goes: the piece itself is in the room by now, under the finger.
  toy_TC = nullptr;
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->SetScrollCanUse(true);
  if (furnContent) furnContent->SetScrollCanUse(true);
}

void BanshiItem_Furniture::OnTouchUP() {
  if (toy_TC) toy_TC->onTouchUp.Remove(this, &BanshiItem_Furniture::OnTouchUP);
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->OpenClose_BtnClick1(true);
}

void BanshiItem_Furniture::ToyTCCollect() {
  if (!toy_TC) return;
  if (const Ref<Furniture> piece = toy_TC.As<Furniture>()) {
    // Taken off the room's list before it is given back, so that the room does not go on counting
    // a piece that is gone.
    if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->Unlist(*piece);
  }
  SpawnManager::MyDestory(Ref<IEntityBase>(toy_TC.As<IEntityBase>()), true);
  toy_TC = nullptr;
}

void BanshiItem_Furniture::TouchClick() {
  // Floor tiles and wallpaper cover a surface and are not dropped by a tap. The site is checked
  // here and the kind's name below, so either is enough to turn one away.
  if (WcanClick || siteType == FurnitureSiteType::floorTile || siteType == FurnitureSiteType::wallpaper) return;
  if (IsCollectionPiece(furnitureType) || furnitureType == FurnitureType::none) return;
  const std::string name(EnumName(furnitureType));
  if (name.find("wallpaper") != std::string::npos || name.find("floorTile") != std::string::npos) return;
  // Raised before the piece is made and lowered in DropTapped, so that a quick second tap cannot
  // replace toy_TC while the first piece is on its way.
  WcanClick = true;
  CreateToyTCInstance();
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!toy_TC || !camera) {
    // Every way out leaves the entry ready for the next tap.
    WcanClick = false;
    return;
  }
  const bool low = siteType == FurnitureSiteType::InGround || siteType == FurnitureSiteType::OnGround ||
                   name.find("geduan") != std::string::npos;
  // With the camera at height 3, a piece for the ground, or one with geduan in its name, starts at
  // 1 and any other at 5.
  Vec3 drop = camera->node().Position();
  drop.y += low ? -kTapDropOffset : kTapDropOffset;
  toy_TC->offset = Vec2(0);
  toy_TC->node().SetParent(MyGlobal::activeRoom_Tf());
  toy_TC->node().SetLocalScale(Vec3(1));
  toy_TC->SetPos({drop.x, drop.y, 0});
  toy_TC->SetThisSortingOrder(0);
  // A tap leaves the board as it is: without this, goods other than furniture would still work its
  // button at their next release.
  toy_TC->onTouchUp.Remove(this, &BanshiItem_Furniture::OnTouchUP);
  Routines::Start(*this, DropTapped(drop));
}

Task BanshiItem_Furniture::DropTapped(Vec3 dropPos) {
  co_await Seconds(kTapSettleSeconds);
  // The entry lets go before WcanClick falls, so that the next press starts with an empty toy_TC
  // and cannot collect the piece dropped here.
  const Ref<Goods> piece = std::exchange(toy_TC, nullptr);
  WcanClick = false;
  if (!piece) co_return;
  // Dropped, not carried: no finger holds it.
  piece->node().SetActive(true);
  piece->HitVessel(Vec2(dropPos));
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->UpdateFullPanel();
}

}  // namespace tt
