#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/args.h"
#include "engine/tasks/task.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/modules/module_manager.h"
#include "game/menus/play_record.h"

namespace tt {

class Goods;
class Texture;
class Vessel;

/// What the profile needs in order to keep the player's own character in play. The character drawer implements it, on
/// the node that it gives to ActivePlace; while there is no drawer, the character is left alone.
class IAvatarHome {
 public:
  virtual ~IAvatarHome() = default;
  /// Where a new one is put.
  virtual Vessel& BagBanVessel() = 0;
  virtual Goods& CreateCharacter(CharaLook look) = 0;
  /// Null for a character that was not made from a look.
  virtual const CharaLook* LookOf(Goods& character) = 0;
  virtual bool IsHeadwear(Goods& goods) = 0;
  /// Draws the look's portrait and writes it as a PNG file of the data folder.
  virtual Task SavePortrait(CharaLook look, std::string fileName) = 0;
};

/// The player's profile: designs, collection books and their own character, each in a file beside the save file.
/// Whatever its name says, it sends nothing anywhere.
class UploadDataModule : public IModule {
 public:
  MODULE(UploadDataModule)

  static constexpr std::string_view kPlayFile = "playSaveData.data";
  static constexpr std::string_view kAvatarFile = "selfAvatarData.data";
  static constexpr std::string_view kIconFile = "selfIcon.mpng";
  static constexpr std::string_view kAvatarName = "mAvatar";
  static constexpr std::string_view movingVessel_outHand_key = "outHand";

  static UploadDataModule& Instance() { return ModuleManager::Get<UploadDataModule>(); }
  void Start() override;

  /// Loaded on first use. Whoever changes it calls SavePlayData.
  PlaySaveData& playSaveData();
  SelfAvatar& selfAvatar();
  void SavePlayData();
  void SaveAllData() { SavePlayData(); }
  /// Forgets the profile and removes its files.
  void ResetData();

  /// Makes `look`, or else the stored one, the player's own, and brings their character and portrait up to date.
  Task SaveCustomAvatarData(std::optional<CharaLook> look);
  /// Puts the player's own character in the drawer if there is none, and replaces it if it is out of date.
  void UpdateRoomAvatar();
  /// Null when there is no portrait.
  std::shared_ptr<Texture> GetSelfIcon();

  void QueuedUploadFurnData(RoomNameType place);
  void SaveMapData();
  void UpdateFloorUnlock();
  static std::string GetSaveFileFullPath(RoomNameType place);

  bool isVisitingFriend = false;
  /// The profile has been reset; the tutorial removes itself on this.
  Event<> onReset;

 private:
  void OnDoneLoading();
  void OnCloseLoading();
  void OnFirstLogin();
  Task UpdateAvatarSoon();
  bool RefuseWhileVisiting() const;

  std::optional<PlaySaveData> playRecord;
  std::optional<SelfAvatar> avatarRecord;
  bool wasStartUpdateMAvatar = false;
};

}  // namespace tt
