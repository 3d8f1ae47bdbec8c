/*
 * Turns touches, and components being enabled or disabled, into small reactions: a toy made, a
 * skeleton animated, a light moved on, a balloon popped, a sound or effect run. The relay waits
 * for the scene's return event, then passes the touch events of the goods on its node to its own
 * handlers. The other components keep the little state they need between calls, such as the last
 * accepted tap or the id of a running sound. Most optional parts are checked for null before use.
 */
#include "game/props/baby_room/touch_reactions.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods_f.h"

namespace tt {

DEFINE_TYPE(ToysEventHandle);
DEFINE_TYPE(Bb_ClickCreateObj);
DEFINE_TYPE(Bb_DragPlaySkeleton);
DEFINE_TYPE(Bb_PaoMaDeng);
DEFINE_TYPE(Bb_QiQiuClick);
DEFINE_TYPE(BabyCarPlay);
DEFINE_TYPE(BabyRoom_PlayAnim);
DEFINE_TYPE(BabyRoom_DragPlaySpine);
DEFINE_TYPE(BabyRoom_EnablePlaySound);
DEFINE_TYPE(BabyRoom_OnEnablePlayEffect);

namespace {

constexpr std::string_view kIdle = "moren", kRocking = "dong";

}  // namespace

// The relay

void ToysEventHandle::Start() { EventManager::Register(EventID::InitReturnScene, this, &ToysEventHandle::InitComp); }

void ToysEventHandle::OnDestroy() { EventManager::UnRegister(EventID::InitReturnScene, this); }

void ToysEventHandle::InitComp() {
  // The goods is looked up only after the delay, not when the event arrives.
  Tweens::After(*this, kConnectDelaySeconds, [this] { Connect(); });
}

void ToysEventHandle::Connect() {
  comp = node().Get<Goods_F>();
  // Without a Goods_F on the same node nothing is connected, and the relay stays silent apart from
  // this error.
  if (!comp) return Log::Error("{} Init ToysEventHandle Error!", node().Name());
  comp->onTouchClick.Add(this, [this] { ClickHandle(); });
  comp->onTouchDragMoving.Add(this, [this] { TouchDragMoving(); });
  comp->onTouchDown.Add(this, [this] { TouchDown(); });
  comp->onTouchUp.Add(this, [this] { TouchUp(); });
}

// The reactions

void Bb_ClickCreateObj::CreateObj() {
  if (ids.empty()) return;
  // One id draws nothing, so that a lone toy changes no game that is played again.
  const int id = ids.size() == 1 ? ids.front() : Random::Pick(ids);
  // The optional node only supplies the position; the spawn call is still given this component's
  // own node.
  const Vec3 where = (pos ? *pos : node()).Position();
  const Ref<Goods> made = SpawnManager::CreateObject(id, Ref(node()), where).Get<Goods>();
  if (!made) return;
  made->node().SetLocalScale(Vec3(1));
  made->canRebuild = false;
}

void Bb_DragPlaySkeleton::TouchDownF() {
  if (!sk) return;
  sk->Play(kIdle, true);
  // TouchUpF freezes the skeleton by setting its time scale to 0, so without this line the
  // animation would stand still from the second touch on.
  sk->timeScale = 1;
}

void Bb_DragPlaySkeleton::TouchUpF() {
  if (sk) sk->timeScale = 0;
}

void Bb_PaoMaDeng::ShowOnly() {
  // An empty entry still takes its turn: when the index lands on it, every other object is off and
  // nothing shows.
  for (int i = 0; i < std::ssize(objs); ++i) {
    if (objs[i]) objs[i]->SetActive(i == startIndex);
  }
}

void Bb_PaoMaDeng::ClickFunc() {
  if (objs.empty()) return;
  // Wraps round at the end: with three objects, index 2 goes to 3 % 3 = 0.
  startIndex = (startIndex + 1) % static_cast<int>(objs.size());
  ShowOnly();
}

void Bb_QiQiuClick::Start() {
  if (effect) effect->node().SetActive(false);
  if (obj_img) obj_img->SetActive(true);
}

void Bb_QiQiuClick::ClickF() {
  // Taps during the pause are dropped, so only one timer runs at a time. The flag is cleared last,
  // once the picture is back.
  if (isBreak) return;
  isBreak = true;
  if (obj_img) obj_img->SetActive(false);
  if (effect) {
    effect->node().SetActive(true);
    effect->Play();
  }
  Tweens::After(*this, kBackSeconds, [this] {
    if (obj_img) obj_img->SetActive(true);
    if (effect) effect->node().SetActive(false);
    isBreak = false;
  });
}

void BabyCarPlay::ClickFunc() {
  const double now = Time::Now();
  // A refused tap does not move the stored time, so the wait is counted from the last accepted one
  // and steady tapping cannot block it for good.
  if (now - lst < kDebounceSeconds) return;
  lst = now;
  if (sk) sk->Play(playing ? kIdle : kRocking, !playing);
  playing = !playing;
}

void BabyRoom_PlayAnim::PlayAnim() {
  const double now = Time::Now();
  if (now - lstCtime < kDebounceSeconds) return;
  lstCtime = now;
  if (!sk) return;
  sk->Play(clickName);
  // Queued behind the click animation, so the skeleton goes on to morenName by itself.
  sk->Queue(morenName);
}

void BabyRoom_DragPlaySpine::Start() {
  touchItem = node().Get<TouchItem>();
  if (!touchItem) return;
  touchItem->onTouchDown.Add(this, &BabyRoom_DragPlaySpine::Down);
  touchItem->onTouchUp.Add(this, &BabyRoom_DragPlaySpine::Up);
}

void BabyRoom_DragPlaySpine::Down() {
  // The sound is started looping, so its id must be kept for Up to stop it.
  audioId = tt::PlaySound(playSound, true);
  if (sk) sk->Play(playName, true);
}

void BabyRoom_DragPlaySpine::Up() {
  StopSound(audioId);
  if (sk) sk->Play(morenName);
}

void BabyRoom_EnablePlaySound::OnEnable() {
  // A 3D sound gets the node's position at this moment, without its depth.
  soundID = is3D ? PlaySound_3D(soundType, Vec2(node().Position()), needLoop) : tt::PlaySound(soundType, needLoop);
}

void BabyRoom_EnablePlaySound::OnDisable() {
  // The id is zeroed as it is handed over, so a second disabling finds 0 and stops nothing.
  if (soundID != 0) StopSound(std::exchange(soundID, 0));
}

void BabyRoom_OnEnablePlayEffect::OnEnable() {
  if (effect) effect->Play();
}

void BabyRoom_OnEnablePlayEffect::OnDisable() {
  if (effect) effect->Stop();
}

}  // namespace tt
