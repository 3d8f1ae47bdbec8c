#include "game/core/dont_destory.h"

#include "engine/core/time.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"

namespace tt {

DEFINE_TYPE(DontDestory);

void DontDestory::OnCreate() { node().KeepAcrossScenes(); }

int DontDestory::GetCurUpdateVersion(RoomNameType roomName) const {
  // Every place's first saves were of this layout; a place's file raises it.
  constexpr int kDefaultLayoutVersion = 2;
  return roonVersionDic.GetOr(roomName, LayoutVersion(roomName).value_or(kDefaultLayoutVersion));
}

bool DontDestory::IsUpdateRoom(RoomNameType nameType) const {
  return Contains(updateRoomList, nameType) || LayoutVersion(nameType).has_value();
}

bool DontDestory::needShowChristmas() {
  const DateTime today = Calendar::Now();
  return today.year != 2025 || (today.month == 1 && today.day <= 4);
}

void DontDestory::CollectFurniturePiece(const std::string& piece, Vec3 where) {
  if (piece.empty()) return;
  bool& found = SaveManager::DataInfo().FurniturePieceInfoDic[piece];
  if (found) return;
  found = true;
  // Written now, with the book's credit below, so that quitting in the next moment loses neither.
  SaveManager::SaveMyDataInfo();
  if (onPieceFound) onPieceFound(piece, where);
}

}  // namespace tt
