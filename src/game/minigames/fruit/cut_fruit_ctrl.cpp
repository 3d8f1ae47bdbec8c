/*
 * Runs the fruit-cutting game from its intro to its end board. Once Start has found the parts, the
 * claw, the countdown and the thrower follow one another, each begun by the callback of the one
 * before. The knife turns finger movement into physics hits and calls KnifeHit on what it meets.
 * Points enter through AddScoreHint and lives through HPView, which calls FailGame when none is
 * left. The view's size is stored at the start, and play is measured by it while slow motion moves
 * the camera.
 */
#include "game/minigames/fruit/cut_fruit_ctrl.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/template_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/minigames/fruit/create_fruit.h"
#include "game/minigames/fruit/fruit_popups.h"
#include "game/minigames/fruit/thrown.h"
#include "game/props/home/play_entrances.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(KnifeTouch);
DEFINE_TYPE(HPView);
DEFINE_TYPE(ClawAnim);
DEFINE_TYPE(CountDownStart);
DEFINE_TYPE(CutFruitCtrl);

namespace {

constexpr std::string_view kEnterEvent = "切西瓜进入", kExitEvent = "切西瓜退出";
// CreateGame receives this name and CloseMiniGame ends the timing under it, so both must use the
// same string.
const std::string kPlayTimeEvent = "切西瓜时长";

/// Starts the game when an entrance asks for it.
class CutFruitEntrance : public IModule {
 public:
  MODULE(CutFruitEntrance)

  void Start() override {
    MiniGameEntrance::OnCreateGame().Add(this, [](MiniGameType game) {
      if (game == MiniGameType::Watermelon) CutFruitCtrl::CreateCutFruit();
    });
  }
};

// The claw's way in and out, below the screen's bottom.
constexpr float kClawBelow = 2.2f;

// Slow motion.
constexpr float kBulletTimeScale = 0.1f;
// Half the view's height: going from 5.4 to 3 enlarges the picture 1.8 times.
constexpr float kBulletTimeCamSize = 3;
constexpr float kBulletTimeTilt = 25;
// Seconds of real time for the way in, and again for the way out.
constexpr float kBulletTimeTurn = 0.25f;

constexpr float kComboWindow = 1;
constexpr int kFruitScore = 2;
constexpr float kGameOverToPanel = 2.6f;

/// The bonus of the n-th cut within a second, and the effect that shows it.
struct ComboBonus {
  int times, bonus, effect;
};
// A row applies only when the count equals its `times`, so a sixth or seventh cut earns no bonus.
// Five ordinary cuts in a second bring 10 points and bonuses of 2, 4, 6 and 10, 32 in all. An
// effect of 0 means none is spawned.
constexpr ComboBonus kComboBonuses[] = {
    {2, 2, 0},
    {3, 4, 0},
    {4, 6, 0},
    {5, 10, CutFruitCtrl::baseId_effect_combo5},
    {8, 25, CutFruitCtrl::baseId_effect_combo10},
};

// Looks for the shared result panel in the UI config; FailGame falls back to the game's own board
// when it has no entry.
bool HasResultPanel() {
  return ConfigManager::GetConfigModels<UIConfigModel>().Find(&UIConfigModel::panelType,
                                                              UIPanelEnum::UI_MiniGameOverPanel);
}

}  // namespace

// The knife

void KnifeTouch::Start() {
  Base::Start();
  canMove = false;
  canClick = false;
  ignoreUI = false;
  onTouchDown.Add(this, &KnifeTouch::Down);
  onTouchDrag.Add(this, &KnifeTouch::Drag);
  onTouchUp.Add(this, &KnifeTouch::Up);
  if (knifeColl) knifeColl->SetPosition(kAway);
}

Vec2 KnifeTouch::KnifePos() const { return knifeColl ? Vec2(knifeColl->Position()) : Vec2(kAway); }

