#pragma once

#include "game/props/open_close.h"
#include "game/shell/room_base.h"

namespace tt {

/// The rabbit's home. Its speaker can silence the music for as long as the player is here.
class RabbitHouseFirst : public RoomBase {
 public:
  COMPONENT(RabbitHouseFirst, RoomBase)
  void CloseLoading() override;
  void OnCollect() override;
};

/// The speaker. It cannot bring back music that the player has switched off in the settings.
class Qob_YingXiang : public OpenCloseShelf {
 public:
  COMPONENT(Qob_YingXiang, OpenCloseShelf)
  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry& entry) override;
};

}  // namespace tt
