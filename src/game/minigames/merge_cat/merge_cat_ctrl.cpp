/*
 * Runs one play of the cat-ball game: it deals balls from a queue of random sizes, drops them into
 * the cage, keeps the score and ends the play in a win or a loss. CreatBall puts a ball in hand,
 * ReleaseBall hands it to the physics, and a delayed call deals the next while the control is
 * still in use. The bands at the top keep lists of the balls inside them, which drive the warning
 * blink and the check for a loss. Both endings switch the control off, stop the dropped balls,
 * burst them one by one for points and then show the result panel. Timed work runs as tweens and
 * routines, so delayed calls check IsClosing before they act.
 */
#include "game/minigames/merge_cat/merge_cat_ctrl.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/minigames/merge_cat/cat_ball.h"
#include "game/minigames/merge_cat/merge_cat_rules.h"
#include "game/props/hint_hand.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(ScoreHint);
DEFINE_TYPE(WinHint);
DEFINE_TYPE(MergeCatCtrl);

namespace {

/// Where each ball in hand is made: our screen is 10.8 units tall, so a large ball hangs lower than 5 to be seen
/// whole.
const Vec3 kNewBallAt{-0.06f, 4.3f, 0};
constexpr float kGrowInSeconds = 0.6f;
constexpr double kBetweenDrops = 0.5;
constexpr float kDropNudge = 0.01f;
constexpr double kFailCheckEvery = 1;
constexpr double kExplodeEvery = 0.1;
constexpr double kResultAfter = 1;
constexpr double kWinAfter = 1;
constexpr int kExplodePoints = 1;
const Vec3 kComboLift{0, 1, 0};

constexpr float kBlinkAlpha = 0.6f;
constexpr float kBlinkSeconds = 0.4f;

constexpr float kScoreRise = 1.5f;
constexpr float kScoreRiseSeconds = 1.5f;
constexpr float kScoreFadeDelay = 1;
// The delay and the fade add up to the rise, 1 + 0.5 = 1.5 seconds, so the text is fully faded
// just as ShowScore's rise completes and gives the node back. A longer fade would be cut short.
constexpr float kScoreFadeSeconds = 0.5f;

/// The hand's drag: two units either side of the strip's middle, at three units a second.
const Vec3 kHintReach{2, 0, 0};
constexpr float kHintSpeed = 3;
constexpr float kHintPressDelay = 0.2f;
constexpr double kHintPressed = 1;
constexpr double kHintRest = 2;
constexpr float kHintLiftDelay = 0.3f;

// The win: the whale ball rises to the middle in a glow, waits, dips and is flung out of sight.
constexpr float kWinZ = -0.7f;
constexpr float kLightFrom = 0.8f;
constexpr float kLightSeconds = 1;
constexpr float kRiseSeconds = 2;
constexpr float kWinScale = 1.2f;
constexpr double kWinHold = 1;
constexpr float kDip = 1;
constexpr float kDipSeconds = 0.2f;
constexpr float kFlingAbove = 4.5f;
constexpr float kFlingSeconds = 0.6f;
// Longer than the 0.6 second fling, which Show does not await, so the ball has finished its flight
// before the node is hidden.
constexpr double kFlingWait = 0.8;

/// The largest sizes made, as the close reports them.
const char* LargestMadeEvent(int size) {
  // A null result means there is nothing to report: with a largest size of 5, CloseMiniGame logs
  // only the exit and the play time.
  switch (size) {
    case 6:
      return "结束时合成到狐狸球的次数";
    case 7:
      return "结束时合成到兔狲球的次数";
    case 8:
      return "结束时合成到熊球的次数";
    case 9:
      return "结束时合成到鲸鱼球的次数";
    default:
      return nullptr;
  }
}

}  // namespace

// The floating score

void ScoreHint::InitAll() {
  Base::InitAll();
  if (!text_1) text_1 = node().Get<TextRenderer>();
  if (!text_2 && node().ChildCount() > 0) text_2 = node().Child(0).Get<TextRenderer>();
  // The colours are remembered before any fade touches them, because OnCollect needs them to undo
  // the fade.
  if (text_1) defColor1 = text_1->color;
  if (text_2) defColor2 = text_2->color;
}

// Leaves the text ready for another use: a tween still running would go on moving or fading it,
// and without the stored colours it would come back transparent.
void ScoreHint::OnCollect() {
  Base::OnCollect();
  for (Tween* each : {&moveTween, &fadeTween_1, &fadeTween_2}) each->Kill();
  if (text_1) text_1->color = defColor1;
  if (text_2) text_2->color = defColor2;
}

