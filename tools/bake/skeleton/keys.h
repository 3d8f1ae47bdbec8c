#pragma once

#include <functional>
#include <span>
#include <string>

#include "bake/skeleton/clip.h"
#include "bake/skeleton/source.h"

namespace tt {

/// One thing that an author may key, such as `move`.
struct Property {
  enum class Kind { Number, Pair, NumberOrPair, Color, Word };

  std::string_view name;
  Kind kind;
  std::vector<Channel> channels;

  static const Property* Find(std::string_view name);
  bool IsOfSlot() const { return channels.front() >= Channel::Red; }
};

/// The keys of one property, with their eases worked out, as curves of bone 0.
struct KeyedClip {
  Clip clip;
  /// Its keys have no times: it is one second long, and to be stretched over the animation.
  bool fills = false;
};

/// `numberOf` says what a word stands for, in a property that is keyed in words.
KeyedClip ReadKeys(const Property& property, const Value& keys, const Value& ease,
                   const std::function<float(const Value&)>& numberOf);

/// The motions that every skeleton has, in the form of the `motions` key.
const Value& SharedMotions();

}  // namespace tt
