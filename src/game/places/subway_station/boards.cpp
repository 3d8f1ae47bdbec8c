/*
 * Animates four independent station fixtures: a cross-fading poster, a sign with two sliding
 * plates, a clock and a folding seat. Poster and sign share one rhythm: wait changeInterval, start
 * a change, then wait out its half second, so at the default of 2 seconds a change starts every
 * 2.5. In both, Index flips between 0 and 1 to pick which of the two parts leaves next. The clock
 * sets its hands anew at each update, and the seat reacts when its chair gains or loses a child.
 */
#include "game/places/subway_station/boards.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/props/open_close.h"
#include "game/props/seats.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(Subway_LunBo);
DEFINE_TYPE(Subway_Title);
DEFINE_TYPE(AnalogClock);
DEFINE_TYPE(ShlfChairClose);

namespace {

constexpr float kChangeSeconds = 0.5f;
constexpr int kFront = 0, kBehind = -1;

}  // namespace

// The poster

void Subway_LunBo::Start() {
  own = node().Get<SpriteRenderer>();
  if (!own || node().ChildCount() == 0) throw Error("a poster needs a sprite of its own and one in its first child");
  if (Sprs.empty()) throw Error("a poster needs pictures");
  other = node().Child(0).Get<SpriteRenderer>();
  objectRenderer = own;
  StartRoutine(Run());
}

Task Subway_LunBo::Run() {
  for (;;) {
    co_await Seconds(changeInterval);
    Change();
    co_await Seconds(kChangeSeconds);
  }
}

void Subway_LunBo::PutInFront(bool childInFront) {
  other->sortingOrder = childInFront ? kFront : kBehind;
  own->sortingOrder = childInFront ? kBehind : kFront;
}

void Subway_LunBo::Change() {
  const bool wasChild = Index == 1;
  Index = 1 - Index;
  currentTextureIndex = (currentTextureIndex + 1) % static_cast<int>(Sprs.size());
  // The outgoing sprite stays on top and fades out, uncovering the next picture, which already
  // lies opaque behind it.
  PutInFront(wasChild);
  SpriteRenderer& front = wasChild ? *other : *own;
  SpriteRenderer& behind = wasChild ? *own : *other;
  behind.sprite = Sprs[currentTextureIndex];
  front.color = behind.color = Color::White();
  Tweens::Fade(front, 0, kChangeSeconds).OnComplete(this, [this] {
    // Only now does the new picture come to the front. The faded sprite stays clear behind it
    // until the next change makes it opaque again.
    PutInFront(Index == 1);
    objectRenderer = Index == 1 ? other : own;
  });
}

// The sign

void Subway_Title::Start() {
  MoveItem1->SetPosition(MovePos->Position());
  MoveItem2->SetPosition(StartPos->Position());
  StartRoutine(Run());
}

Task Subway_Title::Run() {
  for (;;) {
    co_await Seconds(changeInterval);
    Change();
    co_await Seconds(kChangeSeconds);
  }
}

void Subway_Title::Change() {
  const bool wasFirst = Index == 0;
  Index = 1 - Index;
  Node& leaving = wasFirst ? *MoveItem1 : *MoveItem2;
  Node& coming = wasFirst ? *MoveItem2 : *MoveItem1;
  // The plate is held by a Ref and tested, as it may be gone when the slide ends. Back at
  // StartPos, it is ready to be the coming plate next time.
  Tweens::MoveY(leaving, EndPos->Position().y, kChangeSeconds).OnComplete(this, [this, plate = Ref(&leaving)] {
    if (plate) plate->SetPosition(StartPos->Position());
  });
  Tweens::MoveY(coming, MovePos->Position().y, kChangeSeconds);
}

// The clock

void AnalogClock::SetTime(int hour, int minute, int second) {
  useSystemTime = false;
  testHour = hour;
  testMinute = minute;
  testSecond = second;
}

void AnalogClock::Update() {
  int h = testHour, m = testMinute, s = testSecond;
  if (useSystemTime) {
    const DateTime now = Calendar::Now();
    h = now.hour, m = now.minute, s = now.second;
  }
  // Positive angles turn counter-clockwise, so a clockwise clock negates them: at 15:30:00 the
  // hour hand's angle is 30 * 3 + 15 = 105, set as -105, and the minute hand's is set as -180.
  const float sign = clockwise ? -1.0f : 1.0f;
  const auto turn = [sign](const Ref<Node>& hand, float degrees) {
    if (hand) hand->SetLocalAngles(Vec3(0, 0, sign * degrees));
  };
  turn(secondHand, CalculateSecondAngle(s));
  turn(minuteHand, CalculateMinuteAngle(m, s));
  turn(hourHand, CalculateHourAngle(h, m, s));
}

// The folding seat

void ShlfChairClose::Start() {
  constexpr float kSettleSeconds = 0.5f;
  _Coll = node().Get<OpenCloseShelf_Coll>();
  // The lambda captures nothing and takes what it needs as parameters: the coroutine keeps its
  // parameters across the wait, but not the lambda object, which is gone after this statement.
  Routines::StartLasting(*this, [](ShlfChairClose& self, float wait) -> Task {
    co_await Seconds(wait);
    if (self.chair && self._Coll && !self._Coll->isOpened) self.chair->SetVesselCanUse(false);
  }(*this, kSettleSeconds));
  chair->onChildAdded.Add(this, [this](Goods&) { SetFoldable(false); });
  chair->onChildRemoved.Add(this, [this](Goods&) { SetFoldable(true); });
}

void ShlfChairClose::SetFoldable(bool can) {
  for (const Ref<MyCollButton>& button : node().GetAllBelow<MyCollButton>(Search::All)) {
    // Buttons beneath a character keep their state, so a character sitting below this node can
    // still be tapped.
    if (!button->node().GetAbove<Character>()) button->canClick = can;
  }
}

}  // namespace tt
