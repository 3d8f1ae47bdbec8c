/*
 * Lays goods out in a row, each on a case that shows its count and its like mark. An inserted item
 * either joins a pile of its own kind or gets a new case, and LayOut then drops empty cases, puts
 * liked goods first and slides goods and cases to their places. Goods and cases live in two lists,
 * joined only by a case's tarStuff, so the two must be kept in step. The like mark is stored in
 * the item's data, not in the case. The clothes row also turns outfits that leave it into garments
 * in the room.
 */
#include "game/drawer/case_row.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/scroll_view.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/touch/ui_hit.h"
#include "game/wardrobe/floor_clothes.h"

namespace tt {

DEFINE_TYPE(DrawerButton);
DEFINE_TYPE(BagBanCase_LikeBtn);
DEFINE_TYPE(CaseCountPanel);
DEFINE_TYPE(BagBanCase);
DEFINE_TYPE(BagBanContentVessel_CaseSaveData);
DEFINE_TYPE(BagBanContentVessel_Case);
DEFINE_TYPE(BagBanContentVessel_Case_Chara);
DEFINE_TYPE(BagBanContentVessel_Case_Clothes);

namespace {

constexpr float kHeartSwell = 1.3f, kHeartSeconds = 0.15f;
/// Of both ends together.
constexpr float kRowMargins = 1.32f;

bool IsLiked(const InBagBanStuffData& data) { return SharesTitle(data.belongTitle, BagBanTitleType::like); }

}  // namespace

bool DrawerButton::IsHitUI(Vec2 screenPos) { return IsPointerHitUI(screenPos, {}, ActivePlace::Get().drawer); }

void CaseCountPanel::UpdateShow(std::string text) {
  node().Child("text").Require<TextRenderer>().SetText(std::move(text));
}

// A case

void BagBanCase::InitAll() {
  Base::InitAll();
  likeSR = node().Child("like").Require<SpriteRenderer>();
  likeBtn = node().Child("like").Require<MyCollButton>();
  // The sprite the heart starts with serves as its unliked look, so it must be read before
  // MarkLike first swaps it.
  dislikeSpr = likeSR->sprite;
  downPoint = node().Child("downPoint");
  countPanel = node().Child("countPanel").Require<CaseCountPanel>();
  likeBtn->onTouchClick.Add(this, [this] { MarkLike(!isLike, false); });
}

// Paired with OnCollect, which takes the registration off again.
void BagBanCase::InitCycle() {
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, [this] {
    if (tarStuff) tarStuff->SetCanTouch(true);
  });
}

void BagBanCase::OnCollect() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  move_Tween.Kill();
  // Without an item the case is no longer found by GetConntentCase, counts as empty in
  // RemoveEmptyCases, and ignores clicks on its heart.
  tarStuff = nullptr;
  countPanel->node().SetActive(false);
  likeBtn->canClick = true;
}

// There is no test for a missing item here: SetTar assigns tarStuff before anything reads the
// data, and MarkLike returns early without one.
InBagBanStuffData& BagBanCase::Data() const { return tarStuff.As<IInBagBanStuff>()->stuffData(); }
float BagBanCase::width() const { return node().Require<SpriteRenderer>().LocalBounds().Width(); }

void BagBanCase::SetTar(Goods& item) {
  tarStuff = item;
  UpdateShowCount();
  MarkLike(IsLiked(Data()), true);
}

void BagBanCase::UpdateShowCount() {
  countPanel->node().SetActive(Data().count > 0);
  countPanel->UpdateShow(std::to_string(Data().count));
}

