/*
 * Keeps the player's profile in two records, each loaded on first use and stored as gzipped JSON,
 * and keeps the character in the room in step with the stored look. A new look gets a higher
 * version number, replaces a character that wears an older one, is written to disk, and last of
 * all has its portrait drawn. Loading events drive the rest: once a place is ready the character
 * is brought up to date, and when the loading screen closes, goods parked from a character's hands
 * are put down. Saving map and furniture data amounts to log lines here.
 */
#include "game/menus/profile.h"

#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/gzip.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/saved_picture.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/menus/noob_guide.h"
#include "game/shell/notices.h"
#include "game/touch/my_global.h"
#include "game/vessels/moving_vessel.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

constexpr int kFramesBeforeAvatarUpdate = 2;

/// The first-run record when the file is missing, or is damaged and has no good backup.
template <class T>
T LoadRecord(std::string_view file) {
  // The default record stands unless the callback gets through its last line, so bytes that fail
  // to unpack, parse or convert leave no half-filled record behind.
  T record;
  DataFolder::Get().Load(file, [&](std::string_view bytes) {
    const Value stored = ParseJson(Gunzip(bytes));
    if (!stored.IsMap()) stored.Fail("it holds no record");
    record = FromValue<T>(stored);
  });
  return record;
}

template <class T>
bool SaveRecord(std::string_view file, const T& record) {
  return DataFolder::Get().Write(file, Gzip(ToJson(ToValue(record))));
}

// Null both when the place has no drawer and when the drawer's node carries no IAvatarHome, so
// callers need one test.
Ref<IAvatarHome> AvatarHome() {
  const Ref<Node> drawer = ActivePlace::Get().drawer;
  return drawer ? drawer->Get<IAvatarHome>() : nullptr;
}

Ref<Goods> FindOwnCharacter() {
  for (const Ref<Goods>& character : MyGlobal::Instance().allChara) {
    if (character && character->node().Name() == UploadDataModule::kAvatarName) return character;
  }
  return {};
}

/// Drops what a character holds, or, in a place without a floor, parks it for the next place that has one.
void EmptyHands(Goods& character, IAvatarHome& home) {
  // Gathered first and acted on afterwards, so that HitVessel is not called while the vessels'
  // contents are being walked. Headwear is left where it is.
  std::vector<Ref<Goods>> held;
  for (const Ref<Vessel>& vessel : character.childVessel) {
    for (const Ref<Goods>& goods : vessel->GoodsInside()) {
      if (goods && !home.IsHeadwear(*goods)) held.push_back(goods);
    }
  }
  if (!MyGlobal::Instance().leftRange)
    return ModuleManager::Get<MovingVesselModule>().Add(UploadDataModule::movingVessel_outHand_key, held);
  for (const Ref<Goods>& goods : held) goods->HitVessel();
}

Goods& Replace(Goods& old, const CharaLook& look, IAvatarHome& home) {
  // Vessel and position are read before the old character is trashed, since the new one is to take
  // its place.
  const Ref<Vessel> vessel = old.parentVessel;
  const Vec3 position = old.node().Position();
  EmptyHands(old, home);
  old.canRebuild = false;
  old.InTrash();
  SpawnManager::CleanPool();

  Goods& character = home.CreateCharacter(look);
  character.node().SetPosition(position);
  if (vessel && vessel->CanInVessel(character)) {
    vessel->InVessel(character);
  } else {
    character.node().SetParent(MyGlobal::activeRoom_Tf());
    character.HitVessel();
  }
  return character;
}

}  // namespace

void UploadDataModule::Start() {
  EventManager::Register(EventID::DoneLoading, this, &UploadDataModule::OnDoneLoading);
  EventManager::Register(EventID::CloseLoading, this, &UploadDataModule::OnCloseLoading);
  EventManager::Register(EventID::onFinishANoobGuide, this, &UploadDataModule::UpdateFloorUnlock);
  EventManager::Register(EventID::onFirstLogin, this, &UploadDataModule::OnFirstLogin);
  EventManager::PreRegister(EventID::onInOutFriendMap, this,
                            [this](const Args& args) { isVisitingFriend = args.Get<bool>(0); });
}

// The reference holds until ResetData drops the record; the next call then loads afresh.
PlaySaveData& UploadDataModule::playSaveData() {
  if (!playRecord) playRecord = LoadRecord<PlaySaveData>(kPlayFile);
  return *playRecord;
}

SelfAvatar& UploadDataModule::selfAvatar() {
  if (!avatarRecord) avatarRecord = LoadRecord<SelfAvatar>(kAvatarFile);
  return *avatarRecord;
}

void UploadDataModule::SavePlayData() {
  if (SaveRecord(kPlayFile, playSaveData())) Log::Info("存玩家数据完成");
}

