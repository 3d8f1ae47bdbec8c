#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/enums/room_name_type.h"
#include "game/core/mono_singleton.h"
#include "game/core/save/id_registry.h"
#include "game/core/spawn/go_data.h"

namespace tt {

// In game/core/save/my_data_info.h, for those who use them.
struct MyDataInfo;
struct MyDataInfo_Room;
class RespawnQueue;

/// Where the game's state meets the disk: it saves the live entities, reads a place back, and owns the player-wide
/// records. See docs/saving.md.
class SaveManager : public MonoSingleton<SaveManager> {
 public:
  COMPONENT(SaveManager, MonoSingleton)

  enum class StatesType { none, saving, reading, playing };
  /// Asked once a frame.
  using Gate = std::function<bool()>;

  SaveManager();
  ~SaveManager() override;
  void Init() override;

  // The player-wide records, loaded on first use.

  static MyDataInfo& DataInfo();
  /// Written by SaveData, and by SaveDataInfo_Room for what must not wait for the next save.
  static MyDataInfo_Room& DataInfo_Room();
  static void SaveDataInfo_Room();
  static void SaveMyDataInfo();
  /// Writes it once, at the end of this frame.
  static void FrameSaveMyDataInfo();
  static void InitFurniturePieceInfoDic();

  // Saving. All of a save reaches the disk or none of it.

  /// Saves the place, the travellers and the drawers, then destroys the place if `isDeleRoom`. Without a finished
  /// place it does nothing. A save that is asked for during another waits its turn.
  static Task SaveData(bool isDeleRoom);
  static void SaveData(bool isDeleRoom, Action onSaveFin);
  /// Saves, keeping the place, before the program ends. Call it between steps: it takes the few that a save needs.
  static void SaveBeforeQuit();
  /// Forgets what the player did in the places. Called from the title place, whose own records stay.
  static void ResetRoomData();

  /// Sent inside every save. What its handlers write to the data folder is part of the same change.
  static Event<>& OnWriting() { return Instance().onWriting; }

  // Reading. A bucket that is live already is not read again.

  /// Builds DontDestory's next place, and before it the travellers and the drawers if `isReadAllData`.
  static void ReadData(bool isReadAllData, bool isAsync, Action onFin, Gate allowCreatRoom = {});
  static Task ReadDataAsync(std::vector<SavePathType> readPathTypes, bool isAsync,
                            std::optional<RoomNameType> roomType = {}, std::string extraName = {},
                            Gate allowCreatRoom = {}, Action onFin = {});
  /// Builds a ready list as the active place.
  static Task ReadDataAsync(std::vector<CrEntity> crEntitys, bool isAsync, std::string extraName = {},
                            Gate allowCreat = {}, Action onFin = {});
  static std::vector<CrEntity> CreCrEntity(const SaveDataDic& dataDic);

  // Looking at records. Each call gives copies of its own; what does not exist is empty.

  /// A key's first-visit records.
  static SaveDataDic GetInitData(std::string_view dataKey);
  static SaveDataDic GetInitData(std::string_view dataPath, std::string_view key);
  /// What a kind of goods comes filled with, itself first.
  static SaveDataDic GetNestInitData(int baseId);
  /// What is stored under a key of the main file, or else its first-visit records.
  static SaveDataDic GetSavedData(std::string_view dataKey);
  /// Of every place, then the travellers and the drawers.
  static std::vector<SaveDataDic> GetAllSaveData();
  static std::vector<SaveDataDic> GetAllInitData();
  static std::vector<SaveDataDic> GetFurnRoomSaveData();
  /// In the data folder.
  static std::string GetSaveFilePath(RoomNameType roomType);
  static int GetFurnRoomOriginFloorIndex(RoomNameType roomType);

  /// Makes a folder in the data folder.
  static void CheckDirectory(std::string_view path);

  static IdRegistry& idDic();
  static RespawnQueue& reDataDic();

  static StatesType statesType() { return Instance().state; }
  /// Whether the travellers are live; until they are, they are not written either.
  static bool wasReadedCommonData() { return Instance().hasReadCommon; }
  /// True only in the bake, while it makes first-visit records.
  static inline bool isSaveInitData = false;

 private:
  class Busy;

  bool HasPlaceToSave() const;
  Task Save(bool isDeleRoom, Action onSaveFin);
  Task SaveMyDataInfoAtEndOfFrame();
  Task Rebuild(std::vector<CrEntity> crEntitys, bool isAsync, std::string extraName, Gate allowCreat, Action onFin);
  /// Gives the entities of the place.
  std::vector<GoData> WriteEverything();
  /// What a save writes to the main file, by key.
  using MainValues = std::vector<std::pair<std::string, Value>>;
  void WriteBucket(MainValues& values, std::string_view key, const SaveDataDic& records);
  void WritePlace(MainValues& values, const SaveDataDic& records);
  std::vector<CrEntity> ListEntities(const std::vector<SavePathType>& buckets, RoomNameType place,
                                     std::string_view extraName);
  void EraseBucket(std::string_view key);
  /// Takes the drawers and the travellers away, and whatever of the drawers' first stock or of another place's is out
  /// in the place.
  void DestroyTravellers();
  /// What the place on show started with and has no longer: eaten, thrown away, or saved in another place, whose
  /// records a reset wipes. The place on show is not rebuilt by a reset, so these come back to their first spots the
  /// next time it is built.
  static std::vector<Id> MissingFromPlaceOnShow();

  std::unique_ptr<MyDataInfo> dataInfo;
  std::unique_ptr<MyDataInfo_Room> dataInfo_Room;
  std::unique_ptr<IdRegistry> ids;
  std::unique_ptr<RespawnQueue> respawnQueue;
  StatesType state = StatesType::none;
  bool hasReadCommon = false;
  bool hasReadDrawers = false;
  /// From the first step of a save to its last.
  bool isBusySaving = false;
  /// From the moment records are taken for a rebuild until the place stands.
  bool isRebuilding = false;
  Routine frameSaveCoro;
  Event<> onWriting;
};

}  // namespace tt
