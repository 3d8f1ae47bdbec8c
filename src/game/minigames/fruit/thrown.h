#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/spawn/go_data.h"

namespace tt {

class Collider;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
class CutFruitCtrl;

/// The flight of something thrown in the fruit game: it rises, falls and spins in game time, so slow motion slows it.
/// Worked out here rather than by the physics world, which would have the pieces knock each other about and cannot
/// spin a body by itself; nothing thrown touches anything but the knife.
class ThrowBody : public Component {
 public:
  COMPONENT(ThrowBody, Component, gravityScale, simulated)
  void Update() override;

  Vec2 velocity{0};
  /// Degrees a second.
  float angularVelocity = 0;
  float gravityScale = 1;
  /// False holds it still.
  bool simulated = true;
};

/// What the thrower throws: it flies on its body, is cut by the knife, and goes out of play once it has left the field.
class IThrowFly {
 public:
  virtual ~IThrowFly() = default;
  virtual ThrowBody& rigidbody() = 0;
  /// The knife has gone through it.
  virtual void KnifeHit() = 0;
  /// It was in the field and has left it.
  virtual void LeftField() = 0;
};

/// Watches a thrown thing against the game's field: the screen and ten units above it.
class FieldWatch {
 public:
  /// True once, on the frame that it leaves the field after having been in it.
  bool Left(const Node& node, float radius);
  void Reset() { hasEntered = false; }

 private:
  bool hasEntered = false;
};

/// A half or a slice of a fruit, hidden inside it until the fruit is cut.
class NormalFruit_Broken : public Component {
 public:
  COMPONENT(NormalFruit_Broken, Component)
  void Update() override;

  void Init();
  /// Hidden and back inside its fruit, where it was.
  void CollectBrokenFruit();

  Ref<ThrowBody> rigidbody;
  Ref<Node> defPar;
  Vec3 defLPos{0};
  Event<> onCollect;

 private:
  FieldWatch field;
};

/// One of the ten ordinary fruits: cut, it splashes in its colour, falls apart and scores; lost, it costs a life.
class NormalFruit : public BasicEntity, public IThrowFly {
 public:
  COMPONENT(NormalFruit, BasicEntity, fruitColor, radius)
  void InitAll() override;
  void InitCycle() override;
  void OnCollect() override;
  void Update() override;

  ThrowBody& rigidbody() override { return *body; }
  void KnifeHit() override;
  void LeftField() override;
  virtual void CutFruit();
  /// Parks the fruit once its last piece has gone.
  void OnCollectBrokenFruit();

  Color fruitColor = Color::White();
  /// Of its round shape, for leaving the field.
  float radius = 0.8f;
  bool isCuted = false;
  std::vector<Ref<NormalFruit_Broken>> fruitBrokenList;

 protected:
  /// The whole fruit is gone from the board: neither drawn nor cut nor flying; its pieces fly on instead.
  void PutAwayWhole();
  /// Shows the pieces and throws them outwards from the middle.
  void FlyPieces(float minSpeed, float maxSpeed);
  void RemoveFromScreen();
  /// Heard cut and taken off the screen, it leaves a splash of the given kind where it was, while the game runs.
  GoData LeaveWithSplash(const Ref<CutFruitCtrl>& game, int splashId);
  /// The picture of the whole fruit, hidden when it is cut.
  Ref<SpriteRenderer> whole;
  Ref<ThrowBody> body;
  FieldWatch field;
  bool isShown = true;
};

/// The watermelon: cut, it hangs in the air in slow motion for three seconds of slicing, then bursts.
class Fruit_Watermelon : public NormalFruit {
 public:
  COMPONENT(Fruit_Watermelon, NormalFruit)
  void LeftField() override;
  void CutFruit() override;

  static constexpr float kSliceSeconds = 3;

 private:
  Task CutWatermelon();
  void Burst();
};

/// The counter over a watermelon being sliced: the prompt for the first slice, then the number.
class SliceHint : public BasicEntity {
 public:
  COMPONENT(SliceHint, BasicEntity, sliceSR, hitSR, hitText_1, hitText_2)
  static Ref<SliceHint> CreateSliveHint(Fruit_Watermelon& watermelon);
  void SetTarWatermelon(Ref<Fruit_Watermelon> watermelon);
  void SetHit(int hitTimes);
  void OnCollect() override;

  Ref<SpriteRenderer> sliceSR, hitSR;
  Ref<TextRenderer> hitText_1, hitText_2;
  Ref<Fruit_Watermelon> tarWatermelon;

 private:
  Task FitRotate();
};

/// The big red splash of a burst watermelon.
class JuiceSplash_Watermelon : public BasicEntity {
 public:
  COMPONENT(JuiceSplash_Watermelon, BasicEntity, delayTime)
  void DoSplash();

  float delayTime = 1;
};

/// A bomb: cut, it blows up, shakes the view and costs a life.
class Boom : public BasicEntity, public IThrowFly {
 public:
  COMPONENT(Boom, BasicEntity)
  void InitAll() override;
  void InitCycle() override;
  void OnCollect() override;
  void Update() override;

  ThrowBody& rigidbody() override { return *body; }
  void KnifeHit() override { CutBoom(); }
  void LeftField() override;
  void CutBoom();

 private:
  Ref<ThrowBody> body;
  FieldWatch field;
};

/// A dead fish: cut, it lets out a cloud of gas, and neither scores nor costs anything.
class DeadFish : public BasicEntity, public IThrowFly {
 public:
  COMPONENT(DeadFish, BasicEntity, gasPs)
  void InitAll() override;
  void InitCycle() override;
  void OnCollect() override;
  void Update() override;

  ThrowBody& rigidbody() override { return *body; }
  void KnifeHit() override { CutFish(); }
  void LeftField() override;
  void CutFish();

  Ref<ParticleSystem> gasPs;

 private:
  Ref<ThrowBody> body;
  FieldWatch field;
  bool isCut = false;
};

}  // namespace tt
