#pragma once

// The effects that act on a goods.

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/entity/effect.h"

namespace tt {

class Goods;
class SpriteRenderer;

/// A cloud that stays on a goods while it changes shape.
class SwitchShapeEffect : public Effect {
 public:
  COMPONENT(SwitchShapeEffect, Effect)

  void SetTarChara(Ref<Goods> goods) { tarGoods = goods; }
  void Update() override;
  void OnCollect() override;

 private:
  Ref<Goods> tarGoods;
};

namespace LumoEffect {

/// Presents something in a spinning glow, and then leaves it there.
class ShowSpecial : public BasicEntity {
 public:
  COMPONENT(ShowSpecial, BasicEntity)

  void InitAll() override;
  void OnCollect() override;

  /// The goods is centred on the glow, and cannot be touched until the show ends.
  void Show(Goods& showGoods, std::optional<Color> mainColor, float duration, Action onFinished = {});
  /// `obj` may be empty.
  void Show(Ref<Node> obj, Vec3 objLocalPos, std::optional<Color> mainColor, float duration, Action onFinished = {});
  void Finished();

 private:
  void Tint(std::optional<Color> color);

  Action onFin;
  Ref<Node> guang_Tf, tarPar;
  Ref<SpriteRenderer> guangSR;
  std::vector<Ref<ParticleSystem>> pss;
  /// The template's: the glow's, then those of `pss`.
  std::vector<Color> ownColors;
  Tween scaleTween, rotateTween;
};

}  // namespace LumoEffect
}  // namespace tt
