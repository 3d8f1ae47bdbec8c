// What must be true of any place after any play, and ways to break the disk under it.

#include <unistd.h>

#include <map>
#include <set>

#include "drive/checks.h"
#include "drive/fields.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/event_system.h"
#include "game/characters/character_point.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/active_place.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsOutOfReach(const Goods& goods) {
  // A place is a screen or so tall, or as tall as its view climbs, and things hang a little over its edges.
  constexpr float kSlack = 1.5f, kTallest = 30;
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  if (!ends || !goods.node().IsInside(*ActivePlace::Get().root)) return false;
  const float viewTop = MoveCam::Instance().upMax() + SceneProperty::HalfScreenHeight_World();
  const float top = std::max(ends->lowestGround + kTallest, viewTop + kSlack);
  const Vec3 at = goods.pos();
  // What the view shows is in reach, whatever the ends say: zoomed out, the room shrinks with its ends about its
  // origin, and a piece let go on the sand below it lies in view, under her finger, lower than the room's ground.
  if (SceneProperty::MainCam()->View().Contains(Vec2(at))) return false;
  return at.x < ends->left - kSlack || at.x > ends->right + kSlack || at.y < ends->lowestGround - kSlack || at.y > top;
}

/// The empty text when nothing is.
std::string_view WhatIsWrongWith(Goods& goods) {
  constexpr float kSmallestSeen = 0.05f;
  if (!IsFinite(goods.pos()) || !IsFinite(goods.localScale()) || !IsFinite(goods.endlocalPos)) return "is nowhere";
  if (!goods.node().ActiveInHierarchy()) return {};
  if (goods.allowMove) return "is still being carried";
  if (goods.parentVessel && !Contains(goods.parentVessel->childGoodss, Ref(goods))) return "is unknown to its vessel";
  const Ref<Node> parent = goods.node().Parent();
  if (!parent) return "stands in no place";
  // A vessel may keep what it holds out of reach or out of sight, as a shut cupboard does. Nothing else may.
  if (parent->GetAbove<Vessel>()) return {};
  if (!goods.canTouch && (goods.canMove || goods.canClick)) return "cannot be touched";
  if (std::abs(goods.endlocalScale.x) < kSmallestSeen) return "has shrunk away";
  return IsOutOfReach(goods) ? "is outside the place" : "";
}

constexpr std::string_view kKeptSave = "kept-save.json";

Value SavedRecords() { return ParseJson(DataFolder::Get().Read(SaveStore::kMainFile).value())["values"]; }

/// Who is somewhere in the game now: the characters in the place, the drawer and among the travellers, by number.
std::vector<Ref<Goods>> LiveCharacters() {
  std::vector<Ref<Goods>> characters;
  for (const Ref<Goods>& goods : SpawnManager::GetAllUsingEntity<Goods>()) {
    // A likeness on a panel has no number of its own.
    if (goods->IsCharacter() && goods->saveEntity().id().baseId > 0) characters.push_back(goods);
  }
  return characters;
}

std::string NumberOf(const Goods& character) { return ToJson(ToValue(character.saveEntity().id())); }

/// The empty text when every character is there once, and at most one mark in the place waits for each.
std::string DoubledCharacter() {
  std::set<std::string> seen;
  for (const Ref<Goods>& character : LiveCharacters()) {
    if (!seen.insert(NumberOf(*character)).second) return character->node().Path() + " is there twice";
  }
  std::set<std::string> awaited;
  for (const Ref<CharacterPoint>& point : SpawnManager::GetAllUsingEntity<CharacterPoint>()) {
    const std::string name = ReadField(point->node(), "charaName").AsString();
    if (!awaited.insert(name).second) return "two marks wait for " + name;
  }
  return {};
}

constexpr std::string_view kKeptCharacters = "kept-characters.json";

