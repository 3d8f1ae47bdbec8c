/*
 * Answers questions about places from lists that arrive as macros. The full list is kept as text,
 * checked at compile time against the places named in the header, and parsed into the enum's
 * description on first use. The other two lookups scan small constant arrays.
 */
#include "game/core/enums/room_name_type.h"

#include <algorithm>
#include <places.inc>

namespace tt {
namespace {

// Two steps, since # alone would turn the macro's name into text instead of its list; variadic,
// since that list holds commas.
#define TT_TEXT(...) TT_TEXT_OF(__VA_ARGS__)
#define TT_TEXT_OF(...) #__VA_ARGS__

// None and Loading are no places, and have no folder.
constexpr std::string_view kAllPlaces = "None = 0, Loading = 1, " TT_ALL_PLACES;

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

/// Whether `member`, as "Name = 5", stands in `declaration` as it is.
constexpr bool IsDeclared(std::string_view declaration, std::string_view member) {
  while (!declaration.empty()) {
    const size_t comma = declaration.find(',');
    // Only the ends are trimmed, so the spacing around the equals sign must agree as well.
    if (Trim(declaration.substr(0, comma)) == member) return true;
    // The last member has no comma after it; npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    declaration.remove_prefix(comma == std::string_view::npos ? declaration.size() : comma + 1);
  }
  return false;
}

/// Whether every place that code names has that number in its own folder.
constexpr bool AreNamedPlacesDeclared() {
  std::string_view named = TT_TEXT(TT_NAMED_PLACES);
  while (!named.empty()) {
    const size_t comma = named.find(',');
    if (!IsDeclared(kAllPlaces, Trim(named.substr(0, comma)))) return false;
    named.remove_prefix(comma == std::string_view::npos ? named.size() : comma + 1);
  }
  return true;
}
static_assert(AreNamedPlacesDeclared(), "a place in room_name_type.h has no *.place.yaml, or another number there");

}  // namespace

bool GivesBackWhatIsThrownAway(RoomNameType place) {
  constexpr int kKeeping[] = {TT_PLACES_THAT_KEEP_THE_BIN};
  return std::ranges::find(kKeeping, static_cast<int>(place)) == std::end(kKeeping);
}

std::optional<int> LayoutVersion(RoomNameType place) {
  struct Layout {
    int place, version;
  };
  // The closing {-1, 0} keeps the array from being empty when no place has a version.
  constexpr Layout kLayouts[] = {TT_PLACE_LAYOUT_VERSIONS{-1, 0}};
  const auto found = std::ranges::find(kLayouts, static_cast<int>(place), &Layout::place);
  return found == std::end(kLayouts) ? std::nullopt : std::optional(found->version);
}

const EnumInfo& DescribeEnum(RoomNameType) {
  static const EnumInfo& info = *new EnumInfo("RoomNameType", kAllPlaces);
  return info;
}

}  // namespace tt
