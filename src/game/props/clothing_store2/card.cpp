/*
 * Turns a card held on a reader, or dropped in the slot, into a click on the till. The held card
 * samples the readers beneath it in a routine that lives from touch down to touch up, and each
 * reader limits its own rate. The slot calls the till directly, so the reader's gap does not apply
 * to it.
 */
#include "game/props/clothing_store2/card.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "game/props/card_toy.h"
#include "game/props/till.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(cs2_VisaCark);
DEFINE_TYPE(cs2_VisaCarkCheck);
DEFINE_TYPE(Cs2_PosJiVessel);

namespace {

constexpr std::string_view kReading = "AddWater";
/// The looks come on whole frames, so a gap of just 2.5 s is not to be lost to the rounding of the clock.
constexpr double kClockSlack = Time::kStep / 2;

}  // namespace

// The card

void cs2_VisaCark::TouchDown() {
  Base::TouchDown();
  StartRoutine(AddWater(), kReading);
}

void cs2_VisaCark::TouchUp() {
  Base::TouchUp();
  StopRoutine(kReading);
}

Task cs2_VisaCark::AddWater() {
  while (true) {
    const Ref<Collider> card = this_Coll2D();
    std::vector<Ref<cs2_VisaCarkCheck>> before;
    // A reader found here and again half a second later is asked for a ticket. The next round
    // looks afresh, so a card left lying asks every half second.
    if (card) before = HitSth::HitSthOnDrag<cs2_VisaCarkCheck>(*card);
    co_await Seconds(kSampleSeconds);
    if (before.empty()) continue;
    const Ref<Collider> cardNow = this_Coll2D();
    if (!cardNow) continue;
    const std::vector<Ref<cs2_VisaCarkCheck>> now = HitSth::HitSthOnDrag<cs2_VisaCarkCheck>(*cardNow);
    for (const Ref<cs2_VisaCarkCheck>& reader : before) {
      // The reader may have gone during the wait, so its reference is tested again.
      if (reader && std::ranges::find(now, reader) != now.end()) reader->CreateTicket();
    }
  }
}

// The reader

void cs2_VisaCarkCheck::CreateTicket() {
  // After a ticket at 10.0 s, a request at 12.0 s is dropped and one at 12.5 s passes. Dropped
  // requests do not move `lstTicket`, so they do not lengthen the wait.
  if (Time::Now() - lstTicket < kTicketGapSeconds - kClockSlack) return;
  lstTicket = Time::Now();
  if (_comp) _comp->OnClick();
}

// The slot

bool Cs2_PosJiVessel::CanInVessel(Goods& goods) {
  if (!goods.node().Get<FD_Card>()) return false;
  const Ref<Node> parent = node().Parent();
  // The till is clicked by the question itself, so each call with a card asks for a ticket.
  if (const Ref<cs2_PosJi> till = parent ? parent->Get<cs2_PosJi>() : Ref<cs2_PosJi>()) till->OnClick();
  return true;
}

}  // namespace tt
