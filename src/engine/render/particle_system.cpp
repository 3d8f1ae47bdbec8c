/*
 * Runs particles from birth to death on the processor. Each `LateUpdate` moves the live ones and
 * drops the expired, then, while emitting, `EmitDue` advances the round's clock and adds what the
 * burst, the rate and the distance travelled call for. `Begin` must set up that clock and the owed
 * count before anything is due. Particles are kept in world or node space according to
 * `worldSpace`, and spawning, moving, bounds and drawing each have to agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(ParticleSystem);

namespace {

/// Radians of the side-to-side wander a second.
constexpr float kSwayRate = 3;

/// Reads a list of evenly spaced values at `along`, from 0 to 1. An empty list is 1 throughout.
float Sample(const std::vector<float>& curve, float along) {
  if (curve.empty()) return 1;
  // With {1, 1, 1, 0} at 0.75, the place is 2.25, so the result lies a quarter of the way from the
  // third value to the fourth: 0.75. At 1 there is no next value, and the last one serves as both.
  const float place = Clamp01(along) * static_cast<float>(curve.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - static_cast<float>(index));
}

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

template <class F>
void ForEachSystem(Node& top, F action) {
  top.Visit([&](Node& node) {
    if (const Ref<ParticleSystem> system = node.Get<ParticleSystem>()) action(*system);
  });
}

}  // namespace

float Spread::Pick() const { return low == high ? low : Random::Range(low, high); }

Value Codec<Spread>::Write(const Spread& data) { return Value::List{data.low, data.high}; }

void Codec<Spread>::Read(const Value& value, Spread& data, ReadContext&) {
  if (value.IsNumber()) {
    data = value.AsFloat();
  } else {
    const auto ends = FromValue<std::array<float, 2>>(value);
    // Ends given in the wrong order are swapped, so [3, 1] reads as 1 to 3.
    data = {std::min(ends[0], ends[1]), std::max(ends[0], ends[1])};
  }
}

void ParticleSystem::Play() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Begin() {
  if (emitting) return;
  emitting = true;
  burstDue = true;
  // The clock starts below zero to count off the delay; the round begins when it reaches 0.
  roundTime = -delay;
  // Distance covered while the system was stopped must not count towards `rateOverDistance`.
  lastPosition = node().Position();
  // The first particle comes at once, so that a touch is answered.
  owed = rate > 0 ? 1 : 0;
}

void ParticleSystem::LateUpdate() {
  // Moving comes first, so that new particles keep their starting place and an age of 0 until the
  // next update.
  Move(Time::Delta());
  if (emitting) EmitDue(Time::Delta());
}

void ParticleSystem::EmitDue(float seconds) {
  const Vec2 position = node().Position();
  // The last position is updated even during the delay, so movement then is not paid out later.
  const float travelled = glm::distance(std::exchange(lastPosition, position), position);
  roundTime += seconds;
  if (roundTime < 0) return;
  if (std::exchange(burstDue, false)) Emit(burst);
  // The fraction carries over between updates: with 1 owed, a rate of 6 over 0.05 seconds makes
  // 1.3, so one particle comes and 0.3 stays. A negative rate counts as none.
  owed += std::max(rate, 0.f) * seconds + rateOverDistance * travelled;
  const float whole = std::floor(owed);
  owed -= whole;
  Emit(static_cast<int>(whole));

  if (roundTime < duration) return;
  // A loop goes on and owes another burst, which the next update emits. Otherwise both flags drop
  // and the live particles finish by themselves.
  emitting = burstDue = loop;
  roundTime = duration > 0 ? Repeat(roundTime, duration) : 0;
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not owed: with 195 alive of 200, a burst of 12 adds 5.
  // The room is negative if the limit was lowered below the live count, and then nothing is added.
  count = std::min(count, maxParticles - static_cast<int>(particles.size()));
  if (count > 0) particles.reserve(maxParticles);
  for (int i = 0; i < count; ++i) particles.push_back(NewParticle());
}

// In node space the factor is 1, because `Draw` applies the node's matrix and would otherwise
// enlarge twice.
float ParticleSystem::WorldSpaceScale() const { return worldSpace ? glm::length(Vec2(node().WorldMatrix()[1])) : 1; }

Particle ParticleSystem::NewParticle() const {
  Particle particle;
  particle.position = box * Vec2{Random::Unit() - 0.5f, Random::Unit() - 0.5f};
  particle.position += Random::InsideUnitCircle() * radius;
  particle.velocity = Heading(direction + cone * (Random::Unit() - 0.5f));
  particle.velocity *= speed.Pick();
  // The lifetime has a floor because `Draw` divides by it.
  particle.lifetime = std::max(lifetime.Pick(), Time::kStep);
  particle.size = size.Pick() * WorldSpaceScale();
  particle.angle = angle.Pick();
  particle.spin = spin.Pick();
  particle.swayPhase = Random::Unit() * 2 * kPi;
  particle.color = colors.empty() ? startColor : startColor * Random::Pick(colors);
  particle.sprite = Random::Range(0, static_cast<int>(sprites.size()));
  if (worldSpace) {
    particle.position = Transform(node().WorldMatrix(), particle.position);
    // The fourth component is 0, so the node turns and scales the velocity but does not shift it.
    particle.velocity = node().WorldMatrix() * Vec4(particle.velocity, 0, 0);
  }
  return particle;
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  // Gravity pulls down the screen however the node is turned, as a tipped watering can needs.
  const Mat4& matrix = node().WorldMatrix();
  // In node space, the matrix's y row tells how far each of the node's axes rises in the world.
  // For a node turned 90 degrees anticlockwise that is (1, 0), so up lies along its own x.
  const Vec2 up = worldSpace ? Vec2(0, WorldSpaceScale()) : Normalized(Vec2(matrix[0].y, matrix[1].y));
  const Vec2 pull = -up * gravity * seconds;
  // Exponential decay makes two half steps keep as much speed as one whole step; a drag of 3
  // leaves about 5% after a second.
  const float kept = std::exp(-drag * seconds);
  const float swayStep = sway * WorldSpaceScale() * kSwayRate * seconds;
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += particle.velocity * seconds;
    // This is the slope of a sine, so the steps add up to a swing of about `sway` to either side.
    if (sway != 0) particle.position.x += swayStep * std::cos(particle.swayPhase + particle.age * kSwayRate);
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Rect ParticleSystem::Bounds() {
  if (particles.empty()) return Rect::FromCenter(node().Position(), Vec2(0));
  const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
  Rect bounds{particles[0].position, particles[0].position};
  for (const Particle& particle : particles) {
    // The full size, not half of it, is the margin, which leaves room for a picture's corners at
    // any angle.
    const float reach = particle.size * growth;
    bounds = bounds.Including(particle.position - reach).Including(particle.position + reach);
  }
  return worldSpace ? bounds : bounds.Transformed(node().WorldMatrix());
}

void ParticleSystem::Draw(DrawList& list) {
  const Mat4 toWorld = worldSpace ? Mat4(1) : node().WorldMatrix();
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * colorOverLife;
    color.a *= Sample(alphaOverLife, life);
    // The remainder keeps the index in range if the list of sprites has shrunk since the particle
    // was born.
    const Sprite* sprite = sprites.empty() ? nullptr : sprites[particle.sprite % sprites.size()].get();
    const Rect frame = sprite ? sprite->frame : Rect::FromCenter(Vec2(0), Vec2(1));
    // The longer side gets the size: a 2 by 1 frame at size 0.5 is scaled by 0.25 and drawn 0.5 by
    // 0.25.
    const float scale = particle.size * Sample(sizeOverLife, life) / std::max(frame.Width(), frame.Height());
    // Measured from straight up: a velocity of (1, 0) gives -90 degrees, which turns the top to
    // the right.
    const float facing = faceMotion ? Degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : 0;
    const Vec2 right = Heading(particle.angle + facing) * scale;

    Mat4 matrix(1);
    matrix[0] = Vec4(right, 0, 0);
    matrix[1] = Vec4(-right.y, right.x, 0, 0);
    // Needs the two axes above already set, since it turns and scales the frame's centre with them
    // to put that centre on the particle.
    matrix[3] = Vec4(particle.position - Transform(matrix, frame.Center()), 0, 1);
    if (sprite) {
      list.AddSprite(*sprite, toWorld * matrix, color);
    } else {
      list.AddTexture(Texture::Glow(), toWorld * matrix, frame, color);
    }
  }
}

}  // namespace tt
