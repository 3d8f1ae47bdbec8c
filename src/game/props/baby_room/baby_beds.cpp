/*
 * Drives a baby's bed, the rides, a sliding bed, a rocking chair, a mat and a clipping screen from
 * the events of the vessels that hold the goods. The rides, the sliding bed, the chair and the
 * screen subscribe in InitAll, both to a vessel and to an EventManager event, and unsubscribe in
 * OnCollect. Their check methods work out the state from what the vessel holds at that moment, so
 * they serve after a rebuild as well as after a drop.
 */
#include "game/props/baby_room/baby_beds.h"

#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/props/baby_room/triggers.h"
#include "game/shell/platform.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Baby_ho_Vessel_BabyBed);
DEFINE_TYPE(BabyRide);
DEFINE_TYPE(BabyRoom_Ho_Vessel_Yaoyaole);
DEFINE_TYPE(BabyRoom_Vessel_BengChuang);
DEFINE_TYPE(BabyRoom_MoveBabyBed);
DEFINE_TYPE(BabyRoom_YaoYi);
DEFINE_TYPE(BabyRoom_Vessel_BabyLie);
DEFINE_TYPE(BabyRoom_WithMask);

namespace {

constexpr std::string_view kIdle = "moren", kBusy = "dian";

bool IsBaby(Goods& goods) { return Ref(goods).Is<Ho_Baby>(); }
/// Whether it has gone, or is out of the scene, so that a late event finds nothing to do.
bool IsAway(const Component& component) { return !component.node().ActiveInHierarchy(); }

}  // namespace

// The bed

Baby_ho_Vessel_BabyBed::Baby_ho_Vessel_BabyBed() {
  interType = InterType::baby_bed;
  maxCount = 1;
  pointCount = 1;
}

void Baby_ho_Vessel_BabyBed::Start() {
  Base::Start();
  onChildAdded.Add(this, &Baby_ho_Vessel_BabyBed::OnChildAdded);
  onChildRemoved.Add(this, &Baby_ho_Vessel_BabyBed::OnChildRemoved);
}

// Gives the first child if there is exactly one point and a child to stand for it, otherwise the
// bed's own node. Callers compare the result with node() and then land at zero, because the bed's
// own local position is measured from its parent and not from itself.
Node& Baby_ho_Vessel_BabyBed::LandingSpot() {
  return pointCount == 1 && node().ChildCount() ? node().Child(0) : node();
}

void Baby_ho_Vessel_BabyBed::Turn(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) baby->SwitchToward(toward);
}

void Baby_ho_Vessel_BabyBed::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  // Tweens left from an earlier move would pull the goods elsewhere while the new ones run, so
  // both are stopped first.
  goods.move_Tween.Kill();
  goods.rotateTween.Kill();
  Node& spot = LandingSpot();
  const Vec3 landing = HitSth::SortingGoods(this, &spot == &node() ? Vec3(0) : spot.LocalPosition(), goods);
  // The callback keeps a Ref and not the plain reference, because the goods may be gone when the
  // 0.3 s are over. In that case onChildAddedFin is not raised.
  const Ref<Goods> landed(goods);
  goods.move_Tween = Tweens::LocalMove(goods.node(), landing, kLandingSeconds).OnComplete(this, [this, landed] {
    if (landed) onChildAddedFin(*landed);
  });
  goods.rotateTween = Tweens::LocalRotate(goods.node(), spot.LocalAngles(), kLandingSeconds);
}

// A rebuild raises no put-in, so the bed poses what it finds here itself.
bool Baby_ho_Vessel_BabyBed::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  Turn(goods);
  return true;
}

// Reaches the same place and angle as a drop does, but at once and without tweens, so
// onChildAddedFin is not raised from here.
void Baby_ho_Vessel_BabyBed::SettleAsAuthored(Goods& goods) {
  Node& spot = LandingSpot();
  goods.SetLocalPos(HitSth::SortingGoods(this, &spot == &node() ? Vec3(0) : spot.LocalPosition(), goods));
  goods.SetLocalAngle(spot.LocalAngles());
  Turn(goods);
}

void Baby_ho_Vessel_BabyBed::OnChildAdded(Goods& goods) {
  const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>();
  if (!baby) return;
  baby->SwitchToward(toward);
  AttachTrigger(*baby, *this);
}

void Baby_ho_Vessel_BabyBed::OnChildRemoved(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) DetachTrigger(*baby, *this);
}

// The rides

void BabyRide::InitAll() {
  Base::InitAll();
  // A pointer to a virtual method still calls the override, so a derived ride's ChildAdd runs, and
  // OnCollect can remove it by the same base pointer.
  onChildAddedFin.Add(this, &BabyRide::ChildAdd);
  onChildRemoved.Add(this, &BabyRide::ChildRemove);
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &BabyRide::CheckAnim);
}