// Starts a new stroke: the old streak is dropped so that it is not joined to the new touch, and
// the cut of no length lets a mere tap hit what is under the finger.
void KnifeTouch::Down() {
  isHeld = true;
  lastPos = Vec2(startTouchPos_W);
  trailCount = 0;
  if (knifeColl) {
    knifeColl->SetPosition({lastPos, 0});
    knifeColl->SetActive(true);
  }
  CutAlong(lastPos, lastPos);
}

// Cuts from the last position to the present one before moving lastPos on. Setting lastPos first
// would leave a path of no length and miss what lies between.
void KnifeTouch::Drag() {
  const Vec2 now(touchPos_W);
  if (knifeColl) knifeColl->SetPosition({now, 0});
  CutAlong(lastPos, now);
  lastPos = now;
}

void KnifeTouch::Up() {
  isHeld = false;
  if (knifeColl) {
    knifeColl->SetPosition(kAway);
    knifeColl->SetActive(false);
  }
}

// Up is called whether or not a finger was held. It only sets fixed values, so running it twice
// changes nothing.
void KnifeTouch::Release() {
  if (fingerId != kNoFinger) TouchFrame::RemoveTouchItem_Up(*this, true);
  Up();
}

void KnifeTouch::CutAlong(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const float length = glm::length(way);
  std::vector<Ref<Collider>> hits;
  // A path this short has no usable direction, and dividing by a length of zero would give an
  // invalid ray, so the point itself is tested.
  if (length < 1e-4f) {
    hits = Physics::OverlapPointAll(to);
  } else {
    for (const RayHit& hit : Physics::RaycastAll(from, way / length, length)) hits.push_back(hit.collider);
  }
  for (const Ref<Collider>& collider : hits) {
    if (!collider) continue;
    if (const Ref<IThrowFly> thrown = collider->node().Get<IThrowFly>()) thrown->KnifeHit();
  }
}

void KnifeTouch::Update() {
  // The streak follows the blade's last few points and shrinks away behind it.
  if (isHeld) {
    // Shifts the points one place back. The oldest lands at index 0 and is overwritten at once
    // with the blade's position, so index 0 is the newest.
    std::rotate(trailPoints.rbegin(), trailPoints.rbegin() + 1, trailPoints.rend());
    trailPoints[0] = KnifePos();
    trailCount = std::min(trailCount + 1, kTrailPoints);
  } else if (trailCount > 0) {
    // After release the streak loses a point each frame from its old end, and is gone after six
    // frames at most.
    --trailCount;
  }
  DrawTrail();
}

void KnifeTouch::DrawTrail() {
  if (!trail) return;
  // The tree's own list, not a copy: this runs every frame, and an idle frame allocates nothing.
  const std::span<Node* const> pieces = trail->Children();
  for (size_t i = 0; i < pieces.size(); ++i) {
    Node& piece = *pieces[i];
    const int from = static_cast<int>(i), to = from + 1;
    // Piece i spans points i and i + 1, so six points show at most five pieces. The count is
    // tested first, which also keeps further children from reading past the array. Gaps of 0.02 or
    // less, as when the finger rests, are hidden.
    const bool shown = to < trailCount && glm::distance(trailPoints[from], trailPoints[to]) > 0.02f;
    piece.SetActive(shown);
    if (!shown) continue;
    const Vec2 a = trailPoints[from], b = trailPoints[to];
    const Vec2 mid = (a + b) * 0.5f;
    const float length = glm::distance(a, b);
    // Tapers the streak from 1 at the blade to a half at the fourth piece.
    const float thickness = 1 - static_cast<float>(i) / kTrailPoints;
    piece.SetPosition({mid, trail->Position().z});
    piece.SetAngles({0, 0, glm::degrees(std::atan2(b.y - a.y, b.x - a.x))});
    piece.SetLocalScale({length, thickness, 1});
  }
}

// Lives

void HPView::Start() {
  // The children are stored in reverse because ChangeHP keeps the lowest indexes alive. With three
  // lives and HP at 2, index 2 is lost, and that is the first child.
  lifes.clear();
  const std::vector<Ref<Node>> children = node().CopyOfChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const std::vector<Ref<Node>> inside = (*child)->CopyOfChildren();
    lifes.push_back({*child, inside.empty() ? Ref<Node>() : inside.front()});
  }
  ChangeHP(HP);
}

