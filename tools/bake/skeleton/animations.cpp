/*
 * Turns the `animations` of a skeleton's keys into finished `Animation`s in the skeleton file.
 * `Run` first registers the recipes by name, then has each composed, which may compose others on
 * the way. A recipe is read into pieces, one for each keyed property, motion, included animation,
 * sequence or set of events; their ends settle the animation's length, and only then are they
 * placed and layered into one `Clip`. `Finish` thins out the keys, converts their units and packs
 * the curves. The file's bones, slots and skins must be in place beforehand, since names are
 * checked against them, while its table of shown keys grows as recipes are read.
 */
#include <algorithm>
#include <deque>

#include "bake/skeleton/keys.h"
#include "bake/skeleton/rig.h"
#include "engine/core/text.h"

namespace tt {
namespace {

/// One layer of an animation, waiting for the animation's length to be known.
struct Piece {
  /// What decides its duration when `for` does not.
  enum class Fit { Own, Fill, FillGivenLength };

  Clip clip;
  // `Own` lasts for the clip's length over `speed`, times `times`. `Fill` takes the room left
  // after `at`, and `FillGivenLength` does so only if the recipe writes a `length`.
  Fit fit = Fit::Own;
  const Value* timing = nullptr;  ///< the map that may hold `at`, `for`, `times`, `speed` and `fill`
  float lag = 0;

  float Start() const { return NumberOr((*timing)["at"], 0); }
  int Times() const { return static_cast<int>(std::ceil(PositiveOr((*timing)["times"], 1))); }
  float OnceLength() const { return clip.length / PositiveOr((*timing)["speed"], 1); }
  // `times` is rounded up first, so a clip of length 0.5 with `times: 2.5` and `speed: 2` lasts
  // 0.25 * 3 = 0.75.
  float OwnDuration() const { return PositiveOr((*timing)["for"], OnceLength() * static_cast<float>(Times())); }
  /// When it would end if the animation had no length of its own.
  float End() const { return fit == Fit::Fill && !timing->Find("for") ? 0 : Start() + OwnDuration(); }

  // Moves the clip out, so a piece can be placed once, and anything wanted from `End` must be read
  // before.
  Clip Placed(float length, bool lengthIsGiven) && {
    const float room = std::max(length - Start(), 0.f);
    const bool repeatsToFill = timing->Find("fill") && (*timing)["fill"].AsBool() && clip.length > 0;
    const bool fills = repeatsToFill || fit == Fit::Fill || (fit == Fit::FillGivenLength && lengthIsGiven);
    const float duration = fills ? PositiveOr((*timing)["for"], room) : OwnDuration();
    // Whole repeats are fitted by stretching: a clip that takes 0.3 once, in a room of 1, gives
    // round(3.33) = 3 repeats, and `Stretch` then makes them last 1 in all.
    clip.Repeat(repeatsToFill ? static_cast<int>(std::round(duration / OnceLength())) : Times());
    clip.Stretch(duration);
    clip.Delay(Start());
    clip.Resize(length);
    clip.Lag(lag);
    return std::move(clip);
  }
};

// `speed` is not among these: at the top of a recipe it belongs to the whole animation, and
// `Included` reads it from an entry's own map.
bool IsTimingKey(std::string_view key) {
  return key == "at" || key == "for" || key == "times" || key == "fill" || key == "lag" || key == "ease";
}

class AnimationBaker {
 public:
  AnimationBaker(const SkeletonSource& source, const Rig& rig, SkeletonFile& file)
      : keys(source.keys), rig(rig), file(file) {
    // Pairs from all skins go into one set, so a group counts as known if at least one skin has it
    // for that slot.
    for (const SkeletonFile::SkinRow& skin : file.skins) {
      for (const SkeletonFile::SkinRow::Entry& entry : skin.entries) attachments.emplace(entry.slot, entry.key);
    }
  }

  // Registers every recipe before making the first, so that a recipe can refer to one written
  // further down. `recipes` is sorted by name, hence the separate list that keeps the order of
  // writing.
  void Run() {
    std::vector<std::string> order;
    for (const auto& [names, recipe] : keys["animations"].AsMap()) {
      for (const std::string& name : NamesIn(names)) {
        if (!recipes.emplace(name, &recipe).second) Refuse(recipe, "there are two animations '{}'", name);
        order.push_back(name);
      }
    }
    for (const std::string& name : order) file.animations.push_back(Finish(name, ClipNamed(name, keys["animations"])));
  }

