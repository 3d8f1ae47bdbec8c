#include "game/characters/actor.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/util/anim_names.h"
#include "game/touch/ground_line.h"
#include "game/vessels/vessel.h"

namespace tt {

void Actor::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  baseTf = node().Find("base");
  if (!baseTf) baseTf = skAnim->node();
  SwitchToward(nowToward);
  dragToward.Bind(*this);
  onTouchClick.Add(this, &Actor::OnClick);
  EventManager::Register(EventID::onClickInterBanAnim, this, &Actor::OnClickInterBanAnim);
}

void Actor::OnClick() {
  SendSelected(1);
  EventManager::Send(EventID::OrcSelected, this);
}

// Animations

Ref<TrackEntry> Actor::PlayAnim(std::string_view animName, bool isLoop) { return skAnim->Play(animName, isLoop); }

Ref<TrackEntry> Actor::AddAnim(std::string_view animName, bool isLoop, float delay) {
  return skAnim->Queue(animName, isLoop, kBodyTrack, delay);
}

std::vector<Ref<TrackEntry>> Actor::PlayAnim_Back(std::initializer_list<std::string_view> animNames) {
  std::vector<Ref<TrackEntry>> entries;
  for (const std::string_view name : animNames) {
    entries.push_back(entries.empty() ? PlayAnim(name, false) : AddAnim(name, false));
    if (!entries.back()) return {};
  }
  entries.push_back(AddAnim(stateDefAnim, true));
  return entries;
}

Ref<TrackEntry> Actor::PlayAndSetDefault(std::string_view animName, bool isLoop) {
  stateDefAnim = animName;
  return PlayAnim(stateDefAnim, isLoop);
}

std::string_view Actor::GetNowFace() const { return skAnim->CurrentName(kBodyTrack); }

void Actor::ShowEmoji(std::string_view emojiName) { PlayAnim(fmt::format("biaoqing/{}", emojiName), true); }

void Actor::DangleOrWalk(std::string_view dangling, std::string_view walking) {
  isWalking = !LineHeightBelow(pos(), kGroundLineName);
  const std::string_view wanted = isWalking ? walking : dangling;
  if (GetNowFace() != wanted) PlayAnim(wanted, true);
}

void Actor::FoldLegs(bool folded) {
  if (!folded) return skAnim->ClearTrack(kSeatTrack);
  if (!skAnim->Current(kSeatTrack)) skAnim->Loop(CharaAnimType::legSitdown, kSeatTrack);
}

void Actor::StartAnywhere(Ref<TrackEntry> entry) {
  if (entry) entry->SetTime(Random::Range(0.f, entry->Duration()));
}

void Actor::SwitchToward(int toward) {
  if (toward != kFacingLeft && toward != kFacingRight) return;
  nowToward = toward;
  Vec3 scale = baseTf->LocalScale();
  scale.x = std::abs(scale.x) * (toward == kFacingLeft ? 1 : -1);
  baseTf->SetLocalScale(scale);
}

bool Actor::IsGrounded() const {
  if (allowMove) return isWalking;
  if (moveY_Tween.IsPlaying() || move_Tween.IsPlaying()) return false;
  return !parentVessel || parentVessel->Mytitle <= _MyTitleEnum::rock;
}

// Motions

void Actor::OnClickInterBanAnim(const Args& args) {
  const InterEventArgs choice = args.Get<InterEventArgs>(0);
  if (choice.interTar.get() != this) return;
  const IAMotionData* motion = FindMotion(choice.interType, choice.animName);
  if (!motion) return Log::Error("{} has no motion \"{}\"", EnumName(choice.interType), choice.animName);
  PlayMotion(choice, *motion);
}

void Actor::PlayMotion(const InterEventArgs& choice, const IAMotionData& motion) {
  const Ref<TrackEntry> entry = StartMotion(motion);
  if (!entry || !choice.interTrigger) return;
  FollowMotion(*entry, [choice](const std::string& eventName) {
    if (choice.interTrigger) choice.interTrigger->onPlayAnim(choice.animName, eventName);
  });
}

Ref<TrackEntry> Actor::StartMotion(const IAMotionData& motion) {
  Ref<TrackEntry> entry;
  if (motion.isLoop) {
    entry = PlayAnim(motion.animName, true);
  } else if (const auto entries = PlayAnim_Back({motion.animName}); !entries.empty()) {
    entry = entries.front();
  }
  if (entry && motion.mixDuration) entry->SetMix(*motion.mixDuration);
  return entry;
}

void Actor::FollowMotion(TrackEntry& entry, std::function<void(const std::string&)> tell) {
  entry.onEvent.Add(this, [tell](TrackEntry&, const SkeletonEvent& event) { tell(event.name); });
  entry.onInterrupt.Add(this, [tell] { tell(kMotionEnd); });
  tell(kMotionStart);
}

// The state that a save keeps

InterSaveData Actor::GetInterSaveData() const {
  InterSaveData data;
  data.nowTriggerIndex = -1;
  for (const Ref<IInteractionTrigger>& trigger : interTriggerList) {
    const Ref<Component> component = trigger.As<Component>();
    if (!component) continue;
    // A hand lists what it holds by itself, when that is put back into it.
    const Ref<Goods> goods = trigger->triggerGoods();
    if (goods && goods->parentVessel && goods->node().IsInside(node())) continue;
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
  // The index counts the saved triggers, and not those that the hands have listed since.
  const int index = data->nowTriggerIndex;
  if (restored.size() == data->triggerSaveData.size() && index >= 0 && index < std::ssize(restored)) {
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
  picture->color.a = actor->IsGrounded() ? 1 : 0;
}

void ActorShadow::Update() {
  constexpr float kFadeSeconds = 0.12f;
  const float step = (actor->IsGrounded() ? 1 : -1) * Time::Delta() / kFadeSeconds;
  picture->color.a = Clamp(picture->color.a + step, 0.f, 1.f);
}

}  // namespace tt
