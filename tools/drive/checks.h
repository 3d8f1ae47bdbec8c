#pragma once

#include <string>

#include "drive/driver.h"
#include "engine/core/math.h"
#include "engine/render/pixels.h"
#include "engine/render/texture.h"

// A check is a word that `expect` knows, with a function in any file of this folder. It reads all its words whatever
// the answer, and throws only when the line itself is at fault.
//
//   Verdict IsHungry(Driver&, Node& pet, Words&) { return {pet.Require<Pet>().IsHungry(), "it is fed"}; }
//   DRIVE_CHECK("hungry", IsHungry);          // expect cat hungry
//
// A function without the node is a check of the game as a whole: `expect place CatHouse`.

namespace tt {

struct Verdict {
  bool holds = false;
  /// How things are, for the message when that is not what the script wanted.
  std::string found;
};

/// Reads a comparison and applies it: `= V`, `!= V`, `< N`, `<= N`, `> N`, `>= N`, `LOW..HIGH`, `contains V`, or just
/// `V`.
Verdict Compare(const Value& actual, Words& words);

/// Whether a pixel of a painted picture (its colours premultiplied) is solid and near the colour asked for, as a finger
/// painting or a face's make-up is checked.
bool IsPaintedIn(const Rgba& pixel, Color wanted);

/// The picture that its sprite renderer or panel image shows; empty when it shows none yet.
TexturePtr ShownPicture(const Node& node);

bool RegisterCheck(std::string word, Verdict (*check)(Driver&, Words&));
bool RegisterCheck(std::string word, Verdict (*check)(Driver&, Node&, Words&));

#define DRIVE_CHECK(word, function) [[maybe_unused]] const bool k##function##Check = ::tt::RegisterCheck(word, function)

}  // namespace tt