void UploadDataModule::ResetData() {
  // Listeners run before the records are dropped: one that asked for a record afterwards would
  // read the old file back in, and that copy would outlive the removal.
  onReset();
  wasStartUpdateMAvatar = false;
  playRecord.reset();
  avatarRecord.reset();
  Transaction reset;
  for (const std::string_view file : {kPlayFile, kAvatarFile, kIconFile}) DataFolder::Get().Remove(file);
  if (reset.Commit()) NoticeUIManager::Show("Complete!");
}

Task UploadDataModule::SaveCustomAvatarData(std::optional<CharaLook> look) {
  std::optional<CharaLook>& own = selfAvatar().mAvatarData;
  if (look) own = std::move(look);
  if (!own) co_return;
  own->charaName = kAvatarName;
  // Raised before UpdateRoomAvatar, which replaces a character only if its version is lower: one
  // made at 4 is replaced once the look stands at 5.
  ++own->makeVer;
  // A snapshot, so that nothing the event's listeners do to the record can change which look the
  // portrait shows.
  const CharaLook saved = *own;
  EventManager::Send(EventID::updateSelfAvatar);
  UpdateRoomAvatar();
  if (!SaveRecord(kAvatarFile, selfAvatar())) co_return;
  if (const Ref<IAvatarHome> home = AvatarHome()) co_await home->SavePortrait(saved, std::string(kIconFile));
  Log::Info("存自己形象捏人数据、自己形象头像数据完成");
}

void UploadDataModule::UpdateRoomAvatar() {
  const Ref<IAvatarHome> home = AvatarHome();
  if (SaveManager::isSaveInitData || !home || !selfAvatar().mAvatarData) return;
  const CharaLook look = *selfAvatar().mAvatarData;
  Ref<Goods> character = FindOwnCharacter();
  if (!character) {
    character = home->CreateCharacter(look);
    home->BagBanVessel().InVessel(*character);
  } else if (const CharaLook* worn = home->LookOf(*character); !worn || worn->makeVer < look.makeVer) {
    character = Replace(*character, look, *home);
  }
  // FindOwnCharacter goes by this name; without it the next update would make a second character.
  character->node().SetName(std::string(kAvatarName));
  // Not reached when the update turns back early, for instance without a drawer, so the next
  // finished loading tries again.
  wasStartUpdateMAvatar = true;
}

// Reads the file and makes a new texture on each call, so a caller should keep the result.
std::shared_ptr<Texture> UploadDataModule::GetSelfIcon() {
  std::optional<Pixels> pixels = ReadSavedPicture(kIconFile);
  return pixels ? Texture::Create(std::move(*pixels)) : nullptr;
}

void UploadDataModule::OnDoneLoading() {
  // Made at the title, so that it has heard of every place after it.
  NoobGuideCtrl::Instance();
  const RoomNameType previous = DontDestory::Instance().lastRoomName;
  if (IsFurnRoom(previous) && !isVisitingFriend) QueuedUploadFurnData(previous);
  if (!wasStartUpdateMAvatar) Routines::Start(*this, UpdateAvatarSoon());
}

Task UploadDataModule::UpdateAvatarSoon() {
  co_await Frames(kFramesBeforeAvatarUpdate);
  UpdateRoomAvatar();
}

void UploadDataModule::OnCloseLoading() {
  UpdateFloorUnlock();
  if (!MyGlobal::Instance().leftRange) return;
  for (const Ref<Goods>& goods : ModuleManager::Get<MovingVesselModule>().Get(movingVessel_outHand_key)) {
    goods->node().SetPosition({Random::Range(-3, 3), Random::Range(-2, 2), 0});
    goods->HitVessel();
  }
}

void UploadDataModule::OnFirstLogin() {
  for (const RoomNameType place : EnumValues<RoomNameType>()) {
    if (IsFurnRoom(place)) QueuedUploadFurnData(place);
  }
  SavePlayData();
}

bool UploadDataModule::RefuseWhileVisiting() const {
  if (isVisitingFriend) Log::Error("在拜访好友，不存地图数据");
  return isVisitingFriend;
}

void UploadDataModule::QueuedUploadFurnData(RoomNameType place) {
  if (!RefuseWhileVisiting()) Log::Info("摆家具房间数据添加到上传队列  {}", EnumName(place));
}

void UploadDataModule::SaveMapData() {
  if (!RefuseWhileVisiting()) Log::Info("存地图数据完成");
}

void UploadDataModule::UpdateFloorUnlock() {
  if (!isVisitingFriend) EventManager::Send(EventID::updateFurnFloorUnlock);
}

std::string UploadDataModule::GetSaveFileFullPath(RoomNameType place) {
  return DataFolder::Get().PathOf(SaveManager::GetSaveFilePath(place));
}

}  // namespace tt
