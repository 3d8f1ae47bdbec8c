/*
 * Wraps things into parcels, opens parcels and gift boxes again, and runs the robot that delivers
 * those boxes. The packing table hides a thing inside a new parcel, and opening reverses this:
 * contents go back to the room before the container is destroyed. The robot keeps its progress in
 * a saved gift list and uses `canUse` to admit one delivery at a time, while tween and animation
 * callbacks carry a trip from step to step. A standing spot that disables hands and a book that
 * swaps pictures work from vessel events in the same way.
 */
#include "game/places/post_office/post_office_props.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/inter_extension.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/wardrobe/floor_clothes.h"

namespace tt {

DEFINE_TYPE(DaBaoVesselSaveData);
DEFINE_TYPE(DaBaoVessel);
DEFINE_TYPE(OfficePackageBoxToy);
DEFINE_TYPE(OfficeGiftBoxToySaveData);
DEFINE_TYPE(OfficeGiftBoxToy);
DEFINE_TYPE(GiftRobotToolSaveData);
DEFINE_TYPE(GiftRobotTool);
DEFINE_TYPE(PackageToyWithVessel);
DEFINE_TYPE(DisableHandVesselArea);
DEFINE_TYPE(Qob_BookToySaveData);
DEFINE_TYPE(Qob_BookToy);

namespace {

constexpr int kGiftBoxId = 20012;
constexpr int kLooseGarmentId = 1503;
constexpr EffectBaseIdType kPuff = EffectBaseIdType::smoke_Food;

constexpr float kPreviewGrowSeconds = 0.36f;
constexpr float kRobotTravelSeconds = 1;
constexpr float kBoxFlightSeconds = 0.15f;
constexpr int kFlyingBoxOrder = 10;
/// The box lands this much right of and above the counter's spot, at most, so that boxes do not stack exactly.
constexpr Vec2 kLandingSpread{0.45f, 0.35f};

/// The gifts that each version of the game adds to the robot's list, oldest first.
struct GiftVersion {
  int version;
  std::vector<std::string> gifts;
};
// Versions must stand in rising order, and a new gift needs a new, higher version: a robot whose
// record has already reached version 1 skips that entry, so a gift added to it would not be
// offered there.
const std::vector<GiftVersion>& GiftVersions() {
  static const std::vector<GiftVersion> versions{{1, {"clothes_shangyi/shangyi33"}}};
  return versions;
}

// Takes the first goods found, child by child, or null when there is none. Wrapped goods are
// inactive while they are looked up, so the search must not be narrowed to active nodes.
Ref<Goods> FirstGoodsBelow(const Node& parent) {
  for (const Node* child : parent.Children()) {
    if (const Ref<Goods> goods = child->GetBelow<Goods>(Search::All)) return goods;
  }
  return {};
}

void PuffAt(Vec3 where) { SpawnManager::CreatEffect(kPuff, MyGlobal::activeRoom_Tf(), where); }

/// Drops what comes out of a parcel or a box. Opened on the packing table, it falls past the table: there it would be
/// wrapped again at once, and never come back.
void DropOutOf(Goods& goods, const Goods& opened) {
  // Reads the opened thing's own vessel, so contents must be dropped before the container itself
  // leaves with OutVessel.
  const Ref<Vessel> under = opened.parentVessel;
  if (under && under->node().Get<DaBaoVessel>()) goods.wasInVessels.push_back(under);
  goods.HitVessel();
}

}  // namespace

void DropAllFrom(Vessel& vessel) {
  // Shut before anything falls, so that the goods do not settle straight back into it.
  vessel.SetVesselCanUse(false);
  const Ref<Goods> owner = vessel.node().GetAbove<Goods>();
  // A copy, because taking goods out during the loop can change what the vessel holds.
  const std::vector<Ref<Goods>> standing = vessel.GoodsInside();
  for (const Ref<Goods>& goods : standing) {
    // An earlier drop may have removed or moved this one, so it is checked again just before its
    // turn.
    if (!goods || !goods->node().IsInside(vessel.node())) continue;
    goods->OutVessel(true);
    goods->node().SetParent(MyGlobal::activeRoom_Tf());
    owner ? DropOutOf(*goods, *owner) : goods->HitVessel();
  }
}

// The packing table

void DaBaoVessel::InitAll() {
  Base::InitAll();
  // Wrapping waits for the event that ends the arrival.
  onChildAddedFin.Add(this, &DaBaoVessel::Wrap);
}

bool DaBaoVessel::CanInVessel(Goods& goods) {
  // Things are wrapped, and people are not.
  return !goods.IsCharacter() && Base::CanInVessel(goods);
}

void DaBaoVessel::Init_DoneData() {
  Base::Init_DoneData();
  ShowPreview(false);
}

// Gives -1 when there is no complete kind to show. With three previews, five ids and a saved index
// of 4, there are three kinds and the result is 2.
int DaBaoVessel::ShownIndex() const {
  const int kinds = static_cast<int>(std::min(packageArr.size(), boxIdArr.size()));
  return kinds == 0 ? -1 : std::clamp(curIndex, 0, kinds - 1);
}

void DaBaoVessel::ShowPreview(bool animated) {
  const int shown = ShownIndex();
  for (int i = 0; i < static_cast<int>(packageArr.size()); ++i) {
    const Ref<Node>& preview = packageArr[i];
    if (!preview) continue;
    // A growth still running would go on changing the scale set below.
    Tweens::Kill(*preview);
    if (i != shown) {
      preview->SetLocalScale(Vec3(0));
    } else if (animated) {
      Tweens::Scale(*preview, 1, kPreviewGrowSeconds).SetEase(Ease::OutBounce);
    } else {
      preview->SetLocalScale(Vec3(1));
    }
  }
}

// Swaps the thing on the table for a parcel holding it, then draws the next kind. If no parcel can
// be made, the thing stays where it is, but a new kind is still drawn.
void DaBaoVessel::Wrap(Goods& goods) {
  // Wrap puts its own parcel on the table, so without this check a parcel could be wrapped in
  // another, again and again.
  if (goods.node().Get<OfficeGiftBoxToy>() || goods.node().Get<OfficePackageBoxToy>()) return;
  if (const Ref<PackageToyWithVessel> wrapped = goods.node().Get<PackageToyWithVessel>();
      wrapped && wrapped->isPackaging) {
    return;
  }
  const int shown = ShownIndex();
  if (shown < 0) return;
  if (const Ref<Node>& preview = packageArr[shown]) {
    Tweens::Kill(*preview);
    // Starting from zero lets the next preview grow visibly even when the same kind is drawn
    // twice.
    preview->SetLocalScale(Vec3(0));
  }
  const Vec3 at = goods.pos();
  PuffAt(at);
  const Ref<OfficePackageBoxToy> parcel =
      SpawnManager::CreateObject(boxIdArr[shown], MyGlobal::activeRoom_Tf(), at).Get<OfficePackageBoxToy>();
  if (parcel) {
    parcel->canRebuild = false;
    parcel->node().SetActive(true);
    // The thing leaves the table before it moves into the parcel, which frees the place that the
    // parcel takes last.
    goods.OutVessel(true);
    parcel->PackageGoodsFun(goods);
    InVessel(*parcel);
  }
  curIndex = Random::Range(0, static_cast<int>(packageArr.size()));
  ShowPreview(true);
}

// The parcel

void OfficePackageBoxToy::InitAll() {
  Base::InitAll();
  if (const Ref<Node> vessel = node().Find("vessel")) shelfVessel = vessel->Get<Vessel>();
  goodItemPos = node().Find("goodItemPos");
  onTouchClick.Add(this, &OfficePackageBoxToy::Open);
}

void OfficePackageBoxToy::Init_DoneData() {
  Base::Init_DoneData();
  if (!goodItemPos) return;
  goodItemPos->SetLocalScale(Vec3(0));
  // Rebuilt inside the parcel, the wrapped thing stays out of reach as well as out of sight.
  if (const Ref<Goods> wrapped = Wrapped()) wrapped->node().SetActive(false);
}

void OfficePackageBoxToy::OnEnable() {
  Base::OnEnable();
  // Open uses up this flag, so a second tap on the same parcel does nothing; enabling the parcel
  // arms it again.
  canClick = true;
}

Ref<Goods> OfficePackageBoxToy::Wrapped() const { return goodItemPos ? FirstGoodsBelow(*goodItemPos) : nullptr; }

void OfficePackageBoxToy::PackageGoodsFun(Goods& theGoods) {
  if (!goodItemPos) return;
  // A movement still running would pull the thing away from the zero position set below.
  theGoods.KillTweens();
  theGoods.node().SetParent(goodItemPos, Keep::Local);
  theGoods.SetLocalPos(Vec3(0));
  goodItemPos->SetLocalScale(Vec3(0));
  theGoods.node().SetActive(false);
}

// Empties the lid first, then releases the wrapped thing, and only then removes the parcel.
void OfficePackageBoxToy::Open() {
  if (!canClick) return;
  canClick = false;
  PuffAt(pos());
  if (shelfVessel) DropAllFrom(*shelfVessel);
  if (const Ref<Goods> wrapped = Wrapped()) {
    wrapped->node().SetActive(true);
    // Moved to the room before the parcel is destroyed, so that it does not go with its old
    // parent.
    wrapped->node().SetParent(MyGlobal::activeRoom_Tf());
    // Its holder was scaled to zero, so the size is restored from the goods' default rather than
    // taken from the change of parent.
    wrapped->SetLocalScale(wrapped->defScale);
    DropOutOf(*wrapped, *this);
  }
  OutVessel(true);
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

// The gift box

void OfficeGiftBoxToy::Start() {
  Base::Start();
  if (const Ref<Node> vessel = node().Find("vessel")) shelfVessel = vessel->Get<Vessel>();
  onTouchClick.Add(this, &OfficeGiftBoxToy::Open);
}

void OfficeGiftBoxToy::OnEnable() {
  Base::OnEnable();
  canClick = true;
}

void OfficeGiftBoxToy::Open() {
  if (!canClick) return;
  canClick = false;
  PuffAt(pos());
  if (shelfVessel) DropAllFrom(*shelfVessel);
  MakeGift();
  OutVessel(true);
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

// Splits at the first underscore only: "clothes_shangyi/shangyi33" gives the kind "clothes" and
// the value "shangyi/shangyi33", while "normol_27" gives item 27. An empty name or another kind
// yields no gift, and the box still opens.
void OfficeGiftBoxToy::MakeGift() {
  if (goodsId.empty()) return;
  const size_t split = goodsId.find('_');
  const std::string kind = goodsId.substr(0, split);
  const std::string value = split == std::string::npos ? std::string() : goodsId.substr(split + 1);
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (kind == "normol") {
    int id = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
    // The whole value must be a number: "12a" parses as 12 but stops before the end, so it is
    // refused, as are an empty value and one too large for an int.
    if (error != std::errc() || end != value.data() + value.size()) {
      return Log::Error("解析普通物品/食物信息失败:{}", value);
    }
    if (const Ref<Goods> gift = SpawnManager::CreateObject(id, room, pos()).Get<Goods>()) DropOutOf(*gift, *this);
  } else if (kind == "clothes") {
    if (value.empty()) return Log::Error("解析普通物品/食物信息失败:{}", value);
    // Garments share one item id; the skin set afterwards makes it the particular gift.
    const Ref<FloorClothes> garment = SpawnManager::CreateObject(kLooseGarmentId, room, pos()).Get<FloorClothes>();
    if (!garment) return;
    garment->SetClothes(value);
    DropOutOf(*garment, *this);
  }
}

// The gift robot

void GiftRobotTool::SaveTo(GiftRobotToolSaveData& data) const {
  data.curVersion = curVersion;
  data.versionGiftDic = versionGiftDic;
}

void GiftRobotTool::LoadFrom(const GiftRobotToolSaveData& data) {
  curVersion = data.curVersion;
  versionGiftDic = data.versionGiftDic;
}

void GiftRobotTool::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CloseLoading, this, &GiftRobotTool::CloseLoadingCallback);
  onTouchClick.Add(this, &GiftRobotTool::Deliver);
}

void GiftRobotTool::Init_DoneData() {
  Base::Init_DoneData();
  // A record at version 0 receives the gifts of version 1 and moves up to 1; one already at 1 is
  // left alone. Gifts already listed keep their mark, so one handed out is not offered again.
  for (const GiftVersion& step : GiftVersions()) {
    if (step.version <= curVersion) continue;
    curVersion = step.version;
    for (const std::string& gift : step.gifts) {
      if (!versionGiftDic.contains(gift)) versionGiftDic[gift] = false;
    }
  }
}

// Rebuilds the waiting list from the saved marks, and sets the mail machine's animation and the
// tap to match.
void GiftRobotTool::UpdateGiftListFun() {
  giftList.clear();
  for (const auto& [gift, handedOut] : versionGiftDic) {
    if (!handedOut) giftList.push_back(gift);
  }
  ShowWaiting(!giftList.empty());
}

void GiftRobotTool::ShowWaiting(bool waiting) {
  canClick = waiting;
  if (youjujiqi) youjujiqi->Loop(waiting ? "dian" : "moren");
}

// A box hangs here only during the trip down, so finding one after loading means that the trip was
// interrupted.
Ref<Goods> GiftRobotTool::BoxUnderway() const { return liwuPos ? FirstGoodsBelow(*liwuPos) : nullptr; }

// Ends the locked state in which the robot starts: at once if it carries nothing, or else after
// the interrupted delivery has been finished and the robot has gone back up.
void GiftRobotTool::CloseLoadingCallback() {
  UpdateGiftListFun();
  const Ref<Goods> box = BoxUnderway();
  if (!box || !jiqi) {
    if (jiqi) jiqi->Loop("moren");
    canUse = true;
    return;
  }
  // Left while the robot was on its way: the box it carried lands at once, and the robot goes home.
  canUse = false;
  Node& robot = jiqi->node();
  Vec3 at = robot.LocalPosition();
  // The robot is set at its lowered height first, so that the box is let go from there and not
  // from wherever the trip stopped.
  robot.SetLocalPosition({at.x, robotShowY, at.z});
  box->node().SetParent(MyGlobal::activeRoom_Tf());
  box->HitVessel();
  TrackEntry& handOver = jiqi->Play("dian");
  handOver.onComplete.Add(this, [this](TrackEntry&) { GoBackUp(); });
}

// Starts one trip. `canUse` stays false until GoBackUp has finished, so taps in between are
// ignored.
void GiftRobotTool::Deliver() {
  if (!canUse || giftList.empty() || !liwuPos || !jiqi) return;
  canUse = false;
  const std::string gift = giftList.front();
  // Marked on departure, not on landing: from here on the box itself stands for the gift, and
  // CloseLoadingCallback lands it if the trip is cut short.
  versionGiftDic[gift] = true;
  const Ref<OfficeGiftBoxToy> box =
      SpawnManager::CreateObject(kGiftBoxId, liwuPos, liwuPos->Position()).Get<OfficeGiftBoxToy>();
  if (box) {
    box->goodsId = gift;
    box->node().SetActive(true);
    // Only for the trip: a save does not keep the lock, so leaving halfway leaves no box that can never be opened.
    box->LockTouch();
  }
  giftList.erase(giftList.begin());
  if (giftList.empty()) ShowWaiting(false);
  if (zhuozi) zhuozi->Loop("dian");
  Node& robot = jiqi->node();
  Tweens::Kill(robot);
  Tweens::LocalMoveY(robot, robotShowY, kRobotTravelSeconds).OnComplete(this, [this, box] {
    Arrived(Ref<Goods>(box));
  });
}

// Second half of the trip: the box flies to the counter while the robot plays its handover and
// then leaves. The handover runs even without a box, since the way back is what unlocks the robot.
void GiftRobotTool::Arrived(Ref<Goods> box) {
  if (box && theVessel) {
    const Ref<Node> room = MyGlobal::activeRoom_Tf();
    box->SetThisSortingOrder(kFlyingBoxOrder);
    box->node().SetParent(room);
    // Our counter's spot stands where the box lands, and it lands a little astray of it each time.
    const Vec3 spot = room->ToLocal(theVessel->node().Position());
    // A spot at x 2, y 1 gives a landing between 2 and 2.45 across and between 1 and 1.35 up.
    const float x = spot.x + Random::Range(0.f, kLandingSpread.x);
    const float y = spot.y + Random::Range(0.f, kLandingSpread.y);
    box->move_Tween = Tweens::LocalMove(box->node(), {x, y, 0}, kBoxFlightSeconds).OnComplete(this, [this, box] {
      // Checked again, because either may have gone during the flight.
      if (!box || !theVessel) return;
      box->UnlockTouch();
      theVessel->InVessel(*box);
    });
  }
  TrackEntry& handOver = jiqi->Play("dian");
  handOver.onComplete.Add(this, [this](TrackEntry&) {
    if (zhuozi) zhuozi->Loop("moren");
    GoBackUp();
  });
}

void GiftRobotTool::GoBackUp() {
  if (!jiqi) return;
  jiqi->Loop("moren");
  Node& robot = jiqi->node();
  // Only one vertical movement may drive the robot, or the way down and the way up would compete.
  Tweens::Kill(robot);
  Tweens::LocalMoveY(robot, robotHideY, kRobotTravelSeconds).OnComplete(this, [this] { canUse = true; });
}

// The wrapped toy with a lid

void PackageToyWithVessel::InitAll() {
  Base::InitAll();
  if (const Ref<Node> vessel = node().Find("vessel")) shelfVessel = vessel->Get<Vessel>();
}

void PackageToyWithVessel::Init_DoneData() {
  Base::Init_DoneData();
  if (!shelfVessel) return;
  // Things still on the lid of a toy that is already unwrapped are dropped here; after that the
  // lid takes goods only while the wrapping is on.
  if (!isPackaging && !shelfVessel->childGoodss.empty()) DropAllFrom(*shelfVessel);
  shelfVessel->SetVesselCanUse(isPackaging);
}

void PackageToyWithVessel::Unwrap() {
  // Read before the base call, which may change it, so that the lid is emptied only when a
  // wrapping really came off.
  const bool wasWrapped = isPackaging;
  Base::Unwrap();
  if (wasWrapped && shelfVessel) DropAllFrom(*shelfVessel);
}

// The spot with no hands

DisableHandVesselArea::DisableHandVesselArea() {
  pointCount = 1;
  Mytitle = _MyTitleEnum::justCharacter;
  maxCount = 1;
}

void DisableHandVesselArea::InitAll() {
  Base::InitAll();
  // The two events are a pair: hands stop taking things when the arrival ends, and work again when
  // the person leaves.
  onChildAddedFin.Add(this, [](Goods& goods) { SetHands(goods, false); });
  onChildRemoved.Add(this, [](Goods& goods) { SetHands(goods, true); });
}

// Sets the hands itself instead of relying on the arrival event, and only if the base accepted the
// person.
bool DisableHandVesselArea::InitInVessel(Goods& goods) {
  const bool taken = Base::InitInVessel(goods);
  if (taken) SetHands(goods, false);
  return taken;
}

void DisableHandVesselArea::OnCollect() {
  // Parked with the place, she must not keep hands that take nothing.
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) SetHands(*goods, true);
  }
  // Comes last, since the loop above needs the occupants still to be listed.
  Base::OnCollect();
}