// Takes back what InitAll subscribed, so that a later InitAll does not leave the ride answering
// each event twice.
void BabyRide::OnCollect() {
  Base::OnCollect();
  onChildAddedFin.Remove(this, &BabyRide::ChildAdd);
  onChildRemoved.Remove(this, &BabyRide::ChildRemove);
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
}

void BabyRide::OnEnable() {
  Base::OnEnable();
  // CheckAnim does nothing while the ride is out of the scene, so the motion is brought up to date
  // when it returns.
  CheckAnim();
}

bool BabyRide::CanInVessel(Goods& goods) { return IsBaby(goods); }

bool BabyRide::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // The baby is already inside at this point, so CheckAnim picks the motion that ChildAdd would
  // otherwise have started.
  CheckAnim();
  return true;
}

void BabyRide::CheckAnim() {
  if (IsAway(*this) || !sk) return;
  if (childGoodss.empty()) return PlayRest();
  sk->Play(kBusy, true);
}

void BabyRide::PlayRest() {
  if (sk) sk->Play(kIdle, RestLoops());
}

void BabyRide::ChildAdd(Goods&) {
  // Only this path logs. A baby restored with the place goes through CheckAnim and is not counted
  // as put on again.
  Platform::LogEvent(PutOnEvent());
  if (sk) sk->Play(kBusy, true);
}

void BabyRide::ChildRemove(Goods&) { CheckAnim(); }

// The rocking ride

std::string_view BabyRoom_Ho_Vessel_Yaoyaole::PutOnEvent() const { return BabyArgs::times_bbfyyc; }

void BabyRoom_Ho_Vessel_Yaoyaole::ChildAdd(Goods& goods) {
  Base::ChildAdd(goods);
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) AttachTrigger(*baby, *this);
}

void BabyRoom_Ho_Vessel_Yaoyaole::ChildRemove(Goods& goods) {
  // PlayRest is called directly, because the base method would look at the riders that are left
  // and could keep the motion going.
  PlayRest();
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) DetachTrigger(*baby, *this);
}

// The trampoline

std::string_view BabyRoom_Vessel_BengChuang::PutOnEvent() const { return BabyArgs::times_bbfbc; }

// The sliding bed

void BabyRoom_MoveBabyBed::InitAll() {
  Base::InitAll();
  // The vessel is optional here and in OnCollect, and CheckMove does nothing without it.
  if (m_bedVessel) {
    m_bedVessel->onChildAdded.Add(this, &BabyRoom_MoveBabyBed::OnChange);
    m_bedVessel->onChildRemoved.Add(this, &BabyRoom_MoveBabyBed::OnChange);
  }
  EventManager::Register(EventID::ApplyRoomData_Done, this, &BabyRoom_MoveBabyBed::CheckMove);
}

void BabyRoom_MoveBabyBed::OnCollect() {
  Base::OnCollect();
  if (m_bedVessel) {
    m_bedVessel->onChildAdded.Remove(this, &BabyRoom_MoveBabyBed::OnChange);
    m_bedVessel->onChildRemoved.Remove(this, &BabyRoom_MoveBabyBed::OnChange);
  }
  EventManager::UnRegister(EventID::ApplyRoomData_Done, this);
}

// The slide is made once and then only paused and resumed, so that it goes on from where it stopped.
void BabyRoom_MoveBabyBed::CheckMove() {
  if (IsAway(*this) || !m_bedVessel || !tran_move || !tran_right) return;
  // Pausing keeps the bed where it is when the last goods leave, and the next goods resume the
  // same tween from there.
  if (m_bedVessel->childGoodss.empty()) {
    if (moveAnim) moveAnim.Pause();
  } else if (moveAnim) {
    moveAnim.Play();
  } else {
    // The target x is read once, so moving tran_right later does not change the slide. With a
    // moveTime of 3.8, a bed at x 1 and a target at x 4, it takes 3.8 s to reach 4 and 3.8 s to
    // come back.
    moveAnim = Tweens::MoveX(*tran_move, tran_right->Position().x, moveTime)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo)
                   .KeepAlive();
  }
}

// The rocking chair

void BabyRoom_YaoYi::InitAll() {
  Base::InitAll();
  if (m_vessel) {
    m_vessel->onChildAddedFin.Add(this, &BabyRoom_YaoYi::OnChange);
    m_vessel->onChildRemoved.Add(this, &BabyRoom_YaoYi::OnChange);
  }
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &BabyRoom_YaoYi::CheckAnim);
}

