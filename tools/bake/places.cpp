// Each place's number stands in the `*.place.yaml` of its folder, `room/<Place>/`; the build turns them all into the
// places that the game knows (cmake/places.cmake). Here they are checked, where a mistake can be pointed at.

#include "bake/places.h"

#include <cctype>
#include <limits>
#include <map>

#include "bake/step.h"
#include "bake/yaml.h"
#include "engine/scene/node.h"
#include "game/core/enums/room_name_type.h"

namespace tt {
namespace {

constexpr std::string_view kEnding = ".place.yaml";
constexpr std::string_view kPlaces = "room/";

/// The place that a place file is for, which is its folder's name; empty if the file is not in a folder of its own.
std::string PlaceOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  const bool isOwnFolder = folder.starts_with(kPlaces) && folder.find('/', kPlaces.size()) == std::string::npos;
  return isOwnFolder ? folder.substr(kPlaces.size()) : "";
}

/// Whether code could name it, as saves and templates do.
bool IsIdentifier(std::string_view name) {
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  const auto isLetterOrDigit = [&](char c) { return isLetter(c) || std::isdigit(static_cast<unsigned char>(c)); };
  return !name.empty() && isLetter(name.front()) && std::ranges::all_of(name, isLetterOrDigit);
}

/// Saves began at layout 2, so that a raised layout is 3 or more.
void CheckLayoutVersion(const Value& file) {
  constexpr int64_t kFirstRaisedLayout = 3;
  const Value* found = file.Find("layoutVersion");
  if (!found) return;
  const Value& version = *found;
  if (!version.IsInt() || version.AsInt() < kFirstRaisedLayout || version.AsInt() > std::numeric_limits<int>::max()) {
    version.Fail(fmt::format("a place's layoutVersion is a whole number, {} or more", kFirstRaisedLayout));
  }
}

void CheckPlaces(Bake& bake) {
  std::map<std::string, std::string> placeFiles;
  std::map<int64_t, std::string> numbered;
  for (const std::string& path : bake.Sources(kEnding)) {
    bake.Try({path}, [&] {
      const Value file = LoadYaml(bake, path);
      RequireKeysAmong(file, {"number", "binGivesBack", "layoutVersion"});
      CheckLayoutVersion(file);
      const Value& number = file["number"];
      const std::string place = PlaceOf(path);
      if (place.empty()) number.Fail("a place's number goes in its own folder, room/<Place>/");
      if (!IsIdentifier(place))
        number.Fail(fmt::format("'{}' cannot be a place's name: use letters, digits and _", place));
      if (const auto [other, isNew] = placeFiles.emplace(place, path); !isNew) {
        number.Fail(fmt::format("{} already has its number in {}", place, other->second));
      }
      if (!number.IsInt() || number.AsInt() < 0 || number.AsInt() > std::numeric_limits<int>::max()) {
        number.Fail("a place's number is a whole number, 0 or more");
      }
      if (const auto [other, isNew] = numbered.emplace(number.AsInt(), place); !isNew) {
        number.Fail(fmt::format("{} is already {}'s number", number.AsInt(), other->second));
      }
    });
  }
}
BAKE_STEP(kAssets, CheckPlaces);

}  // namespace

void CheckPlaceFields(const Reflected& object, std::string_view what) {
  for (const Field& field : object.Fields()) {
    if (field.codec != &detail::kCodec<RoomNameType>) continue;
    const int number = static_cast<int>(*static_cast<const RoomNameType*>(field.address));
    if (DescribeEnum(RoomNameType{}).NameOf(number).empty()) {
      throw Error("{}.{} of {} is {}, which is no place's number", object.Type().name, field.name, what, number);
    }
  }
}

void CheckPlaceFields(const Node& root) {
  const_cast<Node&>(root).Visit([](Node& node) {
    for (const auto& component : node.Components()) CheckPlaceFields(*component, node.Path());
  });
}

}  // namespace tt
