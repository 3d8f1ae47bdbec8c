#include "game/core/dont_destory.h"

#include "engine/core/time.h"

namespace tt {

DEFINE_TYPE(DontDestory);

void DontDestory::OnCreate() { node().KeepAcrossScenes(); }

int DontDestory::GetCurUpdateVersion(RoomNameType roomName) const {
  constexpr int kDefaultLayoutVersion = 2;
  return roonVersionDic.GetOr(roomName, kDefaultLayoutVersion);
}

bool DontDestory::IsUpdateRoom(RoomNameType nameType) const { return Contains(updateRoomList, nameType); }

bool DontDestory::needShowChristmas() {
  const DateTime today = Calendar::Now();
  return today.year != 2025 || (today.month == 1 && today.day <= 4);
}

}  // namespace tt
