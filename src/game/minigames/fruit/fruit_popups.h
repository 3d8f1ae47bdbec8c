#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/entity/effect.h"

namespace tt {

class SpriteRenderer;
class TextRenderer;

/// A score that floats up from a cut and fades: "+2", a bonus, or the count of a combo, in words or as a picture.
class Score_CutFruit : public BasicEntity {
 public:
  COMPONENT(Score_CutFruit, BasicEntity, SR, text_1, text_2, score_10, score_25, combo_5, combo_10)
  /// One at `at`, under the game.
  static Ref<Score_CutFruit> Spawn(Node& game, Vec2 at);

  void InitAll() override;
  void OnCollect() override;
  void ShowScore(int score, bool isCombo);
  void ShowScore_Spr(SpritePtr sprite);

  Ref<SpriteRenderer> SR;
  Ref<TextRenderer> text_1, text_2;
  SpritePtr score_10, score_25, combo_5, combo_10;
  Color defColor = Color::White();

 private:
  void ShowText(const std::string& text);
  void FloatAway();
  Tween moveTween, fadeTween_1, fadeTween_2;
};

/// The burst behind a five- or eight-fruit combo: a disc and a ring pop up, then a splash, and all fade.
class Effect_Combo10 : public Effect {
 public:
  COMPONENT(Effect_Combo10, Effect, bgSR, circleSR, splashSR, scaleEase)
  void DelayDestroy(DestroyType type, float seconds) override;

  Ref<SpriteRenderer> bgSR, circleSR;
  Ref<Node> splashSR;
  Ease scaleEase = Ease::OutBack;

 private:
  std::vector<Ref<SpriteRenderer>> SplashSprites() const;
  Routine hideRoutine;
};

/// The red cross where a fruit fell away uncut, kept on the screen.
class MissX : public BasicEntity {
 public:
  COMPONENT(MissX, BasicEntity)
  static Ref<MissX> CreateMissX(Node& game, Vec2 pos, float halfWidth, float halfHeight);

  void InitAll() override;
  void ShowX(Vec2 pos, float halfWidth, float halfHeight);

  float defScale = 1;
  Vec2 defExtents{0};
};

/// A splash of juice in the colour of what was cut, at a random angle, which fades back into the pool.
class JuiceSplashEffect : public BasicEntity {
 public:
  COMPONENT(JuiceSplashEffect, BasicEntity, delayTime, sprs)
  void InitAll() override;
  void OnCollect() override;
  void DoSplash(Color color, float size);

  float delayTime = 1;
  Ref<SpriteRenderer> SR;
  std::vector<SpritePtr> sprs;
  float defScale = 1;
};

}  // namespace tt