void ScoreHint::ShowScore(const std::string& text) {
  for (const Ref<TextRenderer>& each : {text_1, text_2}) {
    if (each) each->SetText(text);
  }
  // The rise is measured from where the node stands now, so a caller must place it before calling
  // ShowScore.
  moveTween =
      Tweens::LocalMoveY(node(), node().LocalPosition().y + kScoreRise, kScoreRiseSeconds).OnComplete(this, [this] {
        SpawnManager::MyDestory(Ref<Node>(&node()), false);
      });
  const auto fade = [](const Ref<TextRenderer>& text) {
    // A missing text gives an empty Tween, so the fade fields can be assigned either way.
    return text ? Tweens::Fade(*text, 0, kScoreFadeSeconds).SetDelay(kScoreFadeDelay).SetEase(Ease::Linear) : Tween();
  };
  fadeTween_1 = fade(text_1);
  fadeTween_2 = fade(text_2);
}

// The win

void WinHint::OnLoaded() {
  if (!lightTf) lightTf = node().Find("light");
  const Vec3 at = node().LocalPosition();
  // The resting place is taken from the layout at load, since Show later moves the node onto the
  // winning ball. Only the depth is replaced.
  showLPos = {at.x, at.y, kWinZ};
}

void WinHint::ShowHint(Ref<CatBall> tarBall, Action onFin) {
  node().SetActive(true);
  StartRoutine(Show(tarBall, std::move(onFin)));
}

// Runs about 4 seconds before onFin: 2 rising, 1 holding, 0.2 dipping and 0.8 waiting out the
// fling. The arguments are taken by value because the routine outlives the call that started it.
Task WinHint::Show(Ref<CatBall> tarBall, Action onFin) {
  if (tarBall) {
    const Vec3 at = tarBall->node().Position();
    // The node goes to the ball before adopting it, so the rise starts where the ball was made and
    // the ball then follows the node's moves and scaling.
    node().SetPosition({at.x, at.y, kWinZ});
    tarBall->node().SetParent(&node());
  }
  if (lightTf) {
    lightTf->SetLocalScale(Vec3(kLightFrom));
    Tweens::Scale(*lightTf, 1.0f, kLightSeconds).SetEase(Ease::Linear);
  }
  Tweens::Scale(node(), kWinScale, kRiseSeconds).SetEase(Ease::Linear);
  co_await Tweens::LocalMove(node(), showLPos, kRiseSeconds).SetEase(Ease::Linear);
  co_await Seconds(kWinHold);
  co_await Tweens::MoveY(node(), node().Position().y - kDip, kDipSeconds).SetEase(Ease::OutCubic);
  // The target lies beyond the top edge: with a half height of 5.4 the node ends at 9.9.
  Tweens::MoveY(node(), SceneProperty::HalfScreenHeight_World() + kFlingAbove, kFlingSeconds).SetEase(Ease::InSine);
  co_await Seconds(kFlingWait);
  node().SetActive(false);
  if (onFin) onFin();
}

// The game

void MergeCatCtrl::CreateMergeCat() { CreateGame(baseId_mergeCatMiniGame, "合成大猫猫进入", "合成大猫猫的时长"); }

void MergeCatCtrl::InitAll() {
  Base::InitAll();
  ballMove = node().Child("ballMove").Get<BallMove>();
  winHint = node().Child("winHint").Get<WinHint>();
  cageBottomColl2D = node().Child("cageColl/floor").Get<BoxCollider>();
  ballPar = node().Find("ballPar");
  scoreText = node().Child("scoreText").Get<TextRenderer>();
  nextBallSR = node().Child("nextBall").Get<SpriteRenderer>();
  Node& topEdge = node().Child("topEdge");
  topEdgeColl2D = topEdge.Get<Collider>();
  topEdgeWarningColl2D = topEdge.Child(0).Get<Collider>();
  topEdgeWarningSR = topEdge.Child(0).Get<SpriteRenderer>();
  if (const Ref<Node> hand = node().Find("hintHand")) hintHand = hand->Get<HintHand>();
  if (closeBtn) closeBtn->onClick.Add(this, &MergeCatCtrl::CloseBtnClick);
}

