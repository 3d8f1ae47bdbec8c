/*
 * Runs a visit to the toilet, and the flush button, paper roll and air freshener around it.
 * StartVisit locks the visitor, the seat and the door, then starts the Visit routine, which ends
 * with Relieve and Release and sends the character to the floor. Release also serves when the
 * visitor is taken off early or another place starts loading. `visitor` and `canUseVessel` tell
 * these paths whether a visit is under way.
 */
#include "game/props/home/toilet.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/orc.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/props/doors.h"
#include "game/props/endless_source.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(CloseStool);
DEFINE_TYPE(ToiletSwitcher);
DEFINE_TYPE(TPaperContainer);
DEFINE_TYPE(TPaper);
DEFINE_TYPE(AirFresher);

namespace {

constexpr std::string_view kGoing[] = {"cesuo/shangcesuo", "cesuo/shangcesuo2"};
constexpr std::string_view kRelief[] = {"cesuo/shushuang", "Second/xianchou", "Second/shuang"};
const Vec2 kStepDown{0, -1};
constexpr float kRefillSeconds = 2;
constexpr float kPuffSeconds = 2.5f, kPetalSeconds = 1.5f, kStarSeconds = 2;

}  // namespace

void CloseStool::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &CloseStool::OpenCubicle);
  onChildAddedFin.Add(this, &CloseStool::StartVisit);
  onChildRemoved.Add(this, &CloseStool::Release);
  // The player's own characters outlive the place, and must not leave it locked or still in need.
  EventManager::Register(EventID::StartLoading, this, [this] {
    if (visitor) Relieve();
    Release();
  });
  // Starts the visit of somebody who is already on the seat when loading ends.
  EventManager::Register(EventID::CloseLoading, this, &CloseStool::StartVisit);
  anim->onComplete.Add(this, [this] { anim->node().SetActive(false); });
  anim->node().SetActive(false);
}

void CloseStool::OpenCubicle() {
  const Ref<OpenCloseShelf_Coll> parShelf = node().GetAbove<OpenCloseShelf_Coll>();
  if (parShelf && !parShelf->isOpened) parShelf->ChangeState(true, false);
}

void CloseStool::StartVisit() {
  // Two events lead here, so a visit in progress must not be started again.
  if (visitor || childGoodss.empty()) return;
  visitor = childGoodss.front().As<Humanoid>();
  if (!visitor) return;
  TouchFrame::RemoveTouchItem_Up(*visitor, true);
  visitor->LockTouch();
  if (const Ref<Orc> orc = visitor.As<Orc>()) orc->requestData().SetLocked(true);
  SetEngaged(true);
  PlaySound(SoundType::cat_flush);
  visit = StartRoutine(Visit());
}

Task CloseStool::Visit() {
  // A copy of its own, because Release empties `visitor` while the character is still needed
  // below.
  const Ref<Humanoid> who = visitor;
  if (const Ref<TrackEntry> going = who->PlayAnim(Random::Pick(kGoing), false)) co_await *going;
  // It ends by itself from here on.
  visit = {};
  // The character may be gone after the wait, and then only the seat and the door are left to
  // free.
  if (!who) co_return SetEngaged(false);
  // Must come before Release, since it reads `visitor`.
  Relieve();
  // Release stops `visit`, which was emptied above so that this routine can carry on to the hop.
  Release();
  // Taken while the character is still seated: from (3, 2) the landing spot is (3, 1).
  const Vec2 floor = Vec2(who->pos()) + kStepDown;
  who->OutVessel(true);
  who->wasInVessels.emplace_back(this);
  who->HitVessel(floor);
  who->PlayAnim_Back({Random::Pick(kRelief)});
}

void CloseStool::Relieve() {
  dirtyParticle->Play();
  if (const Ref<Orc> orc = visitor.As<Orc>()) orc->MeetRequest(CharacterRequestType::Toilet);
}

void CloseStool::Release() {
  // A usable seat means that nothing is engaged, so a repeated call, as when somebody leaves after
  // the visit has ended, does nothing.
  if (canUseVessel) return;
  visit.Stop();
  if (const Ref<Humanoid> who = std::exchange(visitor, {})) who->UnlockTouch();
  SetEngaged(false);
}

// An engaged seat takes nobody else and has its door shut. Both handles are locked, the open
// door's and the closed one's, so the door cannot be moved until the seat is freed.
void CloseStool::SetEngaged(bool isEngaged) {
  SetVesselCanUse(!isEngaged);
  if (!door) return;
  door->ChangeState(!isEngaged, false);
  for (const Ref<MyCollButton>& handle : {door->opened_Obj->Get<MyCollButton>(), door->closed_Obj->Get<MyCollButton>()})
    isEngaged ? handle->LockTouch() : handle->UnlockTouch();
}

void CloseStool::DoFlush() {
  PlaySound(SoundType::cat_flush);
  anim->node().SetActive(true);
  anim->ClearTrack(0);
  anim->Play("moren");
  // Stop ends the emission, and Clear removes the particles that are already in the air.
  dirtyParticle->Stop();
  dirtyParticle->Clear();
}

void ToiletSwitcher::InitAll() {
  Base::InitAll();
  On = node().Child(1);
  onTouchClick.Add(this, &ToiletSwitcher::Press);
}

void ToiletSwitcher::Press() {
  // The ready look doubles as the lock: while it is hidden, presses are ignored.
  if (!On->ActiveSelf()) return;
  On->SetActive(false);
  closeStool->DoFlush();
  DelayCall(this, kRefillSeconds, [this] { On->SetActive(true); });
}

void TPaperContainer::TouchDown() {
  if (PullOutNew(*this, baseId)) PlaySound(SoundType::cat_paper);
}

void AirFresher::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] { StartRoutine(Freshen()); });
}

Task AirFresher::Freshen() {
  // Stays false for 2.5 + 1.5 + 2 = 6 seconds, until the whole show has run.
  canClick = false;
  PlaySound(SoundType::cat_air_cleaner);
  p1->Play();
  p2->Play();
  co_await Seconds(kPuffSeconds);
  drop1->Play();
  co_await Seconds(kPetalSeconds);
  star->Play();
  co_await Seconds(kStarSeconds);
  canClick = true;
}

}  // namespace tt
