/*
 * Runs the closing as a chain of coroutines, one per shot. Play creates the object and stores the
 * callback, Start launches the first shot, and each plain shot starts its successor through
 * StartShot before fading out itself. LeaveShot ends the chain by calling `onFin`. A shot whose
 * child or skeleton is missing logs an error and the chain stops there, without `onFin`.
 */
#include "game/minigames/cutscenes/gardener_cat_end.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/util/my_extension.h"
#include "game/minigames/cutscenes/fade_anim.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(GardenerCat_End);

GardenerCat_End& GardenerCat_End::Play(Node& salon, std::function<void()> then) {
  GardenerCat_End& closing = Instantiate(kTemplate, salon).Require<GardenerCat_End>();
  // Set after creation, yet in time: it is read only at the end of the last shot.
  closing.onFin = std::move(then);
  return closing;
}

void GardenerCat_End::Start() {
  Base::Start();
  StartShot(kPayShot);
}

void GardenerCat_End::StartShot(const std::string& shotName) {
  if (shotName == kPayShot) StartRoutine(PlainShot(kPayShot, "moren", false));
  if (shotName == kTeaShot) StartRoutine(PlainShot(kTeaShot, "daoshui", true));
  if (shotName == kLeaveShot) StartRoutine(LeaveShot());
}

Ref<Skeleton> GardenerCat_End::ShowShot(const std::string& shotName, Ref<Node>& shot) {
  shot = FindChild(node(), shotName);
  if (!shot) {
    Log::Error("{} 找不到镜头 {}", node().Path(), shotName);
    return {};
  }
  shot->SetActive(true);
  const Ref<Skeleton> skeleton = shot->GetBelow<Skeleton>(Search::All);
  if (!skeleton) Log::Error("{} 没有骨骼动画", shot->Path());
  return skeleton;
}

// The strings are taken by value because the coroutine still needs them after its caller's
// temporaries are gone.
Task GardenerCat_End::PlainShot(std::string shotName, std::string animation, bool isTea) {
  Ref<Node> shot;
  const Ref<Skeleton> skeleton = ShowShot(shotName, shot);
  if (!skeleton) co_return;
  // Frozen on its first frame for a moment, so the cross-fade into it settles before anything moves.
  const Ref<TrackEntry> entry = skeleton->Play(animation);
  skeleton->timeScale = 0;
  co_await Seconds(kHoldSeconds);
  skeleton->timeScale = 1;
  if (entry) co_await *entry;
  if (isTea) MyFlurry::LogEvent(kTeaEvent);
  // Started before the fade, so the next shot's 1 s hold spans this one's 1 s fade, and it begins
  // to move just as this one is hidden.
  StartShot(isTea ? kLeaveShot : kTeaShot);
  if (const Ref<FadeAnim> fade = shot->Get<FadeAnim>()) fade->FadeFrom1To0(kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  shot->SetActive(false);
}

Task GardenerCat_End::LeaveShot() {
  Ref<Node> shot;
  const Ref<Skeleton> skeleton = ShowShot(kLeaveShot, shot);
  if (!skeleton) co_return;
  // A mix of 0 switches poses at once, with no blend from the animation before.
  const Ref<TrackEntry> out = skeleton->Play("chumen").SetMix(0);
  skeleton->timeScale = 0;
  co_await Seconds(kHoldSeconds);
  skeleton->timeScale = 1;
  if (out) co_await *out;
  const Ref<TrackEntry> away = skeleton->Play("zou").SetMix(0);
  if (away) co_await *away;
  if (onFin) onFin();
}

}  // namespace tt