 private:
  /// Makes an animation when it is first asked for, so that one may build on another in any order.
  const Clip& ClipNamed(const std::string& name, const Value& at) {
    if (const auto made = clips.find(name); made != clips.end()) return made->second;
    const auto entry = recipes.find(name);
    if (entry == recipes.end()) Refuse(at, "there is no animation '{}'", name);
    // Emptying the entry marks the recipe as in progress. If `a` includes `b` and `b` includes
    // `a`, the second request for `a` finds no finished clip and a null recipe, and is refused
    // instead of recursing forever.
    const Value* recipe = std::exchange(entry->second, nullptr);
    if (!recipe) Refuse(at, "the animation '{}' is made from itself", name);
    // `pop: pop` means the motion.
    const bool isAlias = recipe->IsString() && recipe->AsString() != name &&
                         (recipes.contains(recipe->AsString()) || !FindMotion(recipe->AsString()));
    // The right side is evaluated before `clips[name]`, so no empty clip stands under the name
    // while it is being made, which would hide a cycle from the check above. Map references stay
    // valid as more clips are added.
    return clips[name] = isAlias ? ClipNamed(recipe->AsString(), *recipe) : Compose(AsTarget(*recipe));
  }

  /// `wobble` is short for `{wobble: null}`.
  static Value AsTarget(const Value& written) {
    if (!written.IsString()) return written;
    Value map = At(written, Value::Map());
    for (const std::string& motion : NamesIn(written)) map.Set(motion, At(written, {}));
    return map;
  }

  Clip Compose(const Value& recipe) {
    std::vector<Piece> pieces;
    // Pieces keep pointers to these values as their `timing`. A deque does not move its elements
    // when it grows at the end; a vector would leave those pointers, and `ofRoot`, dangling.
    std::deque<Value> targets;
    Value& ofRoot = targets.emplace_back(At(recipe, Value::Map()));
    for (const auto& [key, value] : recipe.AsMap()) {
      // `ReadReuse` is more than a test: when it knows the key, it has already added the pieces.
      if (key == "length" || key == "speed" || key == "ease" || ReadReuse(key, value, pieces)) continue;
      // A bone's name wins over a property, motion or timing key of the same name. Those others,
      // written without a bone, are gathered for the root.
      if (!rig.FindBone(key) && (Property::Find(key) || FindMotion(key) || IsTimingKey(key))) {
        ofRoot.Set(key, value);
        continue;
      }
      const Value& target = targets.emplace_back(AsTarget(value));
      const std::vector<std::string> names = NamesIn(key);
      for (size_t i = 0; i < names.size(); ++i) {
        // Several names in one key trail one another: a lag of 0.1 on three bones gives 0, 0.1 and
        // 0.2. A bone named alone gets the full 0.1.
        const float lag = NumberOr(target["lag"], 0) * static_cast<float>(names.size() > 1 ? i : 1);
        ReadTarget(rig.BoneNamed(names[i], Where(value)), target, recipe["ease"], lag, pieces);
      }
    }
    // The root's pieces come last, wherever they were written, so they are layered after those of
    // other bones and of included animations.
    ReadTarget(0, ofRoot, recipe["ease"], NumberOr(ofRoot["lag"], 0), pieces);

    float length = 0;
    for (const Piece& piece : pieces) length = std::max(length, piece.End());
    // When nothing but filling pieces is there to set a length, 1 stands in for it. A written
    // `length` overrides both this and the longest piece, even if pieces end later.
    if (length == 0 && std::ranges::count(pieces, Piece::Fit::Fill, &Piece::fit) > 0) length = 1;
    if (recipe.Find("length")) length = PositiveOr(recipe["length"], 0);

    Clip clip;
    clip.length = length;
    for (Piece& piece : pieces) clip.Layer(std::move(piece).Placed(length, recipe.Find("length")));
    // Applied to the finished whole, so `at` and `length` are written in time before `speed`: a
    // length of 2 at speed 4 ends up as 0.5.
    clip.Stretch(length / PositiveOr(recipe["speed"], 1));
    return clip;
  }

