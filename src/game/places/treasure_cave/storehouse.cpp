/*
 * Opens a treasure door once two gem sockets are filled. A gem landing in a socket raises that
 * socket's event; the handler seals the socket and then asks Open_Door, which acts when both are
 * sealed. After a load, CloseLoading rebuilds the same state from the gems found in the sockets
 * and from isOpened, without the reward or the statues' bow. Init_DoneData sets the closed look
 * first, so it has to run before CloseLoading shows the inside.
 */
#include "game/places/treasure_cave/storehouse.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(TreasureCave_Gem);
DEFINE_TYPE(TreasureCave_GemVessel);
DEFINE_TYPE(TreasureCave_Star);
DEFINE_TYPE(TreasureCave_StatVessel);
DEFINE_TYPE(TreasureCave_StorehouseSaveData);
DEFINE_TYPE(TreasureCave_Storehouse);

namespace {

void SwitchOffCollider(Node& node) {
  if (const Ref<Collider> collider = node.Get<Collider>()) collider->SetEnabled(false);
}

/// A child of that name, or else the first of that name in each child's subtree in turn.
Ref<Node> FindPart(const Node& root, std::string_view name) {
  for (Node* child : root.Children()) {
    if (child->Name() == name) return child;
  }
  for (Node* child : root.Children()) {
    if (const Ref<Node> found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

// Null means either that no such part exists or that it lacks the component; callers test for both
// at once.
template <class T>
Ref<T> FindPartWith(const Node& root, std::string_view name) {
  const Ref<Node> part = FindPart(root, name);
  return part ? part->Get<T>() : nullptr;
}

}  // namespace

void TreasureCave_Gem::TouchDown() {
  Base::TouchDown();
  Unglint();
}

// The glint is found by position, as the first child, so the order of the gem's children matters.
void TreasureCave_Gem::Unglint() {
  if (node().ChildCount() > 0) node().Child(0).SetActive(false);
}

// Only asks: the choice of vessel tries every one under a dropped goods, and one passed over must stay as it was. The
// socket seals itself once the gem has landed in it.
bool TreasureCave_GemVessel::CanInVessel(Goods& goods) {
  return !isEnterVessel && GoodsInside().empty() && goods.node().Get<TreasureCave_Gem>();
}

// Looking at the first goods is enough, as CanInVessel turns away a second one.
Ref<TreasureCave_Gem> TreasureCave_GemVessel::HeldGem() const {
  const std::vector<Ref<Goods>> inside = GoodsInside();
  if (inside.empty() || !inside.front()) return nullptr;
  return inside.front()->node().Get<TreasureCave_Gem>();
}

// Can be called again without harm, which CloseLoading relies on. With no gem inside it still
// shuts the socket. CanInVessel and Open_Door both read the flag set here.
void TreasureCave_GemVessel::Seal() {
  if (const Ref<TreasureCave_Gem> gem = HeldGem()) {
    SwitchOffCollider(gem->node());
    gem->Unglint();
  }
  SwitchOffCollider(node());
  isEnterVessel = true;
}

// Unlike the gem socket, this asks about the kind of goods alone and not whether something is
// already inside.
bool TreasureCave_StatVessel::CanInVessel(Goods& goods) {
  return static_cast<bool>(goods.node().Get<TreasureCave_Star>());
}

void TreasureCave_Storehouse::InitAll() {
  Base::InitAll();
  leftDoor = FindPart(node(), "LeftDoor");
  rightDoor = FindPart(node(), "RightDoor");
  leftRen = FindPartWith<Skeleton>(node(), "LeftRen");
  rightRen = FindPartWith<Skeleton>(node(), "RightRen");
  leftVessel = FindPartWith<TreasureCave_GemVessel>(node(), "LeftGemVessel");
  rightVessel = FindPartWith<TreasureCave_GemVessel>(node(), "RightGemVessel");
  allVessel = FindPart(node(), "ALLVessel");
  maskObje = FindPart(node(), "遮罩");
  qipao = node().Find("qipao");
  if (qipao) {
    bubbleTween = Tweens::Scale(*qipao, Vec3(kBubbleScale), kBubbleSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
  }
  // Subscribing only when the socket was found is what lets the two handlers use its pointer
  // unchecked.
  if (leftVessel) leftVessel->onChildAddedFin.Add(this, &TreasureCave_Storehouse::OnLeftFilled);
  if (rightVessel) rightVessel->onChildAddedFin.Add(this, &TreasureCave_Storehouse::OnRightFilled);
  EventManager::Register(EventID::CloseLoading, this, &TreasureCave_Storehouse::CloseLoading);
}

// Closed is how it always comes from the scene; an open one opens again once the loading cover has gone.
void TreasureCave_Storehouse::Init_DoneData() {
  Base::Init_DoneData();
  // A second run after the door has opened would hide the inside and put the cover back.
  if (started) return;
  started = true;
  if (allVessel) allVessel->SetActive(false);
  if (maskObje) maskObje->SetActive(true);
  for (const Ref<Skeleton>& statue : {leftRen, rightRen}) {
    if (!statue) continue;
    statue->timeScale = 1;
    statue->Play("dian");
  }
}

void TreasureCave_Storehouse::OnLeftFilled(Goods&) {
  MyFlurry::LogEvent("不老泉找到左边雕像按钮的人数");
  if (qipao) qipao->SetActive(false);
  // Sealing comes before Open_Door, which would otherwise find this socket still unsealed and
  // return.
  leftVessel->Seal();
  Open_Door();
}

void TreasureCave_Storehouse::OnRightFilled(Goods&) {
  MyFlurry::LogEvent("不老泉找到右边雕像按钮的人数");
  rightVessel->Seal();
  Open_Door();
}

// The gems may come in either order: with the left one set and the right one missing this returns,
// and the right one's landing then gets through. The isOpened test keeps the reward and the slide
// from happening twice.
void TreasureCave_Storehouse::Open_Door() {
  if (isOpened || !leftVessel || !rightVessel) return;
  if (!leftVessel->isEnterVessel || !rightVessel->isEnterVessel) return;
  DontDestory::CollectFurniturePiece(kBookPiece, node().Position());
  MyFlurry::LogEvent("不老泉打开宝藏门的人数");
  SlideWings();
  for (const Ref<Skeleton>& statue : {leftRen, rightRen}) {
    if (statue) BowThenRest(*statue);
  }
  ShowInside();
  isOpened = true;
}

void TreasureCave_Storehouse::CloseLoading() {
  // Covers a visit that ended with one gem set: its socket is sealed again while the door stays
  // shut.
  if (leftVessel && leftVessel->HeldGem()) {
    leftVessel->Seal();
    if (qipao) qipao->SetActive(false);
  }
  if (rightVessel && rightVessel->HeldGem()) rightVessel->Seal();
  if (!isOpened) return;
  // The wings come from the scene closed: she sees them slide apart again on every visit.
  for (const Ref<TreasureCave_GemVessel>& socket : {leftVessel, rightVessel}) {
    // An opened door shuts both sockets whether or not a gem is found in them, so neither takes
    // another.
    if (socket) socket->Seal();
  }
  SlideWings();
  ShowInside();
  for (const Ref<Skeleton>& statue : {leftRen, rightRen}) {
    if (statue) Rest(*statue);
  }
}

// The targets are counted from where each wing stands now, so a second call in the same visit
// would push the wings further apart instead of leaving them.
void TreasureCave_Storehouse::SlideWings() {
  if (leftDoor) {
    leftTween.Kill();
    leftTween =
        Tweens::LocalMoveX(*leftDoor, leftDoor->LocalPosition().x - kWingSlide, kWingSeconds).SetEase(Ease::Linear);
  }
  if (rightDoor) {
    rightTween.Kill();
    rightTween =
        Tweens::LocalMoveX(*rightDoor, rightDoor->LocalPosition().x + kWingSlide, kWingSeconds).SetEase(Ease::Linear);
  }
}

void TreasureCave_Storehouse::ShowInside() {
  if (allVessel) allVessel->SetActive(true);
  if (maskObje) maskObje->SetActive(false);
}

void TreasureCave_Storehouse::BowThenRest(Skeleton& statue) {
  // Rest leaves the time scale at 0, and the bow would neither move nor complete without this.
  statue.timeScale = 1;
  // The callback runs later, so it holds a reference it can test in case the statue has gone by
  // then.
  Ref<Skeleton> held = &statue;
  statue.Play("dian2").onComplete.Add(this, [held](TrackEntry&) {
    if (held) Rest(*held);
  });
}

// A time scale of 0 freezes the statue, so whatever plays on it next must first set the scale back
// to 1.
void TreasureCave_Storehouse::Rest(Skeleton& statue) {
  statue.Play("moren");
  statue.timeScale = 0;
}

}  // namespace tt