void MergeCatCtrl::Start() {
  Base::Start();
  ShowScore();
  if (topEdgeWarningSR) topEdgeWarningSR->color.a = 0;
  CreatBall();
  if (SaveManager::DataInfo().needHintMergeCat && hintHand && ballMove) {
    ballMove->canUse = false;
    const Vec3 p = ballMove->node().Position();
    // The hand presses for 1 second, then goes 2 units right and 4 units left at 3 units a second,
    // so the control opens after about 3 seconds. Until then canUse stays false and the child
    // watches.
    StartDragHint(
        {p, p + kHintReach, p - kHintReach}, [this] { ballMove->canUse = true; }, kHintLiftDelay);
  }
  RecordMusic();
  AudioManager::Instance().PlayMusic(SoundType::mergeCat_bg, true);
  if (cageBottomColl2D) {
    // Its top stays at the sand, however tall it grows downwards.
    cageBottomColl2D->size.y = MergeCat::CageFloorHeight(SceneProperty::HalfScreenHeight_World());
    // Half the height downwards puts the top edge at the collider's own origin: a height of 4
    // gives an offset of -2 and a span from -4 to 0. The body must refresh its shape afterwards to
    // take up the new box.
    cageBottomColl2D->offset.y = -cageBottomColl2D->size.y / 2;
    if (const Ref<RigidBody> body = node().Child("cageColl").Get<RigidBody>()) body->RefreshShape();
  }
}

void MergeCatCtrl::CloseMiniGame() {
  // A second call while closing returns here, so the exit and the play time are logged once.
  if (IsClosing()) return;
  Base::CloseMiniGame();
  MyFlurry::LogEvent("合成大猫猫退出");
  MyFlurry::EndTime("合成大猫猫的时长");
  if (const char* largest = LargestMadeEvent(mergedMaxBall)) MyFlurry::LogEvent(largest);
}

void MergeCatCtrl::CloseBtnClick() { CloseMiniGame(); }

// Looks ahead in the queue of sizes, drawing only as many as are lacking. A size once drawn stays
// put, which is why the ball shown as next is the one dealt next.
int MergeCatCtrl::GetBallSize(int nextBallIndex) {
  while (int(creOrder.size()) <= nextBallIndex) {
    creOrder.push_back(MergeCat::SizeOfDraw(Random::Range(1, MergeCat::kDrawRange + 1)));
  }
  return creOrder[nextBallIndex];
}

// Takes the front of the queue for the ball in hand, then peeks at the new front for the preview.
// With a queue of 2, 1 the ball is size 2, the 2 is removed, and the preview shows size 1, which
// the next call deals.
void MergeCatCtrl::CreatBall() {
  if (!ballObj) return;
  Node& made = Duplicate(*ballObj, &node());
  made.SetName("catBall");
  made.SetActive(true);
  readyCatBall = made.Require<CatBall>();
  readyCatBall->Init(GetBallSize(0));
  // Held out of the physics until ReleaseBall, or it would fall while being aimed.
  readyCatBall->SetSimulated(false);
  creOrder.erase(creOrder.begin());
  made.SetLocalPosition(kNewBallAt);
  if (readyCatBall->SR) {
    Node& picture = readyCatBall->SR->node();
    picture.SetLocalScale(Vec3(0));
    Tweens::Scale(picture, 1.0f, kGrowInSeconds).SetEase(Ease::OutBack);
  }
  if (ballMove) ballMove->Show(true);
  const int next = GetBallSize(0);
  if (nextBallSR && next < int(ballConfigs.size())) nextBallSR->sprite = ballConfigs[next].ballSpr;
}

// Exchanging readyCatBall for an empty reference makes a second call before the next ball do
// nothing, so one ball cannot be dropped twice.
void MergeCatCtrl::ReleaseBall() {
  if (!readyCatBall) return;
  PlaySound(SoundType::ballDropDown);
  MyDataInfo& info = SaveManager::DataInfo();
  // The first drop ends the lesson for good: the flag is saved at once, so later plays start
  // without the hand.
  if (info.needHintMergeCat) {
    EndDragHint();
    info.needHintMergeCat = false;
    SaveManager::SaveMyDataInfo();
  }
  CatBall& ball = *std::exchange(readyCatBall, {});
  if (ball.SR) {
    // A ball dropped within the 0.6 seconds of its growth would still be small, so the growth is
    // cut off and the picture set to full size.
    Tweens::Kill(ball.SR->node());
    ball.SR->node().SetLocalScale(Vec3(1));
  }
  // Being below ballPar is what makes a ball count in DroppedBalls. The ball in hand hangs from
  // the game's own node and is left out.
  ball.node().SetParent(ballPar);
  // A hair to one side, so that a ball dropped dead over another rolls off it rather than balancing like a pin.
  ball.node().SetPosition(ball.node().Position() + Vec3(Random::Range(-kDropNudge, kDropNudge), 0, 0));
  ball.SetSimulated(true);
  if (ballMove) ballMove->Show(false);
  // Delayed calls outlive a close, and no ball comes once the game is over.
  Tweens::After(*this, kBetweenDrops, [this] {
    if (!IsClosing() && ballMove && ballMove->canUse) CreatBall();
  });
}