  /// False when the key is none of those that bring in other animations, or events.
  bool ReadReuse(const std::string& key, const Value& value, std::vector<Piece>& pieces) {
    if (key == "include") {
      for (const Value& entry : value.IsList() ? std::span(value.AsList()) : std::span(&value, 1)) {
        pieces.push_back(Included(entry));
      }
    } else if (key == "sequence") {
      Clip all;
      for (const Value& entry : value.AsList()) {
        // Each entry is placed in a length of its own, which counts its `at`. That makes `at` a
        // pause before the entry: 0.2 before a clip of 0.5 takes up 0.7 of the sequence.
        Piece piece = Included(entry);
        const float length = piece.End();
        all.Append(std::move(piece).Placed(length, false));
      }
      pieces.push_back({std::move(all), Piece::Fit::Own, &none});
    } else if (key == "reverse" || key == "mirror" || key == "end") {
      Clip& clip = pieces.emplace_back(Included(value)).clip;
      if (key == "reverse") clip.Reverse();
      if (key == "mirror") Mirror(clip);
      if (key == "end") clip.KeepEnd();
    } else if (key == "events") {
      pieces.push_back({ReadEvents(value), Piece::Fit::Own, &none});
    } else {
      return false;
    }
    return true;
  }

  // Works on a copy of the named clip, so changes made here do not reach the clip kept for other
  // users. A map entry also serves as the piece's timing and must outlive it.
  Piece Included(const Value& entry) {
    if (entry.IsString()) return {ClipNamed(entry.AsString(), entry), Piece::Fit::Own, &none};
    RequireKeysAmong(
        entry, {"name", "at", "speed", "for", "times", "fill", "lag", "reverse", "mirror", "weight", "only", "except"});
    if (!entry["name"].IsString()) Refuse(entry, "expected the `name` of an animation");
    Clip clip = ClipNamed(entry["name"].AsString(), entry);
    if (entry.Find("reverse") && entry["reverse"].AsBool()) clip.Reverse();
    if (entry.Find("mirror") && entry["mirror"].AsBool()) Mirror(clip);
    clip.Weigh(NumberOr(entry["weight"], 1));
    // Comes after mirroring, so `only` and `except` name the bones that move in the result, not in
    // the source. Just curves are dropped; the clip's events and length remain.
    std::erase_if(clip.curves, [&](const auto& curve) {
      const int bone = curve.first.first;
      return (entry.Find("only") && !IsUnder(bone, entry["only"])) || IsUnder(bone, entry["except"]);
    });
    return {std::move(clip), Piece::Fit::Own, &entry, NumberOr(entry["lag"], 0)};
  }

  bool IsUnder(int bone, const Value& names) const {
    return std::ranges::any_of(
        NamesIn(names), [&](const std::string& name) { return rig.IsBelow(bone, rig.BoneNamed(name, Where(names))); });
  }

  void Mirror(Clip& clip) const {
    const std::vector<std::string> sides =
        keys.Find("sides") ? NamesIn(keys["sides"]) : NamesIn(std::string("left, right"));
    // `side ^ 1` below pairs 0 with 1 and 2 with 3; with an odd count the last side would index
    // past the end.
    if (sides.size() % 2 != 0) Refuse(keys["sides"], "`sides` come in pairs");
    clip.Mirror([&](int bone) {
      for (size_t side = 0; side < sides.size(); ++side) {
        std::string name = file.bones[bone].name;
        const size_t at = name.find(sides[side]);
        if (at == std::string::npos) continue;
        // A bone whose name holds a side but has no counterpart tries the remaining sides, and in
        // the end stays itself.
        if (const std::optional<int> twin = rig.FindBone(name.replace(at, sides[side].size(), sides[side ^ 1])))
          return *twin;
      }
      return bone;
    });
  }

  static Clip ReadEvents(const Value& events) {
    Clip clip;
    for (const auto& [text, names] : events.AsMap()) {
      const std::optional<float> time = ParseNumber<float>(text);
      if (!time || *time < 0) Refuse(names, "'{}' is not a time", text);
      for (const std::string& name : NamesIn(names)) clip.events.push_back({name, *time});
      // The last event sets the length, so events alone can keep an animation going until they
      // have happened.
      clip.length = std::max(clip.length, *time);
    }
    return clip;
  }

