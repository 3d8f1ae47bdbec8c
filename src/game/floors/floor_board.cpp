/*
 * Puts saved floor pictures on the board's renderers, starts a timed picture show and packs the
 * floors' files for sharing. A floor item goes through ShowFloorPic at its start and again on the
 * loading event. ShareLog is static, so the button's tap and the floor panel run the same packing
 * without needing a button instance.
 */
#include "game/floors/floor_board.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/services.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/zip_helper.h"
#include "game/floors/floor_thumbs.h"
#include "game/menus/dates.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(SR_FloorItem);
DEFINE_TYPE(SR_SwitchScreenObj_Time);
DEFINE_TYPE(Test_ShareFloorPreImg);

void SR_FloorItem::Start() {
  if (!floorThumbSR) {
    // A renderer that is already set wins over the child. With neither, floorThumbSR stays null
    // and ShowFloorPic returns false.
    if (const Ref<Node> thumb = node().Find("thumb")) floorThumbSR = thumb->Get<SpriteRenderer>();
  }
  ReadThumb();
  EventManager::Register(EventID::DoneLoading, this, [this] {
    if (MyGlobal::activeRoomType() == RoomNameType::SelectRoom) ReadThumb();
  });
}

bool SR_FloorItem::ReadThumb() { return ShowFloorPic(sceneType, frame, floorThumbSR.get()); }

void SR_SwitchScreenObj_Time::OnEnable() {
  // The board's list goes by a name of its own, and its turns begin with the second picture.
  if (objs.empty() && !screenObjs.empty()) {
    objs = screenObjs;
    // One object gives 1 % 1 = 0, which keeps the index in range; three give 1. The emptiness test
    // above rules out a zero divisor.
    nowIndex = 1 % static_cast<int>(objs.size());
  }
  SwitchObjTime::OnEnable();
}

void Test_ShareFloorPreImg::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [] { ShareLog(); });
}

std::filesystem::path Test_ShareFloorPreImg::ShareLog() {
  const DataFolder& data = DataFolder::Get();
  const std::filesystem::path folder = data.PathOf("logRepot");
  const std::filesystem::path archive =
      folder / ("report_floorPreImg_" + ToDateString(Calendar::Now(), "yyyyMMdd_HHmmss"));
  // Clearing the whole folder first leaves only the newest archive in it.
  RemovePath(folder);
  MakeFolders(folder);
  // A folder that is not there yet is left out.
  ZipHelper2::ZipFile({data.PathOf("furnRoom"), data.PathOf(SeF_TakeFloorPic::kFolder)}, archive);
  Log::Info("The floors' files are packed in {}", archive.string());
  Device::ShareFile(archive);
  return archive;
}

}  // namespace tt
