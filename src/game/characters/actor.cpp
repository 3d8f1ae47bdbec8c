/*
 * Drives a character's animations, tells whether it stands on the ground, and turns its triggers
 * and animation into save data and back. DangleOrWalk records whether the character walks,
 * IsGrounded reads that while the character may move, and the shadow fades by the answer in its
 * own update. Saving stores triggers as hierarchy paths, so those nodes must be findable again
 * before the state is restored.
 */
#include "game/characters/actor.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/util/anim_names.h"
#include "game/touch/ground_line.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Actor);
DEFINE_TYPE(ActorShadow);

void Actor::InitAll() {
  Base::InitAll();
  InitPerformer();
  ListenForMotions();
  onTouchClick.Add(this, &Actor::OnClick);
}

void Actor::OnClick() {
  SendSelected(1);
  EventManager::Send(EventID::OrcSelected, this);
}

// Animations

Ref<TrackEntry> Actor::PlayAndSetDefault(std::string_view animName, bool isLoop) {
  // Kept even for an animation that does not loop, since a save made during a one-shot falls back
  // to this name.
  stateDefAnim = animName;
  return PlayAnim(stateDefAnim, isLoop);
}

void Actor::ShowEmoji(std::string_view emojiName) { PlayAnim(fmt::format("biaoqing/{}", emojiName), true); }

void Actor::DangleOrWalk(std::string_view dangling, std::string_view walking) {
  isWalking = !LineHeightBelow(pos(), kGroundLineName);
  const std::string_view wanted = isWalking ? walking : dangling;
  if (GetNowFace() != wanted) PlayAnim(wanted, true);
}

void Actor::FoldLegs(bool folded) {
  if (!folded) return skAnim->ClearTrack(kSeatTrack);
  // A track already in use is left alone, so repeated calls do not restart the pose.
  if (!skAnim->Current(kSeatTrack)) skAnim->Loop(CharaAnimType::legSitdown, kSeatTrack);
}

bool Actor::IsGrounded() const {
  if (allowMove) return isWalking;
  if (moveY_Tween.IsPlaying() || move_Tween.IsPlaying()) return false;
  // Compares by enum order: titles up to and including rock count as ground, so reordering the
  // enum changes the result.
  return !parentVessel || parentVessel->Mytitle <= _MyTitleEnum::rock;
}

// The state that a save keeps

InterSaveData Actor::GetInterSaveData() const {
  InterSaveData data;
  data.nowTriggerIndex = InterSaveData::kNoMotion;
  for (const Ref<IInteractionTrigger>& trigger : interTriggerList) {
    const Ref<Component> component = trigger.As<Component>();
    if (!component) continue;
    // A hand lists what it holds by itself, when that is put back into it.
    const Ref<Goods> goods = trigger->triggerGoods();
    if (goods && goods->parentVessel && goods->node().IsInside(node())) continue;
    // Taken before the push, so it is the place among saved triggers: if the first is skipped as
    // held and the second is current, 0 is stored.
    if (trigger == nowInterTrigger) data.nowTriggerIndex = static_cast<int>(data.triggerSaveData.size());
    data.triggerSaveData.push_back({SaveCtrl::GetHierarchyPath(component->node())});
  }
  const Ref<TrackEntry> playing = skAnim->Current(kBodyTrack);
  data.animName = playing && playing->Loops() ? playing->Name() : stateDefAnim;
  data.stateDefAnim = stateDefAnim;
  return data;
}

void Actor::SetInterSaveData(const std::optional<InterSaveData>& data) {
  if (!data) return;
  std::vector<Ref<IInteractionTrigger>> restored;
  for (const TarTriggerSaveData& saved : data->triggerSaveData) {
    const Ref<Node> found = SaveCtrl::FindHierarchyPath(saved.tarTriggerPath);
    if (const Ref<IInteractionTrigger> trigger = found ? found->Get<IInteractionTrigger>() : nullptr) {
      restored.push_back(trigger);
      AddTrigger(trigger);
    }
  }
  // The index counts the saved triggers, and not those that the hands have listed since. One saved with no motion
  // under way comes back with none, rather than busy with her first trigger, so that she is saved as she was.
  const int index = data->nowTriggerIndex;
  if (index == InterSaveData::kNoMotion) {
    // One path not found would shift the later places, so the index is used only when every
    // trigger came back.
    nowInterTrigger = nullptr;
  } else if (restored.size() == data->triggerSaveData.size() && index >= 0 && index < std::ssize(restored)) {
    nowInterTrigger = restored[index];
  } else {
    nowInterTrigger = interTriggerList.empty() ? nullptr : interTriggerList.front();
  }
  if (!data->stateDefAnim.empty()) stateDefAnim = data->stateDefAnim;
  if (!data->animName.empty()) StartAnywhere(PlayAnim(data->animName, true));
}

void ActorShadow::Start() {
  actor = node().GetAbove<Actor>();
  picture = node().Require<SpriteRenderer>();
  // Set outright, so that the shadow does not fade in or out on its first frame.
  picture->color.a = actor->IsGrounded() ? 1 : 0;
}

void ActorShadow::Update() {
  constexpr float kFadeSeconds = 0.12f;
  // A full fade takes 0.12 seconds: a frame of 0.03 moves the alpha by 0.25.
  const float step = (actor->IsGrounded() ? 1 : -1) * Time::Delta() / kFadeSeconds;
  picture->color.a = Clamp(picture->color.a + step, 0.f, 1.f);
}

}  // namespace tt
