/*
 * Turns what an author writes for one property into curves of a clip. ReadKeys accepts keys by
 * time, a plain list or a single value, and brings them all to a list of WrittenKey in rising
 * order of time. CurveThrough then runs once for each channel and samples the eases into plain
 * keys, so that later steps need not know about eases. Property::Find tells which channels a name
 * drives, and SharedMotions holds ready motions in the same notation.
 */
#include "bake/skeleton/keys.h"

#include <algorithm>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/tween/ease.h"

namespace tt {
namespace {

using Kind = Property::Kind;

/// Enough for a bounce; what a gentler curve does not need is dropped later.
constexpr int kSamplesPerKey = 40;
// Neither is in EaseNamed's table: CurveThrough deals with both before it looks a name up.
constexpr std::string_view kSmooth = "smooth", kStep = "step";

// One key as written. Its ease shapes the way from the key before to this one, so the ease of the
// very first key has no effect.
struct WrittenKey {
  float time = 0;
  std::vector<float> values;  ///< one for each channel
  std::string ease;
  // Where to point when the ease turns out to be unknown. It is not owned, so the written value
  // must outlive the key.
  const Value* source = nullptr;
};

Ease EaseNamed(const WrittenKey& key) {
  static const std::map<std::string, Ease, std::less<>> kEases = {
      {"linear", Ease::Linear},    {"in", Ease::InQuad},        {"out", Ease::OutQuad},
      {"inout", Ease::InOutQuad},  {"back", Ease::OutBack},     {"elastic", Ease::OutElastic},
      {"bounce", Ease::OutBounce}, {"anticipate", Ease::InBack}};
  const auto found = kEases.find(key.ease);
  if (found == kEases.end()) Refuse(*key.source, "there is no ease '{}'", key.ease);
  return found->second;
}

// Two numbers, with an ease after them if need be, such as `[1.2, 0.8, out]`.
bool IsPair(const Value& value) {
  if (!value.IsList()) return false;
  const Value::List& items = value.AsList();
  return (items.size() == 2 || (items.size() == 3 && items[2].IsString())) && items[0].IsNumber() &&
         items[1].IsNumber();
}

void ReadValue(const Property& property, const Value& value, WrittenKey& key) {
  // A Pair comes in here even with a single number, so that it is refused; a NumberOrPair with a
  // single number goes on below.
  if (value.IsList() || property.kind == Kind::Pair) {
    const bool takesPair = property.kind == Kind::Pair || property.kind == Kind::NumberOrPair;
    if (!takesPair || !IsPair(value)) Refuse(value, "`{}` takes {}", property.name, takesPair ? "[x, y]" : "one value");
    const Value::List& items = value.AsList();
    key.values = {items[0].AsFloat(), items[1].AsFloat()};
    // Replaces the default ease that ReadKeys put in; without a third item the default stays.
    if (items.size() > 2) key.ease = items[2].AsString();
    return;
  }
  // A bare number and a number with an ease go the same way as text: `10 out` is split into `10`
  // and `out`.
  const std::string text = ScalarText(value);
  std::string_view rest = text;
  const std::string_view first = TakeUntil(rest, ' ');
  if (!rest.empty()) key.ease = Trimmed(rest);
  if (property.kind == Kind::Color) {
    const std::optional<Color> color = first.starts_with('#') ? Color::FromHex(first) : std::nullopt;
    if (!color) Refuse(value, "expected a colour in quotes, such as \"#FFCB5C\"");
    key.values = {color->r, color->g, color->b, color->a};
  } else {
    const std::optional<float> number = ParseNumber<float>(first);
    if (!number) Refuse(value, "`{}` takes a number, not {}", property.name, text);
    // One number serves all the property's channels, so `scale: 1.2` sets both ScaleX and ScaleY.
    key.values.assign(property.channels.size(), *number);
  }
}

/// The slope through a key that keeps the curve from overshooting. Ends are flat, unless the keys close into a loop.
float SlopeAt(const std::vector<WrittenKey>& keys, size_t index, size_t channel) {
  const size_t last = keys.size() - 1;
  const bool isEnd = index == 0 || index == last;
  if (isEnd && keys.front().values[channel] != keys.back().values[channel]) return 0;
  // Divides by the time between two keys, which ReadKeys keeps above zero by refusing keys out of
  // order.
  const auto slopeInto = [&](size_t i) {
    return (keys[i].values[channel] - keys[i - 1].values[channel]) / (keys[i].time - keys[i - 1].time);
  };
  // At the ends of a loop, the way into the last key and the way out of the first are taken
  // together. Both ends then get the same slope, and the loop runs through its seam without a
  // kink.
  const float before = slopeInto(isEnd ? last : index), after = slopeInto(isEnd ? 1 : index + 1);
  // A peak, a dip or a level stretch gets a flat slope. This also keeps the sum below from being
  // zero.
  if (before * after <= 0) return 0;
  // Half as steep again as the harmonic mean makes a swing through rest close to a sine, and still cannot overshoot.
  return 3 * before * after / (before + after);
}

// The slopes are in value per whole span, not per second, which is why CurveThrough multiplies
// them by the span. With both at zero this is a plain smoothstep.
float Hermite(float from, float to, float slopeFrom, float slopeTo, float t) {
  return LerpUnclamped(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * slopeFrom - t * slopeTo);
}

Keys CurveThrough(const std::vector<WrittenKey>& keys, size_t channel) {
  Keys curve{{keys.front().time, keys.front().values[channel]}};
  for (size_t i = 1; i < keys.size(); ++i) {
    const WrittenKey& key = keys[i];
    const float start = keys[i - 1].time, span = key.time - start;
    const float from = keys[i - 1].values[channel], to = key.values[channel];
    if (key.ease == kStep) {
      // Holds the old value until an instant before the key, which makes a jump. The maximum keeps
      // this key from landing before the previous one when the two are closer than that.
      curve.push_back({std::max(key.time - Clip::kInstant, start), from});
    } else {
      const std::optional<Ease> ease = key.ease == kSmooth ? std::nullopt : std::optional(EaseNamed(key));
      const float slopeFrom = SlopeAt(keys, i - 1, channel) * span, slopeTo = SlopeAt(keys, i, channel) * span;
      // A level or linear stretch is exact with its two ends alone, so it gets no samples in
      // between.
      for (int sample = 1; sample < kSamplesPerKey && from != to && ease != Ease::Linear; ++sample) {
        const float t = static_cast<float>(sample) / kSamplesPerKey;
        curve.push_back({start + span * t,
                         ease ? LerpUnclamped(from, to, Eased(*ease, t)) : Hermite(from, to, slopeFrom, slopeTo, t)});
      }
    }
    curve.push_back({key.time, to});
  }
  return curve;
}

}  // namespace

// Returns null for an unknown name. The table is static, so the pointer stays good.
const Property* Property::Find(std::string_view name) {
  using enum Channel;
  static const std::vector<Property> kAll = {
      {"rotate", Kind::Number, {Rotate}}, {"move", Kind::Pair, {X, Y}},
      {"x", Kind::Number, {X}},           {"y", Kind::Number, {Y}},
      {"scaleX", Kind::Number, {ScaleX}}, {"scale", Kind::NumberOrPair, {ScaleX, ScaleY}},
      {"scaleY", Kind::Number, {ScaleY}}, {"shearX", Kind::Number, {ShearX}},
      {"shearY", Kind::Number, {ShearY}}, {"color", Kind::Color, {Red, Green, Blue, Alpha}},
      {"alpha", Kind::Number, {Alpha}},   {"show", Kind::Word, {Show}},
      {"order", Kind::Word, {Order}}};
  const auto found = std::ranges::find(kAll, name, &Property::name);
  return found == kAll.end() ? nullptr : &*found;
}

KeyedClip ReadKeys(const Property& property, const Value& written, const Value& ease,
                   const std::function<float(const Value&)>& numberOf) {
  std::vector<WrittenKey> keys;
  const auto add = [&](float time, const Value& value) {
    WrittenKey key{time, {}, ease.IsNull() ? std::string(kSmooth) : ease.AsString(), &value};
    if (property.kind == Kind::Word) {
      // A word is a choice with nothing halfway between two of them, so it always steps, whatever
      // the default ease is.
      key.values = {numberOf(value)};
      key.ease = kStep;
    } else {
      ReadValue(property, value, key);
    }
    keys.push_back(std::move(key));
  };

  KeyedClip result;
  if (written.IsMap()) {
    for (const auto& [text, value] : written.AsMap()) {
      const std::optional<float> time = ParseNumber<float>(text);
      if (!time || *time < 0) Refuse(value, "'{}' is not a time", text);
      // Equal times are refused too, because SlopeAt divides by the difference.
      if (!keys.empty() && *time <= keys.back().time) Refuse(value, "the key at {} is out of order", text);
      add(*time, value);
    }
  } else if (written.IsList() && !(property.kind == Kind::Pair && IsPair(written))) {
    const Value::List& list = written.AsList();
    // Words are not passed through but stayed on, so the last gets its share of the time too.
    const size_t spans = property.kind == Kind::Word ? list.size() : std::max<size_t>(list.size(), 2) - 1;
    for (const Value& value : list) add(static_cast<float>(keys.size()) / static_cast<float>(spans), value);
    result.fills = true;
  } else {
    add(0, written);
  }
  if (keys.empty()) Refuse(written, "`{}` has no keys", property.name);
  // A first key later than 0 is reached from rest: `{0.1: 10 out}` eases out from rest to 10. The
  // added key needs a value for each channel, and its own ease is not read, as it comes first.
  if (keys.front().time > 0) {
    keys.insert(keys.begin(),
                {0, std::vector(property.channels.size(), RestValue(property.channels[0])), {}, &written});
  }

  // A single value gives a clip of length 0.
  result.clip.length = result.fills ? 1 : keys.back().time;
  for (size_t i = 0; i < property.channels.size(); ++i)
    result.clip.curves[{0, property.channels[i]}] = CurveThrough(keys, i);
  return result;
}

const Value& SharedMotions() {
  // Parsed once, on the first call, and shared from then on.
  static const Value motions = ParseYaml(R"(
wobble:  {length: 0.7, amount: 10, rotate: {0.1: 10 out, 0.25: -8, 0.4: 5, 0.55: -2, 0.7: 0}}
nod:     {length: 0.7, amount: 10, rotate: [0, -10, 2, -7, 0]}
pop:     {length: 0.45, amount: 0.2, scale: {0.12: 1.2 out, 0.26: 0.94, 0.36: 1.03, 0.45: 1}}
squash:  {length: 0.5, amount: 0.2, scale: {0.1: [1.2, 0.8, out], 0.24: [0.9, 1.12], 0.38: [1.04, 0.96], 0.5: 1}}
hop:     {length: 0.6, amount: 40, y: {0.08: 0, 0.26: 40 out, 0.44: 0 in, 0.52: 5 out, 0.6: 0 in}}
shake:   {length: 0.45, amount: 8, x: [0, 8, -8, 7, -5, 3, 0]}
blink:   {length: 0.2, amount: 0.9, scaleY: [1, 0.1, 1]}
sway:    {length: 2.4, amount: 6, rotate: [0, 6, 0, -6, 0]}
bob:     {length: 2.4, amount: 8, y: [0, 8, 0, -8, 0]}
drift:   {length: 2.4, amount: 12, x: [0, 12, 0, -12, 0]}
breathe: {length: 2.4, amount: 0.03, scale: [1, [1.015, 1.03], 1]}
pulse:   {length: 1.2, amount: 0.1, scale: [1, 1.1, 1]}
spin:    {length: 2.4, amount: 360, rotate: [0, 360 linear]}
twinkle: {length: 1.2, amount: 0.6, alpha: [1, 0.4, 1]}
swing:   {length: 0.4, amount: 90, rotate: [0, 90 back]}
slide:   {length: 0.4, amount: 100, x: [0, 100]}
open:    {length: 0.4, amount: -0.6, still: 1, scaleX: [1, -0.6 back]}
appear:  {length: 0.35, amount: 1, scale: [0, 1 back]}
vanish:  {length: 0.3, amount: 1, scale: [1, 0 anticipate]}
fadeIn:  {length: 0.3, amount: 1, alpha: [0, 1]}
fadeOut: {length: 0.3, amount: 1, alpha: [1, 0]}
rise:    {length: 2.4, amount: 100, y: [0, 100 linear], fixed: {alpha: [0, 1, 1, 1, 0]}}
)",
                                         "shared motions");
  return motions;
}

}  // namespace tt
