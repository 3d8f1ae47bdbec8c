/*
 * Times the request bubble and chooses what it asks for. DoTick moves the status from SHOWING
 * through SHOWED and HIDDING to HIDE, where WaitHidden decides when to call CreateReq and start
 * again. Enter and HideAtOnce make the status changes and tell the listeners. The needs are read
 * from the character's own data, and a complaint forced from outside is written back there.
 */
#include "game/characters/character_request.h"

#include "engine/core/random.h"
#include "game/characters/character_data.h"
#include "game/characters/request_routes.h"
#include "game/core/active_place.h"

namespace tt {
namespace {

using enum CharacterRequestType;
using enum RequestBubbleStatus;

// The shortest time hidden, in seconds, before a pressing need may bring the bubble back.
constexpr float kUrgentWait = 5;
constexpr float kShowInHospital = 30;
constexpr CharacterRequestType kPastimes[] = {CallFriend, Dressup, Beauty, Makeup, Hair_FixCut, Hair_FreeCut, Nail};
const CharacterPropData& kThreshold = CharacterPropData::Threshold;

bool IsIn(RoomNameType place) { return ActivePlace::Get().roomType == place; }

}  // namespace

const CharacterPropData& CharacterRequest::Needs() const { return charaData.propData; }

bool CharacterRequest::IsSleepy() const { return Needs().Strength < kThreshold.Strength; }
bool CharacterRequest::IsSad() const { return Needs().mood < kThreshold.mood; }
bool CharacterRequest::IsHungry() const { return Needs().hunger < kThreshold.hunger; }
bool CharacterRequest::IsDirty() const { return Needs().needClean < kThreshold.needClean; }
bool CharacterRequest::NeedToShit() const { return Needs().useRestRoom > kThreshold.useRestRoom; }
bool CharacterRequest::IsSick() const { return Needs().health < kThreshold.health; }

CharacterRequestType CharacterRequest::MostPressing() const {
  struct Candidate {
    CharacterRequestType type;
    bool isFelt;
    float value;
  };
  // The toilet need is turned round so that the lowest value is the worst in every row: 85 counts
  // as 15 and goes before a hunger of 20. On a tie the earlier row wins.
  const Candidate candidates[] = {{Sleep, IsSleepy(), Needs().Strength},
                                  {Game, IsSad(), Needs().mood},
                                  {Eat, IsHungry(), Needs().hunger},
                                  {Shower, IsDirty(), Needs().needClean},
                                  {Toilet, NeedToShit(), 100 - Needs().useRestRoom},
                                  {Hospital, IsSick(), Needs().health}};
  const Candidate* lowest = nullptr;
  for (const Candidate& each : candidates) {
    // A need that nothing in the town can meet is never shown: the child could only watch the character suffer.
    if (each.isFelt && (!lowest || each.value < lowest->value) && RequestRoutes::CanBeMet(each.type)) lowest = &each;
  }
  return lowest ? lowest->type : None;
}

void CharacterRequest::CreateReq() {
  if (IsIn(RoomNameType::Hospital)) {
    requestType = charaData.propData.GetSick();
  } else if (const CharacterRequestType need = MostPressing(); need != None) {
    // A need takes the place of a pastime, so once it has passed a new pastime is drawn.
    requestType = need;
  } else if (Contains(kPastimes, requestType) && requestCount < 1) {
    // A pastime is asked for twice at most: the draw sets the count to 0, the repeat raises it to
    // 1, and the next call draws again.
    ++requestCount;
  } else {
    std::vector<CharacterRequestType> open;
    std::ranges::copy_if(kPastimes, std::back_inserter(open), RequestRoutes::CanBeMet);
    requestCount = 0;
    requestType = open.empty() ? None : Random::Pick(open);
  }
}

void CharacterRequest::DoTick(float dt) {
  // Returns before the clock advances, so the time already spent waiting is kept until the
  // character leaves.
  if (IsIn(RoomNameType::Supermarket)) return HideAtOnce();
  if (locked) return;
  time += dt;
  switch (status) {
    case SHOWING:
      if (time >= TIME_SHOW_HIDE) Enter(SHOWED);
      break;
    case SHOWED:
      if (time >= (IsIn(RoomNameType::Hospital) ? kShowInHospital : TIME_SHOW)) Enter(HIDDING);
      break;
    case HIDDING:
      if (time >= TIME_SHOW_HIDE) Enter(HIDE);
      break;
    case HIDE:
      WaitHidden();
      break;
  }
}

void CharacterRequest::WaitHidden() {
  // After 12 hidden seconds a hunger of 25 is enough to ask, if food can be reached; with nothing
  // pressing the wait lasts the full 30. The needs are not even looked at in the first 5.
  if (time < kUrgentWait || (time < TIME_IDLE && !HasEmergencyRequest())) return;
  time = 0;
  // In the hospital it is the beds that make a character ask.
  if (IsIn(RoomNameType::Hospital)) return;
  CreateReq();
  if (requestType != None) Enter(SHOWING);
}

void CharacterRequest::Enter(RequestBubbleStatus next) {
  status = next;
  // Cleared before the listeners are told, so the new status starts from zero whatever they do.
  time = 0;
  OnStatusChanged();
}

void CharacterRequest::HideAtOnce() {
  // One that is half gone would hang in the air for as long as the clock stands still.
  if (std::exchange(status, HIDE) != HIDE) OnStatusChanged();
}

void CharacterRequest::SetLocked(bool b) {
  locked = b;
  // Unlocking hides the bubble too. The clock is not reset, so the hidden wait goes on from the
  // time already counted.
  HideAtOnce();
}

void CharacterRequest::ShowSpecialReq(CharacterRequestType type) {
  requestType = type;
  // Listeners are told even if a bubble is already showing, since what it asks for may have
  // changed. Under a lock it stays up, because DoTick does not advance.
  Enter(SHOWING);
}

void CharacterRequest::CreateReqSickRightNow(CharacterRequestType type) {
  // CreateReq leaves its choice in requestType, so it has to run before the complaint is recorded.
  if (type == None) CreateReq();
  charaData.propData.sick = type == None ? requestType : type;
  ShowSpecialReq(charaData.propData.sick);
}

}  // namespace tt
