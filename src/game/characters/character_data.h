#pragma once

#include <map>

#include "game/characters/character_make_data.h"
#include "game/characters/character_prop_data.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

struct CharaAttachConfigModel;
struct RequestPosConfigModel;

/// One of the player's own characters: where it is, how it looks and what it needs. The static members are the list of
/// them all, which is read on first use and kept in a file of its own. For the actor, see OrcRoster.
struct CharacterData {
  FIELDS(room, ver, id, makeData, propData)

  /// The ids run from 1 to this.
  static constexpr int kCount = 4;
  static constexpr int VER = 3;

  /// An entry stays where it is for the whole run. Throws for an id that has none.
  static CharacterData& Get(int id);
  static std::map<int, CharacterData>& dataDict();
  /// Does nothing before the list has been read. Every save of a place calls it too.
  static void Save();
  /// Makes the next use read the file again. No actor may be alive.
  static void Unload();
  /// Unpacks the make-up pictures that come painted with the game, unless the data folder has a "makeup" folder
  /// already. A fresh list calls it.
  static void CheckForFirst();

  /// The character that the player has chosen; 0 for none.
  static inline int currentId = 0;
  static void ChangeRole(int id) { currentId = id; }
  static CharacterData& currentData() { return Get(currentId); }
  static int TotalOrcInScene();
  /// The first who is in the active place, or null.
  static CharacterData* GetInCurrentScene();

  /// Rows of the attachment table; null when there is none.
  static const CharaAttachConfigModel* Find(std::string_view name, ClothesPartType cate);
  static const CharaAttachConfigModel* Find(std::string_view name, CharacterPartType part);

  bool IsHere() const;

  RoomNameType room = RoomNameType::None;
  int ver = 0;
  int id = 0;
  CharacterMakeData makeData;
  CharacterPropData propData;
};

}  // namespace tt