// With `isInit` only the look changes. SetTar runs before the base class has inserted the item, so
// the row must not be fitted yet, and the data already holds the mark.
void BagBanCase::MarkLike(bool like, bool isInit) {
  if (!tarStuff) return;
  isLike = like;
  likeSR->sprite = like ? likeSpr : dislikeSpr;
  if (isInit) return;
  if (like) {
    likeTween.Kill();
    // A tween killed halfway leaves the heart swollen, and the next would take that size as the
    // one to return to. From 1, the two loops go up to 1.3 and back in 0.3 seconds.
    likeSR->node().SetLocalScale(Vec3(1));
    likeTween = Tweens::Scale(likeSR->node(), kHeartSwell, kHeartSeconds).SetLoops(2, LoopType::Yoyo);
  }
  BagBanTitleType& titles = Data().belongTitle;
  // The titles are flags, so only the like bit changes and the item's other titles stay.
  titles = like ? titles | BagBanTitleType::like : Without(titles, BagBanTitleType::like);
  parContentVessel->FitContent();
}

// A case that InsertChild has hidden appears only when its slide ends. If a new layout cuts the
// slide short, the next slide's end shows it instead.
void BagBanCase::MoveTo(Vec2 spot) {
  move_Tween.Kill();
  move_Tween = Tweens::LocalMove(node(), Vec3(spot, 0), DrawerRow::kLayoutSeconds).OnComplete(this, [this] {
    node().SetActive(true);
  });
}

// Shifts the whole row by just as much as this case lies beyond 500 either side of the scroll
// view's origin: at 620 the row moves 120 left, at -550 it moves 50 right, and within the range it
// stays.
void BagBanCase::FitInScene() {
  constexpr float kReach = 500;
  const float x = node().GetAbove<ScrollView>()->node().ToLocal(pos()).x;
  UiRect& row = parContentVessel->rectTf();
  row.SetAnchoredX(row.AnchoredPosition().x - (x - Clamp(x, -kReach, kReach)));
}

// The row

Ref<BagBanCase> BagBanContentVessel_Case::GetConntentCase(Goods& item) const {
  const auto found =
      std::ranges::find(childCases, Ref(item), [](const Ref<BagBanCase>& each) { return each->tarStuff; });
  return found != childCases.end() ? *found : nullptr;
}

// The new case is listed without an item, so SetTar must follow before the next RemoveEmptyCases,
// which would destroy it.
BagBanCase& BagBanContentVessel_Case::CreatCase() {
  BagBanCase& made = *SpawnManager::CreateObject_Temp(MyConst::banCase, node(), pos()).Get<BagBanCase>();
  made.SetLocalScale(Vec3(1));
  made.parContentVessel = this;
  childCases.emplace_back(made);
  return made;
}

void BagBanContentVessel_Case::RemoveEmptyCases() {
  std::erase_if(childCases, [this](const Ref<BagBanCase>& each) {
    if (each->tarStuff && ContainStuff(*each->tarStuff)) return false;
    SpawnManager::MyDestory(each.As<IEntityBase>(), false);
    return true;
  });
}

void BagBanContentVessel_Case::InsertChild(Goods& item) {
  // A count of 0 marks an item that never stacks. One with a count still gets a case of its own
  // when it is the first of its kind.
  if (DataOf(item).count > 0 && StackStuffs(item)) return;
  BagBanCase& stand = CreatCase();
  // The case must know its item before the item joins the row, because LayOut uses the case of
  // every child without testing for null.
  stand.SetTar(item);
  stand.node().SetActive(false);
  Base::InsertChild(item);
}

// False means nothing was changed, and InsertChild goes on. Otherwise the pile's count rises at
// once, 3 and 2 making 5, while its label waits until the item has flown there.
bool BagBanContentVessel_Case::StackStuffs(Goods& item) {
  const auto found = std::ranges::find_if(childStuffs, [&](const Ref<Goods>& other) {
    return other && DataOf(*other).id.baseId == DataOf(item).id.baseId;
  });
  if (found == childStuffs.end()) return false;
  const Ref<Goods> pile = *found;
  DataOf(*pile).count += DataOf(item).count;
  // It is counted from now on, so a save during its flight must not keep it as well.
  item.saveEntity().canBeSaved = false;

  item.OutVessel(true);
  TakeUnder(item);
  item.LockTouch();
  item.SetThisSortingOrder(1);
  MoveInRow(item, pile->endlocalPos);
  item.move_Tween.OnComplete(this, [this, pile, arrived = Ref(item)] {
    arrived->InTrash();
    // The case is looked up on arrival, not captured, since the pile or its case may have gone
    // during the flight.
    if (const Ref<BagBanCase> stand = pile ? GetConntentCase(*pile) : nullptr) stand->UpdateShowCount();
  });
  return true;
}