void HPView::MinusHP(int n) { ChangeHP(HP - n); }

// HP is not clamped: at zero or below every icon shows as lost. FailGame may then be called again,
// but it acts only once.
void HPView::ChangeHP(int toHP) {
  HP = toHP;
  for (size_t i = 0; i < lifes.size(); ++i) {
    const bool alive = static_cast<int>(i) < HP;
    // The icon is the life; its mark shows in its place once it is lost.
    if (lifes[i].img) {
      // The mark is a child of the icon's node, so that node is not switched off. Its other
      // children and its Image are switched instead.
      for (Node* part : lifes[i].img->Children()) {
        if (part != lifes[i].child.get()) part->SetActive(alive);
      }
      if (const Ref<Image> icon = lifes[i].img->Get<Image>()) icon->SetEnabled(alive);
    }
    if (lifes[i].child) lifes[i].child->SetActive(!alive);
  }
  if (HP < 1) {
    if (const Ref<CutFruitCtrl> game = CutFruitCtrl::Running()) game->FailGame();
  }
}

// The claw

void ClawAnim::ShowClaw(Action onFin) { StartRoutine(ShowClawAnim(std::move(onFin)), "ShowClawAnim"); }

// Takes 2.9 seconds in all: 0.6 to rise, 0.5 shut, 1 open and 0.8 to sink. onFin is taken by value
// so that the coroutine keeps its own callback across the waits.
Task ClawAnim::ShowClawAnim(Action onFin) {
  const float below = -kClawBelow - SceneProperty::HalfScreenHeight_World();
  claw_1->SetActive(true);
  claw_2->SetActive(false);
  lightTf->SetActive(false);
  const Vec3 at = node().LocalPosition();
  node().SetLocalPosition({at.x, below, at.z});
  co_await Tweens::LocalMoveY(node(), 0, 0.6f);
  co_await Seconds(0.5);
  claw_1->SetActive(false);
  claw_2->SetActive(true);
  lightTf->SetActive(true);
  lightTf->SetLocalScale(Vec3(0));
  // Two yoyo loops of 0.3 seconds grow the light to 1.3 and shrink it back to 0, in the same 0.6
  // seconds as its turn below.
  Tweens::Scale(*lightTf, 1.3f, 0.3f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutQuad);
  lightTf->SetLocalAngles({0, 0, 0});
  Tweens::LocalRotate(*lightTf, {0, 0, -110}, 0.6f).SetEase(Ease::Linear);
  co_await Seconds(1);
  // This tween is not awaited. The wait after it has the same length and must be changed with it,
  // or onFin would run while the claw is still moving.
  Tweens::LocalMoveY(node(), below, 0.8f).SetEase(Ease::InBack);
  co_await Seconds(0.8);
  if (onFin) onFin();
}

// The countdown

void CountDownStart::StartCD(Action onFin) { StartRoutine(CountDown(std::move(onFin)), "CountDown"); }

Task CountDownStart::CountDown(Action onFin) {
  node().SetLocalScale(Vec3(0));
  for (const SpritePtr& number : sprs) {
    if (SR) SR->sprite = number;
    // The last picture's tween is as long as the wait, so it is ended before the scale is set back
    // to 0; otherwise it could still write its own scale over that.
    Tweens::Kill(node());
    node().SetLocalScale(Vec3(0));
    Tweens::Scale(node(), 1, 1).SetEase(scaleEase);
    co_await Seconds(1);
  }
  // Reached after one second for each picture, or straight away if the list is empty.
  if (onFin) onFin();
}

// The game

void CutFruitCtrl::CreateCutFruit() { CreateGame(baseId_cutFruitMiniGame, kEnterEvent, kPlayTimeEvent); }

Ref<CutFruitCtrl> CutFruitCtrl::Running() { return instance.As<CutFruitCtrl>(); }

