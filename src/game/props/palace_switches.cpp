/*
 * Answers taps by moving an index on, playing particle effects or sounding. The floor and picture
 * switches share a cycle: a tap advances the index with wraparound and ShowOnly leaves the
 * matching child active, while Init_DoneData wraps the stored index before showing it. The
 * particle components attach their tap handlers in Start, and the cupboard keeps its sound's
 * handle so that closing or deletion can stop it.
 */
#include "game/props/palace_switches.h"

#include <charconv>

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"

namespace tt {

DEFINE_TYPE(ClickChangeFloorSaveData);
DEFINE_TYPE(ClickChangeFloor);
DEFINE_TYPE(SP_ClickChangeSpriteSaveData);
DEFINE_TYPE(SP_ClickChangeSprite);
DEFINE_TYPE(ClickChangeParticle);
DEFINE_TYPE(ClickPlayParticle);
DEFINE_TYPE(ClickPlayAudio);

namespace {

// The result lies from 0 to count - 1 for negative values too, where C++ gives a negative
// remainder: with count 4, -1 becomes -1 + 4 = 3. `count` must be above 0.
int Wrapped(int value, int count) { return ((value % count) + count) % count; }

// An index that matches no child, such as -1, hides the first `among` children. Those after them
// are not touched.
void ShowOnly(Node& parent, int shown, int among) {
  for (int i = 0; i < std::min(among, parent.ChildCount()); ++i) parent.Child(i).SetActive(i == shown);
}

}  // namespace

// The floor switch

void ClickChangeFloor::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    bgID = (bgID + 1) % kFloorCount;
    PlaySound(SoundType::magic);
    ChangeFloor();
  });
}

void ClickChangeFloor::Init_DoneData() {
  Base::Init_DoneData();
  // A damaged file must not leave the place with no floor at all.
  bgID = Wrapped(bgID, kFloorCount);
  ChangeFloor();
}

void ClickChangeFloor::CloseAllFloor() {
  ShowOnly(node(), -1, node().ChildCount());
  // Children of `floor` from the fifth on keep their state, while the switch's own children are
  // all hidden.
  if (floor) ShowOnly(*floor, -1, kFloorCount);
}

void ClickChangeFloor::ChangeFloor() {
  CloseAllFloor();
  ShowOnly(node(), bgID, node().ChildCount());
  if (floor) ShowOnly(*floor, bgID, kFloorCount);
}

// The picture switch

void SP_ClickChangeSprite::InitAll() {
  Base::InitAll();
  // The tap handler and Wrapped both divide by this, so it must not be 0.
  count = std::max(count, 1);
  onTouchClick.Add(this, [this] {
    index = (index + 1) % count;
    PlaySound(SoundType::paper);
    ChangeSprite(index);
  });
}

void SP_ClickChangeSprite::Init_DoneData() {
  Base::Init_DoneData();
  index = Wrapped(index, count);
  ChangeSprite(index);
}

void SP_ClickChangeSprite::ChangeSprite(int shown) { ShowOnly(node(), shown, node().ChildCount()); }

// Effects

void ParticleList::PlayALL() const {
  for (const Ref<ParticleSystem>& effect : particleSystems) {
    if (effect) effect->Play();
  }
}

void ParticleList::StopALL() const {
  for (const Ref<ParticleSystem>& effect : particleSystems) {
    if (effect) effect->Stop();
  }
}

void ClickChangeParticle::Start() {
  for (const Ref<Node>& child : node().CopyOfChildren()) {
    const Ref<MyCollButton> button = child->Get<MyCollButton>();
    const std::string& name = child->Name();
    int number = 0;
    // Leading digits are enough for from_chars: "2" and "2b" both give 2, while "b2" is an error.
    // A child that fails is logged and skipped, and the rest still work.
    if (!button || std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) {
      Log::Error("{}: each button of the effects is named by its list, from 1", child->Path());
      continue;
    }
    button->onTouchClick.Add(this, [this, number] { Light(number); });
  }
}

void ClickChangeParticle::Light(int number) {
  if (!furniturePiece.empty()) DontDestory::CollectFurniturePiece(furniturePiece, node().Position());
  const int count = static_cast<int>(particleLists.size());
  // The old set stops before the new one starts, so tapping the lit button restarts its effects. A
  // number with no list, such as 5 among 4, puts out the old set and lights nothing.
  if (current >= 0 && current < count) particleLists[current].StopALL();
  current = number - 1;
  PlaySound(SoundType::sparkle);
  if (current >= 0 && current < count) particleLists[current].PlayALL();
}

void ClickPlayParticle::Start() {
  const Ref<MyCollButton> button = node().Get<MyCollButton>();
  if (!button) return;
  button->onTouchClick.Add(this, [this] {
    if (!particle) return;
    // Clearing first makes a repeated tap start from an empty effect.
    particle->Clear();
    particle->Play();
  });
}

// The cupboard with a sound

void ClickPlayAudio::ChangeState(bool open, bool isInit) {
  Base::ChangeState(open, isInit);
  if (!isOpened && add != -1) {
    StopSound(add);
    add = -1;
  }
  // Built open, it is silent until the next opening, as the place's tune is.
  if (isOpened && !isInit && add == -1 && audioName != SoundType{}) add = PlaySound(audioName, isLoop);
}

void ClickPlayAudio::OnDele() {
  if (add != -1) StopSound(std::exchange(add, -1));
  Base::OnDele();
}

}  // namespace tt
