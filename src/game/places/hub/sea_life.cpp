/*
 * Moves the hub's sea creatures and runs its tap-driven skeleton animations. The fish and the
 * monster keep themselves going: a finished leg or animation starts the next through its
 * completion callback, so neither needs an Update. The tap classes hook onto onTouchClick in
 * InitAll. For the picture show, OpeningShow hands OpAnim a callback, OpAnim steps through its
 * scenes as the skeleton completes them, and the callback sets the skeleton idling again.
 */
#include "game/places/hub/sea_life.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(SelectFishMove);
DEFINE_TYPE(SelectKrakenMove);
DEFINE_TYPE(TapOverlayAnim);
DEFINE_TYPE(OpAnim);
DEFINE_TYPE(OpeningShow);

namespace {

void FaceForward(Node& node, bool forward) { node.SetLocalScale({forward ? 1 : -1, 1, 1}); }

}  // namespace

// The swimming fish.

void SelectFishMove::OnCreate() {
  startPos = node().LocalPosition();
  if (node().ChildCount() == 0) throw Error("it swims to its first child, and has none");
  const Vec3 target = node().Child(0).Position();
  // The child moves along with the fish, so its spot is taken once, here, and turned into the
  // parent's space, the one that LocalMove works in.
  const Ref<Node> parent = node().Parent();
  targetPos = parent ? parent->ToLocal(target) : target;
  // At the default 1.5 seconds a unit, a spot 4 units away gives legs of 6 seconds.
  timeNum = glm::distance(startPos, targetPos) * speedNum;
}

void SelectFishMove::ToTargetPos() {
  FaceForward(node(), true);
  leg.Kill();
  leg = Tweens::LocalMove(node(), targetPos, timeNum).SetEase(Ease::Linear).OnComplete(this, [this] { ToStartPos(); });
}

void SelectFishMove::ToStartPos() {
  FaceForward(node(), false);
  leg.Kill();
  leg = Tweens::LocalMove(node(), startPos, timeNum).SetEase(Ease::Linear).OnComplete(this, [this] { ToTargetPos(); });
}

// Goes back to the start because OnEnable begins a full leg of timeNum seconds; from halfway the
// fish would cover half the distance in the same time, at half the speed.
void SelectFishMove::OnDisable() {
  leg.Kill();
  node().SetLocalPosition(startPos);
  FaceForward(node(), true);
}

// The sea monster.

void SelectKrakenMove::Start() {
  constexpr float kBob = 1, kBobSeconds = 2;
  if (!skAnim) skAnim = node().GetBelow<Skeleton>(Search::All);
  if (!skAnim) throw Error("it needs a skeleton on or below its node");
  PlayAnimaFun();
  theTw =
      Tweens::LocalMoveY(node(), node().LocalPosition().y + kBob, kBobSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
}

void SelectKrakenMove::PlayAnimaFun() {
  skAnim->Play("moren").onComplete.Add(this, [this](TrackEntry&) { AfterIdle(); });
}

void SelectKrakenMove::AfterIdle() {
  // Counts from 0: round 0 is even and idles again, round 1 is odd and jeers, round 2 idles again,
  // so a jeer follows every second idle.
  const int round = indexNum++;
  if (round % 2 == 0) {
    PlayAnimaFun();
    return;
  }
  theTw.Pause();
  skAnim->Play("chaofeng").onComplete.Add(this, [this](TrackEntry&) {
    theTw.Play();
    PlayAnimaFun();
  });
}

// A tap over whatever plays.

void TapOverlayAnim::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  if (!skAnim) throw Error("it needs a skeleton on or below its node");
  onTouchClick.Add(this, [this] {
    if (sound != SoundType{}) PlaySound(sound);
    if (!isAnswering) StartRoutine(Answer());
  });
}

Task TapOverlayAnim::Answer() {
  constexpr float kBlendBack = 0.2f;
  isAnswering = true;
  co_await skAnim->Play(animName, false, track);
  skAnim->PlayRest(track, kBlendBack);
  isAnswering = false;
}

// The opening sequence.

void OpAnim::Init() {
  skAnim = node().GetBelow<Skeleton>(Search::All);
  if (!skAnim) throw Error("it needs a skeleton below it");
  const Ref<Node> bg = node().Find("bg");
  bgSR = bg ? bg->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
  skAnim->onComplete.Add(this, &OpAnim::AnimComplete);
}

void OpAnim::PlayOpAnim(Action onFinished) {
  onAnimFin = std::move(onFinished);
  PlayAnim();
}

void OpAnim::PlayAnim() {
  const AnimData& scene = animDatas.at(nowAnimPlayIndex);
  playing = skAnim->Play(scene.animName);
  if (bgSR) bgSR->sprite = scene.bgSpr;
}

void OpAnim::AnimComplete(TrackEntry& entry) {
  // A skeleton that idles between shows completes a round of that too; only the show's own scenes move it on.
  if (&entry != playing.get()) return;
  playing = {};
  if (++nowAnimPlayIndex < std::ssize(animDatas)) {
    PlayAnim();
    return;
  }
  // The callback is taken out and the index set back before the call, so that a callback which
  // starts the show anew does not have its state wiped afterwards.
  const Action finished = std::exchange(onAnimFin, {});
  nowAnimPlayIndex = 0;
  if (finished) finished();
}

void OpAnim::ResetThis() {
  onAnimFin = {};
  playing = {};
  nowAnimPlayIndex = 0;
}

// The picture show that plays it.

void OpeningShow::InitAll() {
  Base::InitAll();
  if (!player) player = node().GetBelow<OpAnim>(Search::All);
  if (!player) throw Error("it needs an opening sequence below it");
  player->Init();
  onTouchClick.Add(this, &OpeningShow::OnTap);
}

void OpeningShow::OnTap() {
  if (player->IsPlaying()) return;
  if (sound != SoundType{}) PlaySound(sound);
  player->PlayOpAnim([this] { BackToIdle(); });
}

void OpeningShow::BackToIdle() {
  if (!idleAnim.empty()) player->skAnim->Loop(idleAnim);
}

}  // namespace tt
