// What the free-cut panel's tools do to one strand. The strand hangs from its root at the node's origin, toward -y.

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/styling/free_cut_tools.h"
#include "game/styling/hair_item.h"

namespace tt {

namespace {

/// The tip of a strand cut right at its root: short enough to show only the root.
constexpr float kShortestCut = 0.01f;
constexpr float kGrowStep = 0.08f;
constexpr float kFoamFade = 0.3f, kTurnBack = 0.3f;
/// The shower reaches strands this near it, and those that the line this far above it touches.
constexpr float kShowerReach = 1, kShowerRain = 5;
constexpr float kTypeChange = 0.5f, kTypeSparkleGap = 0.5f, kTypeSparkleDelay = 0.15f;
constexpr float kSingleDye = 0.3f, kBlendDye = 0.2f;
constexpr float kWaveDegrees = 6, kWavesPerSecond = 3;
constexpr Vec2 kDown{0, -1};

/// Degrees from `a` to `b`, anticlockwise positive.
float SignedAngle(Vec2 a, Vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  const float unsigned_ = Degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
  return a.x * b.y - a.y * b.x < 0 ? -unsigned_ : unsigned_;
}

struct Crossing {
  bool meets = false;
  /// Only when they meet in one point.
  std::optional<Vec2> point;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Crossing Cross(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const Vec2 r = a2 - a1, s = b2 - b1, gap = b1 - a1;
  const float turn = Cross(r, s);
  if (std::abs(turn) < 1e-12f) {
    if (std::abs(Cross(gap, r)) >= 1e-12f) return {};  // parallel, apart
    // On one line: they meet when their spans along it overlap.
    const float length = glm::dot(r, r);
    if (length < 1e-12f) return {glm::length(gap) < 1e-6f || std::abs(Cross(gap, s)) < 1e-12f, {}};
    const float t0 = glm::dot(gap, r) / length, t1 = t0 + glm::dot(s, r) / length;
    return {std::max(t0, t1) >= 0 && std::min(t0, t1) <= 1, {}};
  }
  const float t = Cross(gap, s) / turn, u = Cross(gap, r) / turn;
  if (t < 0 || t > 1 || u < 0 || u > 1) return {};
  return {true, a1 + t * r};
}

}  // namespace

Vec2 HairItem::ToStrand(Vec2 worldPoint) const { return node().ToLocal({worldPoint, node().Position().z}); }

float HairItem::WaveAngle() const {
  // Neighbours flutter out of step.
  const float phase = node().LocalPosition().x * 3;
  return kWaveDegrees * std::sin(static_cast<float>(Time::Now()) * 2 * kPi * kWavesPerSecond + phase);
}

bool HairItem::CanHairCut(Vec2 current, Vec2 previous, bool limited) const {
  if (limited && data.length <= MinLength) return false;
  if (Contains(current)) return true;
  return Cross(ToStrand(current), ToStrand(previous), {0, 0}, {0, -data.length}).meets;
}

bool HairItem::HandleHairCut(Vec2 current, Vec2 previous, bool limited) {
  if (limited && data.length <= MinLength) return false;
  float y = 0;
  if (Contains(current)) {
    y = ToStrand(current).y;
  } else {
    const Crossing crossing = Cross(ToStrand(current), ToStrand(previous), {0, 0}, {0, -data.length});
    if (!crossing.point) return false;
    y = crossing.point->y;
  }
  ChangeLength(std::max(-y, limited ? MinLength : kShortestCut));
  return true;
}

bool HairItem::HandleGrow(Vec2 point) {
  if (data.length >= OriginLength || !Contains(point)) return false;
  ChangeLength(data.length + kGrowStep);
  return true;
}

float HairItem::CalcAngle(Vec2 point) const { return SignedAngle(kDown, point - Vec2(node().Position())); }

void HairItem::SetAngle(float degrees) {
  data.rotation = degrees;
  node().SetLocalAngles({0, 0, degrees});
}

void HairItem::HandleComb(Vec2 point) { SetAngle(CalcAngle(point)); }

void HairItem::HandleHairDrier(Vec2 drierPoint) {
  SetAngle(SignedAngle(kDown, Vec2(node().Position()) - drierPoint));
  waving = true;
  FadeBubbles(0);
}

void HairItem::CheckShower(Vec2 showerPoint) {
  if (rotateTween) return;
  if (std::abs(showerPoint.x - node().Position().x) > kShowerReach &&
      !CanHairCut(showerPoint, showerPoint + Vec2(0, kShowerRain), false))
    return;
  FadeBubbles(1);
  // The record keeps its angle until the strand hangs straight, as a save in between would find it.
  rotateTween = Tweens::LocalRotate(node(), Vec3(0), kTurnBack).OnComplete(this, [this] { data.rotation = 0; });
}

void HairItem::RemoveBubble() { FadeBubbles(0); }

void HairItem::FadeBubbles(float drop) {
  for (const Ref<Node>& bubble : bubbles) {
    if (!bubble) continue;
    if (const Ref<SpriteRenderer> picture = bubble->Get<SpriteRenderer>()) Tweens::Fade(*picture, 0, kFoamFade);
    if (drop != 0) Tweens::MoveY(*bubble, bubble->Position().y - drop, kFoamFade);
    Tweens::After(*bubble, kFoamFade, [bubble] { bubble->Destroy(); });
  }
  bubbles.clear();
}

bool HairItem::TryChangeType(Vec2 point, tt::HairType type) {
  if (!Contains(point) || type == data.HairType) return false;
  if (!HairTypeConfig::Get(type)) {
    Log::Error("there are no pictures for {} hair", EnumName(type));
    return false;
  }
  data.HairType = type;
  const int sparkles = static_cast<int>(2 * data.length);
  for (int i = 0; i < sparkles; ++i) {
    const Vec3 at = node().ToWorld({0, kTypeSparkleGap * static_cast<float>(i) - data.length, 0});
    UIHairFreeCutData::CreateHairChangeEffect()(at, kTypeSparkleDelay * static_cast<float>(i));
  }
  // The new pictures show once the sparkles have run up the strand; the latest change wins.
  Tweens::After(*this, kTypeChange, [this] { config = HairTypeConfig::Get(data.HairType); });
  return true;
}

bool HairItem::TrySetColor(Vec2 point) {
  if (colorTween || !Contains(point)) return false;
  const bool single = UIHairFreeCutData::CurrentToolType == HairFreeCutToolType::Color_Single;
  dyeing = data;
  const Color top = UIHairFreeCutData::isGradient ? UIHairFreeCutData::gradientColor : UIHairFreeCutData::fillColor;
  if (single) {
    dyeing->baseColor = UIHairFreeCutData::fillColor;
    dyeing->gradientColor.CopyFrom(top);
    dyeing->shadowColorTop = dyeing->shadowColorBottom = {};
  } else {
    dyeing->shadowColorTop.CopyFrom(top);
    dyeing->shadowColorBottom.CopyFrom(UIHairFreeCutData::fillColor);
  }
  dyeProgress = 0;
  colorTween =
      Tweens::Between(*this, 0.f, 1.f, single ? kSingleDye : kBlendDye, [this](float done) { dyeProgress = done; })
          .SetEase(Ease::Linear)
          .OnComplete(this, [this, single] { FinishDye(single); });
  return true;
}

void HairItem::FinishDye(bool single) {
  // A colour chosen while the dye ran is the one that stays.
  const Color fill = UIHairFreeCutData::fillColor;
  const std::optional<Color> gradient =
      UIHairFreeCutData::isGradient ? std::optional(UIHairFreeCutData::gradientColor) : std::nullopt;
  if (single) {
    data.baseColor = fill;
    data.gradientColor.CopyFrom(gradient);
    data.shadowColorTop = data.shadowColorBottom = {};
  } else {
    data.shadowColorTop.CopyFrom(gradient.value_or(fill));
    data.shadowColorBottom.CopyFrom(fill);
  }
  dyeing.reset();
}

}  // namespace tt
