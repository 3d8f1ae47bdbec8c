/*
 * Adds a check that looks up one entry of an Orc's propData by its key and compares its value.
 */
#include "drive/checks.h"
#include "game/characters/orc.h"

namespace tt {
namespace {

Verdict Need(Driver&, Node& node, Words& words) {
  const std::string name = words.Next("a need");
  // Holding needs in the loop keeps the map alive while it is walked.
  for (const Value needs = ToValue(node.Require<Orc>().dataSource().propData);
       const auto& [key, value] : needs.AsMap()) {
    if (key == name) return Compare(value, words);
  }
  throw Error("there is no need \"{}\"", name);
}
DRIVE_CHECK("need", Need);

}  // namespace
}  // namespace tt
