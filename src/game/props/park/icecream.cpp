#include "game/props/park/icecream.h"

#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/endless_source.h"

namespace tt {

DEFINE_TYPE(IcecreamBall);
DEFINE_TYPE(IcecreamBallFactory);
DEFINE_TYPE(IcecreamBallVessel);
DEFINE_TYPE(IcecreamBracket);
DEFINE_TYPE(IcecreamVessel);

namespace {

bool IsBall(Goods& goods) { return bool(goods.node().Get<IcecreamBall>()); }

}  // namespace

void IcecreamBallFactory::InitAll() {
  Base::InitAll();
  onTouchDown.Add(this, &IcecreamBallFactory::OnTouched);
}

// The ball takes over the finger that pressed the tub, so that it is dragged out without the finger being lifted.
void IcecreamBallFactory::OnTouched() {
  if (!PullOutNew(*this, ballBaseId)) return;
  PlaySound(SoundType::map_dig_icecream);
}

IcecreamBallVessel::IcecreamBallVessel() {
  Mytitle = _MyTitleEnum::shelf;
  pointCount = 1;
  maxCount = 1;
}

void IcecreamBallVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods&) { PlaySound(SoundType::map_lay_icecream); });
}

bool IcecreamBallVessel::CanInVessel(Goods& goods) { return childGoodss.empty() && IsBall(goods); }

void IcecreamBracket::InitAll() {
  Base::InitAll();
  onChildRemoved.Add(this, [this](Goods&) { StartRoutine(DelayCreate(kRefillSeconds)); });
  // A new game finds a cone there too; one that was there is back by the time the loading closes.
  EventManager::Register(EventID::CloseLoading, this, [this] {
    if (childGoodss.empty()) StartRoutine(DelayCreate(0));
  });
}

Task IcecreamBracket::DelayCreate(float seconds) {
  co_await Seconds(seconds);
  if (!childGoodss.empty()) co_return;
  const Ref<Goods> cone = SpawnManager::CreateObject(id, Ref(node())).Get<Goods>();
  if (!cone) co_return;
  cone->SetLocalPos(kConeAt);
  // The bracket refuses every drop; this is the one way in.
  Vessel::InVessel(*cone, node().ToWorld(kConeAt));
}

bool IcecreamVessel::CanInVessel(Goods& goods) { return IsBall(goods) && Base::CanInVessel(goods); }

}  // namespace tt