void MergeCatCtrl::ShowScore() {
  if (scoreText) scoreText->SetText(std::to_string(totalScore));
}

// An explicit score replaces the merge points, as BallExplode uses to give 1 point a ball. The
// combo bonus is added to the total on top of the points and gets a floating text of its own.
void MergeCatCtrl::AddScoreHint(Ref<CatBall> tarBall, bool isCalCombo, std::optional<int> score) {
  if (!tarBall) return;
  const int points = score ? *score : MergeCat::MergeScore(tarBall->size);
  totalScore += points;
  const Vec3 at = tarBall->node().Position();
  const GoData first = SpawnManager::CreateObject_Temp(baseId_score, &node(), at);
  if (isCalCombo) {
    const double now = Time::Now();
    if (MergeCat::IsCombo(now, lastComboTime)) {
      // The points move up one unit to leave room for the combo text at the ball. This has to come
      // before ShowScore, which fixes the end of the rise from the current position.
      if (first.obj) first.obj->SetPosition(at + kComboLift);
      totalScore += MergeCat::kComboBonus;
      const GoData combo = SpawnManager::CreateObject_Temp(baseId_score, &node(), at);
      if (const Ref<ScoreHint> hint = combo.Get<ScoreHint>()) {
        hint->ShowScore("Combo +" + std::to_string(MergeCat::kComboBonus));
      }
    }
    // Set after every counted merge, combo or not, so the window runs from the latest merge and a
    // quick chain keeps earning the bonus. Bursting balls pass false and leave it alone.
    lastComboTime = now;
  }
  if (const Ref<ScoreHint> hint = first.Get<ScoreHint>()) hint->ShowScore("+" + std::to_string(points));
  ShowScore();
}

// The bands

void MergeCatCtrl::AddHitTopEdge(CatBall& ball) {
  hitTopEdgeBalls.emplace_back(&ball);
  // Restarted rather than added to, so a single check runs however many balls enter.
  decFailGameCoro.Stop();
  decFailGameCoro = StartRoutine(DecFailGame());
}

void MergeCatCtrl::RemoveHitTopEdge(CatBall& ball) { std::erase(hitTopEdgeBalls, Ref<CatBall>(&ball)); }

void MergeCatCtrl::AddHitTopEdgeWarning(CatBall& ball) {
  hitTopEdgeWarningBalls.emplace_back(&ball);
  // A ball still falling must not set off the blink, so for one that has not landed the decision
  // waits for its landing callback.
  if (ball.isHitOthers) return DecHitTopEdgeWarning(ball);
  ball.onhitOthers.push_back([this, owner = Ref<MergeCatCtrl>(this)](CatBall& landed) {
    if (owner) DecHitTopEdgeWarning(landed);
  });
}

