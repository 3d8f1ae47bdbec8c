/*
 * Plays the skeleton's animations, mirrors it to the side it faces, and carries out the motions
 * chosen on the panel. A choice arrives as an event, is looked up in the config and played, and
 * its trigger then hears of the start, the skeleton's events and the end. InitPerformer has to
 * come first, as it finds the skeleton and the node to mirror.
 */
#include "game/goods/performer.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"

namespace tt {

// The cast to a reference throws unless the object is also a Goods, so a class that has this side
// must derive from both.
Goods* Performer::Self() { return &dynamic_cast<Goods&>(*this); }

void Performer::InitPerformer() {
  Node& root = Self()->node();
  skAnim = root.GetBelow<Skeleton>(Search::All);
  baseTf = root.Find("base");
  if (!baseTf) baseTf = skAnim->node();
  SwitchToward(nowToward);
  dragToward.Bind(*Self());
}

Ref<TrackEntry> Performer::PlayAnim(std::string_view animName, bool isLoop) { return skAnim->Play(animName, isLoop); }

Ref<TrackEntry> Performer::AddAnim(std::string_view animName, bool isLoop, float delay) {
  return skAnim->Queue(animName, isLoop, kBodyTrack, delay);
}

std::vector<Ref<TrackEntry>> Performer::PlayAnim_Back(std::initializer_list<std::string_view> animNames) {
  std::vector<Ref<TrackEntry>> entries;
  for (const std::string_view name : animNames) {
    // The first replaces what is playing and the others wait behind it: two names give three
    // entries, the last being the looping rest.
    entries.push_back(entries.empty() ? PlayAnim(name, false) : AddAnim(name, false));
    if (!entries.back()) return {};
  }
  entries.push_back(AddAnim(stateDefAnim, true));
  return entries;
}

std::string_view Performer::GetNowFace() const { return skAnim->CurrentName(kBodyTrack); }

void Performer::StartAnywhere(Ref<TrackEntry> entry) {
  if (entry) entry->SetTime(Random::Range(0.f, entry->Duration()));
}

void Performer::SwitchToward(int toward) {
  if (toward != kFacingLeft && toward != kFacingRight) return;
  nowToward = toward;
  Vec3 scale = baseTf->LocalScale();
  // The absolute value drops the earlier mirroring, so turning the same way twice changes nothing:
  // 0.5 and -0.5 both become -0.5 for the right.
  scale.x = std::abs(scale.x) * (toward == kFacingLeft ? 1 : -1);
  baseTf->SetLocalScale(scale);
}

// Motions

void Performer::ListenForMotions() {
  EventManager::Register(EventID::onClickInterBanAnim, Self(), [this](const Args& args) { OnClickInterBanAnim(args); });
}

void Performer::OnClickInterBanAnim(const Args& args) {
  const InterEventArgs choice = args.Get<InterEventArgs>(0);
  if (choice.interTar.get() != this) return;
  const IAMotionData* motion = FindMotion(choice.interType, choice.animName);
  if (!motion) return Log::Error("{} has no motion \"{}\"", EnumName(choice.interType), choice.animName);
  PlayMotion(choice, *motion);
}

void Performer::PlayMotion(const InterEventArgs& choice, const IAMotionData& motion) {
  const Ref<TrackEntry> entry = StartMotion(motion);
  if (!entry || !choice.interTrigger) return;
  FollowMotion(*entry, [choice](const std::string& eventName) {
    // The trigger may be destroyed while the motion plays, so it is tested again at each event.
    if (choice.interTrigger) choice.interTrigger->onPlayAnim(choice.animName, eventName);
  });
}

Ref<TrackEntry> Performer::StartMotion(const IAMotionData& motion) {
  Ref<TrackEntry> entry;
  if (motion.isLoop) {
    entry = PlayAnim(motion.animName, true);
  } else if (const auto entries = PlayAnim_Back({motion.animName}); !entries.empty()) {
    // The motion itself, not the rest queued after it, whose start then brings the motion's end.
    entry = entries.front();
  }
  if (entry && motion.mixDuration) entry->SetMix(*motion.mixDuration);
  return entry;
}

void Performer::FollowMotion(TrackEntry& entry, std::function<void(const std::string&)> tell) {
  entry.onEvent.Add(Self(), [tell](TrackEntry&, const SkeletonEvent& event) { tell(event.name); });
  entry.onInterrupt.Add(Self(), [tell] { tell(kMotionEnd); });
  tell(kMotionStart);
}

}  // namespace tt
