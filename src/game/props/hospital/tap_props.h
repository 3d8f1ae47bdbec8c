#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_item.h"

namespace tt {

class ParticleSystem;

/// Hops up at a touch and lands with a squash. A touch while it hops starts another hop over the first.
class OnlyClickGoods : public MyCollButton {
 public:
  COMPONENT(OnlyClickGoods, MyCollButton, upY)
  void Start() override;

  /// How high it hops; its hop takes 0.3 s for each unit of that.
  float upY = 0.5f;

 private:
  void Hop();

  float rootY = 0, timeY = 0;
};

/// A row of things that hop one after another at a touch. It takes the next touch once the last has landed.
class ManyOnlyClcikGoods : public MyCollButton {
 public:
  COMPONENT(ManyOnlyClcikGoods, MyCollButton, goods, jumpNum, numJump, timeNum)
  void Start() override;

  std::vector<Ref<Node>> goods;
  /// How high each jumps, how many times, and in how long.
  float jumpNum = 0.36f;
  int numJump = 1;
  float timeNum = 0.5f;

 private:
  void HopInTurn();
};

/// A button that plays its particles, and its sound if it has one, at each tap, without the usual click.
class Qob_ClickPlayEffect : public MyCollButton {
 public:
  COMPONENT(Qob_ClickPlayEffect, MyCollButton, theEffect, theSound)
  void Start() override;

  Ref<ParticleSystem> theEffect;
  SoundType theSound{};

 private:
  void Play();
};

/// The tissue box: a finger on it pulls a tissue with a puff, and the box gives under the finger until it lets go.
class Qob_WeiShengZhiTool : public MyCollButton {
 public:
  COMPONENT(Qob_WeiShengZhiTool, MyCollButton, theTool, effect, theSound)
  Qob_WeiShengZhiTool();
  void TouchDown() override;
  void TouchUp() override;

  Ref<Node> theTool;
  Ref<ParticleSystem> effect;
  SoundType theSound;
};

/// A walkie-talkie: it crackles a different call at each touch, and is carried about like any toy.
class DuiJiangJiToy : public Toys {
 public:
  COMPONENT(DuiJiangJiToy, Toys)
  void Start() override;

 private:
  void Crackle();
};

/// A sign that takes the view to another part of the place. Its children "down" and "up" show it pressed and at rest.
class Qob_ClickMoveCam : public MyCollButton {
 public:
  COMPONENT(Qob_ClickMoveCam, MyCollButton, targetX)
  void Start() override;
  void OnDisable() override;
  void TouchDown() override;
  void TouchUp() override;

  /// Where the view goes, in the world; kept inside the place.
  float targetX = 0;
  /// Seconds of pan for each unit of the way.
  static constexpr float kSecondsPerUnit = 0.05f;

 private:
  void Press(bool isDown);
  void Pan();

  Ref<Node> down, up;
  Tween theT;
};

/// The door to the supermarket.
class MarketBtn : public MyCollButton {
 public:
  COMPONENT(MarketBtn, MyCollButton)
  void InitAll() override;

 private:
  void Enter();
};

/// A loose thing that flies back home, to `parentT`, when it is let go: 0.1 s for each unit of the way.
class Qob_OnlyCnTouchGoods : public TouchItem {
 public:
  COMPONENT(Qob_OnlyCnTouchGoods, TouchItem, parentT)
  void Start() override;

  static constexpr float kSecondsPerUnit = 0.1f;

  Ref<Node> parentT;

 private:
  void FlyHome();
};

}  // namespace tt