void BabyRoom_YaoYi::OnCollect() {
  Base::OnCollect();
  if (m_vessel) {
    m_vessel->onChildAddedFin.Remove(this, &BabyRoom_YaoYi::OnChange);
    m_vessel->onChildRemoved.Remove(this, &BabyRoom_YaoYi::OnChange);
  }
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
}

void BabyRoom_YaoYi::CheckAnim() {
  if (!m_vessel || !tran_Rotate) return;
  const auto& sitters = m_vessel->childGoodss;
  // The state is worked out afresh from everyone in the chair, so the chair goes on rocking when
  // one of two characters leaves.
  isRocking = std::ranges::any_of(sitters, [](const Ref<Goods>& goods) { return goods.Is<Character>(); });
  if (isRocking) return Rock();
  startAnim.Pause();
  if (rotateAnim.IsPlaying()) rotateAnim.Pause();
}

// Resumes whichever stage was reached. The endless swing is asked for first, since it exists only
// once the opening half swing is complete; an opening swing that was paused midway goes on; with
// neither, the opening swing is made.
void BabyRoom_YaoYi::Rock() {
  if (rotateAnim) {
    rotateAnim.Play();
    return;
  }
  if (startAnim) {
    startAnim.Play();
    return;
  }
  const Vec3 angles = tran_Rotate->LocalAngles();
  // The opening swing covers half the arc in half the time, which keeps the speed even. From 0 it
  // turns 3.8 degrees in 0.8 s, and each later swing turns 7.6 degrees in 1.6 s, both 4.75 degrees
  // a second.
  startAnim = Tweens::LocalRotate(*tran_Rotate, {angles.x, angles.y, kSwingDegrees}, rotateTime * 0.5f)
                  .SetEase(Ease::Linear)
                  .OnComplete(this, [this] {
                    // The angles are read when the first swing ends, so the endless one starts
                    // from the side the chair has reached.
                    const Vec3 at = tran_Rotate->LocalAngles();
                    rotateAnim = Tweens::LocalRotate(*tran_Rotate, {at.x, at.y, -kSwingDegrees}, rotateTime)
                                     .SetEase(Ease::Linear)
                                     .SetLoops(-1, LoopType::Yoyo)
                                     .KeepAlive();
                  });
}

// The mat

void BabyRoom_Vessel_BabyLie::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &BabyRoom_Vessel_BabyLie::CheckBabyLie);
}

// A restored baby is laid down at once, whereas CheckBabyLie turns a newly added one over 0.2 s.
bool BabyRoom_Vessel_BabyLie::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  if (IsBaby(goods)) goods.node().SetAngles({0, 0, kLyingDegrees});
  return true;
}

void BabyRoom_Vessel_BabyLie::CheckBabyLie(Goods& goods) {
  if (!IsBaby(goods)) return;
  // An older turn still running would work against the new one.
  goods.rotateTween.Kill();
  goods.rotateTween = Tweens::Rotate(goods.node(), {0, 0, kLyingDegrees}, kTurnSeconds);
}

// The clipping screen

Vessel* BabyRoom_WithMask::FindVessel() {
  if (!v) v = node().Get<Vessel>();
  return v.get();
}

void BabyRoom_WithMask::InitAll() {
  Base::InitAll();
  if (Vessel* vessel = FindVessel()) {
    vessel->onChildAdded.Add(this, &BabyRoom_WithMask::AddGood);
    vessel->onChildRemoved.Add(this, &BabyRoom_WithMask::RemoveGood);
  }
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &BabyRoom_WithMask::CheckCharaMask);
}

void BabyRoom_WithMask::OnCollect() {
  Base::OnCollect();
  if (Vessel* vessel = FindVessel()) {
    vessel->onChildAdded.Remove(this, &BabyRoom_WithMask::AddGood);
    vessel->onChildRemoved.Remove(this, &BabyRoom_WithMask::RemoveGood);
  }
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
}

void BabyRoom_WithMask::OnEnable() {
  Base::OnEnable();
  CheckCharaMask();
}

// Gives the mask to goods that were inside before any add event could reach the screen. Running it
// again merely sets the same mode once more.
void BabyRoom_WithMask::CheckCharaMask() {
  Vessel* vessel = FindVessel();
  if (IsAway(*this) || !vessel) return;
  for (const Ref<Goods>& goods : vessel->GoodsInside()) {
    if (goods) AddGood(*goods);
  }
}

// Only a baby is clipped; whoever else stands behind the screen is drawn whole.
void BabyRoom_WithMask::GiveMask(Goods& goods, MaskInteraction mode) {
  if (!IsBaby(goods)) return;
  const std::vector<Ref<Skeleton>> skeletons = goods.node().GetAllBelow<Skeleton>(Search::All);
  if (!skeletons.empty()) skeletons.front()->maskInteraction = mode;
}

}  // namespace tt