/// Remembers who is in the place, so that `playable` can tell when one of them is gone. The drawer is left out: it
/// is built only when it is first wanted, and so may come and go.
void KeepCharacters(Driver&, Words&) {
  Value::List numbers;
  for (const Ref<Goods>& character : LiveCharacters()) {
    if (character->node().IsInside(*ActivePlace::Get().root)) numbers.push_back(ToValue(character->saveEntity().id()));
  }
  WriteFileAtomically(DataFolder::Get().PathOf(kKeptCharacters), ToJson(Value(std::move(numbers))));
}
DRIVE_COMMAND("keep-characters", Watches, KeepCharacters);

/// The numbers of all that the save file holds, and of what waits there to come back to its first spot.
void AddSavedNumbers(const Value& records, std::set<std::string>& numbers) {
  if (records.IsMap()) {
    if (const Value* id = records.Find("_id")) numbers.insert(ToJson(*id));
    const Value *kind = records.Find("baseId"), *instance = records.Find("insId");
    if (kind && instance)
      numbers.insert(ToJson(ToValue(Id{static_cast<int>(kind->AsInt()), static_cast<int>(instance->AsInt())})));
    for (const auto& [field, value] : records.AsMap()) AddSavedNumbers(value, numbers);
  } else if (records.IsList()) {
    for (const Value& each : records.AsList()) AddSavedNumbers(each, numbers);
  }
}

/// The player's own characters are made again from what the roster keeps of them whenever they are called, under a new
/// number if need be.
bool IsOfTheRoster(const Value& number) {
  const int kind = number["baseId"].AsInt();
  return kind > OrcRoster::kBaseId && kind <= OrcRoster::kBaseId + CharacterData::kCount;
}

/// Whether a place whose records have been wiped, as a reset does, will bring it back from the records it starts with.
bool ComesBackWithItsPlace(const Value& number, const Value& saved) {
  const auto home = static_cast<RoomNameType>(number["insId"].AsInt() / kSlotsPerPlace);
  const std::string key = SaveStore::RoomKey(home);
  if (saved.IsMap() && saved.Find(key)) return false;
  const std::vector<Id> first = SaveStore::IdsOf(SaveManager::GetInitData(key));
  return std::ranges::any_of(first, [&](const Id& id) { return ToJson(ToValue(id)) == ToJson(number); });
}

/// The empty text when everybody that `keep-characters` saw is still somewhere: alive, saved in another place, or due
/// to come back with one.
std::string LostCharacter() {
  const std::optional<std::string> kept = ReadFile(DataFolder::Get().PathOf(kKeptCharacters));
  if (!kept) return {};
  std::set<std::string> present;
  for (const Ref<Goods>& character : LiveCharacters()) present.insert(NumberOf(*character));
  const Value saved = DataFolder::Get().Exists(SaveStore::kMainFile) ? SavedRecords() : Value();
  AddSavedNumbers(saved, present);
  const Value numbers = ParseJson(*kept);
  for (const Value& number : numbers.AsList()) {
    if (present.contains(ToJson(number)) || IsOfTheRoster(number) || ComesBackWithItsPlace(number, saved)) continue;
    return "the character " + ToJson(number) + " is gone";
  }
  return {};
}

/// The empty text when each of the player's characters who stands in the place is kept there, and so is found there
/// again after a restart.
std::string MisplacedOrc() {
  for (const Ref<Orc>& orc : OrcRoster::InPlace()) {
    if (!orc->dataSource().IsHere()) return orc->node().Path() + " stands in the place, but her character is elsewhere";
  }
  return {};
}

Verdict IsPlayable(Driver&, Words&) {
  if (!EventSystem::Instance().Enabled()) return {false, "the panels take no touches"};
  for (const Ref<Goods>& goods : SpawnManager::GetAllUsingEntity<Goods>()) {
    const std::string_view fault = WhatIsWrongWith(*goods);
    if (!fault.empty())
      return {false, fmt::format("{} at {} {}", goods->node().Path(), ToJson(ToValue(goods->pos())), fault)};
  }
  for (const std::string& fault : {DoubledCharacter(), LostCharacter(), MisplacedOrc()}) {
    if (!fault.empty()) return {false, fault};
  }
  return {true, "all is well"};
}
DRIVE_CHECK("playable", IsPlayable);

