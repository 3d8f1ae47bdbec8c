/*
 * Splits the source text of an enumeration's members into names and numbers, kept in declared
 * order and in a map that finds a number by name. Both hold views into that text, so it must
 * outlive them, as a string literal does.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace tt {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name(name) {
  int next = 0;
  while (!Trimmed(declaration).empty()) {
    std::string_view member = TakeUntil(declaration, ',');
    const std::string_view memberName = Trimmed(TakeUntil(member, '='));
    // Counts on from the member before, as the language does: `sun, rain = 5, snow` gives 0, 5 and
    // 6.
    const std::optional<int> number = member.empty() ? next : ParseNumber<int>(member);
    if (!number) throw Error("{}::{} must be given a decimal literal", name, memberName);
    members.push_back({memberName, *number});
    numbers.emplace(memberName, *number);
    next = *number + 1;
  }
}

std::string_view EnumInfo::NameOf(int number) const {
  // Of members that share a number, the first declared gives the name.
  const auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.number == number; });
  return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumInfo::NumberOf(std::string_view memberName) const {
  const auto found = numbers.find(memberName);
  return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tt