void CutFruitCtrl::Start() {
  Base::Start();
  canvas = node().Find("Canvas");
  if (canvas) {
    hudCanvas = canvas->Get<Canvas>();
    gameOver = canvas->FindDeep("gameOver");
    if (const Ref<Node> score = canvas->FindDeep("scoreText")) {
      scoreText_1 = score->Get<Label>();
      // The score is drawn by two labels, the second on the first child of scoreText. WriteScore
      // gives both the same text.
      const std::vector<Ref<Node>> inside = score->CopyOfChildren();
      if (!inside.empty()) scoreText_2 = inside.front()->Get<Label>();
    }
    if (const Ref<Node> hp = canvas->FindDeep("hp")) HP = hp->Get<HPView>();
    if (const Ref<Node> close = canvas->FindDeep("closeBtn")) {
      if (const Ref<Button> button = close->Get<Button>()) button->onClick.Add(this, &CutFruitCtrl::CloseBtnClick);
    }
    for (const char* name : {"restartBtn", "standInClose"}) {
      const Ref<Node> found = canvas->FindDeep(name);
      const Ref<Button> button = found ? found->Get<Button>() : Ref<Button>();
      if (!button) continue;
      if (std::string_view(name) == "restartBtn") {
        button->onClick.Add(this, [this] {
          AudioManager::Instance().PlaySound(SoundType::restartMiniGame);
          RestartGame();
        });
      } else {
        button->onClick.Add(this, &CutFruitCtrl::CloseBtnClick);
      }
    }
  }
  if (const Ref<Node> found = node().Find("createFruit")) createFruit = found->Get<CreateFruit>();
  if (const Ref<Node> found = node().Find("knifeTouch")) knifeTouch = found->Get<KnifeTouch>();
  if (const Ref<Node> found = node().Find("clawAnim")) clawAnim = found->Get<ClawAnim>();
  if (const Ref<Node> found = node().Find("countDownStart")) countDownStart = found->Get<CountDownStart>();
  if (gameOver) gameOver->SetActive(false);
  if (clawAnim) clawAnim->node().SetActive(false);
  if (countDownStart) countDownStart->node().SetActive(false);
  // Taken once, before slow motion can change the camera. The field, the launch points and the way
  // back from the zoom all rely on these values.
  if (const Ref<Camera> cam = SceneProperty::MainCam()) {
    defCamSize = cam->size;
    fieldAspect = cam->Aspect();
  }
  WriteScore();
  RecordMusic();
  AudioManager::Instance().PlayMusic(SoundType::cutFruit_bg, true);
  if (WasRestarted()) {
    // No loading cover closes over a game that a restart made: it begins at once.
    StartIntro();
  } else {
    EventManager::Register(EventID::PopLoadingClosed, this, &CutFruitCtrl::OnLoadingClosed);
  }
}

void CutFruitCtrl::LateUpdate() {
  Base::LateUpdate();
  // The canvas follows its camera's place and size but not its roll: turned with it, the lives, the score and the
  // close button stay upright on the screen, and in reach, while slow motion tilts the view.
  if (!canvas || !hudCanvas) return;
  if (const Ref<Camera> view = hudCanvas->ViewCamera()) canvas->SetAngles(view->node().Angles());
}

void CutFruitCtrl::OnLoadingClosed() {
  // Unregisters first, so a later loading cover that closes during play does not call this again.
  EventManager::UnRegister(EventID::PopLoadingClosed, this);
  StartIntro();
}

// Runs at most once, as introStarted is set on the first call. The claw's callback starts the
// countdown, and the countdown's callback starts the throwing.
void CutFruitCtrl::StartIntro() {
  if (std::exchange(introStarted, true) || !clawAnim) return;
  clawAnim->node().SetActive(true);
  AudioManager::Instance().PlaySound(SoundType::showClow);
  clawAnim->ShowClaw([this] {
    AudioManager::Instance().PlaySound(SoundType::startCountDown);
    clawAnim->node().SetActive(false);
    if (!countDownStart) return;
    countDownStart->node().SetActive(true);
    countDownStart->StartCD([this] {
      countDownStart->node().SetActive(false);
      // Throwing starts seconds after the intro began, so the end of the game is checked here and
      // not only at the beginning.
      if (createFruit && !isGameOver) createFruit->StartCreateFruit();
    });
  });
}