  void ReadTarget(int bone, const Value& target, const Value& outerEase, float lag, std::vector<Piece>& pieces) {
    for (const auto& [key, value] : target.AsMap()) {
      if (IsTimingKey(key)) continue;
      // A property wins over a motion of the same name. An `ease` in the target replaces the one
      // passed in from the recipe.
      if (const Property* property = Property::Find(key)) {
        KeyedClip keyed = Read(*property, bone, value, target.Find("ease") ? target["ease"] : outerEase);
        pieces.push_back({std::move(keyed.clip), keyed.fills ? Piece::Fit::Fill : Piece::Fit::Own, &target, lag});
      } else if (const Value* motion = FindMotion(key)) {
        pieces.push_back({ReadMotion(*motion, bone, value), Piece::Fit::FillGivenLength, &target, lag});
      } else {
        Refuse(value, "'{}' is neither something to key nor a motion", key);
      }
    }
  }

  const Value* FindMotion(std::string_view name) const {
    const Value* own = keys["motions"].IsMap() ? keys["motions"].Find(name) : nullptr;
    return own ? own : SharedMotions().Find(name);
  }

  // `amount` in the motion is the size its keys are written for, and `still` the value at which
  // nothing moves. With 1.2 written, 1 still and 1.1 asked for, the keys are weighed by 0.1 / 0.2
  // = 0.5. Equal values would divide by zero, hence the refusal.
  Clip ReadMotion(const Value& motion, int bone, const Value& amount) {
    Clip clip = MotionKeys(motion, bone, PositiveOr(motion["length"], 1));
    const float written = NumberOr(motion["amount"], 1), still = NumberOr(motion["still"], 0);
    if (written == still) Refuse(motion, "a motion's `amount` cannot be {}", still);
    if (amount.IsList()) {
      if (amount.AsList().size() != 2 || !clip.curves.contains({bone, Channel::X})) {
        Refuse(amount, "only a motion along x takes a direction [x, y]");
      }
      Keys& x = clip.curves[{bone, Channel::X}];
      // The x curve is copied to y before either is scaled. With 10 written, [3, 4] scales x by
      // 0.3 and y by 0.4.
      Keys& y = clip.curves[{bone, Channel::Y}] = x;
      for (Keyframe& key : x) key.value *= amount.AsList()[0].AsFloat() / written;
      for (Keyframe& key : y) key.value *= amount.AsList()[1].AsFloat() / written;
    } else if (!amount.IsBool()) {
      clip.Weigh((NumberOr(amount, written) - still) / (written - still));
    }
    // Layered after the scaling, so the `fixed` keys keep their written strength whatever amount
    // is asked for.
    clip.Layer(MotionKeys(motion["fixed"], bone, clip.length));
    return clip;
  }

  Clip MotionKeys(const Value& motion, int bone, float length) {
    Clip clip;
    clip.length = length;
    for (const auto& [key, value] : motion.AsMap()) {
      if (key == "length" || key == "amount" || key == "still" || key == "fixed" || key == "ease") continue;
      const Property* property = Property::Find(key);
      if (!property) Refuse(value, "'{}' is nothing to key", key);
      KeyedClip keyed = Read(*property, bone, value, motion["ease"]);
      if (keyed.fills) keyed.clip.Stretch(length);
      clip.Layer(keyed.clip);
    }
    return clip;
  }

  KeyedClip Read(const Property& property, int bone, const Value& written, const Value& ease) {
    const bool isShow = property.channels.front() == Channel::Show;
    KeyedClip keyed = ReadKeys(property, written, ease,
                               [&](const Value& word) { return isShow ? ShowValue(bone, word) : OrderValue(word); });
    // Only the channel of each curve is kept from here; the curves are filed again under the bones
    // they are meant for. They are taken out first because the loop writes into the same map.
    const std::map<Clip::Target, Keys> curves = std::exchange(keyed.clip.curves, {});
    for (const int each : property.IsOfSlot() ? rig.SlotsCoveredBy(bone) : std::vector{bone}) {
      for (auto [target, curve] : curves) {
        for (Keyframe& key : curve) {
          // A key was checked against the slot of `bone` only, so the other covered slots go to
          // rest instead of showing a group they may not have.
          if (isShow && each != bone && key.value >= kShowFirstKey) key.value = kShowRest;
        }
        keyed.clip.curves[{each, target.second}] = std::move(curve);
      }
    }
    return keyed;
  }