void BagBanContentVessel_Case::LayOut() {
  RemoveEmptyCases();
  // Reorders the list itself and keeps the order within both groups: A, liked B, C, liked D
  // becomes B, D, A, C.
  std::ranges::stable_partition(childStuffs, [](const Ref<Goods>& item) { return IsLiked(DataOf(*item)); });
  const float span = xSpacing * static_cast<float>(childStuffs.size() - 1);
  rectTf().SetWidth(span + childCases.front()->width() + kRowMargins);
  // Places are centred on 0: three goods spaced 2 apart span 4 and stand at -2, 0 and 2.
  float x = -span / 2;
  for (const Ref<Goods>& item : childStuffs) {
    BagBanCase& stand = *GetConntentCase(*item);
    const InBagBanStuffData& data = DataOf(*item);
    // A centred item is lowered by half its scaled height: size.y 2 at inBagScale 0.5 gives -0.5.
    // Others take the height of the case's downPoint.
    const float rise = data.isAlignCenter ? -item->size.y * data.inBagScale / 2 : stand.downPoint->LocalPosition().y;
    MoveInRow(*item, Vec2(x, casePosLY + rise) + offset);
    stand.MoveTo({x, casePosLY});
    x += xSpacing;
  }
}

// Outfits

void BagBanContentVessel_Case_Clothes::InitAll() {
  Base::InitAll();
  if (!node().GetAbove<IDrawer>()) Init();
}

bool BagBanContentVessel_Case_Clothes::CanInVessel(Goods& goods) {
  return Ref(goods).Is<WardrobeClothes_Drag>() && Base::CanInVessel(goods);
}

void BagBanContentVessel_Case_Clothes::RemoveChildStuffs(const Stuffs& items) {
  // Noted before the base class removes them, as ContainStuff could no longer tell afterwards
  // which ones were in this row.
  std::vector<Ref<WardrobeClothes_Drag>> leaving;
  for (const Ref<Goods>& item : items) {
    if (item && ContainStuff(*item)) leaving.push_back(item.As<WardrobeClothes_Drag>());
  }
  Base::RemoveChildStuffs(items);
  for (const Ref<WardrobeClothes_Drag>& outfit : leaving) {
    if (outfit) TurnIntoFloorClothes(*outfit);
  }
}

// The outfit stays as it is when its name has no hanging clothes, when no garment can be made, or
// when the garment ends up without a skin.
void BagBanContentVessel_Case_Clothes::TurnIntoFloorClothes(WardrobeClothes_Drag& outfit) {
  if (!FindHangUpClothes(outfit.ClothesName())) return;
  const Ref<FloorClothes> garment =
      SpawnManager::CreateObject(MyConst::floorClothesId, MyGlobal::activeRoom_Tf(), outfit.pos()).Get<FloorClothes>();
  if (!garment) return;
  garment->SetClothes(outfit.ClothesName());
  if (garment->skinName.empty()) return SpawnManager::MyDestory(garment.As<IEntityBase>(), false);
  const int finger = outfit.fingerId;
  // A finger id of 0 or more means the outfit is being dragged; a negative one means no finger
  // holds it.
  if (finger >= 0) {
    // The finger goes on dragging, now with the garment.
    garment->GiveToFinger(finger);
    TouchFrame::RemoveTouchItem_Up(outfit, true);
  } else {
    garment->HitVessel();
  }
  // Not at once: it is still on its way out of the row.
  SpawnManager::MyDestory(Ref(outfit).As<IEntityBase>(), 0.0f);
}

}  // namespace tt