// With the default view and no margin, x runs from -9.6 to 9.6 and y from -5.4 to 15.4. Points
// exactly on an edge are outside.
bool CutFruitCtrl::InField(Vec2 point, float margin) const {
  // Measured at the game's own view, whatever slow motion does to the camera meanwhile.
  const float hw = defCamSize * fieldAspect, hh = defCamSize;
  return point.x > -hw - margin && point.x < hw + margin && point.y > -hh - margin &&
         point.y < hh + kFieldAbove + margin;
}

void CutFruitCtrl::WriteScore() {
  const std::string shown = std::to_string(totalScore);
  if (scoreText_1) scoreText_1->SetText(shown);
  if (scoreText_2) scoreText_2->SetText(shown);
}

void CutFruitCtrl::AddScoreHint(Node& fruit, bool isCalCombo, std::optional<int> score) {
  const Vec2 p(fruit.Position());
  const int points = score.value_or(kFruitScore);
  totalScore += points;
  const Ref<Score_CutFruit> popup = Score_CutFruit::Spawn(node(), p);
  if (isCalCombo) {
    ++comboTimes;
    // Each cut takes itself off the count a second later, so comboTimes is the number of cuts in
    // the last second. Cuts at 0, 0.4 and 0.8 reach 3; the first lapses at 1, and a cut at 1.1
    // reaches 3 again and earns that bonus again.
    ThisDelayCall(this, kComboWindow, [this] { --comboTimes; });
    const auto found = std::ranges::find(kComboBonuses, comboTimes, &ComboBonus::times);
    if (found != std::end(kComboBonuses)) {
      if (found->effect) SpawnManager::CreateObject_Temp(found->effect, node(), Vec3(p, -1));
      // The cut's own points move up and left and the bonus goes up and right, which leaves the
      // cut's place free for the combo count.
      if (popup) popup->node().SetPosition({p.x - 0.6f, p.y + 1, popup->node().Position().z});
      totalScore += found->bonus;
      if (const Ref<Score_CutFruit> bonus = Score_CutFruit::Spawn(node(), {p.x + 0.6f, p.y + 1})) {
        bonus->ShowScore(found->bonus, false);
      }
      if (const Ref<Score_CutFruit> combo = Score_CutFruit::Spawn(node(), p)) combo->ShowScore(comboTimes, true);
    }
  }
  if (popup) popup->ShowScore(points, false);
  WriteScore();
}

void CutFruitCtrl::KillCameraTweens() {
  timeScaleTween.Kill();
  camMoveTween.Kill();
  camRotateTween.Kill();
  camSizeTween.Kill();
}

// Each tween starts from the present value, so slow motion can be turned round halfway without a
// jump. They run in real time because they change the game's clock: at a scale of 0.1, a quarter
// of a second of game time would last 2.5 seconds.
void CutFruitCtrl::BulletTime(Vec2 focusPos, bool isEnter) {
  // Old tweens go first, or two would write the same values. This comes before the closing check,
  // so a closing game stops its tweens and starts no new ones.
  KillCameraTweens();
  const Ref<Camera> cam = SceneProperty::MainCam();
  if (!cam || IsClosing()) return;
  Node& view = cam->node();
  const float z = view.Position().z;
  const auto setScale = [](float scale) { Time::SetScale(scale); };
  if (isEnter) {
    isInBulletTime = true;
    timeScaleTween = Tweens::To(*this, Time::Scale, setScale, kBulletTimeScale, kBulletTimeTurn).SetRealTime();
    camSizeTween = Tweens::To(
                       *cam, [cam] { return cam->size; }, [cam](float size) { cam->size = size; }, kBulletTimeCamSize,
                       kBulletTimeTurn)
                       .SetEase(Ease::OutSine)
                       .SetRealTime();
    camMoveTween = Tweens::Move(view, {focusPos, z}, kBulletTimeTurn).SetEase(Ease::OutSine).SetRealTime();
    camRotateTween =
        Tweens::LocalRotate(view, {0, 0, kBulletTimeTilt}, kBulletTimeTurn).SetEase(Ease::OutSine).SetRealTime();
  } else {
    timeScaleTween = Tweens::To(*this, Time::Scale, setScale, 1, kBulletTimeTurn).SetRealTime();
    camSizeTween =
        Tweens::To(
            *cam, [cam] { return cam->size; }, [cam](float size) { cam->size = size; }, defCamSize, kBulletTimeTurn)
            .SetEase(Ease::OutSine)
            .SetRealTime();
    camMoveTween = Tweens::Move(view, {0, 0, z}, kBulletTimeTurn).SetEase(Ease::OutSine).SetRealTime();
    camRotateTween = Tweens::LocalRotate(view, {0, 0, 0}, kBulletTimeTurn)
                         .SetEase(Ease::OutSine)
                         .SetRealTime()
                         .OnComplete(this, [this] { isInBulletTime = false; });
  }
}

