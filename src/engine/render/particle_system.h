#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tt {

/// A number picked afresh for each particle. A template writes `[low, high]`, or one number.
struct Spread {
  Spread(float value = 0) : low(value), high(value) {}
  Spread(float low, float high) : low(low), high(high) {}
  float Pick() const;

  float low;
  float high;
};
TT_DECLARE_CODEC(Spread);

struct Particle {
  Vec2 position{0};  ///< In the system's own space, or in the world if it is `worldSpace`.
  Vec2 velocity{0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float swayPhase = 0;
  Color color;
  int sprite = 0;
};

/// Bubbles, steam, sparkles, confetti. Lengths are in the node's own units, so pixels in a panel; angles are degrees.
///
///   ParticleSystem: {sprites: [bubble.png], rate: 6, lifetime: [1, 2], size: [0.1, 0.3], speed: 1, sway: 0.1}
///   ParticleSystem: {sprites: [star.png], loop: false, rate: 0, burst: 12, cone: 360, speed: [2, 4], drag: 3}
class ParticleSystem : public Renderer {
 public:
  COMPONENT(ParticleSystem, Renderer, sprites, playOnEnable, loop, duration, delay, rate, rateOverDistance, burst,
            maxParticles, worldSpace, box, radius, direction, cone, speed, lifetime, size, angle, spin, startColor,
            colors, gravity, drag, sway, faceMotion, sizeOverLife, alphaOverLife, colorOverLife)
  METHODS(Play, Stop, Clear, Emit)

  // These three also reach the systems below this one.

  /// Starts emitting from the beginning, unless it is emitting already.
  void Play();
  /// Stops emitting; the particles live out their lives.
  void Stop();
  /// Removes the particles.
  void Clear();

  /// Adds particles now, playing or not.
  void Emit(int count);
  bool IsEmitting() const { return emitting; }
  /// Emitting, or with particles left.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  /// The live particles, to read or to move.
  std::span<Particle> Particles() { return particles; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Rect Bounds() override;
  void Draw(DrawList& list) override;

  /// Each particle shows one of them. With none, it is a soft dot.
  std::vector<SpritePtr> sprites;

  // When they come
  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;          ///< Seconds of one round.
  float delay = 0;             ///< Before the first round.
  float rate = 10;             ///< A second.
  float rateOverDistance = 0;  ///< For each world unit that the node moves.
  int burst = 0;               ///< At the start of each round.
  int maxParticles = 200;

  // How each starts
  bool worldSpace = false;  ///< Whether particles stay behind when the node moves.
  Vec2 box{0};              ///< They start anywhere in a box of this size...
  float radius = 0;         ///< ...and this far from there.
  float direction = 90;     ///< 0 is to the right, 90 up.
  float cone = 30;          ///< The whole angle that directions vary over.
  Spread speed = 1;
  Spread lifetime = 1;
  Spread size = 0.3f;  ///< Of the picture's longer side.
  Spread angle = 0;
  Spread spin = 0;  ///< A second.
  Color startColor;
  std::vector<Color> colors;  ///< If there are any, one of them multiplies the start colour.

  // How each goes on
  float gravity = 0;        ///< Downwards, in units a second squared; negative floats up.
  float drag = 0;           ///< How fast the speed dies away, a second.
  float sway = 0;           ///< How far it wanders from side to side.
  bool faceMotion = false;  ///< Turns the picture's top the way that it is going.
  /// Values evenly spaced from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife{1, 1, 1, 0};
  Color colorOverLife;  ///< Multiplies every particle, those alive included.

 private:
  void Begin();
  void EmitDue(float seconds);
  void Move(float seconds);
  Particle NewParticle() const;
  /// How much the node enlarges lengths, for particles that live in the world.
  float WorldSpaceScale() const;

  std::vector<Particle> particles;
  bool emitting = false;
  bool burstDue = false;
  float roundTime = 0;
  Vec2 lastPosition{0};
  float owed = 0;  ///< The fraction of a particle that the rate has built up.
};

}  // namespace tt
