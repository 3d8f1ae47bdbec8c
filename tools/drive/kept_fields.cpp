// What a script remembers of one field across a restart, and what the packing table shows of its choice.

#include <optional>
#include <string>

#include "drive/checks.h"
#include "drive/fields.h"
#include "drive/targets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/places/post_office/post_office_props.h"

namespace tt {
namespace {

// Kept in the data folder, so that it outlives a restart as `keep-view` does.
constexpr std::string_view kKeptFields = "kept-fields.json";

Value KeptFields() {
  const std::optional<std::string> text = ReadFile(DataFolder::Get().PathOf(kKeptFields));
  return text ? ParseJson(*text) : Value(Value::Map{});
}

/// `keep-field T FIELD`: remembers what that field holds now, for `kept-field`.
void KeepField(Driver& driver, Words& words) {
  Node& node = FindTarget(driver, words.Next("a target"));
  const std::string field = words.Next("a field");
  Value kept = KeptFields();
  kept.Set(field, ReadField(node, field));
  WriteFileAtomically(DataFolder::Get().PathOf(kKeptFields), ToJson(kept));
}
DRIVE_COMMAND("keep-field", Watches, KeepField);

/// `T kept-field FIELD`: the field holds what `keep-field` remembered of it.
Verdict HoldsKeptField(Driver&, Node& node, Words& words) {
  const std::string field = words.Next("a field");
  const Value kept = KeptFields();
  const Value* wanted = kept.Find(field);
  if (!wanted) throw Error("keep-field has kept no {} yet", field);
  const Value now = ReadField(node, field);
  return {now == *wanted, "it holds " + ToJson(now) + " where " + ToJson(*wanted) + " was kept"};
}
DRIVE_CHECK("kept-field", HoldsKeptField);

/// `T shows-chosen`: of the packing table's previews, the one at `curIndex` is drawn, and no other.
Verdict ShowsChosen(Driver&, Node& node, Words&) {
  const DaBaoVessel& table = node.Require<DaBaoVessel>();
  std::string drawn;
  bool onlyChosen = true;
  for (int i = 0; i < static_cast<int>(table.packageArr.size()); ++i) {
    const Ref<Node>& preview = table.packageArr[i];
    const bool isDrawn = preview && preview->ActiveInHierarchy() && preview->LocalScale().x > 0;
    if (isDrawn) drawn += (drawn.empty() ? "" : ", ") + std::to_string(i);
    onlyChosen = onlyChosen && isDrawn == (i == table.curIndex);
  }
  return {onlyChosen, "it draws the previews [" + drawn + "] where curIndex is " + std::to_string(table.curIndex)};
}
DRIVE_CHECK("shows-chosen", ShowsChosen);

}  // namespace
}  // namespace tt