/// Takes the disk away at the given step of what is written from now on, as a power cut or a full disk does.
void BreakDisk(Driver&, Words& words) {
  const bool kills = words.Accept("kill");
  if (!kills && !words.Accept("full")) throw Error("expected kill or full");
  SetStorageFaultHook(
      [kills, stepsLeft = words.Whole("a step")](std::string_view, const std::filesystem::path&) mutable {
        if (--stepsLeft >= 0) return;
        fmt::print("the disk broke\n");
        std::fflush(nullptr);
        kills ? _exit(EXIT_FAILURE) : throw StorageError("No space left on device");
      });
}
DRIVE_COMMAND("disk", Acts, BreakDisk);

void KeepSave(Driver&, Words&) { WriteFileAtomically(DataFolder::Get().PathOf(kKeptSave), ToJson(SavedRecords())); }
DRIVE_COMMAND("keep-save", Watches, KeepSave);

/// Some places choose where to look when they are entered.
bool IsChosenOnEntry(std::string_view field) { return field.starts_with("cam"); }

/// A baby takes up its resting state when it is rebuilt, whatever face it was pulling when the place was saved.
void LeaveOutWhatABabyDropsOnEntry(Value& record) {
  Value* state = record.Find("babyMakeData") ? record.Find("interSaveData") : nullptr;
  if (state && state->IsMap()) state->Erase("animName");
}

/// Throws at the first difference. Numbers may differ by the rounding of a change of parent.
void RequireSame(const Value& was, const Value& is, const std::string& path) {
  constexpr double kRounding = 2e-3;
  if (was.IsMap() && is.IsMap() && was.AsMap().size() == is.AsMap().size()) {
    for (const auto& [field, value] : was.AsMap()) {
      if (!IsChosenOnEntry(field)) RequireSame(value, is[field], path + "/" + field);
    }
  } else if (was.IsList() && is.IsList() && was.AsList().size() == is.AsList().size()) {
    for (size_t i = 0; i < was.AsList().size(); ++i)
      RequireSame(was.AsList()[i], is.AsList()[i], fmt::format("{}/{}", path, i));
  } else if (was.IsNumber() && is.IsNumber() ? std::abs(was.AsDouble() - is.AsDouble()) > kRounding : was != is) {
    throw Error("{} was {:.300} and is {:.300}", path, ToJson(was), ToJson(is));
  }
}

std::map<std::string, Value> RecordsById(const Value& bucket) {
  std::map<std::string, Value> records;
  for (const auto& [kind, list] : bucket.AsMap()) {
    for (Value record : list.AsList()) {
      // The point that stands for somebody from the drawer is made anew, under a new number, at every save.
      const std::string id = ToJson(record.Find("charaName") ? record["charaName"] : record["_id"]);
      record.Erase("_id");
      LeaveOutWhatABabyDropsOnEntry(record);
      if (!records.emplace(id, std::move(record)).second) throw Error("{} is saved twice", id);
    }
  }
  return records;
}

Verdict IsSavedAsKept(Driver&, Words& words) {
  const std::string key = words.Next("a key of the save file");
  const bool mayHaveMore = words.Accept("or-more");
  const auto was = RecordsById(ParseJson(ReadFile(DataFolder::Get().PathOf(kKeptSave)).value())[key]);
  auto is = RecordsById(SavedRecords()[key]);
  for (const auto& [id, record] : was) {
    RequireSame(record, is[id], record["parPath"].AsString());
    is.erase(id);
  }
  return {mayHaveMore || is.empty(), is.empty() ? "they are the same" : "this is new: " + ToJson(is.begin()->second)};
}
DRIVE_CHECK("same-records", IsSavedAsKept);

}  // namespace
}  // namespace tt
