#pragma once

// The decoration board's new-marks, the sorting of a board item into its site, title and tab, and the reading of
// sounds and motions from their names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/enums/inter_type.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

class Goods;
struct FunrHintItem;

/// The rows of furniture by type, as the board reads them.
using FurnRows = OrderedMap<FurnitureType, FurnData>;

namespace FurnMarks {

/// The board title of a row: its text read as a title's name, "floor" and "wall" being the roller's.
std::optional<FurnTitleType> TitleOf(const FurnData& row);
/// Marks as new every type whose name holds the fragment, with its title and tab.
void AddFunrType(FunrHintItem& hints, const FurnRows& rows, std::string_view fragment);
/// Marks those types as new, with their titles and tabs.
void AddFunrType(FunrHintItem& hints, const FurnRows& rows, const std::vector<FurnitureType>& types);

}  // namespace FurnMarks

/// Sorts a board item by its class and its name into a site, a board tab and the tab's title, as texts.
struct FurnBanshiItemType {
  const Goods* item = nullptr;

  std::string furnSitType() const;
  std::string optionType() const;
  std::string furnTitle() const;

  /// The tab that a name means, by the first keyword it holds; empty when it holds none.
  static std::string OptionOfName(std::string_view name);
  /// The title that a tab belongs to; empty for none.
  static std::string TitleOfOption(std::string_view option);
};

/// Names read as members: what props that carry sounds and motions as texts need.
class AAA {
 public:
  /// What a prop's sound name is left at when it keeps the sound it was authored with.
  static constexpr std::string_view kKeepSound = "none";
  /// The empty text is none; any other must name a member.
  static SoundType ToSoundType(std::string_view name);
  static InterType ToInterType(std::string_view name);
  template <NamedEnum E>
  static E ResetEnum(std::string_view name) {
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member) throw Error("{} is not a member", name);
    return *member;
  }
};

}  // namespace tt
