#pragma once

// The cat-ball game, opened over the place the child is in: she slides a round cat along the top of a cage and lets
// it drop; two of a size that touch become one of the next size, and score. A ball that settles in the band at the
// top ends the game; the whale ball, the tenth size, wins it.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/minigames/arcade/mini_game_ctrl.h"

namespace tt {

class BallMove;
class BoxCollider;
class CatBall;
class Collider;
class HintHand;
class MyCollButton;
class SpriteRenderer;
class TextRenderer;

/// One size of ball: its picture, and the tint of the puff where it is made.
struct BallConfigDetail {
  FIELDS(ballSpr, color)
  SpritePtr ballSpr;
  Color color{1, 1, 1, 1};
};

/// A "+4" or a "Combo +10" that floats up from a merge and fades.
class ScoreHint : public BasicEntity {
 public:
  COMPONENT(ScoreHint, BasicEntity, text_1, text_2)

  void InitAll() override;
  void OnCollect() override;
  void ShowScore(const std::string& text);

  Ref<TextRenderer> text_1;
  /// The outline behind the first, on its first child.
  Ref<TextRenderer> text_2;

 private:
  Color defColor1, defColor2;
  Tween moveTween, fadeTween_1, fadeTween_2;
};

/// The whale ball carried up to the middle in a glow, then flung up out of sight.
class WinHint : public Component {
 public:
  COMPONENT(WinHint, Component, lightTf)

  void OnLoaded() override;
  void ShowHint(Ref<CatBall> tarBall, Action onFin);

  Ref<Node> lightTf;

 private:
  Task Show(Ref<CatBall> tarBall, Action onFin);

  Vec3 showLPos{0};
};

class MergeCatCtrl : public MiniGameCtrl {
 public:
  COMPONENT(MergeCatCtrl, MiniGameCtrl, ballObj, ballConfigs, ballScaleEase, closeBtn, mergedMaxBall)
  METHODS(CloseBtnClick)

  static constexpr int baseId_mergeCatMiniGame = 9001;
  static constexpr int baseId_score = 9002;
  static constexpr int baseId_hintHand = 4008;

  static void CreateMergeCat();

  void InitAll() override;
  void Start() override;
  void CloseMiniGame() override;
  void CloseBtnClick();

  int GetBallSize(int nextBallIndex);
  void CreatBall();
  void ReleaseBall();
  /// Scores a ball: `score` points, or without one the merge points of its size and any combo.
  void AddScoreHint(Ref<CatBall> tarBall, bool isCalCombo, std::optional<int> score = {});

  void AddHitTopEdge(CatBall& ball);
  void RemoveHitTopEdge(CatBall& ball);
  void AddHitTopEdgeWarning(CatBall& ball);
  void RemoveHitTopEdgeWarning(CatBall& ball);
  void DecHitTopEdgeWarning(CatBall& ball);

  void WinGame(Ref<CatBall> tarBall);
  void FailGame();
  void StartDragHint(std::vector<Vec3> posList, Action onArriveEndPos, float delayHandUp);
  void EndDragHint();

  /// The balls dropped so far that are still in the cage.
  std::vector<Ref<CatBall>> DroppedBalls() const;
  /// The band at the top that blinks while a landed ball is inside it.
  bool IsWarningBlinking() const { return warningBlink.IsAlive(); }

  Ref<Node> ballObj;
  std::vector<BallConfigDetail> ballConfigs;
  Ease ballScaleEase = Ease::OutBack;
  Ref<MyCollButton> closeBtn;

  Ref<BallMove> ballMove;
  Ref<WinHint> winHint;
  Ref<BoxCollider> cageBottomColl2D;
  Ref<Node> ballPar;
  Ref<TextRenderer> scoreText;
  Ref<SpriteRenderer> nextBallSR;
  Ref<Collider> topEdgeColl2D;
  Ref<Collider> topEdgeWarningColl2D;
  Ref<SpriteRenderer> topEdgeWarningSR;

  std::vector<int> creOrder;
  Ref<CatBall> readyCatBall;
  double lastComboTime = 0;
  std::vector<Ref<CatBall>> hitTopEdgeBalls, hitTopEdgeWarningBalls;
  int mergedMaxBall = 0;

  Ref<HintHand> hintHand;

 private:
  Task DecFailGame();
  Task BallExplode(std::vector<Ref<CatBall>> balls, Action onFin);
  Task DragHint(std::vector<Vec3> posList, Action onArriveEndPos, float delayHandUp);
  void StopEveryBall();
  void ShowResultSoon();
  void ShowScore();

  Routine decFailGameCoro, dragHintCoro;
  Tween hintHandMoveTween, warningBlink;
};

}  // namespace tt
