/*
 * Two main paths run through here. The AddFunrType overloads look up furniture rows and write
 * title, tab and name into the hint record, both through MarkTitleAndTab; the record changes in
 * memory only, and saving is the caller's part. FurnBanshiItemType goes from a board item's node
 * name to a tab by keyword, and from the tab to a title. The AAA functions stand apart and turn
 * texts into enum members.
 */
#include "game/decoration/furniture_marks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/decoration/furniture_sites.h"

namespace tt {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// Marks a row's title and tab, and gives back the tab's list of new names.
std::vector<std::string>* MarkTitleAndTab(FunrHintItem& hints, const FurnData& row) {
  // A title text that names no member is passed over, but the tab is still marked.
  if (const std::optional<FurnTitleType> title = FurnMarks::TitleOf(row)) AddOnce(hints.furnTitleTypes, *title);
  AddOnce(hints.furnOptionType, row.optionType);
  // Null while the tab has no list yet; both callers then create it with the first name.
  return hints.FurnNames.Find(row.optionType);
}

// Tried in order: a longer word comes before the shorter one inside it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kOptionWords{{
    {"shiwaizhuangshi", "deco_shiwaizhuangshi"},
    {"chongwuy", "furn_chongwuy"},
    {"chuanghu", "roller_chuanghu"},
    {"chufangcanju", "kitchen_tableware"},
    {"canju", "kitchen_tableware"},
    {"chufangdianqi", "kitchen_electric"},
    {"shiwu", "kitchen_food"},
    {"yizi", "kitchen_chair"},
    {"zaotai", "kitchen_hearth"},
    {"zhuozi", "kitchen_table"},
    {"shafa", "furn_sofa"},
    {"jiadian", "furn_appliances"},
    {"chaji", "furn_teatable"},
    {"deng", "furn_light"},
    {"biao", "furn_clock"},
    {"chuangtougui", "bed_cabinet"},
    {"chuang", "bed_bed"},
    {"ditan", "bed_carpet"},
    {"yichu", "bed_wardrobe"},
    {"ruanyi", "bed_sofa"},
    {"zhiwujia", "bed_shelf"},
    {"linyu", "bath_shower"},
    {"matong", "bath_toilet"},
    {"xishouchi", "bath_wash"},
    {"jingzi", "bath_mirrow"},
    {"xiaowujian", "bath_stuff"},
    {"qingjie", "bath_clean"},
    {"zhiwu", "deco_plant"},
    {"lvzhi", "deco_plant"},
    {"wanju", "deco_toy"},
    {"zhuangshi", "deco_ceiling"},
    {"guahua", "deco_guahua"},
    {"chongwu", "deco_pet"},
    {"babyy", "bed_babyy"},
    {"geduan", "roller_geduan"},
    {"louti", "roller_geduan"},
}};

bool Holds(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

std::optional<FurnTitleType> FurnMarks::TitleOf(const FurnData& row) {
  if (row.furnTitle == "floor" || row.furnTitle == "wall") return FurnTitleType::roller;
  return ParseEnum<FurnTitleType>(row.furnTitle);
}

// What is stored is the fragment, not the names of the types that hold it, so several matching
// types under one tab leave a single entry. An empty fragment is held by every name and would mark
// all rows.
void FurnMarks::AddFunrType(FunrHintItem& hints, const FurnRows& rows, std::string_view fragment) {
  for (const auto& [type, row] : rows) {
    if (!Holds(EnumName(type), fragment)) continue;
    if (std::vector<std::string>* names = MarkTitleAndTab(hints, row)) {
      AddOnce(*names, std::string(fragment));
    } else {
      hints.FurnNames[row.optionType] = {std::string(fragment)};
    }
  }
}

void FurnMarks::AddFunrType(FunrHintItem& hints, const FurnRows& rows, const std::vector<FurnitureType>& types) {
  for (const FurnitureType type : types) {
    const FurnData* row = rows.Find(type);
    // A type without a row has no title or tab to mark, so it is skipped.
    if (!row) continue;
    const std::string name = EnumName(row->furnType);
    if (std::vector<std::string>* names = MarkTitleAndTab(hints, *row)) {
      // A set is marked once, by the first of its names.
      const std::string set = name.substr(0, name.find('_'));
      if (std::ranges::find(*names, set) == names->end()) names->push_back(name);
    } else {
      hints.FurnNames[row->optionType] = {name};
    }
  }
}

std::string FurnBanshiItemType::furnSitType() const {
  if (!item) return "toy";
  const Node& node = item->node();
  if (node.Get<Furniture_OnGround>()) return "OnGround";
  if (node.Get<Furniture_InGround>()) return "InGround";
  // A node that answers to both the front wall and the window class must not stop here, or it
  // would never reach the window test below. With no item, or none of these classes, the site is
  // "toy".
  if (node.Get<Furniture_FrontWall>() && !node.Get<Furniture_Window>()) return "FrontWall";
  if (node.Get<Furniture_Ceiling>()) return "Ceiling";
  if (node.Get<Furniture_Window>()) return "window";
  return "toy";
}

std::string FurnBanshiItemType::optionType() const { return item ? OptionOfName(item->node().Name()) : ""; }

// With no item, or a name without a keyword, the tab is empty, and so is the title.
std::string FurnBanshiItemType::furnTitle() const { return TitleOfOption(optionType()); }

std::string FurnBanshiItemType::OptionOfName(std::string_view name) {
  // The first hit wins, so the order of the table decides. A name with "chuanghu" also holds
  // "chuang"; the longer word stands earlier and gives "roller_chuanghu" rather than "bed_bed".
  for (const auto& [word, option] : kOptionWords) {
    if (Holds(name, word)) return std::string(option);
  }
  return {};
}

std::string FurnBanshiItemType::TitleOfOption(std::string_view option) {
  if (Holds(option, "kitchen")) return "kitchen";
  if (Holds(option, "bed")) return "bedRoom";
  if (Holds(option, "furn")) return "furniture";
  if (Holds(option, "bath")) return "bathRoom";
  // Must come before the plain "deco" test, which "deco_pet" would also pass, giving "decorate"
  // instead of "furniture".
  if (Holds(option, "deco_pet")) return "furniture";
  if (Holds(option, "deco")) return "decorate";
  if (Holds(option, "roller")) return "roller";
  return {};
}

// A name that is not a member makes ResetEnum throw, so a misspelt text surfaces here instead of
// turning into a default.
SoundType AAA::ToSoundType(std::string_view name) { return name.empty() ? SoundType{} : ResetEnum<SoundType>(name); }

InterType AAA::ToInterType(std::string_view name) { return name.empty() ? InterType{} : ResetEnum<InterType>(name); }

}  // namespace tt
