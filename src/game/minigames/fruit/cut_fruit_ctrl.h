#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/minigames/arcade/mini_game_ctrl.h"
#include "game/touch/touch_item.h"

namespace tt {

class CreateFruit;
class NormalFruit;
class SpriteRenderer;
class TextRenderer;
class Image;
class Label;
class Button;
class Canvas;

/// The finger that cuts. Anywhere in the game that is not a button takes it, and what lies along its path from one
/// frame to the next is cut, so that a quick swipe misses nothing between two frames.
class KnifeTouch : public TouchItem {
 public:
  COMPONENT(KnifeTouch, TouchItem, knifeColl, trail)
  void Start() override;
  void Update() override;

  /// Where the knife is, or far away while no finger holds it.
  Vec2 KnifePos() const;
  /// Lets go of the finger, as at the end of the game.
  void Release();

  static constexpr Vec3 kAway{50, 50, 0};

  Ref<Node> knifeColl;
  /// The streak behind the blade: a few pictures that follow the blade's last points.
  Ref<Node> trail;

 private:
  void Down();
  void Drag();
  void Up();
  void CutAlong(Vec2 from, Vec2 to);
  void DrawTrail();

  static constexpr int kTrailPoints = 6;
  std::array<Vec2, kTrailPoints> trailPoints{};
  int trailCount = 0;
  Vec2 lastPos{0};
  bool isHeld = false;
};

/// The three lives at the top: lost from the first onwards, each showing a mark where it was.
class HPView : public Component {
 public:
  COMPONENT(HPView, Component, HP)
  void Start() override;

  void MinusHP(int n);
  void ChangeHP(int toHP);

  struct LifeItem {
    Ref<Node> img;
    Ref<Node> child;
  };
  int HP = 3;
  std::vector<LifeItem> lifes;
};

/// The claw that brings the game in: it rises, opens with a flash of light and sinks away.
class ClawAnim : public Component {
 public:
  COMPONENT(ClawAnim, Component, claw_1, claw_2, lightTf)
  void ShowClaw(Action onFin);

  Ref<Node> claw_1, claw_2, lightTf;

 private:
  Task ShowClawAnim(Action onFin);
};

/// Three, two, one: one picture a second, each popping up.
class CountDownStart : public Component {
 public:
  COMPONENT(CountDownStart, Component, sprs, scaleEase, SR)
  void StartCD(Action onFin);

  std::vector<SpritePtr> sprs;
  Ease scaleEase = Ease::OutBack;
  Ref<SpriteRenderer> SR;

 private:
  Task CountDown(Action onFin);
};

/// The fruit-cutting game: fruit, bombs and dead fish fly up, and a finger slices through them. Three fruits let fall
/// or bombs cut end it.
class CutFruitCtrl : public MiniGameCtrl {
 public:
  COMPONENT(CutFruitCtrl, MiniGameCtrl, gameOverSpr_en, comboTimes, isGameOver, isInBulletTime, defCamSize)

  static constexpr int baseId_cutFruitMiniGame = 9003;
  static constexpr int juiceSplashEffect_baseId = 9004;
  static constexpr int boom_baseId = 9005;
  static constexpr int deadFish_baseId = 9006;
  static constexpr int baseId_score = 9007;
  static constexpr int baseId_effect_combo5 = 9008;
  static constexpr int baseId_effect_combo10 = 9009;
  static constexpr int baseId_missX = 9010;
  static constexpr int baseId_sliceHint = 9011;
  static constexpr int baseId_explosion04 = 9012;
  static constexpr int baseId_juiceSplash_watermelon = 9013;
  static constexpr std::array<int, 10> normalFruitBaseIds = {9014, 9015, 9016, 9017, 9018,
                                                             9019, 9020, 9021, 9022, 9023};
  static constexpr int baseId_fruit_watermelon = 9024;

  /// Spawns the game over the place; called behind the loading cover.
  static void CreateCutFruit();
  /// The running fruit game, if the running game is one.
  static Ref<CutFruitCtrl> Running();

  void Start() override;
  void LateUpdate() override;
  void CloseMiniGame() override;
  void CloseBtnClick() { CloseMiniGame(); }

  /// Scores a cut: `score`, or 2 for an ordinary fruit, and with `isCalCombo` any bonus for a quick series.
  void AddScoreHint(Node& fruit, bool isCalCombo, std::optional<int> score = {});
  /// Slow motion, zoomed in and tilted on `focusPos`, or back to normal.
  void BulletTime(Vec2 focusPos, bool isEnter);
  void ShakeCam();
  /// Ends the game, once.
  void FailGame();
  /// Shows where a fruit was let fall, kept on the screen.
  void CreateMissX(Vec2 pos);
  /// Whether a point is in the field of play: the screen and ten units above it, widened by `margin`.
  bool InField(Vec2 point, float margin) const;
  void WriteScore();

  Ref<HPView> HP;
  Ref<KnifeTouch> knifeTouch;
  Ref<CreateFruit> createFruit;
  std::vector<Ref<NormalFruit>> screenFruits;
  int comboTimes = 0;
  bool isGameOver = false;
  bool isInBulletTime = false;
  float defCamSize = 5.4f;
  /// Of the view when the game began: the field of play is measured with it.
  float fieldAspect = 16.f / 9.f;
  /// The end picture for a game not in Chinese. Ours has no words, so the template's own serves every language and
  /// this is left unset.
  SpritePtr gameOverSpr_en;

  /// Above the screen's top, the field of play reaches this far, so a high throw is not out of play.
  static constexpr float kFieldAbove = 10;

 private:
  void OnLoadingClosed();
  void StartIntro();
  void StopPlay() override;
  void KillCameraTweens();

  Ref<Node> canvas, gameOver;
  Ref<Canvas> hudCanvas;
  Ref<Label> scoreText_1, scoreText_2;
  Ref<ClawAnim> clawAnim;
  Ref<CountDownStart> countDownStart;
  Tween timeScaleTween, camMoveTween, camRotateTween, camSizeTween;
  bool introStarted = false;
};

}  // namespace tt