void DisableHandVesselArea::SetHands(Goods& goods, bool usable) {
  // Only the townsfolk: her own characters keep their hands free.
  if (auto* character = dynamic_cast<Character*>(&goods)) {
    if (character->lHandVessel) character->lHandVessel->SetVesselCanUse(usable);
    if (character->rHandVessel) character->rHandVessel->SetVesselCanUse(usable);
  }
}

// The book

void Qob_BookToy::InitAll() {
  Base::InitAll();
  if (!bookSR) bookSR = node().Get<SpriteRenderer>();
  onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    ChangeBookFun();
  });
  onInVessel.Add(this, [this](Vessel& vessel) {
    if (!dynamic_cast<CharaHandVessel*>(&vessel)) return;
    isOpen = true;
    ChangeBookFun();
  });
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (!dynamic_cast<CharaHandVessel*>(&vessel)) return;
    isOpen = false;
    ChangeBookFun();
  });
}

void Qob_BookToy::Init_DoneData() {
  Base::Init_DoneData();
  ChangeBookFun();
}

// Applies `isOpen` to the picture and the touch area together. If the wanted picture is missing,
// both stay as they were.
void Qob_BookToy::ChangeBookFun() {
  const SpritePtr& shown = isOpen ? openBookSpr : closeBookSpr;
  if (!shown || !bookSR) return;
  bookSR->sprite = shown;
  if (const Ref<BoxCollider> box = node().Get<BoxCollider>()) {
    constexpr float kMargin = 0.1f;
    // The margin is for the whole width and height: a picture of 1.2 by 0.8 gets a box of 1.3 by
    // 0.9, which is 0.05 more on each side.
    box->size = shown->Size() + Vec2(kMargin);
    // The two pictures may be centred differently about the node, so the box follows the one
    // shown.
    box->offset = shown->frame.Center();
  }
}

}  // namespace tt