  float ShowValue(int bone, const Value& word) {
    if (word.IsBool()) return word.AsBool() ? kShowOwn : kShowNothing;
    const std::string key = ScalarText(word);
    if (key == "rest") return kShowRest;
    if (!attachments.contains({rig.SlotOf(bone), key})) {
      Refuse(word, "no drawing has a group '{}:{}'", file.bones[bone].name, key);
    }
    // The curve stores the key's position in this table, so entries may be appended but not
    // reordered: the third key gives `kShowFirstKey` + 2.
    if (std::ranges::find(file.keys, key) == file.keys.end()) file.keys.push_back(key);
    return static_cast<float>(kShowFirstKey + (std::ranges::find(file.keys, key) - file.keys.begin()));
  }

  float OrderValue(const Value& word) const {
    std::string_view rest = word.AsString();
    const std::string_view side = TakeUntil(rest, ' ');
    if (side == "rest") return 0;
    if (side != "above" && side != "below") Refuse(word, "`order` is `above SLOT`, `below SLOT` or `rest`");
    // Adding 1 keeps bone 0 apart from `rest`, which is 0, and leaves the sign free to tell the
    // side: bone 4 gives 5 for above and -5 for below.
    const auto number = static_cast<float>(file.slots[rig.SlotNamed(rest, Where(word))].bone + 1);
    return side == "above" ? number : -number;
  }

  /// From the bone to be drawn next to, to the number of places to move.
  float PlacesToMove(int bone, float order) const {
    if (order == 0) return 0;
    const int neighbour = rig.SlotOf(static_cast<int>(std::abs(order)) - 1);
    // The half lands the slot between two others: from slot 2, above slot 5 is 3.5 places and
    // below it 2.5.
    return static_cast<float>(neighbour - rig.SlotOf(bone)) + std::copysign(0.5f, order);
  }

  Animation Finish(const std::string& name, const Clip& clip) const {
    constexpr float kToleranceInPixelsOrDegrees = 0.05f, kToleranceOfFactors = 0.001f;
    Animation animation{.name = name, .duration = clip.length, .events = clip.events};
    std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
    for (const auto& [target, curve] : clip.curves) {
      const auto [bone, channel] = target;
      // Simplified before the conversion below, because the tolerance is in pixels and not in the
      // units that x and y end up in.
      Keys kept =
          Simplified(curve, IsFactor(channel) ? kToleranceOfFactors : kToleranceInPixelsOrDegrees, IsDiscrete(channel));
      for (Keyframe& key : kept) {
        if (channel == Channel::X || channel == Channel::Y) key.value *= rig.UnitsPerPixel();
        if (channel == Channel::Order) key.value = PlacesToMove(bone, key.value);
      }
      animation.reorders = animation.reorders || channel == Channel::Order;
      // Needs curves sorted by bone, as the map's order gives them. Bone `b` owns the curves from
      // `firstCurve[b]` up to `firstCurve[b + 1]`, and skipped bones get empty ranges. Two curves
      // on bone 1 and one on bone 3, of five bones, give 0, 0, 2, 2, 3, 3 once the end is filled
      // in.
      animation.firstCurve.resize(bone + 1, animation.curves.size());
      // Must come before the keys are appended, since the current size of `keys` is where this
      // curve starts.
      animation.curves.push_back(
          {channel, static_cast<uint32_t>(animation.keys.size()), static_cast<uint32_t>(kept.size())});
      animation.keys.insert(animation.keys.end(), kept.begin(), kept.end());
    }
    // Without curves `firstCurve` stays empty, so a reader cannot index it by bone before
    // checking.
    if (!animation.curves.empty()) animation.firstCurve.resize(file.bones.size() + 1, animation.curves.size());
    return animation;
  }

  const Value& keys;
  const Rig& rig;
  SkeletonFile& file;
  // Timing for pieces that have none written, so every setting takes its default. It is a member
  // because pieces point to it.
  const Value none{Value::Map()};
  std::set<std::pair<int, std::string>> attachments;
  /// Null once one is being made.
  std::map<std::string, const Value*> recipes;
  std::map<std::string, Clip> clips;
};

}  // namespace

void BakeAnimations(const SkeletonSource& source, const Rig& rig, SkeletonFile& file) {
  AnimationBaker(source, rig, file).Run();
}

}  // namespace tt