void MergeCatCtrl::DecHitTopEdgeWarning(CatBall& /*ball*/) {
  // The ball's landing callbacks are run once and then dropped, so there is nothing left to take out of them.
  const bool anyLanded =
      std::ranges::any_of(hitTopEdgeWarningBalls, [](const Ref<CatBall>& each) { return each && each->isHitOthers; });
  // The list is searched instead of trusting the ball passed in: one that fell through the band
  // and landed below has left the list by now and starts nothing.
  if (!anyLanded || !topEdgeWarningSR) return;
  warningBlink.Kill();
  // The yoyo swings between its starting alpha and 0.6, so it must start from 0 for the band to
  // vanish between blinks.
  topEdgeWarningSR->color.a = 0;
  warningBlink =
      Tweens::Fade(*topEdgeWarningSR, kBlinkAlpha, kBlinkSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void MergeCatCtrl::RemoveHitTopEdgeWarning(CatBall& ball) {
  std::erase(hitTopEdgeWarningBalls, Ref<CatBall>(&ball));
  // Balls that no longer exist are cleared too, or their empty entries would keep the list from
  // emptying and the blink from stopping.
  std::erase_if(hitTopEdgeWarningBalls, [](const Ref<CatBall>& each) { return !each; });
  if (!hitTopEdgeWarningBalls.empty()) return;
  warningBlink.Kill();
  if (topEdgeWarningSR) topEdgeWarningSR->color.a = 0;
}

// Looks once a second at the ball longest in the band and fails the game when it has slowed to the
// settled speed, so one merely passing through does not end it. With the control off, as after
// either ending, it quits at once.
Task MergeCatCtrl::DecFailGame() {
  if (!ballMove || !ballMove->canUse) co_return;
  for (;;) {
    // Must precede front(), which would otherwise be read through an empty reference.
    std::erase_if(hitTopEdgeBalls, [](const Ref<CatBall>& each) { return !each; });
    if (!hitTopEdgeBalls.empty() && hitTopEdgeBalls.front()->Speed() <= MergeCat::kSettledSpeed) {
      FailGame();
      co_return;
    }
    co_await Seconds(kFailCheckEvery);
  }
}

// The end

std::vector<Ref<CatBall>> MergeCatCtrl::DroppedBalls() const {
  return ballPar ? ballPar->GetAllBelow<CatBall>() : std::vector<Ref<CatBall>>{};
}

void MergeCatCtrl::StopEveryBall() {
  for (const Ref<CatBall>& ball : DroppedBalls()) ball->SetSimulated(false);
}

void MergeCatCtrl::ShowResultSoon() {
  Tweens::After(*this, kResultAfter, [this] {
    if (!IsClosing()) GameUI::ShowUI(UIPanelEnum::UI_MiniGameOverPanel);
  });
}

void MergeCatCtrl::FailGame() {
  if (ballMove) ballMove->SetCanUse(false);
  StopEveryBall();
  StartRoutine(BallExplode(DroppedBalls(), [this] { ShowResultSoon(); }));
}

void MergeCatCtrl::WinGame(Ref<CatBall> tarBall) {
  if (ballMove) ballMove->SetCanUse(false);
  // The list is taken now and carried through the delay, because WinHint later moves the winning
  // ball out from under ballPar.
  std::vector<Ref<CatBall>> balls = DroppedBalls();
  StopEveryBall();
  Tweens::After(*this, kWinAfter, [this, tarBall, balls] {
    if (IsClosing()) return;
    const auto explode = [this, balls] { StartRoutine(BallExplode(balls, [this] { ShowResultSoon(); })); };
    if (winHint) {
      winHint->ShowHint(tarBall, explode);
    } else {
      explode();
    }
  });
}

Task MergeCatCtrl::BallExplode(std::vector<Ref<CatBall>> balls, Action onFin) {
  for (;;) {
    // Repeated on each round, since balls may go away during the wait.
    std::erase_if(balls, [](const Ref<CatBall>& each) { return !each || each->node().IsDoomed(); });
    if (balls.empty()) break;
    const size_t pick = size_t(Random::Range(0, int(balls.size())));
    // Copied out before the erase, which shifts the later entries into this place.
    const Ref<CatBall> ball = balls[pick];
    balls.erase(balls.begin() + pick);
    PlaySound(SoundType::ballExplode);
    AddScoreHint(ball, false, kExplodePoints);
    ball->node().SetActive(false);
    SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, {}, ball->node().Position());
    co_await Seconds(kExplodeEvery);
  }
  if (onFin) onFin();
}

// The first play's hand

void MergeCatCtrl::StartDragHint(std::vector<Vec3> posList, Action onArriveEndPos, float delayHandUp) {
  dragHintCoro.Stop();
  dragHintCoro = StartRoutine(DragHint(std::move(posList), std::move(onArriveEndPos), delayHandUp));
}

// Repeats press, drag, lift and rest until EndDragHint stops it, so onArriveEndPos runs on every
// pass and must bear repeating.
Task MergeCatCtrl::DragHint(std::vector<Vec3> posList, Action onArriveEndPos, float delayHandUp) {
  if (posList.empty() || !hintHand) co_return;
  for (;;) {
    Node& hand = hintHand->node();
    hand.SetActive(true);
    hintHandMoveTween.Kill();
    hand.SetPosition(posList.front());
    hintHand->HandsDown(kHintPressDelay, false);
    co_await Seconds(kHintPressed);
    for (size_t i = 1; i < posList.size(); ++i) {
      hintHandMoveTween = Tweens::Move(hand, posList[i], kHintSpeed).SetSpeedBased().SetEase(Ease::InOutSine);
      co_await hintHandMoveTween;
    }
    if (onArriveEndPos) onArriveEndPos();
    // The lift's callback runs later and holds its own reference to the hand, checking it before
    // use.
    const Ref<HintHand> lifted = hintHand;
    hintHand->HandsUp(delayHandUp, [lifted] {
      if (lifted && lifted->hand_Tf) lifted->hand_Tf->SetActive(false);
    });
    co_await Seconds(kHintRest);
  }
}

void MergeCatCtrl::EndDragHint() {
  // The routine is stopped before its tween, so it cannot go on to start the next leg.
  dragHintCoro.Stop();
  hintHandMoveTween.Kill();
  if (hintHand) hintHand->node().SetActive(false);
}

}  // namespace tt