void CutFruitCtrl::ShakeCam() {
  // A shake would take over the tween that moves the view during slow motion.
  if (isInBulletTime) return;
  const Ref<Camera> cam = SceneProperty::MainCam();
  if (!cam) return;
  camMoveTween.Kill();
  Node& view = cam->node();
  const Vec3 rest{0, 0, view.Position().z};
  // Going back to the centre before each shake keeps one that interrupts another from starting off
  // centre.
  view.SetPosition(rest);
  camMoveTween = Tweens::ShakePosition(view, Vec3(0.5f, 0.5f, 0), 0.5f, 10).SetRealTime().OnComplete(this, [rest] {
    if (const Ref<Camera> again = SceneProperty::MainCam()) again->node().SetPosition(rest);
  });
}

void CutFruitCtrl::StopPlay() {
  KillCameraTweens();
  // Cleared here because the tween that would clear it on completing has just been killed.
  isInBulletTime = false;
  if (createFruit) createFruit->StopCreateFruit();
}

// Acts on the first call only. Throwing stops and the knife lets go of its finger before its node
// is switched off, while fruit already in the air is left alone.
void CutFruitCtrl::FailGame() {
  if (std::exchange(isGameOver, true)) return;
  if (createFruit) createFruit->StopCreateFruit();
  if (knifeTouch) {
    knifeTouch->Release();
    knifeTouch->node().SetActive(false);
  }
  if (gameOver) {
    gameOver->SetLocalScale(Vec3(0));
    gameOver->SetActive(true);
    Tweens::Scale(*gameOver, 1, 0.6f).SetEase(Ease::OutBack);
  }
  ThisDelayCall(this, kGameOverToPanel, [this] {
    // The player may have closed the game during the wait, and then no result is shown.
    if (IsClosing()) return;
    if (HasResultPanel()) {
      GameUI::ShowUI(UIPanelEnum::UI_MiniGameOverPanel);
    } else if (const Ref<Node> standIn = canvas ? canvas->FindDeep("resultStandIn") : Ref<Node>()) {
      // Until the shared result panel is in the game, the game's own board shows the score and the two buttons.
      standIn->SetActive(true);
      if (const Ref<Node> number = standIn->FindDeep("scoreNum")) {
        // The score is read when the board opens, so points added during the wait are included.
        if (const Ref<Label> label = number->Get<Label>()) label->SetText(std::to_string(totalScore));
      }
    }
  });
}

// Passes the half width and half height stored at the start as the limits, so a zoomed camera does
// not change them.
void CutFruitCtrl::CreateMissX(Vec2 pos) { MissX::CreateMissX(node(), pos, defCamSize * fieldAspect, defCamSize); }

void CutFruitCtrl::CloseMiniGame() {
  // A further call while the game is closing returns here, before the exit is logged and the
  // timing ended a second time.
  if (IsClosing()) return;
  Base::CloseMiniGame();
  MyFlurry::LogEvent(kExitEvent);
  MyFlurry::EndTime(kPlayTimeEvent);
}

}  // namespace tt
